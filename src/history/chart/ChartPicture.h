#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace brusvel {

// A chart as a list of simple shapes that any painter can draw alike: the SVG writer for the tools, QPainter for
// the window.
//
// The coordinate space is Width x Height units (960 x 660 for the history's chart), x to the right and y
// downwards from the top-left corner, as in SVG and QPainter; a painter scales it uniformly to its surface. A
// text's size is its font's em size in the same units. Shapes are painted in the order of Items, each over those
// before it, on a background of the picture's colour. Colours are opaque sRGB; each shape has an opacity of its own
// from 0 (invisible) to 1 (opaque). Class names say what a shape shows ("points", "rows-average"), so that
// tests and style sheets can find it; painters need not read them.

struct TChartColour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    bool operator==(const TChartColour&) const = default;
};

struct TChartPoint {
    double X = 0;
    double Y = 0;

    bool operator==(const TChartPoint&) const = default;
};

// A straight stroke of Width units with square-cut (flat) ends that stop at From and To.
struct TChartLine {
    TChartPoint From;
    TChartPoint To;
    TChartColour Colour;
    double Width = 1;
    double Opacity = 1;
    std::string Class;
};

enum class TChartAnchor { Start, Middle, End };

// One line of UTF-8 text in a sans-serif face. At is on the text's baseline: its left end (Start), its middle or
// its right end (End).
struct TChartText {
    TChartPoint At;
    std::string Text;
    TChartAnchor Anchor = TChartAnchor::Start;
    int Size = 12;
    bool Bold = false;
    TChartColour Colour;
    double Opacity = 1;
    std::string Class;
};

// Filled circles without an outline, all of one radius and colour. Where they overlap, each one's opacity applies
// on its own, so that dense places look darker.
struct TChartDots {
    std::vector<TChartPoint> Centres;
    double Radius = 1;
    TChartColour Colour;
    double Opacity = 1;
    std::string Class;
};

// A filled rectangle from Left to Left + the bars' Width, and from Top down to Bottom (Top <= Bottom; both equal
// when the range is one value, and then nothing is painted).
struct TChartBar {
    double Left = 0;
    double Top = 0;
    double Bottom = 0;
};

// Vertical bars of one width and colour, one per column of the plot that has values: the range from the least
// to the most of them.
struct TChartBars {
    std::vector<TChartBar> Bars;
    double Width = 1;
    TChartColour Colour;
    double Opacity = 1;
    std::string Class;
};

// Straight strokes from each point to the next, with flat ends and mitred joins, not closed and not filled.
struct TChartPolyline {
    std::vector<TChartPoint> Points;
    TChartColour Colour;
    double Width = 1;
    double Opacity = 1;
    std::string Class;
};

using TChartItem = std::variant<TChartLine, TChartText, TChartDots, TChartBars, TChartPolyline>;

struct TChartPicture {
    double Width = 0;
    double Height = 0;
    TChartColour Background{255, 255, 255};
    std::vector<TChartItem> Items;
};

} // namespace brusvel
