/*
 * Cuts a recorded game off after a given number of events, in two forms: the record of the
 * interrupted game, computed from the events and snapshots, and what a child process leaves in a
 * directory when it exits in mid-game. Both describe the same game only when given the same event
 * count. The directory listings find by name prefix what lies there.
 */
#include "InProgressSupport.h"

#include "history/inprogress/GameInProgress.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace brusvel::test {

std::vector<std::vector<TGameEvent>> EventParts(const std::vector<TGameEvent>& events, std::size_t count)
{
    // The sizes repeat in a cycle and the last part is cut to fit: a count of 10 gives parts of 1,
    // 4, 2 and 3. A count of 0 gives no parts; one beyond the events would read past their end.
    static constexpr std::size_t Sizes[] = {1, 4, 2, 9, 1, 3, 17, 5};
    std::vector<std::vector<TGameEvent>> parts;
    for (std::size_t begin = 0, i = 0; begin < count; ++i) {
        const std::size_t end = std::min(count, begin + Sizes[i % std::size(Sizes)]);
        parts.emplace_back(events.begin() + std::ptrdiff_t(begin), events.begin() + std::ptrdiff_t(end));
        begin = end;
    }
    return parts;
}

TGameRecord InterruptedAfter(const TRecordedGame& game, std::size_t events)
{
    const std::vector<TGameEvent>& all = *game.Record.Replay;
    TGameRecord record;
    record.StartUtcMs = game.Record.StartUtcMs;
    record.Seed = game.Record.Seed;
    record.End = TGameEnd::Interrupted;
    record.Replay.emplace(all.begin(), all.begin() + std::ptrdiff_t(events));
    // The snapshot ends with rows, points, interval, running, figures and key presses.
    std::vector<std::string> fields;
    // Snapshot i holds the state after event i, so at least one event is needed: with 0 the index
    // wraps around and at() throws.
    std::istringstream snapshot(game.Snapshots.at(events - 1));
    for (std::string field; std::getline(snapshot, field, '|');)
        fields.push_back(field);
    const std::size_t n = fields.size();
    // Counted from the end, so fields may vary in number before the last six.
    record.Rows = std::stoi(fields[n - 6]);
    record.Points = std::stoi(fields[n - 5]);
    record.Figures = std::stoi(fields[n - 2]);
    record.KeyPresses = std::stoi(fields[n - 1]);
    record.DurationMs = all[events - 1].TimeMs;
    // A pause still open at the cut adds nothing to PausedMs.
    std::uint32_t pausedSince = 0;
    for (const TGameEvent& event : *record.Replay) {
        if (event.Kind == TGameEventKind::PauseBegin)
            pausedSince = event.TimeMs;
        else if (event.Kind == TGameEventKind::PauseEnd)
            record.PausedMs += event.TimeMs - pausedSince;
    }
    return record;
}

void LeaveGameInProgress(const std::filesystem::path& directory, const TGameRecord& game, std::size_t events)
{
    const int status = InChildProcess([&] {
        TGameInProgressWriter writer(directory);
        writer.Start(game.Seed, game.StartUtcMs);
        for (const std::vector<TGameEvent>& part : EventParts(*game.Replay, events))
            writer.Add(part);
        // Flush has to come first, as _exit ends the child without running the writer's
        // destructor.
        writer.Flush();
        ::_exit(0);
    });
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the child that plays the game failed");
}

std::vector<std::string> NamesStartingWith(const std::filesystem::path& directory, std::string_view prefix)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().filename().string().starts_with(prefix))
            names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order; sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> GamesInProgressIn(const std::filesystem::path& directory)
{
    return NamesStartingWith(directory, GameInProgressPrefix);
}

} // namespace brusvel::test
