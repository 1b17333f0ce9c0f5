#include "gif/ReplayRecording.h"

#include "game/GameForm.h"
#include "game/Glass.h"
#include "gif/GameFrame.h"
#include "gif/GifWriter.h"
#include "history/GameRecord.h"
#include "history/Replayer.h"
#include "render/SquareSize.h"

namespace brusvel {

namespace {

constexpr std::int32_t LastPictureMs = 2000;

} // namespace

TReplayRecording RecordReplayGif(const std::string& path, const TGameRecord& record, bool withoutPauses,
                                 std::int64_t maxFrames, const std::function<void(const TGlass&)>& shown)
{
    TReplayRecording recording;
    if (!record.Replay) {
        recording.Error = "у партии нет записи ходов";
        return recording;
    }
    SquareSize = MaxSquareSize;
    TImage imageGlass(GlassColumns * SquareSize, GlassRows * SquareSize);
    TImage imageNext(PreviewSide, PreviewSide);
    // As the main window prepares its surfaces before the first game.
    imageNext.BrushColor = clSilver;
    imageNext.FillRect(imageNext.ClientRect());
    TGameForm form;
    TGlass glass(imageGlass, imageNext, form);
    glass.ClearGlass();

    TGameFrame frame(imageGlass.Width(), imageGlass.Height());
    TGifWriter writer(path, frame.Width(), frame.Height(), TGameFrame::Palette());
    if (!writer.Ok()) {
        recording.Error = writer.Error();
        return recording;
    }
    const std::vector<TGameEvent>& events = *record.Replay;
    const std::vector<std::uint32_t> times = ShowTimes(events, withoutPauses);
    TReplayer replayer(glass, events, record.Seed);
    frame.Compose(imageGlass, imageNext, glass.CountRow, glass.Balls);
    // The picture on the screen since this time; it is added once the next change of time ends it.
    std::uint32_t pictureSince = 0;
    const auto fits = [&] {
        return maxFrames <= 0 || writer.FramesAdded() < maxFrames || writer.SameAsLast(frame.Pixels());
    };
    while (!replayer.AtEnd() && writer.Ok()) {
        const std::uint32_t due = times[replayer.Played()];
        if (due > pictureSince) {
            if (!fits()) {
                recording.Cut = true;
                break;
            }
            writer.AddFrame(frame.Pixels(), std::int32_t(due - pictureSince));
            pictureSince = due;
        }
        imageGlass.TakeDirty();
        imageNext.TakeDirty();
        const std::int32_t rows = glass.CountRow;
        const std::int32_t points = glass.Balls;
        replayer.Step();
        if (shown)
            shown(glass);
        // Most events (a tick that moves nothing, a refused key, a pause) change no pixel at all.
        if (!imageGlass.Dirty().IsEmpty() || !imageNext.Dirty().IsEmpty() || rows != glass.CountRow ||
            points != glass.Balls)
            frame.Compose(imageGlass, imageNext, glass.CountRow, glass.Balls);
    }
    if (!recording.Cut) {
        if (fits())
            writer.AddFrame(frame.Pixels(), LastPictureMs);
        else
            recording.Cut = true;
    }
    recording.EventsPlayed = replayer.Played();
    if (!writer.Close())
        recording.Error = writer.Error();
    recording.Frames = writer.FramesWritten();
    return recording;
}

} // namespace brusvel
