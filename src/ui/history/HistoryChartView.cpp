/*
 * Turns a list of game records into a resolution-independent picture and paints it with the
 * painter scaled to the widget. SetGames and resizeEvent both go through Build, which asks
 * HistoryChart for a new picture only when the number of pixel columns under the plot makes a
 * difference. The column count remembered with the picture is what lets Build skip work.
 * paintEvent touches no game: it replays the stored shapes in the picture's own units, with Scale
 * and Origin fitting them to the widget.
 */
#include "ui/history/HistoryChartView.h"

#include "history/chart/HistoryChart.h"
#include "history/reports/NumberWords.h"
#include "translation/Translation.h"
#include "ui/history/HistoryWords.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>

namespace brusvel {

namespace {

QColor ColourOf(const TChartColour& colour, double opacity)
{
    QColor shown(colour.Red, colour.Green, colour.Blue);
    shown.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return shown;
}

// The pixel size is in picture units, since the painter's scale enlarges the glyphs later. The
// families are tried in order, and the style hint picks a sans serif when none of them is
// installed.
QFont ChartFont(int size, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(size);
    font.setBold(bold);
    // Laid out in the picture's units and then scaled: hinting for the unscaled size would change the widths.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

TChartTexts WindowTexts()
{
    TChartTexts texts([](const TPhrase& phrase) { return PhraseText(phrase).toStdString(); }, TChartClock::Local);
    // The converter sits behind a shared pointer, so copies of this function use one TLocalTime,
    // which lives as long as the last of them.
    texts.ShownTime = [local = std::make_shared<TLocalTime>()](std::int64_t utcMs) { return local->Shown(utcMs); };
    return texts;
}

} // namespace

THistoryChartView::THistoryChartView(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Диаграмма"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize THistoryChartView::sizeHint() const
{
    return {int(ChartWidth * 0.75), int(ChartHeight * 0.75)};
}

QSize THistoryChartView::minimumSizeHint() const
{
    return {int(ChartWidth / 3), int(ChartHeight / 3)};
}

// Keeps the pointer, not a copy, and reads through it at once, so it must not be null. An empty
// list is fine: the best result is then 0.
void THistoryChartView::SetGames(const std::vector<TGameRecord>* games)
{
    FGames = games;
    // Zero means that no picture fits these games, which makes Build run even when the plot's
    // width is unchanged.
    FColumns = 0;
    Build();
    std::int32_t best = 0;
    for (const TGameRecord& game : *games)
        best = std::max(best, game.Points);
    setAccessibleDescription(
        tr("Диаграмма: партий %1, лучший результат %2 баллов")
            .arg(PhraseText(NumberPhrase(std::int64_t(games->size()))), PhraseText(NumberPhrase(best))));
}

// The smaller ratio wins, so the whole picture fits: a widget twice ChartWidth wide but just
// ChartHeight high gives 1, not 2.
double THistoryChartView::Scale() const
{
    return std::min(width() / ChartWidth, height() / ChartHeight);
}

// Halves the space left over on each axis to centre the picture. In the example of Scale the left
// margin is half of ChartWidth and the top one is 0.
QPointF THistoryChartView::Origin() const
{
    const double scale = Scale();
    return {(width() - ChartWidth * scale) / 2, (height() - ChartHeight * scale) / 2};
}

std::size_t THistoryChartView::PlotColumns() const
{
    // Counts physical pixels: at scale 0.5 on a screen with pixel ratio 2 there is one column to
    // each picture unit. At least 1 is returned, which keeps 0 free to mean "not built".
    const double pixels = (ChartPlotRight - ChartPlotLeft) * Scale() * devicePixelRatioF();
    return std::size_t(std::max(1.0, std::floor(pixels)));
}

void THistoryChartView::Build()
{
    // A resize can come before SetGames has given any games.
    if (!FGames)
        return;
    const std::size_t columns = PlotColumns();
    // Up to as many games as columns every game is its own dot, whatever the columns: nothing to build again.
    if (FColumns != 0 && (columns == FColumns || FGames->size() <= std::min(columns, FColumns)))
        return;
    // Remembered only when a picture is really built. With 500 games, going from 800 columns to
    // 600 returns above and leaves 800 here; going on to 400 builds again, as 500 games no longer
    // fit one to a column.
    FColumns = columns;
    FPicture = HistoryChart(*FGames, WindowTexts(), columns);
    update();
}

void THistoryChartView::resizeEvent(QResizeEvent* event)
{
    Build();
    QWidget::resizeEvent(event);
}

void THistoryChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Covers the margins beside the picture too, as the opaque paint attribute requires.
    painter.fillRect(rect(), palette().window());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = Scale();
    // Moved first, scaled second: Origin is in widget pixels and would itself be scaled the other
    // way round.
    painter.translate(Origin());
    painter.scale(scale, scale);
    painter.fillRect(QRectF(0, 0, FPicture.Width, FPicture.Height), ColourOf(FPicture.Background, 1));

    // Items are painted in list order, so later ones cover earlier ones.
    for (const TChartItem& item : FPicture.Items) {
        if (const auto* line = std::get_if<TChartLine>(&item)) {
            painter.setPen(QPen(ColourOf(line->Colour, line->Opacity), line->Width, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(line->From.X, line->From.Y), QPointF(line->To.X, line->To.Y));
        } else if (const auto* text = std::get_if<TChartText>(&item)) {
            const QFont font = ChartFont(text->Size, text->Bold);
            const QString shown = QString::fromStdString(text->Text);
            // Measured with the unscaled font, so the advance is in the same units as the anchor.
            // With an advance of 40 and an anchor at 100, the text starts at 100, 80 or 60 for
            // start, middle and end.
            const double advance = QFontMetricsF(font).horizontalAdvance(shown);
            const double left = text->Anchor == TChartAnchor::Start ? text->At.X
                : text->Anchor == TChartAnchor::Middle              ? text->At.X - advance / 2
                                                                    : text->At.X - advance;
            painter.setFont(font);
            painter.setPen(ColourOf(text->Colour, text->Opacity));
            painter.drawText(QPointF(left, text->At.Y), shown);
        } else if (const auto* dots = std::get_if<TChartDots>(&item)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ColourOf(dots->Colour, dots->Opacity));
            for (const TChartPoint& centre : dots->Centres)
                painter.drawEllipse(QPointF(centre.X, centre.Y), dots->Radius, dots->Radius);
        } else if (const auto* bars = std::get_if<TChartBars>(&item)) {
            // The bars stand one to a column of pixels: drawn without antialiasing, each fills its own column
            // exactly, where blended edges made neighbours overlap, and a long history's chart paints several
            // times faster.
            const QColor colour = ColourOf(bars->Colour, bars->Opacity);
            painter.setRenderHint(QPainter::Antialiasing, false);
            // Bars without height are left out.
            for (const TChartBar& bar : bars->Bars)
                if (bar.Bottom > bar.Top)
                    painter.fillRect(QRectF(bar.Left, bar.Top, bars->Width, bar.Bottom - bar.Top), colour);
            // Put back for the items that follow, which rely on smooth edges.
            painter.setRenderHint(QPainter::Antialiasing);
        } else if (const auto* polyline = std::get_if<TChartPolyline>(&item)) {
            QPen pen(ColourOf(polyline->Colour, polyline->Opacity), polyline->Width, Qt::SolidLine, Qt::FlatCap,
                Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            QPolygonF points;
            points.reserve(qsizetype(polyline->Points.size()));
            for (const TChartPoint& point : polyline->Points)
                points << QPointF(point.X, point.Y);
            painter.drawPolyline(points);
        }
    }
}

} // namespace brusvel
