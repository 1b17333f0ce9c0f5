#include "gif/ReplayRecording.h"

#include "game/GameForm.h"
#include "game/Glass.h"
#include "gif/FullSizeSurfaces.h"
#include "gif/GameFrame.h"
#include "gif/GifWriter.h"
#include "history/record/GameRecord.h"
#include "history/record/Replayer.h"

#include <limits>

namespace brusvel {

namespace {

constexpr std::int32_t LastPictureMs = 2000;
// Often enough for a smooth bar, and few enough calls to cost nothing beside the frames.
constexpr std::size_t ProgressSteps = 1000;

// Tells the progress when the events played reach the next thousandth, and always at the end.
class TProgressReport {
public:
    TProgressReport(const TReplayProgress& progress, std::size_t events) : FProgress(progress), FEvents(events) {}

    // False when the recording is to stop.
    bool GoOn(std::size_t played, bool last)
    {
        if (!FProgress || played == FReported)
            return true;
        if (!last && FReported != Nothing && played * ProgressSteps / FEvents == FReported * ProgressSteps / FEvents)
            return true;
        FReported = played;
        return FProgress(played, FEvents);
    }

private:
    static constexpr std::size_t Nothing = std::numeric_limits<std::size_t>::max();

    const TReplayProgress& FProgress;
    std::size_t FEvents;
    std::size_t FReported = Nothing;
};

} // namespace

TReplayRecording RecordReplayGif(const std::filesystem::path& path, const TGameRecord& record, TReplayLook look,
    std::int64_t maxFrames, const TReplayProgress& progress)
{
    TReplayRecording recording;
    if (!record.Replay) {
        recording.Error = TPhrase(BRUSVEL_PHRASE("ReplayRecording", "у партии нет записи ходов"));
        return recording;
    }
    TFullSizeSurfaces surfaces;
    TImage& imageGlass = surfaces.ImageGlass;
    TImage& imageNext = surfaces.ImageNext;
    TGameForm form;
    TGlass glass(imageGlass, imageNext, form);
    glass.ClearGlass();
    glass.SetShowShadow(look.Shadow);

    TGameFrame frame(imageGlass.Width(), imageGlass.Height());
    TGifWriter writer(path, frame.Width(), frame.Height(), TGameFrame::Palette());
    if (!writer.Ok()) {
        recording.Error = writer.Error();
        return recording;
    }
    const std::vector<TGameEvent>& events = *record.Replay;
    const std::vector<std::uint32_t> times = ShowTimes(events, look.WithoutPauses);
    TReplayer replayer(glass, events, record.Seed);
    TProgressReport report(progress, events.size());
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
        // Most events (a tick that moves nothing, a refused key, a pause) change no pixel at all.
        if (!imageGlass.Dirty().IsEmpty() || !imageNext.Dirty().IsEmpty() || rows != glass.CountRow ||
            points != glass.Balls)
            frame.Compose(imageGlass, imageNext, glass.CountRow, glass.Balls);
        if (!report.GoOn(replayer.Played(), false)) {
            recording.Cancelled = true;
            break;
        }
    }
    if (!recording.Cut && !recording.Cancelled) {
        if (fits())
            writer.AddFrame(frame.Pixels(), LastPictureMs);
        else
            recording.Cut = true;
    }
    recording.EventsPlayed = replayer.Played();
    recording.Cancelled = recording.Cancelled || !report.GoOn(replayer.Played(), true);
    if (recording.Cancelled) {
        // The writer, dropped unclosed, takes its temporary with it.
        recording.Error = TPhrase(BRUSVEL_PHRASE("ReplayRecording", "запись остановлена"));
        return recording;
    }
    if (!writer.Close())
        recording.Error = writer.Error();
    recording.Frames = writer.FramesWritten();
    return recording;
}

} // namespace brusvel
