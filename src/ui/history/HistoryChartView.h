#pragma once

#include "history/chart/ChartPicture.h"
#include "history/record/GameRecord.h"

#include <QWidget>

#include <vector>

namespace brusvel {

// The history's chart, the very picture that brusvel-results writes as SVG, painted with QPainter in the
// player's language and local time. The picture keeps its proportions and is drawn as shapes, not pixels, so it
// is sharp at any size and on any screen; it is built again for the pixels the plot gets, so that a long history
// shows per pixel column what the eye can see.
class THistoryChartView : public QWidget {
    Q_OBJECT

public:
    explicit THistoryChartView(QWidget* parent = nullptr);

    // The games must outlive the view, or be replaced before they go.
    void SetGames(const std::vector<TGameRecord>* games);
    const TChartPicture& Picture() const { return FPicture; }
    // The columns of pixels the plot has now, for which the picture was built.

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Build();
    // The picture's scale on this widget, and where its top-left corner goes.
    double Scale() const;
    QPointF Origin() const;
    std::size_t PlotColumns() const;

    const std::vector<TGameRecord>* FGames = nullptr;
    TChartPicture FPicture;
    std::size_t FColumns = 0;
};

} // namespace brusvel
