#include "tools/sim/GifRecording.h"

#include "gif/FullSizeSurfaces.h"
#include "gif/GameFrame.h"
#include "gif/GifWriter.h"

#include <algorithm>

namespace brusvel::sim {

namespace {

class TRecorder final : public TSimHooks {
public:
    TRecorder(TGameFrame& frame, TGifWriter& writer, const std::function<void(TGlass&)>& shown)
        : FFrame(frame)
        , FWriter(writer)
        , FShown(shown)
    {
    }

    void Shown(TGlass& glass) override
    {
        if (FShown)
            FShown(glass);
        FFrame.Compose(glass.ImageGlass, glass.ImageNext, glass.CountRow, glass.Balls);
        // The picture stays until the next tick, one interval of the timer away.
        FWriter.AddFrame(FFrame.Pixels(), glass.Form.Timer1.Interval());
        Stop = !FWriter.Ok();
    }

private:
    TGameFrame& FFrame;
    TGifWriter& FWriter;
    const std::function<void(TGlass&)>& FShown;
};

} // namespace

TGifRecording RecordGif(const std::string& path, std::uint64_t seed, const TPlayOptions& options,
    const std::function<void(TGlass&)>& shown)
{
    TFullSizeSurfaces surfaces;
    TImage& imageGlass = surfaces.ImageGlass;
    TImage& imageNext = surfaces.ImageNext;
    TSimGame game(imageGlass, imageNext);
    game.Glass.ClearGlass();

    TGameFrame frame(imageGlass.Width(), imageGlass.Height());
    TGifWriter writer(path, frame.Width(), frame.Height(), TGameFrame::Palette());
    TGifRecording recording;
    if (!writer.Ok()) {
        recording.Error = writer.Error();
        return recording;
    }
    TRecorder recorder(frame, writer, shown);
    TPlayOptions recorded = options;
    recorded.MaxFigures = std::min(options.MaxFigures, GifMaxFigures);
    recording.Game = game.Play(GameSeed(seed, 1), recorded, recorder);
    if (!writer.Close())
        recording.Error = writer.Error();
    recording.Frames = writer.FramesWritten();
    return recording;
}

} // namespace brusvel::sim
