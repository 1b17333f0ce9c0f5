#include "ui/glass/GlassWindow.h"

#include "render/FitSquareSize.h"
#include "ui/kit/GameIcon.h"
#include "ui/kit/ImageView.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/QtColor.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

namespace brusvel {

namespace {

QRect Rect(layout::TPlace place)
{
    return {place.Left, place.Top, place.Width, place.Height};
}

void SetBackground(QWidget* widget, TColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QtColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A counter's number alone says nothing to a screen reader, so it is announced with the caption beside it.
void ShowCounter(QLabel* counter, const QLabel* caption, const QString& value)
{
    counter->setText(value);
    counter->setAccessibleName(caption->text() + u' ' + value);
}

} // namespace

TGlassWindow::TGlassWindow(TClock& clock)
    : FImageGlass(layout::DesignedGlassWidth, layout::DesignedGlassHeight)
    , FImageNext(layout::PreviewSide, layout::PreviewSide)
    , FClock(clock)
{
    setWindowIcon(GameIcon());
    auto* client = new QWidget(this);
    SetBackground(client, clMedGray);
    // The window's font is for the controls of its client area; a menu bar keeps the system's menu font, as a
    // window's menu does, whatever font the window has.
    QFont font("Arial");
    font.setPixelSize(16);
    client->setFont(font);
    setCentralWidget(client);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    StatusBar->setFixedHeight(layout::StatusBarHeight);
    StatusBar->setSizeGripEnabled(false);
    setStatusBar(StatusBar);

    Panel1 = new QFrame(client);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(Rect(layout::Panel1));
    SetBackground(Panel1, clSilver);
    ImageGlass = new TImageView(FImageGlass, Panel1);
    ImageGlass->setObjectName("ImageGlass");
    ImageGlass->move(layout::PanelBorder, layout::PanelBorder);
    ImageGlass->setAccessibleName(tr("Стакан"));
    ImageGlass->setAccessibleDescription(tr("Игровое поле: %1 столбцов, %2 рядов").arg(GlassColumns).arg(GlassRows));

    Button1 = AddButton("Button1", tr("Старт"), layout::Button1);

    Label1 = AddLabel("Label1", tr("Следующая фигура"), layout::Label1, true, true);
    Label2 = AddLabel("Label2", tr("Убрано рядов:"), layout::Label2, true, true);

    ScrollBox1 = new QFrame(client);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFrameStyle(QFrame::Box | QFrame::Plain);
    ScrollBox1->setLineWidth(layout::ScrollBoxBorder);
    ScrollBox1->setGeometry(Rect(layout::ScrollBox1));
    SetBackground(ScrollBox1, clSilver);
    ImageNext = new TImageView(FImageNext, ScrollBox1);
    ImageNext->setObjectName("ImageNext");
    ImageNext->move(layout::ScrollBoxBorder, layout::ScrollBoxBorder);
    ImageNext->setAccessibleName(tr("Следующая фигура"));
    ImageNext->setAccessibleDescription(tr("Фигура, которая войдёт в стакан после падающей"));

    LabelCountRow = AddLabel("LabelCountRow", QString(), layout::LabelCountRow, true, false);
    ButtonPause = AddButton("ButtonPause", tr("Пауза"), layout::ButtonPause);
    Label3 = AddLabel("Label3", tr("Баллы:"), layout::Label3, false, false);
    LabelBalls = AddLabel("LabelBalls", QString(), layout::LabelBalls, true, false);
    ShowCounter(LabelCountRow, Label2, QStringLiteral("0"));
    ShowCounter(LabelBalls, Label3, QStringLiteral("0"));
    GameForm.LabelCountRow.OnChange = [this] {
        ShowCounter(LabelCountRow, Label2, QString::fromStdString(GameForm.LabelCountRow.Caption()));
    };
    GameForm.LabelBalls.OnChange = [this] {
        ShowCounter(LabelBalls, Label3, QString::fromStdString(GameForm.LabelBalls.Caption()));
    };

    Button1->setFocus();
}

TGlassWindow::~TGlassWindow() = default;

QPushButton* TGlassWindow::AddButton(const char* name, const QString& caption, layout::TPlace place)
{
    auto* button = new QPushButton(caption, centralWidget());
    button->setObjectName(name);
    button->setGeometry(Rect(place));
    // Enter presses the focused button, as Space does, while no game takes the keys.
    button->setAutoDefault(true);
    return button;
}

QLabel* TGlassWindow::AddLabel(
    const char* name, const QString& caption, layout::TPlace place, bool centred, bool wrapped)
{
    auto* label = new QLabel(caption, centralWidget());
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(Rect(place));
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(wrapped);
    return label;
}

bool TGlassWindow::FitGlass()
{
    // Only the game's window has a menu bar; asking another for its menu bar would give it an empty one.
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    resize(layout::ClientWidth, menuHeight + layout::DesignedClientHeight);

    // Everything of the window's height that is not the glass image, as the window system reports it now:
    // decoration and menu bar, the status bar, the margin above Panel1 repeated below it, Panel1's border.
    const int decoration = frameGeometry().height() - geometry().height();
    const int nonClient = decoration + menuHeight;
    const int frameHeight = nonClient + StatusBar->height() + 2 * Panel1->y() + Panel1->height() - ImageGlass->height();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Every window fits the cells of its own glass, a replay's as the game's.
    FSquareSize = FitSquareSize(frameHeight, screen.height());
    if (FSquareSize == 0) {
        ShowMessage(this, windowTitle(),
            tr("Не удаётся вычислить размер стороны квадрата фигуры. Выполнение прервано."), QMessageBox::Critical);
        return false;
    }

    const int glassWidth = GlassColumns * FSquareSize;
    const int glassHeight = GlassRows * FSquareSize;
    resize(layout::ClientWidth, frameHeight + glassHeight - decoration);
    Panel1->resize(
        Panel1->width() - ImageGlass->width() + glassWidth, Panel1->height() - ImageGlass->height() + glassHeight);
    FImageGlass.SetSize(glassWidth, glassHeight);
    ImageGlass->SyncSize();
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height() - decoration) / 2);
    return true;
}

void TGlassWindow::CreateGlass()
{
    FImageNext.BrushColor = clSilver;
    FImageNext.FillRect(FImageNext.ClientRect());
    Glass = std::make_unique<TGlass>(FImageGlass, FImageNext, GameForm);
    Glass->SquareSize = FSquareSize;
    Glass->ClearGlass();
    Glass->SetShowShadow(FShadow);
}

void TGlassWindow::SetShadow(bool shadow)
{
    FShadow = shadow;
    if (Glass)
        Glass->SetShowShadow(shadow);
}

} // namespace brusvel
