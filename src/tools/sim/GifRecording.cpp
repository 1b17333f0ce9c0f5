#include "tools/sim/GifRecording.h"

#include "render/SquareSize.h"
#include "tools/sim/GifWriter.h"
#include "tools/sim/PixelFont.h"

#include <algorithm>

namespace brusvel::sim {

namespace {

constexpr TColor Background = clMedGray;
constexpr TColor DigitColour = clBlack;
constexpr std::int32_t DigitScale = 2;

// Where the window's two counter captions stand, below the glass's top edge.
constexpr std::int32_t RowsTop = 260;
constexpr std::int32_t PointsTop = 326;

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

TGameFrame::TGameFrame(std::int32_t glassWidth, std::int32_t glassHeight)
    : FGlassWidth(glassWidth)
    , FGlassHeight(glassHeight)
    , FPixels(std::size_t(Width()) * std::size_t(Height()), Background)
{
}

std::vector<TColor> TGameFrame::Palette()
{
    return {Background, clSilver, clWhite, clBlack};
}

void TGameFrame::Copy(TImage& image, std::int32_t left, std::int32_t top)
{
    const TColor* source = image.Bits();
    for (std::int32_t y = 0; y < image.Height(); ++y)
        std::copy_n(source + std::size_t(y) * std::size_t(image.Width()), image.Width(),
            FPixels.begin() + std::ptrdiff_t(top + y) * Width() + left);
}

void TGameFrame::Compose(TImage& imageGlass, TImage& imageNext, std::int32_t rows, std::int32_t points)
{
    std::fill(FPixels.begin(), FPixels.end(), Background);
    Copy(imageGlass, GlassLeft(), GlassTop());
    Copy(imageNext, NextLeft(), NextTop());
    const std::int32_t centre = NextLeft() + PreviewSide / 2;
    DrawNumber(FPixels, Width(), centre - NumberWidth(rows, DigitScale) / 2, GlassTop() + RowsTop, rows,
        DigitScale, DigitColour);
    DrawNumber(FPixels, Width(), centre - NumberWidth(points, DigitScale) / 2, GlassTop() + PointsTop, points,
        DigitScale, DigitColour);
}

TGifRecording RecordGif(const std::string& path, std::uint64_t seed, const TPlayOptions& options,
    const std::function<void(TGlass&)>& shown)
{
    SquareSize = MaxSquareSize;
    TImage imageGlass(GlassColumns * SquareSize, GlassRows * SquareSize);
    TImage imageNext(PreviewSide, PreviewSide);
    // As the main window prepares its surfaces before the first game.
    imageNext.BrushColor = clSilver;
    imageNext.FillRect(imageNext.ClientRect());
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
