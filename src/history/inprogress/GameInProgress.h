#pragma once

#include "history/record/GameRecord.h"
#include "platform/Phrase.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace brusvel {

// The game being played, on disk as it is played, so that a crash, a kill or a power cut loses at most its last
// moments: a file of its own in the history's folder, which this program holds locked for as long as it lives, so
// that another start can tell a game whose program is gone from one still played. The file holds the game's seed
// and start, then its events as replay text (ReplayText.h), added a little at a time. Its name starts with
// GameInProgressPrefix.
inline constexpr const char* GameInProgressPrefix = "playing-";

class TGameInProgressWriter {
public:
    // Makes this program's file in the folder (created for the user alone when missing) and locks it. Throws
    // EFileAccessError naming the file when it cannot.
    explicit TGameInProgressWriter(const std::filesystem::path& directory);
    // Waits for what was handed over to be written, then removes the file.
    ~TGameInProgressWriter();
    TGameInProgressWriter(const TGameInProgressWriter&) = delete;
    TGameInProgressWriter& operator=(const TGameInProgressWriter&) = delete;

    // A new game: the file is started anew with its seed and start.
    void Start(std::uint64_t seed, std::int64_t startUtcMs);
    // Events of the running game since the last call, in order. Only hands them over: they are written at once, and
    // put on the disk within half a second, by a thread of the writer's own, so that the window's thread never waits
    // for the disk.
    void Add(const std::vector<TGameEvent>& events);
    // The game ended and is in the history: the file is emptied until the next Start.
    void Finish();
    // Waits until everything handed over is written and on the disk (tests, and the end of the program).
    void Flush();

    const std::filesystem::path& Path() const;
    // Why the file could not keep the game, from the first write that failed (a full disk); none while it keeps
    // it. The game goes on all the same: its end still reaches the history, or says why it cannot.
    std::optional<TPhrase> Failure() const;

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

// The folder of the history file, where the games in progress and the claims on continuing a game lie.
std::filesystem::path HistoryDirectory(const std::filesystem::path& historyFile);

} // namespace brusvel
