// The yardstick for start-up: a plain Qt main window with the same controls and captions as the game's window
// (menu bar of three commands, status bar, framed panel with an image, two buttons, five labels, a framed preview,
// a timer), and nothing else: no game, no icon, no key hook. The captions are the same Cyrillic texts in the same
// fonts, Arial in the client area and the system's font in the menu bar and the status bar, because shaping them
// and finding their fonts is a good part of any such window's start.

#include "FirstPaint.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>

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
    window.statusBar()->setFixedHeight(19);
    auto* panel = new QFrame(client);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(10, 7, 256, 631);
    (new TImageWidget({250, 625}, panel))->move(3, 3);
    auto* preview = new QFrame(client);
    preview->setFrameStyle(QFrame::Box);
    preview->setGeometry(271, 119, 90, 90);
    (new TImageWidget({88, 88}, preview))->move(1, 1);
    (new QPushButton(QStringLiteral("Старт"), client))->setGeometry(276, 8, 75, 20);
    (new QPushButton(QStringLiteral("Пауза"), client))->setGeometry(277, 34, 75, 20);
    const struct {
        const char* caption;
        QRect place;
        bool wrapped;
    } labels[] = {
        {"Следующая фигура", {271, 81, 86, 36}, true},
        {"Убрано рядов:", {286, 231, 54, 36}, true},
        {"0", {286, 270, 53, 16}, false},
        {"Баллы:", {286, 312, 52, 18}, false},
        {"0", {275, 336, 79, 18}, false},
    };
    for (const auto& l : labels) {
        auto* label = new QLabel(QString::fromUtf8(l.caption), client);
        label->setGeometry(l.place);
        label->setWordWrap(l.wrapped);
    }
    QTimer timer(&window);
    timer.setInterval(800);
    window.resize(364, 690);
    window.show();
    return QApplication::exec();
}
