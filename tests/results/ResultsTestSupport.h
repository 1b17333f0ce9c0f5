#pragma once

#include "results/FileResults.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace brusvel {

inline void PrintTo(const TRecFileResult& entry, std::ostream* out)
{
    *out << "{" << entry.Rows << ", " << entry.Balls << ", \"" << entry.Name << "\"}";
}

} // namespace brusvel

namespace brusvel::test {

// The line between the two tables, as the tests write it into files.
inline const std::string Marker(ResultsMarker);
// "Игрок" in code page 1251, as names are kept.
inline const std::string Igrok = "\xC8\xE3\xF0\xEE\xEA";

// Answers the store's questions from a script and notes what it was asked.
class TScriptedDialogs : public IResultsDialogs {
public:
    bool ConfirmName = true;
    std::string NameToEnter;

    int MalformedShown = 0;
    int NamesAsked = 0;
    int TablesShown = 0;
    // The tables as the results window saw them.
    TResultsTable ShownByRows;
    TResultsTable ShownByBalls;

    void ShowMalformedFile() override { ++MalformedShown; }
    bool EditName(std::string& nameTarget) override;
    int ShowTable(TFileResults& results) override;
};

// The plain text of a results file: the key line, then the given lines, each ended by CR.
std::string PlainFile(const std::vector<std::string>& lines);
// One record's three lines, for PlainFile.
std::vector<std::string> RecordLines(std::int32_t rows, std::int32_t balls, const std::string& name);

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
// The line with its first `from` made `to`, for a table of lines that each differ from a good one in one way. A line
// without `from` fails the test and comes back unchanged.
std::string WithReplaced(std::string line, std::string_view from, std::string_view to);
// Scrambles plain text as the game stores it and writes it to results.bxr in the directory.
void WriteResultsFile(const std::filesystem::path& directory, std::string plain);
std::string ResultsFileText(const std::filesystem::path& directory);

// Results in the order a game recorded them, each ranked into both tables as the game does.
struct TGameTables {
    TResultsTable ByRows;
    TResultsTable ByBalls;
};
TGameTables RecordGames(const std::vector<TRecFileResult>& results);

// A table from its leading entries; the rest stay empty.
TResultsTable MakeTable(const std::vector<TRecFileResult>& entries);
std::vector<TRecFileResult> Entries(const TResultsTable& table);
bool IsEmpty(const TResultsTable& table);

// Runs body in a child process as a user other than root (root may read and write any file), in a folder and
// over files handed to that user. Returns the child's exit status: 3 when it could not become another user.
int AsAnotherUser(const std::filesystem::path& directory, const std::function<int()>& body);

// Runs body in a child process, which calls firstWriteDone once its first complete write is done, and kills the
// child delay after that. Only then does the clock for the kill start: on a slow disk or a busy machine a kill at
// a fixed time could land before any write had finished. Waits two minutes at most for the first write; returns
// whether it came.
bool KillAfterFirstWrite(
    const std::function<void(const std::function<void()>& firstWriteDone)>& body, useconds_t delay);

// Ways to put something that is not a regular file under a name: a FIFO, a socket, links to devices and to a
// FIFO, a folder. Each makes what it names at the path it is given.
std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> OtherThanRegularFiles();

// A store over a fresh directory, answered by a script.
class TResultsFixture : public testing::Test {
protected:
    TScratchDirectory Directory;
    TScriptedDialogs Dialogs;
    TFileResults Results{Directory.Path(), Dialogs};
};

} // namespace brusvel::test
