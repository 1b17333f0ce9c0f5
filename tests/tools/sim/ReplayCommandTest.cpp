// brusvel-sim --replay: its command line, and a game of a history file played again.

#include "gif/ReplayRecording.h"
#include "history/file/HistoryFile.h"
#include "history/record/GameRecord.h"
#include "support/PlayedGame.h"
#include "tools/sim/SimCommandLine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <unistd.h>

using namespace brusvel::sim;
using brusvel::ReplayDefaultMaxFrames;
using brusvel::TGameRecord;

namespace {

// A value of 0 does double duty in the parsed command: as ReplayNumber it stands for "last", and
// as MaxFrames it stands for no bound. Neither can be typed as a number, because "--replay 0" and
// "--max-frames 0" are both refused in the next test.
TEST(ReplayCommandLineTest, ReadsTheGameAndTheGifOptions)
{
    const TSimCommand last = ParseCommandLine({"--replay", "last"});
    EXPECT_EQ(last.Mode, TSimCommand::TMode::Replay);
    EXPECT_EQ(last.ReplayNumber, 0);
    EXPECT_EQ(last.MaxFrames, ReplayDefaultMaxFrames);
    EXPECT_EQ(last.GifPath, "");
    EXPECT_EQ(last.HistoryPath, "");

    // Options come in mixed order and in both spellings, "--replay=7" and "--max-frames 10". With
    // --gif first the mode must still be Replay, although --gif without --replay is a valid
    // command of its own.
    const TSimCommand full =
        ParseCommandLine({"--gif", "a.gif", "--replay=7", "--no-pauses", "--max-frames", "10", "--history", "h.jsonl"});
    EXPECT_EQ(full.Mode, TSimCommand::TMode::Replay);
    EXPECT_EQ(full.ReplayNumber, 7);
    EXPECT_EQ(full.GifPath, "a.gif");
    EXPECT_TRUE(full.NoPauses);
    EXPECT_EQ(full.MaxFrames, 10);
    EXPECT_EQ(full.HistoryPath, "h.jsonl");

    EXPECT_EQ(ParseCommandLine({"--replay", "1", "--gif", "a.gif", "--all-frames"}).MaxFrames, 0);
    EXPECT_FALSE(full.Shadow);
    EXPECT_TRUE(ParseCommandLine({"--replay", "1", "--gif", "a.gif", "--shadow"}).Shadow);
    // Unlike --no-pauses, --shadow needs only --gif, so it is accepted here without --replay.
    EXPECT_TRUE(ParseCommandLine({"--gif", "a.gif", "--shadow"}).Shadow);
}

// Each bad command line goes through RunSim rather than the parser alone, so the exit status and
// the printed message are held too. Status 2 is for a command line that makes no sense; a sensible
// command that fails while running gives 1, as the later tests expect.
TEST(ReplayCommandLineTest, OptionsThatDoNotBelongTogetherAreNamed)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--replay"}, "у --replay нет значения"},
        {{"--replay", "0"}, "у --replay неверное значение «0»: нужен номер партии от 1 или last"},
        {{"--replay", "first"}, "у --replay неверное значение «first»: нужен номер партии от 1 или last"},
        {{"--replay", "2", "--games", "3"}, "--replay не сочетается с --games"},
        {{"--replay", "2", "--seed", "3"}, "--replay не сочетается с --seed"},
        {{"--json", "--replay", "2"}, "--replay не сочетается с --json"},
        {{"--replay", "2", "--no-pauses"}, "--no-pauses бывает только вместе с --gif"},
        {{"--replay", "2", "--all-frames"}, "--all-frames бывает только вместе с --gif"},
        {{"--replay", "1", "--gif", "a.gif", "--max-frames", "5", "--all-frames"},
            "--max-frames и --all-frames вместе не бывают"},
        {{"--replay", "1", "--gif", "a.gif", "--max-frames", "0"},
            "у --max-frames неверное значение «0»: нужно целое от 1 до 1000000000"},
        {{"--gif", "a.gif", "--no-pauses"}, "--no-pauses бывает только вместе с --replay"},
        {{"--history", "h.jsonl"}, "--history бывает только вместе с --replay"},
        {{"--replay", "1", "--history="}, "у --history пустое имя файла"},
        {{"--replay", "1", "--gif", "a.gif", "--no-pauses=1"}, "у --no-pauses не бывает значения"},
        {{"--replay", "1", "--shadow"}, "--shadow бывает только вместе с --gif"},
        {{"--games", "2", "--shadow"}, "--shadow бывает только вместе с --gif"},
        {{"--gif", "a.gif", "--shadow=on"}, "у --shadow не бывает значения"},
    };
    for (const auto& [args, why] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunSim(args, out, err), 2);
        // The whole text is compared, not searched: one complaint between the tool's name and the
        // help hint, and nothing after it. A second complaint about the same arguments would fail
        // the case.
        EXPECT_EQ(err.str(), "brusvel-sim: " + why + ". Справка: brusvel-sim --help\n");
        EXPECT_EQ(out.str(), "");
    }
}

// Gives each test a history file of three games: the first replays as recorded, the second has a
// changed seed, the third has no recorded moves. The process id and the test's name in the folder
// keep tests that run at the same time from sharing files.
class ReplayCommandTest : public testing::Test {
protected:
    std::filesystem::path Folder = std::filesystem::temp_directory_path() /
        ("brusvel-sim-replay-command-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from Folder, so it has to stay declared after it: members are initialised in the order
    // of declaration.
    std::filesystem::path History = Folder / "history.jsonl";
    std::string Out;
    std::string Err;

    void SetUp() override
    {
        std::filesystem::create_directories(Folder);
        Good = brusvel::test::PlayAndRecord(3, {.MaxFigures = 20, .Whims = false}).Record;
        Forged = Good;
        // Flips the lowest bit of the seed while the events and totals stay those of Good, so the
        // record can still be read but its replay cannot agree with it.
        Forged.Seed ^= 1;
        Unreplayed = Good;
        // Drops the recorded moves and keeps the totals: the game still counts in the history and
        // has a number, but cannot be replayed.
        Unreplayed.Replay.reset();
        std::ofstream file(History, std::ios::binary);
        // The order here sets the numbers the tests use: Good is game 1, Forged 2 and Unreplayed
        // 3, which is also "last". The stream closes when SetUp returns, so the lines are on disk
        // before the tool reads them.
        for (const TGameRecord& record : {Good, Forged, Unreplayed})
            file << brusvel::HistoryLine(record);
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    // Adds --history to every call, so the tool reads the fixture's file and not a player's own
    // history. Out and Err are replaced each time and must be checked before the next Run.
    int Run(std::vector<std::string> args)
    {
        args.insert(args.end(), {"--history", History.string()});
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunSim(args, out, err);
        Out = out.str();
        Err = err.str();
        return status;
    }

    TGameRecord Good;
    TGameRecord Forged;
    TGameRecord Unreplayed;
};

TEST_F(ReplayCommandTest, SaysWhetherTheGameComesOutAsRecorded)
{
    // The expected totals come from the record in memory, so the text shows that they survived
    // being written to the history and read back.
    const std::string counts = "фигуры " + std::to_string(Good.Figures) + ", ряды " + std::to_string(Good.Rows) +
        ", баллы " + std::to_string(Good.Points) + ", клавиши " + std::to_string(Good.KeyPresses);
    EXPECT_EQ(Run({"--replay", "1"}), 0) << Err;
    EXPECT_EQ(
        Out, "Партия 1 из 3, 06.12.2025 05:46 UTC: " + counts + ".\nПовтор по правилам вышел точно как записано.\n");

    // A replay that disagrees is a finding about the game, so it is told on the normal output, yet
    // the status is 1 so that a script notices it.
    EXPECT_EQ(Run({"--replay", "2"}), 1);
    EXPECT_NE(Out.find("Повтор по правилам не сходится с записью: "), std::string::npos) << Out;

    // "last" must be resolved before the complaint, which names game 3. Number 4 is the first one
    // past the end.
    const std::pair<std::vector<std::string>, std::string> failures[] = {
        {{"--replay", "last"}, "brusvel-sim: У партии 3 нет записи ходов"},
        {{"--replay", "4"}, "brusvel-sim: в истории нет партии 4, партии в ней пронумерованы от 1 до 3"},
    };
    for (const auto& [args, why] : failures) {
        EXPECT_EQ(Run(args), 1);
        EXPECT_NE(Err.find(why), std::string::npos) << Err;
    }
    // A history file that does not exist is reported as a history without games, with its path in
    // the message.
    std::filesystem::remove(History);
    EXPECT_EQ(Run({"--replay", "last"}), 1);
    EXPECT_NE(Err.find("brusvel-sim: в истории партий " + History.string() + " нет ни одной партии"), std::string::npos)
        << Err;
}

TEST_F(ReplayCommandTest, WritesTheGifAndSaysWhereItWasCut)
{
    const auto gif = Folder / "replay.gif";
    // Being cut at the bound is no failure: the status is 0, the file is kept, and the message
    // names the frame where it stopped.
    EXPECT_EQ(Run({"--replay", "1", "--gif", gif.string(), "--max-frames", "4"}), 0) << Err;
    EXPECT_NE(Out.find("Записан " + gif.string() + ": кадров 4; повтор оборван на 4-м кадре"), std::string::npos)
        << Out;
    EXPECT_TRUE(std::filesystem::exists(gif));

    EXPECT_EQ(Run({"--replay", "1", "--gif", gif.string(), "--all-frames", "--no-pauses"}), 0) << Err;
    EXPECT_EQ(Out.find("оборван"), std::string::npos) << Out;

    // The tool does not create the missing parent folder; the failed write gives status 1.
    EXPECT_EQ(Run({"--replay", "1", "--gif", (Folder / "missing" / "r.gif").string()}), 1);
    EXPECT_NE(Err.find("не удалось записать"), std::string::npos) << Err;
}

// The game's own window saves a replay through the library, and its file must be the tool's to the byte.
TEST_F(ReplayCommandTest, TheGifIsTheOneTheLibraryWrites)
{
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    std::string plain;
    // The plain look has to come first: its bytes are kept in plain for the comparison in the
    // shadow round.
    for (const brusvel::TReplayLook look :
        {brusvel::TReplayLook{}, brusvel::TReplayLook{.WithoutPauses = true}, brusvel::TReplayLook{.Shadow = true}}) {
        SCOPED_TRACE(testing::Message() << look.WithoutPauses << look.Shadow);
        const auto tool = Folder / "tool.gif";
        const auto library = Folder / "library.gif";
        std::vector<std::string> args{"--replay", "1", "--gif", tool.string()};
        if (look.WithoutPauses)
            args.push_back("--no-pauses");
        if (look.Shadow)
            args.push_back("--shadow");
        ASSERT_EQ(Run(args), 0) << Err;
        // The tool was given no --max-frames, so the library gets the same default bound here;
        // another bound could cut the two files at different frames. The tool reads the game from
        // the history file and the library takes Good from memory, so equal bytes also need the
        // history to keep all that the pictures depend on.
        ASSERT_FALSE(brusvel::RecordReplayGif(library, Good, look, ReplayDefaultMaxFrames).Error);
        const std::string bytes = read(tool);
        // Keeps two empty or unreadable files from passing as equal.
        EXPECT_GT(bytes.size(), 1000u);
        EXPECT_EQ(bytes, read(library));
        if (!look.WithoutPauses && !look.Shadow) {
            plain = bytes;
        } else if (look.Shadow) {
            // Equal files alone would not show this, as both sides could leave the shadow out.
            EXPECT_NE(bytes, plain) << "the shadow is in the pictures";
        }
    }
}

} // namespace
