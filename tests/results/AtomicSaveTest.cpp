#include "ResultsTestSupport.h"
#include "platform/WholeFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// Writes a part of what it is given, then fails as a full disk does.
ssize_t HalfThenDiskFull(int handle, const void* data, std::size_t size)
{
    static bool wroteHalf = false;
    if (!wroteHalf) {
        wroteHalf = true;
        return ::write(handle, data, size / 2);
    }
    wroteHalf = false;
    errno = ENOSPC;
    return -1;
}

class AtomicSaveTest : public TResultsFixture {
protected:
    void SetUp() override
    {
        WriteResultsFile(Directory.Path(), PlainFile({"7", "70", "old", std::string(ResultsMarker)}));
        OldFile = ReadBytes(Results.FilePath());
        Results.ByRows = MakeTable({{8, 80, "new"}, {7, 70, "old"}});
        Results.ByBalls = MakeTable({{8, 80, "new"}});
    }

    void TearDown() override
    {
        WholeFileWrite = ::write;
        WholeFileRename = ::rename;
        WholeFileLink = ::linkat;
    }

    // The save throws a message that names the file, and the tables are left as they were.
    void ExpectFailedSave(const std::string& reason)
    {
        const auto rows = Entries(Results.ByRows);
        const auto balls = Entries(Results.ByBalls);
        try {
            Results.Save();
            FAIL() << "the save should fail";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Не удалось сохранить результаты в файл " + Results.FilePath().string()),
                std::string::npos)
                << message;
            EXPECT_NE(message.find(reason), std::string::npos) << message;
        }
        EXPECT_EQ(Entries(Results.ByRows), rows);
        EXPECT_EQ(Entries(Results.ByBalls), balls);
    }

    std::string OldFile;
};

// Keeps the old file aside as asked, then fails to put the new one in its place.
int NewFileCannotTakeTheName(const char* from, const char* to)
{
    if (!std::string_view(to).ends_with("/results.bxr"))
        return ::rename(from, to);
    errno = EIO;
    return -1;
}

// A file system without hard links: only the new file, which has none yet, can be named.
int NoHardLinks(int fromDirectory, const char* from, int toDirectory, const char* to, int flags)
{
    if (std::string_view(from).starts_with("/proc/"))
        return ::linkat(fromDirectory, from, toDirectory, to, flags);
    errno = EPERM;
    return -1;
}

// A damaged file is kept aside before the new one takes its name, and stays under its own name meanwhile: a save
// that fails at the last step leaves it there, and the next load finds it as it was. Where the file system has no
// hard links the file can only be moved aside, and then it goes back to its own name when the last step fails, or it
// would stay under its kept name only and the next load would find no results at all.
TEST_F(AtomicSaveTest, ASaveFailingAfterTheOldFileWasKeptAsideLeavesItUnderItsName)
{
    for (const bool hardLinks : {true, false}) {
        SCOPED_TRACE(hardLinks ? "with hard links" : "without hard links");
        std::filesystem::remove(Results.DamagedFilePath());
        WriteBytes(Results.FilePath(), "damaged");
        Dialogs.MalformedShown = 0;
        Results.Load();
        ASSERT_EQ(Dialogs.MalformedShown, 1);
        Results.ByRows = MakeTable({{8, 80, "new"}});
        WholeFileLink = hardLinks ? ::linkat : NoHardLinks;
        WholeFileRename = NewFileCannotTakeTheName;
        ExpectFailedSave("ошибка ввода-вывода");
        EXPECT_EQ(ReadBytes(Results.FilePath()), "damaged");
        const std::vector<std::string> kept = {"results.bxr", "results.bxr.bad"};
        EXPECT_EQ(Directory.Names(), hardLinks ? kept : std::vector<std::string>{"results.bxr"});

        // The next save, which succeeds, still keeps the damaged file.
        WholeFileRename = ::rename;
        Results.Save();
        EXPECT_EQ(ReadBytes(Results.DamagedFilePath()), "damaged");
        EXPECT_EQ(Directory.Names(), kept);
    }
}

TEST_F(AtomicSaveTest, WriteFailingHalfwayLeavesTheOldFileAndNoTemporary)
{
    WholeFileWrite = HalfThenDiskFull;
    ExpectFailedSave("на диске нет места");
    EXPECT_EQ(ReadBytes(Results.FilePath()), OldFile);
    EXPECT_EQ(Directory.Names(), std::vector<std::string>{"results.bxr"});

    WholeFileWrite = ::write;
    Results.Save();
    Results.Load();
    EXPECT_EQ(Results.ByRows[1], (TRecFileResult{8, 80, "new"}));
}

TEST_F(AtomicSaveTest, RenameFailingLeavesWhatWasThereAndNoTemporary)
{
    std::filesystem::remove(Results.FilePath());
    std::filesystem::create_directory(Results.FilePath());
    WriteBytes(Results.FilePath() / "keep", "x");

    ExpectFailedSave("");
    EXPECT_EQ(ReadBytes(Results.FilePath() / "keep"), "x");
    EXPECT_EQ(Directory.Names(), std::vector<std::string>{"results.bxr"});
}

// The player's data folder does not exist before the first save: it is made, for the player alone.
TEST_F(AtomicSaveTest, MissingFoldersAreCreatedForTheUserAlone)
{
    TFileResults elsewhere(Directory.Path() / "data" / "brusvel", Dialogs);
    elsewhere.ByRows = MakeTable({{1, 1, "a"}});
    elsewhere.Save();
    elsewhere.Load();
    EXPECT_EQ(elsewhere.ByRows[1], (TRecFileResult{1, 1, "a"}));
    for (const auto& folder : {Directory.Path() / "data", Directory.Path() / "data" / "brusvel"})
        EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all)
            << folder;

    // A folder that cannot be made is reported like any other failed save.
    WriteBytes(Directory.Path() / "file", "x");
    TFileResults blocked(Directory.Path() / "file" / "brusvel", Dialogs);
    EXPECT_THROW(blocked.Save(), std::runtime_error);
}

} // namespace
