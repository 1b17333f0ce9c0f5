#include "platform/FileLocations.h"
#include "ResultsTestSupport.h"

#include <gtest/gtest.h>

using namespace brusvel;
using namespace brusvel::test;

namespace {

struct TLocationCase {
    const char* Name;
    bool Installed;
    std::optional<std::string> XdgDataHome;
    std::optional<std::string> XdgConfigHome;
    std::string Home;
    // The folders of the results and of the settings, relative to the scratch folder; "games" is the executable's
    // folder, and one starting with "/" lies under the root folder.
    std::string Expected;
    std::string ExpectedSettings;
};

class FileLocationsTest : public testing::TestWithParam<TLocationCase> {};

// A portable game keeps its results and settings beside itself whatever the environment says; an installed one
// never does.
TEST_P(FileLocationsTest, FollowsTheLayout)
{
    const TLocationCase& c = GetParam();
    TScratchDirectory scratch;
    const std::filesystem::path games = scratch.Path() / "games";
    std::filesystem::create_directories(games);
    if (c.Installed) {
        std::filesystem::create_directories(scratch.Path() / "share" / "brusvel");
        WriteBytes(scratch.Path() / "share" / "brusvel" / "installed", "installed\n");
    }
    // An absolute variable names a folder in the scratch folder; a relative one stands as it is.
    const auto variable = [&](const std::optional<std::string>& value) -> std::optional<std::string> {
        if (!value || value->empty() || value->front() != '/')
            return value;
        return (scratch.Path() / value->substr(1)).string();
    };
    const auto expected = [&](const std::string& folder) {
        return folder.front() == '/' ? std::filesystem::path(folder) : scratch.Path() / folder;
    };
    TUserDirectories user;
    user.XdgDataHome = variable(c.XdgDataHome);
    user.XdgConfigHome = variable(c.XdgConfigHome);
    user.Home = c.Home.empty() ? "" : (scratch.Path() / c.Home).string();

    EXPECT_EQ(IsInstalledLayout(games), c.Installed);
    EXPECT_EQ(ResultsDirectory(games, user), expected(c.Expected));
    EXPECT_EQ(SettingsDirectory(games, user), expected(c.ExpectedSettings));
}

const TLocationCase LocationCases[] = {
    {"PortableIgnoresTheEnvironment", false, "/xdg", "/config", "home", "games", "games"},
    {"InstalledUsesTheXdgFolders", true, "/xdg", "/config", "home", "xdg/brusvel", "config/brusvel"},
    {"InstalledDefaultsToTheHomeFolders", true, std::nullopt, std::nullopt, "home", "home/.local/share/brusvel",
        "home/.config/brusvel"},
    {"EmptyXdgFoldersAreUnset", true, "", "", "home", "home/.local/share/brusvel", "home/.config/brusvel"},
    {"RelativeXdgFoldersAreIgnored", true, "relative/data", "relative/config", "home", "home/.local/share/brusvel",
        "home/.config/brusvel"},
    {"EachXdgFolderStandsAlone", true, std::nullopt, "/config", "home", "home/.local/share/brusvel", "config/brusvel"},
    {"NoHomeAtAllNeverMeansTheCurrentFolder", true, std::nullopt, std::nullopt, "", "/.local/share/brusvel",
        "/.config/brusvel"},
};

INSTANTIATE_TEST_SUITE_P(Layouts, FileLocationsTest, testing::ValuesIn(LocationCases),
    [](const testing::TestParamInfo<TLocationCase>& info) { return info.param.Name; });

// A folder of that name is not the marker: only the file that the install rules put there counts.
TEST(FileLocationsMarkerTest, OnlyARegularFileMarksAnInstall)
{
    TScratchDirectory scratch;
    std::filesystem::create_directories(scratch.Path() / "games");
    std::filesystem::create_directories(scratch.Path() / "share" / "brusvel" / "installed");
    EXPECT_FALSE(IsInstalledLayout(scratch.Path() / "games"));
}

} // namespace
