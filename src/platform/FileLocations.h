#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brusvel {

// Where the game's files live, for the game, its tools and the fuzzer alike: the results and the history beside the
// executable in a build or portable folder and in the player's data folder once installed, the settings beside the
// executable or in the player's configuration folder.

// What the folder of the player's own data depends on, read from the process or given by tests.
struct TUserDirectories {
    std::optional<std::string> XdgDataHome;
    std::optional<std::string> XdgConfigHome;
    // HOME, or the home folder of the user's account when HOME is unset.
    std::string Home;

    static TUserDirectories FromProcess();
};

// The installed game's marker, relative to the folder of its executable. The install rules put it there; a build
// folder or an unpacked portable folder has none.
inline const std::filesystem::path InstalledMarker = "../share/brusvel/installed";

bool IsInstalledLayout(const std::filesystem::path& executableDirectory);

// The folder of results.bxr. A portable game keeps it beside its executable. An installed game cannot write
// there, so it keeps it in the player's data folder: $XDG_DATA_HOME/brusvel, or ~/.local/share/brusvel.
std::filesystem::path ResultsDirectory(const std::filesystem::path& executableDirectory, const TUserDirectories& user);

// The folder of results.bxr for this running program, the game or a tool beside it.
std::filesystem::path ProgramResultsDirectory();

// The folder of the player's settings. A portable game keeps them beside its executable, as its results; an
// installed one in the player's configuration folder: $XDG_CONFIG_HOME/brusvel, or ~/.config/brusvel.
std::filesystem::path SettingsDirectory(const std::filesystem::path& executableDirectory, const TUserDirectories& user);
std::filesystem::path ProgramSettingsDirectory();

// The results file in a folder, and the one of this running program: the tools find exactly the file that the
// game beside them reads.
std::filesystem::path ResultsFilePath(const std::filesystem::path& directory);
std::filesystem::path ProgramResultsFilePath();

} // namespace brusvel
