// What a damaged file, an odd file, an interrupted save or a protected file does to the results.

#include "ResultsTestSupport.h"
#include "game/Glass.h"
#include "history/file/HistoryFile.h"
#include "history/record/GameRecorder.h"
#include "history/record/Replayer.h"
#include "platform/SystemError.h"
#include "results/ResultsFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace brusvel;
using namespace brusvel::test;

namespace {

const std::string Marker(ResultsMarker);

class DataSafetyTest : public TResultsFixture {
protected:
    void SaveOneResult()
    {
        Results.ByRows = MakeTable({{5, 50, "new"}});
        Results.ByBalls = MakeTable({{5, 50, "new"}});
        Results.Save();
    }

    std::string GoodFile(const std::string& name) { return PlainFile({"9", "90", name, Marker, "9", "90", name}); }
};

// One flipped byte must not cost every result, as a save over the damaged file would: the damaged file stays
// beside the new one, and a later damaged file takes its place.
TEST_F(DataSafetyTest, SavingOverADamagedFileKeepsItsBytes)
{
    WriteResultsFile(Directory.Path(), GoodFile("first"));
    std::string damaged = ReadBytes(Results.FilePath());
    damaged[25] ^= 0x20; // the first digit of the first record
    WriteBytes(Results.FilePath(), damaged);

    Results.Load();
    EXPECT_EQ(Dialogs.MalformedShown, 1);
    SaveOneResult();
    EXPECT_EQ(ReadBytes(Results.DamagedFilePath()), damaged);
    EXPECT_EQ(Directory.Names(), (std::vector<std::string>{"results.bxr", "results.bxr.bad"}));
    Results.Load();
    EXPECT_EQ(Results.ByRows[1], (TRecFileResult{5, 50, "new"}));

    WriteBytes(Results.FilePath(), "later damage");
    Results.Load();
    SaveOneResult();
    EXPECT_EQ(ReadBytes(Results.DamagedFilePath()), "later damage");

    // A good file is saved over as before, and the copy stays as it is.
    Results.Load();
    SaveOneResult();
    EXPECT_EQ(ReadBytes(Results.DamagedFilePath()), "later damage");
    EXPECT_EQ(Dialogs.MalformedShown, 2);
}

// Only the file that Load found damaged is kept: one that took its place since then is not the damaged one.
TEST_F(DataSafetyTest, AFileReplacedSinceTheLoadIsNotTakenForTheDamagedOne)
{
    WriteBytes(Results.FilePath(), "damaged");
    Results.Load();
    std::filesystem::remove(Results.FilePath());
    WriteResultsFile(Directory.Path(), GoodFile("other"));
    SaveOneResult();
    EXPECT_EQ(Directory.Names(), std::vector<std::string>{"results.bxr"});
}

// The game keeps only the file its last load found damaged, as .bad; the tool keeps whatever it replaces, as .bak.
// Either way the file saved is the one named, whatever its name.
TEST_F(DataSafetyTest, ASaveKeepsAsideWhatItsPolicyNames)
{
    struct TCase {
        const char* Name;
        bool FileThere;
        // For the game's policy: which file the load found damaged.
        enum { None, ThisFile, AnotherFile, ToolPolicy } Keep;
        const char* KeptAs;
    };
    const TCase cases[] = {
        {"ToolKeepsTheFileItReplaces", true, TCase::ToolPolicy, "mine.bxr.bak"},
        {"ToolWithoutAFileKeepsNothing", false, TCase::ToolPolicy, nullptr},
        {"GameKeepsTheDamagedFile", true, TCase::ThisFile, "mine.bxr.bad"},
        {"GameReplacesAGoodFile", true, TCase::None, nullptr},
        {"GameLeavesAFileThatIsNotTheDamagedOne", true, TCase::AnotherFile, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TScratchDirectory scratch;
        const std::filesystem::path path = scratch.Path() / "mine.bxr";
        WriteBytes(scratch.Path() / "other", "other");
        if (c.FileThere)
            WriteBytes(path, "old");
        struct stat status {};
        std::optional<TFileIdentity> found;
        if (c.Keep == TCase::ThisFile && ::stat(path.c_str(), &status) == 0)
            found = TFileIdentity::Of(status);
        if (c.Keep == TCase::AnotherFile && ::stat((scratch.Path() / "other").c_str(), &status) == 0)
            found = TFileIdentity::Of(status);
        const TKeepPolicy keep = c.Keep == TCase::ToolPolicy ? TKeepPolicy::Replaced() : TKeepPolicy::Damaged(found);

        Results.ByRows = MakeTable({{5, 50, "new"}});
        const std::optional<std::filesystem::path> kept = brusvel::SaveResultsFile(Results, path, keep);

        EXPECT_EQ(ReadBytes(path), Results.SaveBytes());
        std::vector<std::string> expected = {"mine.bxr", "other"};
        if (c.KeptAs) {
            EXPECT_EQ(kept, scratch.Path() / c.KeptAs);
            EXPECT_EQ(ReadBytes(scratch.Path() / c.KeptAs), "old");
            expected.insert(expected.begin() + 1, c.KeptAs);
        } else {
            EXPECT_EQ(kept, std::nullopt);
        }
        EXPECT_EQ(scratch.Names(), expected);
    }
}

// The file services know nothing of results; the results layer words the failure for the player.
TEST_F(DataSafetyTest, AFailedSaveOfAnyFileIsWordedForTheResults)
{
    const std::filesystem::path path = Directory.Path() / "mine.bxr";
    std::filesystem::create_directory(path);
    try {
        ReplaceWholeFile(path, "bytes");
        ADD_FAILURE() << "a folder was replaced";
    } catch (const EFileAccessError& error) {
        EXPECT_EQ(error.Path, path);
        EXPECT_EQ(error.Reason.Russian(), NotARegularFileText);
    }
    try {
        brusvel::SaveResultsFile(Results, path, TKeepPolicy::Replaced());
        ADD_FAILURE() << "a folder was replaced";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
            "Не удалось сохранить результаты в файл " + path.string() + ": " + NotARegularFileText);
    }
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

// Opening a FIFO would wait for a writer for ever, and a link to /dev/zero would be read until memory ran out.
// So anything but a regular file loads as a missing file does, and a save leaves it alone.
TEST_F(DataSafetyTest, AnythingButARegularFileIsLeftAlone)
{
    const auto kinds = OtherThanRegularFiles();
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        TScratchDirectory directory;
        TFileResults results(directory.Path(), Dialogs);
        make(results.FilePath());
        const auto before = std::filesystem::symlink_status(results.FilePath()).type();

        ::alarm(60); // a reader that waits on a FIFO never comes back: end the test instead of hanging
        results.Load();
        ::alarm(0);
        EXPECT_TRUE(IsEmpty(results.ByRows));
        EXPECT_EQ(Dialogs.MalformedShown, 0);

        results.ByRows = MakeTable({{1, 1, "x"}});
        try {
            results.Save();
            ADD_FAILURE() << "the save should fail";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(NotARegularFileText), std::string::npos) << error.what();
        }
        EXPECT_EQ(std::filesystem::symlink_status(results.FilePath()).type(), before);
    }
}

// A file of gigabytes is not read whole: beyond the bound it counts as malformed without being read, stays
// untouched, and a save moves it aside as the damaged copy, since a rename needs no room for a copy.
TEST_F(DataSafetyTest, AHugeFileIsMalformedAndMovedAsideWhole)
{
    const auto size = off_t(TFileResults::MaxFileSize + 1);
    {
        const int handle = ::open(Results.FilePath().c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(handle, 0);
        ASSERT_EQ(::ftruncate(handle, size), 0); // sparse: costs no disk
        ::close(handle);
    }
    Results.Load();
    EXPECT_EQ(Dialogs.MalformedShown, 1);
    EXPECT_TRUE(IsEmpty(Results.ByRows));
    EXPECT_EQ(std::filesystem::file_size(Results.FilePath()), std::uintmax_t(size));

    SaveOneResult();
    EXPECT_EQ(std::filesystem::file_size(Results.DamagedFilePath()), std::uintmax_t(size));
    Results.Load();
    EXPECT_EQ(Results.ByRows[1].Name, "new");
}

// The bound itself is no fault: a file of exactly that size is read and judged by its contents.
TEST_F(DataSafetyTest, AFileAtTheBoundIsRead)
{
    std::string plain = PlainFile({"1", "1", std::string(TFileResults::MaxFileSize, 'n')});
    plain.resize(TFileResults::MaxFileSize);
    WriteResultsFile(Directory.Path(), plain);
    Results.Load();
    EXPECT_EQ(Dialogs.MalformedShown, 0);
    EXPECT_EQ(Results.ByRows[1].Name.size(), TFileResults::MaxFileSize - PlainFile({"1", "1"}).size());
}

// An interrupted save leaves its temporary behind, and the next save clears it. Saves are killed at random
// moments; after one save that completes, only the results file stands in the folder, and it is whole. Each child
// says when its first save is complete, and only then does the clock for its kill start: on a slow disk or a busy
// machine a kill that came at a fixed time could otherwise land before any save had finished, and there would be
// no file to check.
TEST_F(DataSafetyTest, KilledSavesLeaveNothingBehindTheNextSave)
{
    for (int round = 0; round < 60; ++round) {
        const bool completed = KillAfterFirstWrite(
            [this](const std::function<void()>& firstWriteDone) {
                for (int i = 0;; ++i) {
                    Results.ByRows = MakeTable({{i % 1000 + 1, i, std::string(std::size_t(i % 4000), 'k')}});
                    Results.Save();
                    if (i == 0)
                        firstWriteDone();
                }
            },
            useconds_t(200 + round * 97 % 3000));
        ASSERT_TRUE(completed) << "a child's first save did not complete within two minutes";
    }
    // What a save of ours left, as if killed between naming its temporary and putting it in place.
    WriteBytes(Directory.Path() / ".results.bxr.saving-Ab12Cd", "");
    WriteBytes(Directory.Path() / ".results.bxr.saving-x9Y8z7", ReadBytes(Results.FilePath()));
    // The player's own copies and notes stay, whatever they hold.
    WriteBytes(Directory.Path() / "results.bxr.backup", ReadBytes(Results.FilePath()));
    WriteBytes(Directory.Path() / "results.bxr.copy01", "");
    WriteBytes(Directory.Path() / ".results.bxr.saving-Notes1", "the player's own notes");
    WriteBytes(Directory.Path() / "results.bxr.bak", "");
    Results.Load();
    EXPECT_EQ(Dialogs.MalformedShown, 0);
    SaveOneResult();
    EXPECT_EQ(Directory.Names(),
        (std::vector<std::string>{".results.bxr.saving-Notes1", "results.bxr", "results.bxr.backup", "results.bxr.bak",
            "results.bxr.copy01"}));
}

// The game reaches the history before the name window opens, so that a player who closes the program there or
// loses power keeps the game. A child plays a game to its end by the rules, keeps it as the window does when the
// game ends, and is killed while its name window stands: the game stays in the history, whole and without a name,
// and the results file is as it was, for no name was confirmed.
TEST_F(DataSafetyTest, AGameKilledAtTheNameWindowStaysInTheHistory)
{
    class TNameWindowStands : public IResultsDialogs {
    public:
        std::function<void()> Shown;
        void ShowMalformedFile() override {}
        bool EditName(std::string&) override
        {
            Shown();
            for (;;)
                ::pause();
        }
        int ShowTable(TFileResults&) override { return 0; }
    };
    WriteResultsFile(Directory.Path(), GoodFile("first"));
    const std::string resultsBefore = ReadBytes(Results.FilePath());
    const std::filesystem::path history = HistoryFilePath(Directory.Path());
    constexpr std::int64_t Start = 1797491520123;

    const bool stood = KillAfterFirstWrite(
        [&](const std::function<void()>& nameWindowShown) {
            TImage imageGlass(250, 625);
            TImage imageNext(80, 80);
            TGameForm form;
            TGlass glass(imageGlass, imageNext, form);
            TNameWindowStands dialogs;
            dialogs.Shown = nameWindowShown;
            TFileResults results(Directory.Path(), dialogs);
            TGameRecorder recorder;
            std::uint32_t time = 0;
            form.GameOver = [&] {
                AppendToHistory(history, recorder.Finish(glass, TGameEnd::GameOver, time));
                glass.RecordResult(results);
            };
            recorder.Start(glass, Start);
            while (form.Timer1.Enabled())
                recorder.Play(glass, TGameEventKind::Tick, time += 800);
        },
        0);
    ASSERT_TRUE(stood) << "the name window did not open within two minutes";

    const THistoryFile file = ReadHistoryFile(history);
    ASSERT_EQ(file.History.Games.size(), 1u);
    const TGameRecord& game = file.History.Games[0];
    EXPECT_EQ(game.StartUtcMs, Start);
    EXPECT_EQ(game.End, TGameEnd::GameOver);
    EXPECT_EQ(game.Name, std::nullopt);
    EXPECT_GT(game.Points, 0);
    TImage imageGlass(250, 625);
    TImage imageNext(80, 80);
    TGameForm form;
    TGlass glass(imageGlass, imageNext, form);
    EXPECT_TRUE(ReplayGame(glass, game).Matches);
    EXPECT_EQ(ReadBytes(Results.FilePath()), resultsBefore);
}

// A rename needs only the folder's permission, so a save by rename would pass over chmod 444: the save is refused
// as a write in place would be. Root may write any file, so the check runs as another user.
TEST_F(DataSafetyTest, AReadOnlyFileIsNotOverwritten)
{
    WriteResultsFile(Directory.Path(), GoodFile("kept"));
    ::chmod(Results.FilePath().c_str(), 0444);
    const std::string before = ReadBytes(Results.FilePath());

    const int status = AsAnotherUser(Directory.Path(), [this] {
        try {
            SaveOneResult();
            return 0;
        } catch (const std::runtime_error& error) {
            return std::string(error.what()).find("нет прав доступа") != std::string::npos ? 1 : 2;
        }
    });
    EXPECT_EQ(status, 1) << "0: saved over it, 2: another error, 3: could not become another user";
    EXPECT_EQ(ReadBytes(Results.FilePath()), before);
    EXPECT_EQ(Directory.Names(), std::vector<std::string>{"results.bxr"});
}

// A file that is there but cannot be read loads silently, yet may hold every result, so a save does not write
// over it: it is moved aside as the damaged copy is.
TEST_F(DataSafetyTest, AFileThatCannotBeReadIsMovedAsideNotOverwritten)
{
    WriteResultsFile(Directory.Path(), GoodFile("unread"));
    ::chmod(Results.FilePath().c_str(), 0200);
    const std::string before = ReadBytes(Results.FilePath());

    const int status = AsAnotherUser(Directory.Path(), [this] {
        Results.Load();
        if (Dialogs.MalformedShown != 0 || !IsEmpty(Results.ByRows))
            return 1;
        SaveOneResult();
        return 0;
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(Results.DamagedFilePath()), before);
    Results.Load();
    EXPECT_EQ(Results.ByRows[1].Name, "new");
}

TEST(SystemErrorTextTest, CommonCausesHaveRussianWords)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {ENOSPC, "на диске нет места"},
        {EDQUOT, "превышена дисковая квота"},
        {EACCES, "нет прав доступа"},
        {EPERM, "нет прав доступа"},
        {EROFS, "файловая система доступна только для чтения"},
        {EIO, "ошибка ввода-вывода"},
        {EISDIR, "это не обычный файл"},
        {ENAMETOOLONG, "слишком длинное имя файла"},
        {EBUSY, std::generic_category().message(EBUSY)},
    };
    for (const auto& [error, text] : cases)
        EXPECT_EQ(SystemErrorText(error), text) << error;
}

} // namespace
