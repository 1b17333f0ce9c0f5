#pragma once

#include "platform/Phrase.h"
#include "platform/WholeFile.h"

#include <optional>
#include <string>

namespace brusvel {

// The player's words for a system error number: our own for the common causes of a failed save, the system's text
// for the rest.
TPhrase SystemErrorPhrase(int error);
std::string SystemErrorText(int error);

// The cause of a failure on something that is not a regular file, in the same words.
inline constexpr TPhraseSource NotARegularFile = BRUSVEL_PHRASE("SystemError", "это не обычный файл");
inline const std::string NotARegularFileText = NotARegularFile.Text;

// Why a file that is there could not be read, when the file or the system says why: not a regular file, or the
// error number of one that would not open. For a missing file, one too large, or one that was read, each program
// words the sentence whole, since only it knows what the file should have been.
std::optional<TPhrase> FileStateReason(TFileState state, int error);

} // namespace brusvel
