#pragma once

#include "history/record/GameRecord.h"
#include "support/ChildProcess.h"
#include "support/PlayedGame.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brusvel::test {

// The events of a game handed to the writer in parts of varying sizes, as a window hands over what each moment
// brought.
std::vector<std::vector<TGameEvent>> EventParts(const std::vector<TGameEvent>& events, std::size_t count);

// The interrupted game that the first `events` events of a recorded game are: its counters as the glass showed them
// after that event while it was played, its pauses counted from its events.
TGameRecord InterruptedAfter(const TRecordedGame& game, std::size_t events);

// Leaves the first `events` events of the game in a game in progress of the folder whose program is gone: a child
// writes them through the writer and ends.
void LeaveGameInProgress(const std::filesystem::path& directory, const TGameRecord& game, std::size_t events);

// The names in the folder that start with the prefix, sorted.
std::vector<std::string> NamesStartingWith(const std::filesystem::path& directory, std::string_view prefix);
// The names of the games in progress in the folder, sorted.
std::vector<std::string> GamesInProgressIn(const std::filesystem::path& directory);

} // namespace brusvel::test
