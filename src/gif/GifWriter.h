#pragma once

#include "platform/Colors.h"
#include "platform/Phrase.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

struct GifFileType;

namespace brusvel {

class TFileReplacement;

// An animated GIF that loops for ever, written frame by frame with one global palette. A frame is written only
// when its pixels differ from the one before, and only the rectangle that changed; a frame equal to the one
// before lengthens that one instead. Delays go into the file in hundredths of a second, at least one each,
// rounded so that the total time stays within 5 ms of the sum of the given durations unless frames shorter than
// a hundredth come last. The file takes its name only when Close
// succeeds: a writer that fails, or is dropped unclosed, leaves whatever file had the name as it was.
class TGifWriter {
public:
    // Every pixel of every frame must have one of `palette`'s colours (at most 256).
    TGifWriter(const std::filesystem::path& path, std::int32_t width, std::int32_t height, std::vector<TColor> palette);
    TGifWriter(const TGifWriter&) = delete;
    TGifWriter& operator=(const TGifWriter&) = delete;
    ~TGifWriter();

    // `pixels` is width × height, row by row, shown for `milliseconds`.
    void AddFrame(const std::vector<TColor>& pixels, std::int32_t milliseconds);
    // Writes the last frame and puts the file in place. False if anything failed since the file was opened.
    bool Close();

    bool Ok() const { return !FError; }
    // What went wrong first, in words for the player; nothing while all is well.
    const std::optional<TPhrase>& Error() const { return FError; }
    std::int64_t FramesWritten() const { return FFramesWritten; }
    // The frames the file will hold if it is closed now: those written and the one waiting for its successor.
    std::int64_t FramesAdded() const { return FFramesWritten + (FPending.empty() ? 0 : 1); }
    // Whether these pixels would only lengthen the frame added last.
    bool SameAsLast(const std::vector<TColor>& pixels) const { return !FPending.empty() && pixels == FPending; }

private:
    void Emit();
    void Fail(TPhrase what, int code);

    std::unique_ptr<TFileReplacement> FFile;
    GifFileType* FGif = nullptr;
    std::int32_t FWidth;
    std::int32_t FHeight;
    std::vector<TColor> FPalette;
    std::vector<TColor> FShown;
    std::vector<TColor> FPending;
    std::int64_t FPendingMilliseconds = 0;
    std::int64_t FElapsedMilliseconds = 0;
    std::int64_t FWrittenCentiseconds = 0;
    std::int64_t FFramesWritten = 0;
    std::optional<TPhrase> FError;
};

} // namespace brusvel
