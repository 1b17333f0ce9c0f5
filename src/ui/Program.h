#pragma once

#include <filesystem>

namespace brusvel {

// The program after its application object exists: the title, the main window, the message loop. Returns the exit
// status: 1 when no cell size fits the screen and the window is never shown.
int RunProgram(const std::filesystem::path& resultsDirectory);

} // namespace brusvel
