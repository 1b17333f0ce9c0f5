#include "ui/SDIMAIN.h"

#include "game/GameStep.h"
#include "history/GameTimes.h"
#include "history/HistoryFile.h"
#include "platform/Random.h"
#include "render/FitSquareSize.h"
#include "render/WindowLayout.h"
#include "results/FileResults.h"
#include "ui/ABOUT.h"
#include "ui/Application.h"
#include "ui/AwayWatch.h"
#include "ui/GameIcon.h"
#include "ui/HistoryWindow.h"
#include "ui/ImageView.h"
#include "ui/KeyHook.h"
#include "ui/MessageBoxes.h"
#include "ui/ReplayPlayer.h"
#include "ui/ResultsDialogs.h"
#include "translation/Translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <functional>
#include <iostream>
#include <utility>

namespace brusvel {

namespace {

QRect Rect(layout::TPlace place)
{
    return {place.Left, place.Top, place.Width, place.Height};
}

void SetBackground(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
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

TSDIAppForm::TSDIAppForm(std::filesystem::path resultsDirectory, TFormRole role)
    : FImageGlass(layout::DesignedGlassWidth, layout::DesignedGlassHeight)
    , FImageNext(layout::PreviewSide, layout::PreviewSide)
    , FResultsDirectory(std::move(resultsDirectory))
    , FRole(role)
{
    setObjectName("SDIAppForm");
    setWindowIcon(GameIcon());
    auto* client = new QWidget(this);
    SetBackground(client, QColor(160, 160, 164));
    // The window's font is for the controls of its client area; the menu bar keeps the system's menu font, as a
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
    SetBackground(Panel1, QColor(192, 192, 192));
    ImageGlass = new TImageView(FImageGlass, Panel1);
    ImageGlass->setObjectName("ImageGlass");
    ImageGlass->move(layout::PanelBorder, layout::PanelBorder);
    ImageGlass->setAccessibleName(tr("Стакан"));
    ImageGlass->setAccessibleDescription(
        tr("Игровое поле: %1 столбцов, %2 рядов").arg(GlassColumns).arg(GlassRows));

    auto* menu = menuBar();
    N2 = menu->addAction(tr("Результаты"));
    N2->setObjectName("N2");
    N3 = menu->addAction(tr("История"));
    N3->setObjectName("N3");
    N1 = menu->addAction(tr("Автор"));
    N1->setObjectName("N1");
    connect(N2, &QAction::triggered, this, &TSDIAppForm::N2Click);
    connect(N3, &QAction::triggered, this, &TSDIAppForm::N3Click);
    connect(N1, &QAction::triggered, this, &TSDIAppForm::N1Click);

    Button1 = AddButton("Button1", tr("Старт"), Rect(layout::Button1), &TSDIAppForm::Button1Click);

    Label1 = AddLabel("Label1", tr("Следующая фигура"), Rect(layout::Label1), true, true);
    Label2 = AddLabel("Label2", tr("Убрано рядов:"), Rect(layout::Label2), true, true);

    ScrollBox1 = new QFrame(client);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFrameStyle(QFrame::Box | QFrame::Plain);
    ScrollBox1->setLineWidth(layout::ScrollBoxBorder);
    ScrollBox1->setGeometry(Rect(layout::ScrollBox1));
    SetBackground(ScrollBox1, QColor(192, 192, 192));
    ImageNext = new TImageView(FImageNext, ScrollBox1);
    ImageNext->setObjectName("ImageNext");
    ImageNext->move(layout::ScrollBoxBorder, layout::ScrollBoxBorder);
    ImageNext->setAccessibleName(tr("Следующая фигура"));
    ImageNext->setAccessibleDescription(tr("Фигура, которая войдёт в стакан после падающей"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (!FClockHeld)
            Timer1Timer();
    });
    GameForm.Timer1.OnChange = [this] { Timer1Changed(); };

    LabelCountRow = AddLabel("LabelCountRow", QString(), Rect(layout::LabelCountRow), true, false);

    // A box that reports an error while the game runs keeps its own keys, so Enter closes it. A replay takes its
    // keys while its window is the active one, also when it stands modal over the history.
    FKeyHook = new TKeyHook(
        [this] {
            return FReplay ? isActiveWindow() : GameForm.Timer1.Enabled() && !QApplication::activeModalWidget();
        },
        [this](int key) {
            if (FReplay)
                ReplayKey(key);
            else
                ApplicationEvents1ShortCut(key);
        },
        this);
    qApp->installEventFilter(FKeyHook);
    AwayWatch = new TAwayWatch(this, [this] { PauseWhileAway(); });

    ButtonPause = AddButton("ButtonPause", tr("Пауза"), Rect(layout::ButtonPause), &TSDIAppForm::ButtonPauseClick);

    Label3 = AddLabel("Label3", tr("Баллы:"), Rect(layout::Label3), false, false);
    LabelBalls = AddLabel("LabelBalls", QString(), Rect(layout::LabelBalls), true, false);
    ShowCounter(LabelCountRow, Label2, QStringLiteral("0"));
    ShowCounter(LabelBalls, Label3, QStringLiteral("0"));
    GameForm.LabelCountRow.OnChange = [this] {
        ShowCounter(LabelCountRow, Label2, QString::fromStdString(GameForm.LabelCountRow.Caption()));
    };
    GameForm.LabelBalls.OnChange = [this] {
        ShowCounter(LabelBalls, Label3, QString::fromStdString(GameForm.LabelBalls.Caption()));
    };

    Button1->setFocus();
    resize(layout::ClientWidth, menuBar()->sizeHint().height() + layout::DesignedClientHeight);
}

TSDIAppForm::~TSDIAppForm()
{
    qApp->removeEventFilter(FKeyHook);
    FormClose();
}

QPushButton* TSDIAppForm::AddButton(
    const char* name, const QString& caption, QRect place, void (TSDIAppForm::*onClick)())
{
    auto* button = new QPushButton(caption, centralWidget());
    button->setObjectName(name);
    button->setGeometry(place);
    // Enter presses the focused button, as Space does, while no game takes the keys.
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, onClick);
    return button;
}

QLabel* TSDIAppForm::AddLabel(const char* name, const QString& caption, QRect place, bool centred, bool wrapped)
{
    auto* label = new QLabel(caption, centralWidget());
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(wrapped);
    return label;
}

bool TSDIAppForm::FormCreate()
{
    setWindowTitle(QCoreApplication::applicationName());

    // Everything of the window's height that is not the glass image, as the window system reports it now:
    // decoration and menu bar, the status bar, the margin above Panel1 repeated below it, Panel1's border.
    const int decoration = frameGeometry().height() - geometry().height();
    const int nonClient = decoration + menuBar()->sizeHint().height();
    const int frameHeight = nonClient + StatusBar->height() + 2 * Panel1->y() + Panel1->height() - ImageGlass->height();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Every window fits the cells of its own glass, a replay's as the game's.
    const std::int32_t squareSize = FitSquareSize(frameHeight, screen.height());
    if (squareSize == 0) {
        ShowMessage(this, windowTitle(),
            tr("Не удаётся вычислить размер стороны квадрата фигуры. Выполнение прервано."),
            QMessageBox::Critical);
        return false;
    }

    const int glassWidth = GlassColumns * squareSize;
    const int glassHeight = GlassRows * squareSize;
    resize(layout::ClientWidth, frameHeight + glassHeight - decoration);
    Panel1->resize(Panel1->width() - ImageGlass->width() + glassWidth,
        Panel1->height() - ImageGlass->height() + glassHeight);
    FImageGlass.SetSize(glassWidth, glassHeight);
    ImageGlass->SyncSize();
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height() - decoration) / 2);

    // A replay draws from a source of its own; seeding the program's here would change the figures of a game
    // standing paused behind the history.
    if (FRole == TFormRole::Game)
        Randomize();
    FImageNext.BrushColor = clSilver;
    FImageNext.FillRect(FImageNext.ClientRect());
    Glass = std::make_unique<TGlass>(FImageGlass, FImageNext, GameForm);
    Glass->SquareSize = squareSize;
    Glass->ClearGlass();
    FDialogs = std::make_unique<TResultsDialogs>(this);
    FileResults = std::make_unique<TFileResults>(FResultsDirectory, *FDialogs);
    GameForm.GameOver = [this] { GameOver(); };
    return true;
}

void TSDIAppForm::Timer1Changed()
{
    // A replay's own clock moves its glass.
    if (FReplay)
        return;
    // start() on a running timer begins its period anew, as a new interval must.
    if (GameForm.Timer1.Enabled()) {
        Timer1->start(GameForm.Timer1.Interval());
        FRecorder.PauseEnd(GameTime());
    } else {
        Timer1->stop();
        if (!FInTick)
            FRecorder.PauseBegin(GameTime());
    }
}

std::uint32_t TSDIAppForm::GameTime() const
{
    return FGameClock.isValid() ? std::uint32_t(std::min<qint64>(FGameClock.elapsed(), UINT32_MAX)) : 0;
}

std::optional<TGameRecord> TSDIAppForm::FinishGame(TGameEnd end)
{
    if (!FRecorder.Recording() || !Glass)
        return std::nullopt;
    TGameRecord record = FRecorder.Finish(*Glass, end, GameTime());
    // No tick may reach the finished game while its record is written or a box says why it was not.
    GameForm.Timer1.SetEnabled(false);
    return record;
}

bool TSDIAppForm::AppendShowingFailure(const std::function<void(const std::filesystem::path& history)>& append)
{
    try {
        append(HistoryFilePath(FResultsDirectory));
        return true;
    } catch (const std::exception& error) {
        ShowException(ErrorText(error));
        return false;
    }
}

void TSDIAppForm::GameOver()
{
    if (FReplay)
        return;
    // The game is kept before the name window opens, where the player may well leave the program, and its name
    // follows as soon as the player confirms it, before the result is saved under it. A game whose line could not
    // be added has nothing to name.
    const std::optional<TGameRecord> record = FinishGame(TGameEnd::GameOver);
    if (record && AppendShowingFailure([&record](const auto& history) { AppendToHistory(history, *record); })) {
        FDialogs->NameConfirmed = [this, game = TGameNaming{record->Seed, record->StartUtcMs, {}}](
                                      const std::string& name) {
            TGameNaming naming = game;
            naming.Name = name;
            AppendShowingFailure([&naming](const auto& history) { AppendNameToHistory(history, naming); });
        };
    }
    const auto forget = qScopeGuard([this] { FDialogs->NameConfirmed = nullptr; });
    Glass->RecordResult(*FileResults);
}

void TSDIAppForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TSDIAppForm::FormClose()
{
    std::optional<TGameRecord> record = FinishGame(TGameEnd::Closed);
    // No tick, key or replayed event may reach the glass once it is gone.
    FReplay.reset();
    GameForm.Timer1.SetEnabled(false);
    // Quitting the program closes every window, also while the end of a game waits in its name or results window
    // inside the tick that ended it: that tick and the flow still hold the glass and the store, which then go with
    // the window instead.
    if (!FInTick) {
        Glass.reset();
        FileResults.reset();
    }
    // The window is going: a box now would stand over nothing, or keep the program from ending.
    if (record) {
        try {
            AppendToHistory(HistoryFilePath(FResultsDirectory), *record);
        } catch (const std::exception& error) {
            std::cerr << ErrorText(error).toStdString() << std::endl;
        }
    }
}

void TSDIAppForm::Button1Click()
{
    if (FReplay)
        return;
    if (const std::optional<TGameRecord> record = FinishGame(TGameEnd::Restarted))
        AppendShowingFailure([&record](const auto& history) { AppendToHistory(history, *record); });
    FGameClock.start();
    FRecorder.Start(*Glass, QDateTime::currentMSecsSinceEpoch());
}

void TSDIAppForm::Timer1Timer()
{
    const QScopedValueRollback inTick(FInTick, true);
    FRecorder.Play(*Glass, TGameEventKind::Tick, GameTime());
}

void TSDIAppForm::ApplicationEvents1ShortCut(int key)
{
    if (FReplay)
        return;
    TGameEventKind kind;
    switch (key) {
    case Qt::Key_Space: kind = TGameEventKind::Drop; break;
    case Qt::Key_Left: kind = TGameEventKind::Left; break;
    case Qt::Key_Up: kind = TGameEventKind::Turn; break;
    case Qt::Key_Right: kind = TGameEventKind::Right; break;
    case Qt::Key_Down: kind = TGameEventKind::Down; break;
    default: return;
    }
    FRecorder.Play(*Glass, kind, GameTime());
}

void TSDIAppForm::ShowReplay(TGameRecord record, std::size_t number)
{
    setWindowTitle(tr("%1 — повтор партии %2").arg(QCoreApplication::applicationName()).arg(number));
    // The smaller type leaves the game's own captions the larger.
    QFont font = centralWidget()->font();
    font.setPixelSize(13);
    LabelReplay = AddLabel("LabelReplay", QString(), Rect(layout::LabelReplay), true, true);
    LabelReplay->setFont(font);
    LabelReplayKeys = AddLabel("LabelReplayKeys",
        tr("Пробел — пауза\n+ и − — скорость\nHome — сначала"), Rect(layout::LabelReplayKeys), true, true);
    LabelReplayKeys->setFont(font);
    LabelReplay->show();
    LabelReplayKeys->show();
    FReplay = std::make_unique<TReplayPlayer>(*Glass, std::move(record), nullptr);
    connect(FReplay.get(), &TReplayPlayer::Changed, this, &TSDIAppForm::ShowReplayState);
    if (FClockHeld)
        FReplay->HoldClock();
    FReplay->Start();
}

void OpenReplayWindow(
    const std::filesystem::path& resultsDirectory, const TGameRecord& record, std::size_t number, bool holdClock)
{
    auto* form = new TSDIAppForm(resultsDirectory, TFormRole::Replay);
    form->setAttribute(Qt::WA_DeleteOnClose);
    if (holdClock)
        form->HoldClock();
    if (!form->FormCreate()) {
        delete form;
        return;
    }
    form->ShowReplay(record, number);
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
}

void TSDIAppForm::ShowReplayState()
{
    QString state = tr("Повтор\n%1 из %2\nскорость %3×")
                        .arg(QString::fromStdString(MinutesSecondsText(FReplay->ShownMs())),
                            QString::fromStdString(MinutesSecondsText(FReplay->LengthMs())))
                        .arg(FReplay->Speed());
    if (FReplay->Paused())
        state += u'\n' + tr("пауза");
    else if (FReplay->AtEnd())
        state += u'\n' + tr("конец");
    LabelReplay->setText(state);
}

void TSDIAppForm::ReplayKey(int key)
{
    switch (key) {
    case Qt::Key_Space: FReplay->SetPaused(!FReplay->Paused()); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: FReplay->Faster(); break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: FReplay->Slower(); break;
    case Qt::Key_Home: FReplay->Start(); break;
    default: break;
    }
}

void TSDIAppForm::ButtonPauseClick()
{
    if (!GameForm.Timer1.Enabled() || FReplay)
        return;
    GameForm.Timer1.SetEnabled(false);
    ShowMessage(this, tr("%1 (пауза)").arg(windowTitle()), tr("Для продолжения нужно закрыть это окно."),
        QMessageBox::Information);
    // The box can stand alone on the desktop while the window is minimised: closing it, the player asks to go on,
    // and the game must not go on out of sight.
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        activateWindow();
    }
    GameForm.Timer1.SetEnabled(true);
}

void TSDIAppForm::PauseWhileAway()
{
    if (QApplication::activeModalWidget())
        return;
    ButtonPauseClick();
}

template <typename Command> void TSDIAppForm::RunWithTimerOff(Command command)
{
    // A replay goes on at its pace behind the window; its glass must not see the timer stop.
    if (FReplay) {
        command();
        return;
    }
    struct TRestore {
        TTimer& Timer;
        bool WasEnabled;
        ~TRestore() { Timer.SetEnabled(WasEnabled); }
    } restore{GameForm.Timer1, GameForm.Timer1.Enabled()};
    GameForm.Timer1.SetEnabled(false);
    command();
}

void TSDIAppForm::N2Click()
{
    RunWithTimerOff([this] {
        FileResults->Load();
        FileResults->ShowTable();
    });
}

void TSDIAppForm::N3Click()
{
    RunWithTimerOff([this] { ShowHistoryWindow(FResultsDirectory, this); });
}

void TSDIAppForm::N1Click()
{
    RunWithTimerOff([] { ShowAboutBox(); });
}

} // namespace brusvel
