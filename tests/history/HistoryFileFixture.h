#pragma once

// What the tests of the history file share: games told apart by their seeds, and a history in a scratch folder.

#include "history/file/HistoryFile.h"
#include "platform/SaveTemporary.h"
#include "platform/SystemError.h"
#include "results/ResultsTestSupport.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace brusvel::test {

// A game told apart by its seed, with a replay of the given number of events.
inline TGameRecord Game(std::uint64_t seed, std::size_t events = 20, std::int32_t rows = 1, std::int32_t points = 10,
    std::optional<std::string> name = std::nullopt)
{
    TGameRecord game;
    game.StartUtcMs = 1797491520123 + std::int64_t(seed);
    game.Seed = seed;
    game.Rows = rows;
    game.Points = points;
    game.Figures = 7;
    game.DurationMs = 60000;
    game.KeyPresses = std::int32_t(events / 2);
    game.Name = std::move(name);
    std::vector<TGameEvent> replay;
    for (std::size_t i = 0; i < events; ++i)
        replay.push_back({std::uint32_t(i * 100), i % 2 ? EventOf(TMove::Left) : TGameEventKind::Tick, true});
    game.Replay = std::move(replay);
    return game;
}

inline TGameRecord Summary(const TGameRecord& game)
{
    TGameRecord summary = game;
    summary.Replay.reset();
    return summary;
}

inline std::vector<std::uint64_t> Seeds(const std::vector<TGameRecord>& games)
{
    std::vector<std::uint64_t> seeds;
    for (const TGameRecord& game : games)
        seeds.push_back(game.Seed);
    return seeds;
}

inline std::vector<std::uint64_t> SeedsWithReplays(const std::vector<TGameRecord>& games)
{
    std::vector<std::uint64_t> seeds;
    for (const TGameRecord& game : games)
        if (game.Replay)
            seeds.push_back(game.Seed);
    return seeds;
}

// Whether the system's list of locks shows this process waiting for an exclusive lock of the folder: the list
// names a lock that a process waits for after "->". None when the list cannot be read.
inline std::optional<bool> WaitsForTheFolderLock(const std::filesystem::path& directory)
{
    struct stat status {};
    std::ifstream locks("/proc/locks");
    if (::stat(directory.c_str(), &status) != 0 || !locks)
        return std::nullopt;
    const std::string pid = std::to_string(::getpid());
    const std::string inode = ":" + std::to_string(status.st_ino);
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, arrow, kind, advisory, mode, owner, file;
        fields >> number >> arrow >> kind >> advisory >> mode >> owner >> file;
        if (arrow == "->" && kind == "FLOCK" && mode == "WRITE" && owner == pid && file.ends_with(inode))
            return true;
    }
    return false;
}

class THistoryFileFixture : public testing::Test {
protected:
    THistory Read() const
    {
        const THistoryFile file = ReadHistoryFile(Path);
        EXPECT_EQ(file.State, TFileState::Present);
        return file.History;
    }

    TScratchDirectory Directory;
    std::filesystem::path Path = HistoryFilePath(Directory.Path());
};

} // namespace brusvel::test
