#pragma once

#include "platform/Phrase.h"
#include "tools/sim/SimGame.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brusvel::sim {

struct TGifRecording {
    TGameResult Game;
    std::int64_t Frames = 0;
    // Nothing when the file was written.
    std::optional<TPhrase> Error;
};

// The most figures a recording shows, to keep the file small.
constexpr std::int64_t GifMaxFigures = 300;

// Plays game 1 of `seed` (the first game of a run with that seed) with the glass painted at the full cell size
// and records it: one frame per tick with its moves, shown for the timer's interval at that tick.
TGifRecording RecordGif(const std::string& path, std::uint64_t seed, const TPlayOptions& options, bool shadow = false);

} // namespace brusvel::sim
