#pragma once

#include "platform/Phrase.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace brusvel {

struct TGameRecord;

// The frames a replay's GIF holds unless told otherwise: about the first few minutes of a game, some megabytes.
constexpr std::int64_t ReplayDefaultMaxFrames = 3000;

// Told how far a recording has come, in events of the replay; false stops it.
using TReplayProgress = std::function<bool(std::size_t eventsPlayed, std::size_t events)>;

struct TReplayRecording {
    std::int64_t Frames = 0;
    // The events played before the recording ended, and whether it ended at the bound of frames before the last.
    std::size_t EventsPlayed = 0;
    bool Cut = false;
    // The progress stopped the recording: no file was written.
    bool Cancelled = false;
    // Nothing when the file was written.
    std::optional<TPhrase> Error;
};

// How a replay's GIF shows its game: with the pauses that were in it or without, and with the landing shadow or
// without.
struct TReplayLook {
    bool WithoutPauses = false;
    bool Shadow = false;
};

// Plays the record's replay through the rules on a glass painted at the full cell size and records it as the
// player saw it: a frame for every change, each shown until the next event that changes the picture, at the
// times that ShowTimes gives (WithoutPauses cuts the pauses out). At most maxFrames frames (0 for no bound); the
// last picture of a whole replay stays for two seconds. The file takes its name only once it is complete: a
// recording that fails or is stopped leaves the file that had the name, or its absence, as it was.
//
// `progress`, when set, hears of every thousandth of the events played and once more at the end, before the file
// is put in place. Safe on a thread of its own beside a running game: it touches no state of the game's thread.
TReplayRecording RecordReplayGif(const std::filesystem::path& path, const TGameRecord& record, TReplayLook look,
    std::int64_t maxFrames, const TReplayProgress& progress = {});

} // namespace brusvel
