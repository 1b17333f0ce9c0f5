#pragma once

#include "platform/Phrase.h"

#include <string>

namespace brusvel {

// The player's words for a system error number: our own for the common causes of a failed save, the system's text
// for the rest.
TPhrase SystemErrorPhrase(int error);
std::string SystemErrorText(int error);

// The cause of a failure on something that is not a regular file, in the same words.
inline constexpr TPhraseSource NotARegularFile = BRUSVEL_PHRASE("SystemError", "это не обычный файл");
inline const std::string NotARegularFileText = NotARegularFile.Text;

} // namespace brusvel
