/*
 * Checks which folder the results go to, depending on whether the game is installed and on the
 * user's directories. Each case builds a small tree in a scratch folder, with or without the
 * install marker, and then asks for both the layout and the results folder.
 */
#include "results/ResultsLocation.h"
#include "ResultsTestSupport.h"

#include <gtest/gtest.h>

using namespace brusvel;
using namespace brusvel::test;

namespace {

struct TLocationCase {
    const char* Name;
    bool Installed;
    // No value means the variable is unset, while an empty string means it is set but empty; both
    // must lead to the same default.
    std::optional<std::string> XdgDataHome;
    std::string Home;
    // Relative to the scratch folder; "games" is the executable's folder.
    std::string Expected;
};

class ResultsLocationTest : public testing::TestWithParam<TLocationCase> {};

// A portable game keeps its results beside itself whatever the environment says; an installed one never does.
TEST_P(ResultsLocationTest, FollowsTheLayout)
{
    const TLocationCase& c = GetParam();
    TScratchDirectory scratch;
    const std::filesystem::path games = scratch.Path() / "games";
    std::filesystem::create_directories(games);
    if (c.Installed) {
        std::filesystem::create_directories(scratch.Path() / "share" / "brusvel");
        WriteBytes(scratch.Path() / "share" / "brusvel" / "installed", "installed\n");
    }
    TUserDirectories user;
    // Only an absolute value is moved under the scratch folder, so "/xdg" becomes xdg inside it.
    // Its slash is cut because joining an absolute path would discard the scratch part. Empty and
    // relative values pass unchanged, since they are what those cases test, and emptiness is
    // checked first because front() needs a character.
    if (c.XdgDataHome)
        user.XdgDataHome = c.XdgDataHome->empty() || c.XdgDataHome->front() != '/'
            ? *c.XdgDataHome
            : (scratch.Path() / c.XdgDataHome->substr(1)).string();
    user.Home = c.Home.empty() ? "" : (scratch.Path() / c.Home).string();

    EXPECT_EQ(IsInstalledLayout(games), c.Installed);
    // "/" stands for the result without a home, which lies at the root and so outside the scratch
    // folder.
    const std::filesystem::path expected = c.Expected == "/" ? "/.local/share/brusvel" : scratch.Path() / c.Expected;
    EXPECT_EQ(ResultsDirectory(games, user), expected);
}

const TLocationCase LocationCases[] = {
    {"PortableIgnoresTheEnvironment", false, "/xdg", "home", "games"},
    {"InstalledUsesXdgDataHome", true, "/xdg", "home", "xdg/brusvel"},
    {"InstalledDefaultsToLocalShare", true, std::nullopt, "home", "home/.local/share/brusvel"},
    {"EmptyXdgDataHomeIsUnset", true, "", "home", "home/.local/share/brusvel"},
    {"RelativeXdgDataHomeIsIgnored", true, "relative/data", "home", "home/.local/share/brusvel"},
    {"NoHomeAtAllNeverMeansTheCurrentFolder", true, std::nullopt, "", "/"},
};

INSTANTIATE_TEST_SUITE_P(Layouts, ResultsLocationTest, testing::ValuesIn(LocationCases),
    [](const testing::TestParamInfo<TLocationCase>& info) { return info.param.Name; });

// A folder of that name is not the marker: only the file that the install rules put there counts.
TEST(ResultsLocationMarkerTest, OnlyARegularFileMarksAnInstall)
{
    TScratchDirectory scratch;
    std::filesystem::create_directories(scratch.Path() / "games");
    // Makes the last component a folder too, so a check for mere existence would wrongly report an
    // install.
    std::filesystem::create_directories(scratch.Path() / "share" / "brusvel" / "installed");
    EXPECT_FALSE(IsInstalledLayout(scratch.Path() / "games"));
}

} // namespace
