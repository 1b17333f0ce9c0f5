#include "tools/sim/GifRecording.h"

#include "gif/FullSizeSurfaces.h"
#include "gif/GameFrame.h"
#include "gif/GifWriter.h"

#include <algorithm>

namespace brusvel::sim {

TGifRecording RecordGif(const std::string& path, std::uint64_t seed, const TPlayOptions& options, bool shadow)
{
    TFullSizeSurfaces surfaces;
    TImage& imageGlass = surfaces.ImageGlass;
    TImage& imageNext = surfaces.ImageNext;
    TSimGame game(imageGlass, imageNext);
    game.Glass.ClearGlass();
    game.Glass.SetShowShadow(shadow);

    TGameFrame frame(imageGlass.Width(), imageGlass.Height());
    TGifWriter writer(path, frame.Width(), frame.Height(), TGameFrame::Palette());
    TGifRecording recording;
    if (!writer.Ok()) {
        recording.Error = writer.Error();
        return recording;
    }
    // Each picture stays until the next tick, one interval of the timer away.
    const auto addFrame = [&] {
        frame.Compose(imageGlass, imageNext, game.Glass.CountRow, game.Glass.Balls);
        writer.AddFrame(frame.Pixels(), game.Form.Timer1.Interval());
        return writer.Ok();
    };
    TPlayOptions recorded = options;
    recorded.MaxFigures = std::min(options.MaxFigures, GifMaxFigures);
    game.Start(GameSeed(seed, 1), recorded);
    // A picture after the start and after each tick with its moves; the last tick, which ends the game, has none.
    bool goesOn = addFrame();
    while (goesOn) {
        goesOn = game.Tick();
        if (goesOn)
            game.Moves();
        goesOn = addFrame() && goesOn;
    }
    recording.Game = game.Result();
    if (!writer.Close())
        recording.Error = writer.Error();
    recording.Frames = writer.FramesWritten();
    return recording;
}

} // namespace brusvel::sim
