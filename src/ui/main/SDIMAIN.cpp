#include "ui/main/SDIMAIN.h"

#include "history/inprogress/GameContinuation.h"
#include "platform/Random.h"
#include "results/FileResults.h"
#include "translation/Translation.h"
#include "ui/dialogs/ABOUT.h"
#include "ui/dialogs/ContinueQuestion.h"
#include "ui/dialogs/ResultsDialogs.h"
#include "ui/history/HistoryWindow.h"
#include "ui/input/KeyHook.h"
#include "ui/input/KeyRepeat.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/main/AwayWatch.h"
#include "ui/settings/SettingsStore.h"
#include "ui/settings/SettingsWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

#include <utility>

namespace brusvel {

TSDIAppForm::TSDIAppForm(
    std::filesystem::path resultsDirectory, TClock& clock, std::optional<std::filesystem::path> settingsDirectory)
    : TGlassWindow(clock)
    , FResultsDirectory(std::move(resultsDirectory))
    , FKeeping(FResultsDirectory, clock)
{
    setObjectName("SDIAppForm");
    Settings = new TSettingsStore(settingsDirectory.value_or(FResultsDirectory), this);

    auto* menu = menuBar();
    N2 = menu->addAction(tr("Результаты"));
    N2->setObjectName("N2");
    N3 = menu->addAction(tr("История"));
    N3->setObjectName("N3");
    N4 = menu->addAction(tr("Настройки"));
    N4->setObjectName("N4");
    N1 = menu->addAction(tr("Автор"));
    N1->setObjectName("N1");
    connect(N2, &QAction::triggered, this, &TSDIAppForm::N2Click);
    connect(N3, &QAction::triggered, this, &TSDIAppForm::N3Click);
    connect(N4, &QAction::triggered, this, &TSDIAppForm::N4Click);
    connect(N1, &QAction::triggered, this, &TSDIAppForm::N1Click);

    connect(Button1, &QPushButton::clicked, this, &TSDIAppForm::Button1Click);
    connect(ButtonPause, &QPushButton::clicked, this, &TSDIAppForm::ButtonPauseClick);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setTimerType(Qt::PreciseTimer);
    // Under a held clock only the tests' calls tick the game.
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (!Clock().Held())
            Timer1Timer();
    });
    FKeyRepeat = new TKeyRepeater(
        clock, [this](TAction action) { return PlayMove(action); }, [this] { return TakesKeys(); }, this);
    GameForm.Timer1.OnChange = [this] { Timer1Changed(); };

    FKeyHook = new TKeyHook([this] { return TakesKeys(); },
        [this](int key, bool autoRepeat) {
            // Under the game's own repeat a press that the desktop repeated says only that the key is still held.
            if (!autoRepeat || !Settings->Current().Repeat.Own)
                ApplicationEvents1ShortCut(key);
        },
        this, [this](int key) { FKeyRepeat->Release(key); });
    qApp->installEventFilter(FKeyHook);
    AwayWatch = new TAwayWatch(this, [this] { PauseWhileAway(); });
}

TSDIAppForm::~TSDIAppForm()
{
    qApp->removeEventFilter(FKeyHook);
    FormClose();
}

bool TSDIAppForm::FormCreate()
{
    setWindowTitle(QCoreApplication::applicationName());
    if (!FitGlass())
        return false;
    Randomize();
    SetShadow(Settings->Current().Shadow);
    connect(Settings, &TSettingsStore::Changed, this, [this] { SetShadow(Settings->Current().Shadow); });
    CreateGlass();
    FDialogs = std::make_unique<TResultsDialogs>(this);
    FileResults = std::make_unique<TFileResults>(FResultsDirectory, *FDialogs);
    GameForm.GameOver = [this] { GameOver(); };
    // The games that a program which died left behind are in the history before the player can open it; what stood
    // in the way is said once the window shows.
    const QStringList problems = KeepInterruptedGames(HistoryFilePath(FResultsDirectory));
    if (!problems.isEmpty())
        QTimer::singleShot(0, this,
            [this, problems] { ShowMessage(this, windowTitle(), problems.join(u'\n'), QMessageBox::Warning); });
    return true;
}

void TSDIAppForm::Timer1Changed()
{
    // start() on a running timer begins its period anew, as a new interval must.
    if (GameForm.Timer1.Enabled()) {
        Timer1->start(GameForm.Timer1.Interval());
        FKeeping.PauseEnd();
    } else {
        Timer1->stop();
        // Paused, ended or closed, the game forgets the keys held: a key held on must be pressed anew.
        FKeyRepeat->Stop();
        if (!FInTick)
            FKeeping.PauseBegin();
    }
}

std::optional<TGameRecord> TSDIAppForm::FinishGame(TGameEnd end)
{
    if (!FKeeping.Recording() || !Glass)
        return std::nullopt;
    TGameRecord record = FKeeping.Finish(*Glass, end);
    // No tick may reach the finished game while its record is written or a box says why it was not.
    GameForm.Timer1.SetEnabled(false);
    return record;
}

void TSDIAppForm::GameOver()
{
    // The game is kept before the name window opens, where the player may well leave the program, and its name
    // follows as soon as the player confirms it, before the result is saved under it. A game whose line could not
    // be added has nothing to name.
    const std::optional<TGameRecord> record = FinishGame(TGameEnd::GameOver);
    if (record && FKeeping.Keep(*record)) {
        FDialogs->NameConfirmed = [this, game = TGameNaming{record->Seed, record->StartUtcMs, {}}](
                                      const std::string& name) {
            TGameNaming naming = game;
            naming.Name = name;
            FKeeping.KeepName(naming);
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
    // No tick or key may reach the glass once it is gone.
    GameForm.Timer1.SetEnabled(false);
    // Quitting the program closes every window, also while the end of a game waits in its name or results window
    // inside the tick that ended it: that tick and the flow still hold the glass and the store, which then go with
    // the window instead.
    if (!FInTick) {
        Glass.reset();
        FileResults.reset();
    }
    if (record)
        FKeeping.KeepClosing(*record);
}

void TSDIAppForm::Button1Click()
{
    // A game that runs ends as a new game and becomes the last of the history: nothing is then left to offer.
    if (const std::optional<TGameRecord> record = FinishGame(TGameEnd::Restarted))
        FKeeping.Keep(*record);
    else if (OfferToContinue())
        return;
    // A box of the keeping or of the offer may stand when the program is told to quit, which closes the window under
    // it.
    if (!Glass)
        return;
    FKeeping.Start(*Glass);
}

bool TSDIAppForm::OfferToContinue()
{
    const std::optional<TGameRecord> game = FKeeping.GameToOffer();
    if (!game)
        return false;
    const bool yes = AskYesNo(this, windowTitle(), ContinueQuestionText(game->Rows, game->Points));
    // Quitting the program closes the question with the window: no answer, and nothing left to start.
    if (!Glass)
        return true;
    if (yes)
        return ContinueGame(KeyOf(*game));
    FKeeping.Decline(KeyOf(*game));
    return false;
}

bool TSDIAppForm::ContinueGame(TGameKey game)
{
    if (!Glass)
        return false;
    auto claimed = ClaimGameToContinue(HistoryFilePath(FResultsDirectory), game);
    if (const auto* problem = std::get_if<TPhrase>(&claimed)) {
        ShowMessage(this, windowTitle(), PhraseText(*problem), QMessageBox::Warning);
        return false;
    }
    // Claimed and read before the game that runs ends, so that a game which cannot be continued costs it nothing.
    if (const std::optional<TGameRecord> record = FinishGame(TGameEnd::Restarted))
        FKeeping.Keep(*record);
    // A box that says why that game could not be kept may stand when the program is told to quit.
    if (!Glass)
        return false;
    FKeeping.Continue(*Glass, std::move(std::get<TGameToContinue>(claimed)));
    return true;
}

void TSDIAppForm::Timer1Timer()
{
    const QScopedValueRollback inTick(FInTick, true);
    FKeeping.Play(*Glass, TGameEventKind::Tick);
    FKeyRepeat->GameChanged();
}

bool TSDIAppForm::TakesKeys() const
{
    // A box that reports an error while the game runs keeps its own keys, so Enter closes it.
    return GameForm.Timer1.Enabled() && !QApplication::activeModalWidget();
}

void TSDIAppForm::ApplicationEvents1ShortCut(int key)
{
    const TPlayerSettings& settings = Settings->Current();
    const std::optional<TAction> action = settings.KeyAction(key);
    if (!action)
        return;
    if (*action == TAction::Pause) {
        ButtonPauseClick();
        return;
    }
    PlayMove(*action);
    if (settings.Repeat.Own)
        FKeyRepeat->Press(key, *action, settings.Repeat);
}

bool TSDIAppForm::PlayMove(TAction action)
{
    // No key stands for Старт: the keyboard reaches its button as any button's.
    const std::optional<TMove> move = MoveOf(action);
    return move && FKeeping.Play(*Glass, EventOf(*move));
}

void TSDIAppForm::ButtonPauseClick()
{
    if (!GameForm.Timer1.Enabled())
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

template <typename Command>
void TSDIAppForm::RunWithTimerOff(Command command)
{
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
    std::optional<TGameKey> toContinue;
    RunWithTimerOff([this, &toContinue] {
        toContinue = ShowHistoryWindow(FResultsDirectory, Settings->Current().Shadow, this, Clock());
    });
    // Once the window is closed and the game that ran has its timer back, so that it ends as on Старт.
    if (toContinue)
        ContinueGame(*toContinue);
}

void TSDIAppForm::N4Click()
{
    RunWithTimerOff([this] { ShowSettingsWindow(*Settings, this); });
}

void TSDIAppForm::N1Click()
{
    RunWithTimerOff([] { ShowAboutBox(); });
}

} // namespace brusvel
