#pragma once

#include <string>

namespace brusvel {

// The player's words for a system error number: our own Russian for the common causes of a failed save, the
// system's text for the rest.
std::string SystemErrorText(int error);

// The cause of a failure on something that is not a regular file, in the same words.
inline const std::string NotARegularFileText = "это не обычный файл";

} // namespace brusvel
