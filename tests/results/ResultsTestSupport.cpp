#include "ResultsTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace brusvel::test {

TScratchDirectory::TScratchDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brusvel-results-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a scratch directory");
    FPath = pattern;
}

TScratchDirectory::~TScratchDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

std::vector<std::string> TScratchDirectory::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FPath))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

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

namespace {

void Scramble(std::string& bytes)
{
    TFileResults::ScrambleBuffer(reinterpret_cast<std::uint8_t*>(bytes.data()), std::int32_t(bytes.size()),
                                 ResultsKey.data(), std::int32_t(ResultsKey.size()));
}

} // namespace

void WriteResultsFile(const std::filesystem::path& directory, std::string plain)
{
    Scramble(plain);
    WriteBytes(directory / "results.bxr", plain);
}

std::string ReadResultsFile(const std::filesystem::path& directory)
{
    std::string bytes = ReadBytes(directory / "results.bxr");
    Scramble(bytes);
    return bytes;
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
    return Entries(table) == Entries(TResultsTable());
}

int AsAnotherUser(const std::filesystem::path& directory, const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0) {
            const uid_t nobody = 65534;
            for (const auto& entry : std::filesystem::directory_iterator(directory))
                if (::chown(entry.path().c_str(), nobody, nobody) != 0)
                    ::_exit(3);
            if (::chown(directory.c_str(), nobody, nobody) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                ::_exit(3);
        }
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

} // namespace brusvel::test
