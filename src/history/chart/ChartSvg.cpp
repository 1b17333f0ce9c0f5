/*
 * Writes a chart picture as SVG text. ChartSvg puts down the header and the background, then
 * visits the items in order, and TSvgWriter appends an element or a group for each to one shared
 * string. Text and class names pass through XmlText, so that markup characters in them cannot
 * break the document.
 */
#include "history/chart/ChartSvg.h"

#include "history/chart/HistoryChart.h"

#include <cstdio>

namespace brusvel {

namespace {

// One decimal keeps long charts short; it is for coordinates and sizes, to a tenth of a unit.
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Opacity(double value)
{
    // Opacities need more digits than coordinates: 0.35 stays 0.35 here, while Number would cut it
    // to one decimal.
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Colour(TChartColour colour)
{
    // Seven characters and the terminating zero, as in #2b6cb0.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.Red, colour.Green, colour.Blue);
    return text;
}

// The attributes that every shape may have, those at their defaults left out.
std::string ClassAttribute(const std::string& name)
{
    return name.empty() ? std::string() : " class=\"" + XmlText(name) + "\"";
}

std::string OpacityAttribute(const char* name, double opacity)
{
    // Fully opaque is SVG's own default. The leading space lets the result, empty or not, be
    // joined straight onto the element.
    return opacity == 1 ? std::string() : std::string(" ") + name + "=\"" + Opacity(opacity) + "\"";
}

const char* AnchorText(TChartAnchor anchor)
{
    switch (anchor) {
    case TChartAnchor::Middle: return "middle";
    case TChartAnchor::End: return "end";
    case TChartAnchor::Start: break;
    }
    return "start";
}

// A visitor for TChartItem with an overload per shape; a new alternative in the variant does not
// compile until it has one here. The string it appends to must outlive it.
class TSvgWriter {
public:
    explicit TSvgWriter(std::string& out) : FOut(out) {}

    void operator()(const TChartLine& line)
    {
        FOut += "<line" + ClassAttribute(line.Class) + " x1=\"" + Number(line.From.X) + "\" y1=\"" +
            Number(line.From.Y) + "\" x2=\"" + Number(line.To.X) + "\" y2=\"" + Number(line.To.Y) + "\" stroke=\"" +
            Colour(line.Colour) + "\" stroke-width=\"" + Number(line.Width) + "\"" +
            OpacityAttribute("stroke-opacity", line.Opacity) + "/>\n";
    }

    void operator()(const TChartText& text)
    {
        FOut += "<text" + ClassAttribute(text.Class) + " x=\"" + Number(text.At.X) + "\" y=\"" + Number(text.At.Y) +
            "\" text-anchor=\"" + AnchorText(text.Anchor) + "\" font-size=\"" + std::to_string(text.Size) +
            "\" font-weight=\"" + (text.Bold ? "bold" : "normal") + "\"";
        // A default colour is black, which SVG uses for text without a fill.
        if (text.Colour != TChartColour{})
            FOut += " fill=\"" + Colour(text.Colour) + "\"";
        FOut += OpacityAttribute("fill-opacity", text.Opacity) + ">" + XmlText(text.Text) + "</text>\n";
    }

    // The colour and the opacity go on a group, so that each circle is written once, in few bytes.
    void operator()(const TChartDots& dots)
    {
        FOut += "<g fill=\"" + Colour(dots.Colour) + "\"" + OpacityAttribute("fill-opacity", dots.Opacity) + ">\n";
        // The class and radius are the same for all circles, so their text is made once, outside
        // the loop.
        const std::string classAttribute = ClassAttribute(dots.Class);
        const std::string radius = Number(dots.Radius);
        for (const TChartPoint& centre : dots.Centres)
            FOut += "<circle" + classAttribute + " cx=\"" + Number(centre.X) + "\" cy=\"" + Number(centre.Y) +
                "\" r=\"" + radius + "\"/>\n";
        FOut += "</g>\n";
    }

    void operator()(const TChartBars& bars)
    {
        FOut += "<path" + ClassAttribute(bars.Class) + " fill=\"" + Colour(bars.Colour) + "\"" +
            OpacityAttribute("fill-opacity", bars.Opacity) + " d=\"";
        const std::string width = Number(bars.Width);
        // Each bar is a closed subpath of one path: right by the width, down to the absolute
        // Bottom, back left. Left 70, Top 10, Bottom 50 and width 2 give
        // M70.0,10.0h2.0V50.0h-2.0z. The minus sign is written here, so the width must not be
        // negative.
        for (const TChartBar& bar : bars.Bars) {
            FOut += 'M';
            FOut += Number(bar.Left);
            FOut += ',';
            FOut += Number(bar.Top);
            FOut += 'h' + width + 'V' + Number(bar.Bottom) + "h-" + width + 'z';
        }
        FOut += "\"/>\n";
    }

    void operator()(const TChartPolyline& line)
    {
        // SVG fills a polyline in black unless told otherwise, hence the explicit none.
        FOut += "<polyline" + ClassAttribute(line.Class) + " fill=\"none\" stroke=\"" + Colour(line.Colour) +
            "\" stroke-width=\"" + Number(line.Width) + "\"" + OpacityAttribute("stroke-opacity", line.Opacity) +
            " points=\"";
        for (std::size_t i = 0; i < line.Points.size(); ++i) {
            if (i > 0)
                FOut += ' ';
            FOut += Number(line.Points[i].X);
            FOut += ',';
            FOut += Number(line.Points[i].Y);
        }
        FOut += "\"/>\n";
    }

private:
    std::string& FOut;
};

} // namespace

std::string ChartSvg(const TChartPicture& picture)
{
    // The viewBox equals the width and height, so a picture unit is an SVG user unit. The
    // background rectangle comes first, because later elements paint over earlier ones.
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        Number(picture.Width) + "\" height=\"" + Number(picture.Height) + "\" viewBox=\"0 0 " + Number(picture.Width) +
        " " + Number(picture.Height) +
        "\" font-family=\"DejaVu Sans, Liberation Sans, Arial, sans-serif\">\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"" +
        Colour(picture.Background) + "\"/>\n";
    TSvgWriter writer(svg);
    for (const TChartItem& item : picture.Items)
        std::visit(writer, item);
    svg += "</svg>\n";
    return svg;
}

std::string HistoryChartSvg(const std::vector<TGameRecord>& games, const TSay& say)
{
    // The texts are a temporary that lives until the whole expression ends, long enough for the
    // builder that refers to them.
    return ChartSvg(HistoryChart(games, TChartTexts(say)));
}

std::string XmlText(std::string_view utf8)
{
    std::string text;
    text.reserve(utf8.size());
    // Works on bytes: those of multi-byte UTF-8 characters are 0x80 or more and are copied as they
    // are. The cast to unsigned below matters where char is signed, as they would otherwise count
    // as control characters.
    for (const char c : utf8) {
        switch (c) {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '"': text += "&quot;"; break;
        case '\'': text += "&apos;"; break;
        default:
            // XML 1.0 allows no control characters but tab, LF and CR, not even as references.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                text += "\uFFFD";
            else
                text += c;
        }
    }
    return text;
}

} // namespace brusvel
