#pragma once

#include "platform/Colors.h"

#include <filesystem>
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace brusvel::test {

struct TCloseGif {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using TGif = std::unique_ptr<GifFileType, TCloseGif>;

// The whole file read back with the library's own reader; empty, with a failure noted, when it is not a GIF.
inline TGif ReadGif(const std::filesystem::path& path)
{
    int error = 0;
    TGif gif(DGifOpenFileName(path.c_str(), &error));
    EXPECT_TRUE(gif) << GifErrorString(error);
    if (gif && DGifSlurp(gif.get()) != GIF_OK) {
        ADD_FAILURE() << GifErrorString(gif->Error);
        gif.reset();
    }
    return gif;
}

// The delay of a frame in hundredths of a second.
inline int Delay(const GifFileType* gif, int frame)
{
    GraphicsControlBlock control{};
    EXPECT_EQ(DGifSavedExtensionToGCB(const_cast<GifFileType*>(gif), frame, &control), GIF_OK);
    return control.DelayTime;
}

inline std::vector<int> Delays(const GifFileType* gif)
{
    std::vector<int> delays;
    for (int i = 0; i < gif->ImageCount; ++i)
        delays.push_back(Delay(gif, i));
    return delays;
}

inline TColor PaletteColour(const GifFileType* gif, int index)
{
    const GifColorType& c = gif->SColorMap->Colors[index];
    return RGB(c.Red, c.Green, c.Blue);
}

} // namespace brusvel::test
