#pragma once

// The main window's game in a few numbers, for the window tests that follow one game step by step.

#include "platform/Image.h"
#include "ui/kit/ImageView.h"
#include "ui/main/SDIMAIN.h"

#include <QLabel>
#include <QString>

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace brusvel::test {

// What the player sees of a game and what decides how it goes on, in a few numbers: a long game is compared step
// by step without keeping every picture.
struct TFingerprint {
    std::size_t GlassPixels = 0;
    std::size_t NextPixels = 0;
    QString Rows;
    QString Points;
    int Interval = 0;
    bool Running = false;
    std::vector<TPoint> Figure;
    std::vector<TPoint> NextFigure;

    bool operator==(const TFingerprint&) const = default;
};

inline std::size_t PixelsHash(TImage& image)
{
    const TColor* bits = image.Bits();
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bits),
        std::size_t(image.Width()) * std::size_t(image.Height()) * sizeof(TColor)));
}

inline TFingerprint FingerprintOf(TSDIAppForm& form)
{
    TFingerprint print;
    print.GlassPixels = PixelsHash(form.ImageGlass->Image());
    print.NextPixels = PixelsHash(form.ImageNext->Image());
    print.Rows = form.LabelCountRow->text();
    print.Points = form.LabelBalls->text();
    print.Interval = form.GameForm.Timer1.Interval();
    print.Running = form.GameForm.Timer1.Enabled();
    if (form.Glass->Figure) {
        const auto cells = form.Glass->Figure->Cells();
        print.Figure.assign(cells.begin(), cells.end());
    }
    if (form.Glass->NextFigure) {
        const auto cells = form.Glass->NextFigure->Cells();
        print.NextFigure.assign(cells.begin(), cells.end());
    }
    return print;
}

} // namespace brusvel::test
