// The yardstick for start-up: a plain Qt main window with the same controls and captions as the game's window
// (menu bar of three commands, status bar, framed panel with an image, two buttons, five labels, a framed preview,
// a timer), and nothing else: no game, no icon, no key hook. The captions are the same Cyrillic texts in the same
// fonts, Arial in the client area and the system's font in the menu bar and the status bar, because shaping them
// and finding their fonts is a good part of any such window's start. The controls stand where the game's window
// puts them, at the full cell size, by the same layout.

#include "FirstPaint.h"
#include "game/Glass.h"
#include "render/WindowLayout.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>

namespace layout = brusvel::layout;

namespace {

class TImageWidget : public QWidget {
public:
    TImageWidget(QSize size, QWidget* parent) : QWidget(parent), FImage(size, QImage::Format_RGB32)
    {
        FImage.fill(QColor(192, 192, 192));
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, FImage); }

private:
    QImage FImage;
};

QRect Rect(layout::TPlace place)
{
    return {place.Left, place.Top, place.Width, place.Height};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TFirstPaint firstPaint;
    application.installEventFilter(&firstPaint);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Брусвель"));
    auto* client = new QWidget(&window);
    QFont font("Arial");
    font.setPixelSize(16);
    client->setFont(font);
    window.setCentralWidget(client);
    window.menuBar()->addAction(QStringLiteral("Результаты"));
    window.menuBar()->addAction(QStringLiteral("История"));
    window.menuBar()->addAction(QStringLiteral("Автор"));
    window.statusBar()->setFixedHeight(layout::StatusBarHeight);
    const QSize glass(brusvel::GlassColumns * brusvel::MaxSquareSize, brusvel::GlassRows * brusvel::MaxSquareSize);
    auto* panel = new QFrame(client);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(Rect(layout::Panel1));
    panel->resize(layout::Panel1.Width, layout::Panel1.Height - layout::DesignedGlassHeight + glass.height());
    (new TImageWidget(glass, panel))->move(layout::PanelBorder, layout::PanelBorder);
    auto* preview = new QFrame(client);
    preview->setFrameStyle(QFrame::Box | QFrame::Plain);
    preview->setLineWidth(layout::ScrollBoxBorder);
    preview->setGeometry(Rect(layout::ScrollBox1));
    (new TImageWidget({layout::PreviewSide, layout::PreviewSide}, preview))
        ->move(layout::ScrollBoxBorder, layout::ScrollBoxBorder);
    (new QPushButton(QStringLiteral("Старт"), client))->setGeometry(Rect(layout::Button1));
    (new QPushButton(QStringLiteral("Пауза"), client))->setGeometry(Rect(layout::ButtonPause));
    const struct {
        const char* caption;
        layout::TPlace place;
        bool centred;
        bool wrapped;
    } labels[] = {
        {"Следующая фигура", layout::Label1, true, true},
        {"Убрано рядов:", layout::Label2, true, true},
        {"0", layout::LabelCountRow, true, false},
        {"Баллы:", layout::Label3, false, false},
        {"0", layout::LabelBalls, true, false},
    };
    for (const auto& l : labels) {
        auto* label = new QLabel(QString::fromUtf8(l.caption), client);
        label->setGeometry(Rect(l.place));
        label->setAlignment((l.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        label->setWordWrap(l.wrapped);
    }
    QTimer timer(&window);
    timer.setInterval(800);
    window.resize(layout::ClientWidth,
        window.menuBar()->sizeHint().height() + layout::StatusBarHeight + 2 * layout::Panel1.Top + panel->height());
    window.show();
    return QApplication::exec();
}
