#pragma once

#include <filesystem>

namespace brusvel {

// The folder of the running executable, with symbolic links resolved, so a link to the game in another folder
// still finds the game's own files.
std::filesystem::path ExecutableDirectory();

} // namespace brusvel
