#pragma once

#include "history/record/GameRecord.h"

#include <QStringList>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace brusvel {

// The program after its application object exists: the title, the main window, the message loop. Returns the exit
// status: 1 when no cell size fits the screen and the window is never shown.
int RunProgram(const std::filesystem::path& resultsDirectory);

// What the command line asks for, once Qt has taken out its own options: the game (no arguments) or the replay of
// one game of the history, --replay N (numbered from 1, oldest first) or --replay last.
struct TPlayGame {};
struct TReplayWanted {
    // None: the last game.
    std::optional<std::size_t> Number;
};
// A command line that is neither, with the line that says so.
struct TBadCommandLine {
    std::string Message;
};
std::variant<TPlayGame, TReplayWanted, TBadCommandLine> ParseCommandLine(const QStringList& arguments);

// The game of the history file that a replay wants, with its number; or the line that says why there is none to
// show.
struct TReplayFound {
    TGameRecord Record;
    std::size_t Number = 0;
};
std::variant<TReplayFound, std::string> FindReplay(
    const std::filesystem::path& historyFile, const TReplayWanted& wanted);

// Runs what the command line asks for, with the results and the history in resultsDirectory. A bad command line
// gives exit status 2, a replay that cannot be shown 1, each after one line on standard error and without a window.
int RunCommandLine(const QStringList& arguments, const std::filesystem::path& resultsDirectory);

} // namespace brusvel
