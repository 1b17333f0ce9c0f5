/*
 * Builds, scrambles and reads back results files and tables for the tests, and runs code in child
 * processes. Text goes from RecordLines through PlainFile to WriteResultsFile, and ResultsFileText
 * turns the stored bytes back into that text. RecordGames fills tables by ranking and MakeTable by
 * position, while Entries turns a table into a vector that gtest can compare and print.
 */
#include "ResultsTestSupport.h"

#include "support/ChildProcess.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brusvel::test {

bool TScriptedDialogs::EditName(std::string& nameTarget)
{
    ++NamesAsked;
    if (ConfirmName)
        nameTarget = NameToEnter;
    return ConfirmName;
}

int TScriptedDialogs::ShowTable(TFileResults& results)
{
    ++TablesShown;
    ShownByRows = results.ByRows;
    ShownByBalls = results.ByBalls;
    return 0;
}

std::string PlainFile(const std::vector<std::string>& lines)
{
    std::string plain(ResultsKey);
    plain += '\r';
    for (const std::string& line : lines)
        plain += line + '\r';
    return plain;
}

std::vector<std::string> RecordLines(std::int32_t rows, std::int32_t balls, const std::string& name)
{
    return {std::to_string(rows), std::to_string(balls), name};
}

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

std::string WithReplaced(std::string line, std::string_view from, std::string_view to)
{
    const std::size_t at = line.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // replace at npos would throw std::out_of_range, and the expectation above does not end the
    // function.
    return at == std::string::npos ? line : line.replace(at, from.size(), to);
}

namespace {

void Scramble(std::string& bytes)
{
    // XOR with the same key undoes itself, so this one call serves both writing and reading.
    TFileResults::ScrambleBuffer(reinterpret_cast<std::uint8_t*>(bytes.data()), std::int32_t(bytes.size()),
        ResultsKey.data(), std::int32_t(ResultsKey.size()));
}

} // namespace

void WriteResultsFile(const std::filesystem::path& directory, std::string plain)
{
    Scramble(plain);
    WriteBytes(directory / "results.bxr", plain);
}

std::string ResultsFileText(const std::filesystem::path& directory)
{
    std::string bytes = ReadBytes(directory / "results.bxr");
    Scramble(bytes);
    return bytes;
}

TGameTables RecordGames(const std::vector<TRecFileResult>& results)
{
    TScriptedDialogs dialogs;
    TFileResults store("", dialogs);
    for (const TRecFileResult& result : results) {
        store.InsertByRows(result);
        store.InsertByBalls(result);
    }
    return {store.ByRows, store.ByBalls};
}

TResultsTable MakeTable(const std::vector<TRecFileResult>& entries)
{
    TResultsTable table;
    for (std::size_t i = 0; i < entries.size(); ++i)
        table[std::int32_t(i) + 1] = entries[i];
    return table;
}

std::vector<TRecFileResult> Entries(const TResultsTable& table)
{
    std::vector<TRecFileResult> entries;
    for (std::int32_t number = 1; number <= TResultsTable::Size; ++number)
        entries.push_back(table[number]);
    return entries;
}

bool IsEmpty(const TResultsTable& table)
{
    // Goes through all Size entries, so a result behind a gap counts here, though UsedEntries
    // would stop at the gap.
    return Entries(table) == Entries(TResultsTable());
}

int AsAnotherUser(const std::filesystem::path& directory, const std::function<int()>& body)
{
    const int status = InChildProcess([&] {
        if (::geteuid() == 0) {
            const uid_t nobody = 65534;
            for (const auto& entry : std::filesystem::directory_iterator(directory))
                if (::chown(entry.path().c_str(), nobody, nobody) != 0)
                    ::_exit(3);
            // The order matters: handing over the folder and changing the group both need root,
            // which setuid gives up for good.
            if (::chown(directory.c_str(), nobody, nobody) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                ::_exit(3);
        }
        ::_exit(body());
    });
    // A child ended by a signal gives 128. The body's own result must fit in 0 to 255, since an
    // exit status keeps only the low eight bits.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

bool KillAfterFirstWrite(const std::function<void(const std::function<void()>& firstWriteDone)>& body, useconds_t delay)
{
    int written[2];
    if (::pipe(written) != 0)
        return false;
    TChildProcess child([&] {
        ::close(written[0]);
        // Closes the pipe after its one byte, so the body may call this only once.
        body([&written] {
            if (::write(written[1], "w", 1) != 1 || ::close(written[1]) != 0)
                ::_exit(1);
        });
    });
    ::close(written[1]);
    if (!child.Started()) {
        ::close(written[0]);
        return false;
    }
    // The parent has closed its own write end by now. If the child dies before its first write,
    // poll therefore wakes on the hang-up instead of waiting out the two minutes, and read returns
    // 0, so completed stays false.
    pollfd first{written[0], POLLIN, 0};
    const bool signalled = ::poll(&first, 1, 120'000) == 1;
    char byte = 0;
    const bool completed = signalled && ::read(written[0], &byte, 1) == 1;
    ::close(written[0]);
    if (completed)
        ::usleep(delay);
    // Reached without the byte too, so a child that never reported is not left running.
    child.Kill();
    return completed;
}

std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> OtherThanRegularFiles()
{
    const auto fifo = [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); };
    const auto socket = [](const std::filesystem::path& path) {
        // bind is what creates the name in the file system, and it stays there after the handle is
        // closed.
        const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strictly less, so the zeroed address keeps a NUL after the path.
        ASSERT_LT(path.string().size(), sizeof address.sun_path);
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(::bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(handle);
    };
    const auto linkTo = [](const char* target) {
        return [target](const std::filesystem::path& path) { std::filesystem::create_symlink(target, path); };
    };
    const auto linkToFifo = [fifo](const std::filesystem::path& path) {
        // The FIFO needs a name of its own beside the link, so each call needs a folder without an
        // "elsewhere" in it.
        fifo(path.parent_path() / "elsewhere");
        std::filesystem::create_symlink(path.parent_path() / "elsewhere", path);
    };
    return {
        {"fifo", fifo},
        {"socket", socket},
        {"link to /dev/zero", linkTo("/dev/zero")},
        {"link to /dev/null", linkTo("/dev/null")},
        {"link to a fifo", linkToFifo},
        {"directory", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); }},
    };
}

} // namespace brusvel::test
