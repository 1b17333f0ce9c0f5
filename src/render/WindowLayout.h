#pragma once

#include <cstdint>

// Where the main window's controls stand in its client area, in pixels. The window is built from these, and the
// GIF of a game places the glass, the preview and the counters by them, so the two cannot drift apart.
namespace brusvel::layout {

struct TPlace {
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t Width;
    std::int32_t Height;
};

constexpr std::int32_t ClientWidth = 364;
constexpr std::int32_t DesignedClientHeight = 580;
constexpr std::int32_t StatusBarHeight = 19;

// Panel1 holds the glass image inside its lowered bevel and silver margin. The window resizes the panel with the
// glass once the cell size is fitted to the screen; this is its size as designed.
constexpr TPlace Panel1{10, 7, 256, 506};
constexpr std::int32_t PanelBorder = 3;
constexpr std::int32_t GlassLeft = Panel1.Left + PanelBorder;
constexpr std::int32_t GlassTop = Panel1.Top + PanelBorder;
constexpr std::int32_t DesignedGlassWidth = Panel1.Width - 2 * PanelBorder;
constexpr std::int32_t DesignedGlassHeight = Panel1.Height - 2 * PanelBorder;

// ScrollBox1 frames the preview of the next figure with a line of one pixel.
constexpr TPlace ScrollBox1{271, 119, 90, 90};
constexpr std::int32_t ScrollBoxBorder = 1;
constexpr std::int32_t PreviewLeft = ScrollBox1.Left + ScrollBoxBorder;
constexpr std::int32_t PreviewTop = ScrollBox1.Top + ScrollBoxBorder;
constexpr std::int32_t PreviewSide = ScrollBox1.Width - 2 * ScrollBoxBorder;

constexpr TPlace Button1{276, 8, 75, 20};
constexpr TPlace ButtonPause{277, 34, 75, 20};

// Designed as 86 x 36 and 54 x 36, which cut "Следующая" and "Убрано" by a few pixels at each edge and the foot of
// the second line in Arial's widths; widened about the same centre and one pixel higher, they show every letter
// where the design put it.
constexpr TPlace Label1{269, 81, 90, 37};
constexpr TPlace Label2{285, 231, 56, 37};
constexpr TPlace LabelCountRow{286, 270, 53, 16};
// Designed 52 wide, which cut the colon in half.
constexpr TPlace Label3{286, 312, 54, 18};
constexpr TPlace LabelBalls{275, 336, 79, 18};

// A replay's window only: under the points, where the right column has room.
constexpr TPlace LabelReplay{266, 362, 94, 62};
constexpr TPlace LabelReplayKeys{266, 430, 94, 116};

} // namespace brusvel::layout
