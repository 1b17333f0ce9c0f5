#include "platform/FileLocations.h"

#include "platform/ExecutableDirectory.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brusvel {

TUserDirectories TUserDirectories::FromProcess()
{
    TUserDirectories user;
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"))
        user.XdgDataHome = dataHome;
    if (const char* configHome = std::getenv("XDG_CONFIG_HOME"))
        user.XdgConfigHome = configHome;
    if (const char* home = std::getenv("HOME"); home && *home) {
        user.Home = home;
    } else if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) {
        user.Home = account->pw_dir;
    }
    return user;
}

bool IsInstalledLayout(const std::filesystem::path& executableDirectory)
{
    struct stat status {};
    return ::stat((executableDirectory / InstalledMarker).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

namespace {

// An installed game's folder of one kind: the one that the variable names, or the one under the home folder.
std::filesystem::path UserDirectory(
    const std::optional<std::string>& variable, const std::filesystem::path& underHome, const TUserDirectories& user)
{
    // A relative XDG_DATA_HOME or XDG_CONFIG_HOME is invalid and must be ignored; relative to what would it be?
    if (variable && std::filesystem::path(*variable).is_absolute())
        return std::filesystem::path(*variable) / "brusvel";
    // Without any home the root folder stands in, never the folder that the program happens to be started from.
    const std::filesystem::path home = user.Home.empty() ? "/" : user.Home;
    return home / underHome / "brusvel";
}

} // namespace

std::filesystem::path ResultsDirectory(const std::filesystem::path& executableDirectory, const TUserDirectories& user)
{
    if (!IsInstalledLayout(executableDirectory))
        return executableDirectory;
    return UserDirectory(user.XdgDataHome, std::filesystem::path(".local") / "share", user);
}

std::filesystem::path SettingsDirectory(const std::filesystem::path& executableDirectory, const TUserDirectories& user)
{
    if (!IsInstalledLayout(executableDirectory))
        return executableDirectory;
    return UserDirectory(user.XdgConfigHome, ".config", user);
}

std::filesystem::path ProgramResultsDirectory()
{
    return ResultsDirectory(ExecutableDirectory(), TUserDirectories::FromProcess());
}

std::filesystem::path ProgramSettingsDirectory()
{
    return SettingsDirectory(ExecutableDirectory(), TUserDirectories::FromProcess());
}

std::filesystem::path ResultsFilePath(const std::filesystem::path& directory)
{
    return directory / "results.bxr";
}

std::filesystem::path ProgramResultsFilePath()
{
    return ResultsFilePath(ProgramResultsDirectory());
}

} // namespace brusvel
