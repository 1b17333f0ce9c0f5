#include "results/ResultsLocation.h"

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

std::filesystem::path ResultsDirectory(const std::filesystem::path& executableDirectory, const TUserDirectories& user)
{
    if (!IsInstalledLayout(executableDirectory))
        return executableDirectory;
    // A relative XDG_DATA_HOME is invalid and must be ignored; relative to what would it be?
    if (user.XdgDataHome && std::filesystem::path(*user.XdgDataHome).is_absolute())
        return std::filesystem::path(*user.XdgDataHome) / "brusvel";
    // Without any home the root folder stands in, never the folder that the program happens to be started from.
    const std::filesystem::path home = user.Home.empty() ? "/" : user.Home;
    return home / ".local" / "share" / "brusvel";
}

std::filesystem::path ProgramResultsDirectory()
{
    return ResultsDirectory(ExecutableDirectory(), TUserDirectories::FromProcess());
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
