/*
 * Writes an animated GIF one picture behind its caller. The constructor opens a replacement file
 * and writes the header; AddFrame holds the newest picture back until a different one arrives,
 * because only then is its duration known. Emit writes the held picture as the rectangle that
 * differs from the last one written. Close emits the final picture, closes the library's handle
 * and commits the replacement if no error was recorded.
 */
#include "gif/GifWriter.h"

#include "platform/FileReplacement.h"

#include <algorithm>
#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

namespace brusvel {

namespace {

constexpr int DisposeDoNot = 1;

// GIF colour tables hold a power of two entries, at least 2: 4 colours give 4, 5 give 8.
int PaletteSize(std::size_t colours)
{
    int size = 2;
    while (std::size_t(size) < colours)
        size *= 2;
    return size;
}

} // namespace

TGifWriter::TGifWriter(
    const std::filesystem::path& path, std::int32_t width, std::int32_t height, std::vector<TColor> palette)
    : FWidth(width)
    , FHeight(height)
    , FPalette(std::move(palette))
{
    // GIF stores width and height in 16 bits and a pixel here is a one-byte palette index, hence
    // the limits.
    if (FPalette.empty() || FPalette.size() > 256 || width <= 0 || height <= 0 || width > 65535 || height > 65535) {
        FError = TPhrase(BRUSVEL_PHRASE("GifWriter", "неверный размер кадра или палитры"));
        return;
    }
    try {
        FFile = std::make_unique<TFileReplacement>(path);
    } catch (const EFileAccessError& error) {
        FError = TPhrase(
            BRUSVEL_PHRASE("GifWriter", "не удалось открыть %1: %2"), {TPhrase::AsIs(path.string()), error.Reason});
        return;
    }
    // The library closes the handle it writes to, and the replacement needs its own open to the end.
    const int handle = ::fcntl(FFile->Handle(), F_DUPFD_CLOEXEC, 0);
    // Preset so that a failed duplication, which never reaches the library, still has a code to
    // report.
    int code = E_GIF_ERR_OPEN_FAILED;
    FGif = handle >= 0 ? EGifOpenFileHandle(handle, &code) : nullptr;
    if (!FGif) {
        // Without a GIF object nothing else would close the duplicate.
        if (handle >= 0)
            ::close(handle);
        Fail(TPhrase(BRUSVEL_PHRASE("GifWriter", "не удалось открыть %1"), {TPhrase::AsIs(path.string())}), code);
        return;
    }
    // True selects GIF89a, the version that has the extension blocks used below.
    EGifSetGifVersion(FGif, true);

    const int size = PaletteSize(FPalette.size());
    std::vector<GifColorType> colours(std::size_t(size), GifColorType{0, 0, 0});
    // Red is taken from bits 16 to 23, green from 8 to 15, blue from the lowest eight; the casts
    // drop the rest. Table entries past the palette stay black.
    for (std::size_t i = 0; i < FPalette.size(); ++i)
        colours[i] = {GifByteType(FPalette[i] >> 16), GifByteType(FPalette[i] >> 8), GifByteType(FPalette[i])};
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    // The screen description copies the map.
    const int put = map ? EGifPutScreenDesc(FGif, width, height, 8, 0, map) : GIF_ERROR;
    GifFreeMapObject(map);
    if (put == GIF_ERROR) {
        // FGif stays set after a failure here, so Close or the destructor still closes it.
        Fail(TPhrase(BRUSVEL_PHRASE("GifWriter", "не удалось записать заголовок GIF")), FGif->Error);
        return;
    }

    // The application extension that makes viewers loop the animation, 0 meaning for ever.
    const GifByteType loop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(FGif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(FGif, 11, "NETSCAPE2.0") == GIF_ERROR ||
        EGifPutExtensionBlock(FGif, 3, loop) == GIF_ERROR || EGifPutExtensionTrailer(FGif) == GIF_ERROR)
        Fail(TPhrase(BRUSVEL_PHRASE("GifWriter", "не удалось записать повтор GIF")), FGif->Error);
}

// Reached without Close, this ends the library's work but commits nothing. After Close, FGif is
// null and there is nothing left to do.
TGifWriter::~TGifWriter()
{
    if (FGif)
        EGifCloseFile(FGif, nullptr);
}

// The first error is kept, and later ones do not replace it.
void TGifWriter::Fail(TPhrase what, int code)
{
    if (FError)
        return;
    // The library's own words for its errors are English and stay so.
    if (const char* reason = GifErrorString(code))
        FError = TPhrase(BRUSVEL_PHRASE("GifWriter", "%1: %2"), {std::move(what), TPhrase::AsIs(reason)});
    else
        FError = std::move(what);
}

void TGifWriter::AddFrame(const std::vector<TColor>& pixels, std::int32_t milliseconds)
{
    if (!FGif || !Ok())
        return;
    if (pixels.size() != std::size_t(FWidth) * std::size_t(FHeight)) {
        FError = TPhrase(BRUSVEL_PHRASE("GifWriter", "кадр не того размера"));
        return;
    }
    // A repeated picture only lengthens the pending one: 40 ms and 40 ms more become a single
    // frame of 80 ms.
    if (SameAsLast(pixels)) {
        FPendingMilliseconds += milliseconds;
        return;
    }
    if (!FPending.empty())
        Emit();
    FPending = pixels;
    FPendingMilliseconds = milliseconds;
}

void TGifWriter::Emit()
{
    // The smallest rectangle that holds every pixel changed since the frame last written; all of the first frame.
    std::int32_t left = 0, top = 0, right = FWidth, bottom = FHeight;
    // The box starts inverted and grows with the changed pixels; right and bottom lie one past the
    // last of them. At least one pixel must differ from FShown, or the box stays inverted.
    if (!FShown.empty()) {
        left = FWidth;
        top = FHeight;
        right = bottom = 0;
        for (std::int32_t y = 0; y < FHeight; ++y) {
            const TColor* shown = FShown.data() + std::size_t(y) * std::size_t(FWidth);
            const TColor* pending = FPending.data() + std::size_t(y) * std::size_t(FWidth);
            if (std::equal(shown, shown + FWidth, pending))
                continue;
            top = std::min(top, y);
            bottom = y + 1;
            for (std::int32_t x = 0; x < FWidth; ++x)
                if (shown[x] != pending[x]) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
        }
    }

    // Hundredths of a second counted from the start, so that rounding never drifts. A frame gets at least one,
    // as viewers show a frame without a delay for a tenth of a second or not at all; the frames after it give the
    // hundredth back.
    FElapsedMilliseconds += FPendingMilliseconds;
    // Three frames of 16 ms bring the elapsed time to 16, 32 and 48 ms, which rounds to 2, 3 and 5
    // hundredths, so the delays are 2, 1 and 2. The upper limit is the 16-bit delay field; time
    // beyond it passes to the next frame.
    const std::int64_t delay =
        std::clamp<std::int64_t>((FElapsedMilliseconds + 5) / 10 - FWrittenCentiseconds, 1, 65535);
    FWrittenCentiseconds += delay;
    GraphicsControlBlock control{};
    // The old picture has to stay on screen, since the next frame covers only the changed
    // rectangle.
    control.DisposalMode = DisposeDoNot;
    control.DelayTime = int(delay);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    // The null colour map makes the frame use the palette of the screen description.
    if (EGifPutExtension(FGif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_ERROR ||
        EGifPutImageDesc(FGif, left, top, right - left, bottom - top, false, nullptr) == GIF_ERROR) {
        Fail(TPhrase(BRUSVEL_PHRASE("GifWriter", "не удалось записать кадр GIF")), FGif->Error);
        return;
    }
    std::vector<GifPixelType> line(std::size_t(right - left));
    for (std::int32_t y = top; y < bottom; ++y) {
        const TColor* pending = FPending.data() + std::size_t(y) * std::size_t(FWidth);
        for (std::int32_t x = left; x < right; ++x) {
            // A colour's position in FPalette is its index in the GIF's table, which was filled in
            // the same order.
            const auto found = std::find(FPalette.begin(), FPalette.end(), pending[x]);
            if (found == FPalette.end()) {
                FError = TPhrase(BRUSVEL_PHRASE("GifWriter", "цвета кадра нет в палитре"));
                return;
            }
            line[std::size_t(x - left)] = GifPixelType(found - FPalette.begin());
        }
        if (EGifPutLine(FGif, line.data(), int(line.size())) == GIF_ERROR) {
            Fail(TPhrase(BRUSVEL_PHRASE("GifWriter", "не удалось записать кадр GIF")), FGif->Error);
            return;
        }
    }
    // The written picture becomes the base for the next comparison. Clearing FPending marks that
    // nothing waits, so Close does not write it twice.
    FShown.swap(FPending);
    FPending.clear();
    ++FFramesWritten;
}

// Returns false when the constructor never got the GIF open, and also on a second call.
bool TGifWriter::Close()
{
    if (!FGif)
        return false;
    if (!FPending.empty() && Ok())
        Emit();
    int code = 0;
    // Closing writes the GIF trailer and flushes the library's output, so it must come before
    // Commit, and its failure prevents the commit.
    if (EGifCloseFile(FGif, &code) == GIF_ERROR)
        Fail(TPhrase(BRUSVEL_PHRASE("GifWriter", "не удалось закрыть файл GIF")), code);
    FGif = nullptr;
    if (Ok()) {
        try {
            FFile->Commit();
        } catch (const EFileAccessError& error) {
            FError = TPhrase(BRUSVEL_PHRASE("GifWriter", "не удалось записать файл GIF: %1"), {error.Reason});
        }
    }
    FFile.reset();
    return Ok();
}

} // namespace brusvel
