// A game that ended by closing the window or by an interruption, continued where it stood: on Старт, which offers
// the last such game, and from the History window; one copy of the game at a time.

#include "HeldWindow.h"
#include "game/GameStep.h"
#include "game/WindowlessGlass.h"
#include "history/file/HistoryLine.h"
#include "history/inprogress/GameContinuation.h"
#include "history/inprogress/GameInProgress.h"
#include "history/record/Replayer.h"
#include "platform/Random.h"
#include "settings/PlayerSettings.h"
#include "support/PlayedGame.h"
#include "support/WindowFingerprint.h"
#include "translation/Translation.h"
#include "ui/dialogs/ContinueQuestion.h"
#include "ui/dialogs/EditName.h"
#include "ui/dialogs/TableResults.h"
#include "ui/history/HistoryTableModel.h"
#include "ui/history/HistoryWindow.h"
#include "ui/kit/ImageView.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

using namespace brusvel;
using brusvel::test::FingerprintOf;
using brusvel::test::PlayAndRecord;
using brusvel::test::TFingerprint;
using brusvel::testing::EventWaitMs;
using brusvel::testing::OnNextModal;
using brusvel::testing::PressKey;
using brusvel::testing::ShowActive;

namespace {

// One step of a player: a tick of the game timer, or a key, after some time.
struct TStep {
    bool Tick = true;
    Qt::Key Key = Qt::Key_unknown;
    int AfterMs = 0;
};

constexpr std::uint64_t GameSeed = 2026;

// The steps of the game that the window starts after RandSeed(GameSeed), as the tests' player plays it without
// whims, through the default keys: a long game with rows removed and the speed rising, the same in every run.
std::vector<TStep> PlayerSteps(std::size_t count)
{
    const TGameRecord game = PlayAndRecord(GameSeed, {.MaxTicks = int(count), .Whims = false}).Record;
    const TPlayerSettings keys = TPlayerSettings::Defaults();
    std::vector<TStep> steps;
    std::uint32_t previousMs = 0;
    for (const TGameEvent& event : *game.Replay) {
        if (steps.size() == count)
            break;
        const int afterMs = int(event.TimeMs - previousMs);
        previousMs = event.TimeMs;
        if (const std::optional<TMove> move = MoveOf(event.Kind))
            steps.push_back({false, Qt::Key(keys.Keys[int(ActionOf(*move))][0]), afterMs});
        else
            steps.push_back({true, Qt::Key_unknown, afterMs});
    }
    return steps;
}

QString ButtonText(QMessageBox* box, QMessageBox::StandardButton button)
{
    return box->button(button) ? box->button(button)->text() : QString();
}

} // namespace

class ContinueGameTest : public QObject, brusvel::testing::THeldWindow {
    Q_OBJECT

    void Play(const TStep& step)
    {
        Clock.Move(step.AfterMs);
        if (!Form->GameForm.Timer1.Enabled())
            return;
        if (step.Tick)
            Form->Timer1Timer();
        else
            PressKey(Form.get(), step.Key);
    }

    // A new game in the window, seeded as every run seeds it, played through the steps from first to last.
    void StartSeeded()
    {
        RandSeed(GameSeed);
        Form->Button1Click();
    }

    void PlaySteps(const std::vector<TStep>& steps, std::size_t first, std::size_t last)
    {
        for (std::size_t i = first; i < last; ++i)
            Play(steps[i]);
    }

    // The whole game played without a break in a folder of its own: what the window showed after each step, and
    // the game's record at the end.
    struct TReference {
        std::vector<TFingerprint> AfterStep;
        TGameRecord Record;
    };

    void PlayReference(const std::vector<TStep>& steps, TReference& reference)
    {
        NewResultsDir();
        OpenWindow();
        StartSeeded();
        for (const TStep& step : steps) {
            Play(step);
            reference.AfterStep.push_back(FingerprintOf(*Form));
        }
        QVERIFY(Form->GameForm.Timer1.Enabled());
        reference.Record = Form->Keeping().Finish(*Form->Glass, TGameEnd::Restarted);
        CloseWindow();
        NewResultsDir();
    }

    // Answers the next box with a button and keeps what it asked.
    void AnswerBox(QMessageBox::StandardButton answer, QString& question)
    {
        OnNextModal<QMessageBox>([answer, &question](QMessageBox* box) {
            question = box->text();
            box->button(answer)->click();
        });
    }

    // What Старт's offer asked and what its buttons said.
    struct TOffer {
        QString Question;
        QString Yes;
        QString No;
    };

    // Answers the next offer No and keeps what it showed.
    static void DeclineNextOffer(TOffer& offer)
    {
        OnNextModal<QMessageBox>([&offer](QMessageBox* box) {
            offer = {box->text(), ButtonText(box, QMessageBox::Yes), ButtonText(box, QMessageBox::No)};
            box->button(QMessageBox::No)->click();
        });
    }

    // The game closed in the results folder after the steps up to cut; its record as the history keeps it.
    std::optional<TGameRecord> LeaveClosedGame(const std::vector<TStep>& steps, std::size_t cut)
    {
        OpenWindow();
        StartSeeded();
        PlaySteps(steps, 0, cut);
        if (!Form->GameForm.Timer1.Enabled())
            return std::nullopt;
        Form.reset();
        const std::vector<TGameRecord> games = History();
        if (games.size() != 1 || games[0].End != TGameEnd::Closed)
            return std::nullopt;
        return games[0];
    }

    // Старт in the window of the folder, answered Yes: the game goes on where it stood after step cut - 1, and with
    // the rest of the steps as the game played without a break. Старт ends it; the history keeps it as one game
    // equal to the reference's, which its replay confirms.
    void ContinueAndPlayOn(
        const TGameRecord& left, const std::vector<TStep>& steps, std::size_t cut, const TReference& reference)
    {
        QString question;
        AnswerBox(QMessageBox::Yes, question);
        Form->Button1Click();
        ShowActive(Form.get());
        QCOMPARE(question, ContinueQuestionText(left.Rows, left.Points));
        QVERIFY(Form->Keeping().Recording());
        QCOMPARE(FingerprintOf(*Form), reference.AfterStep[cut - 1]);
        for (std::size_t i = cut; i < steps.size(); ++i) {
            Play(steps[i]);
            QCOMPARE(FingerprintOf(*Form), reference.AfterStep[i]);
        }
        Form->Button1Click();
        const std::vector<TGameRecord> games = History();
        QCOMPARE(games.size(), std::size_t(1));
        const TGameRecord& continued = games[0];
        const TGameRecord& played = reference.Record;
        QCOMPARE(continued.End, TGameEnd::Restarted);
        QCOMPARE(continued.Seed, played.Seed);
        QCOMPARE(continued.StartUtcMs, left.StartUtcMs);
        QVERIFY(*continued.Replay == *played.Replay);
        QCOMPARE(continued.Figures, played.Figures);
        QCOMPARE(continued.Rows, played.Rows);
        QCOMPARE(continued.Points, played.Points);
        QCOMPARE(continued.KeyPresses, played.KeyPresses);
        QCOMPARE(continued.DurationMs, played.DurationMs);
        QCOMPARE(continued.PausedMs, played.PausedMs);
        TWindowlessGlass windowless;
        QVERIFY(ReplayGame(windowless.Glass, continued).Matches);
    }

private slots:
    void init() { NewResultsDir(); }

    void cleanup() { CloseWindow(); }

    // Closed early, and later with rows removed and the speed up.
    void aClosedGameGoesOnAsThoughItHadNeverStopped_data()
    {
        QTest::addColumn<int>("cut");
        QTest::newRow("early") << 40;
        QTest::newRow("after rows") << 1300;
    }

    void aClosedGameGoesOnAsThoughItHadNeverStopped()
    {
        QFETCH(int, cut);
        const std::vector<TStep> steps = PlayerSteps(2500);
        QCOMPARE(steps.size(), std::size_t(2500));
        TReference reference;
        PlayReference(steps, reference);
        QVERIFY(reference.Record.Rows >= 10);

        const std::optional<TGameRecord> closed = LeaveClosedGame(steps, std::size_t(cut));
        QVERIFY(closed);
        QVERIFY(CanContinue(*closed));
        QVERIFY(cut < 100 || closed->Rows > 0);
        OpenWindow();
        ContinueAndPlayOn(*closed, steps, std::size_t(cut), reference);
    }

    // A program killed at a figure's rest: its game in progress is found at the next start as interrupted, offered
    // on Старт and continued from its last kept event.
    void anInterruptedGameGoesOnFromItsLastKeptEvent()
    {
        const std::vector<TStep> steps = PlayerSteps(2000);
        TReference reference;
        PlayReference(steps, reference);

        OpenWindow();
        StartSeeded();
        // Up to a figure's rest past the middle: the events up to it are handed over to the disk at once.
        std::size_t cut = 0;
        for (bool rested = false; !rested && cut < steps.size(); ++cut) {
            const bool wasInGlass = FigureInGlass(*Form->Glass);
            Play(steps[cut]);
            rested = cut >= 1000 && steps[cut].Tick && wasInGlass && !FigureInGlass(*Form->Glass);
        }
        QVERIFY(cut < steps.size());
        TGameInProgressWriter& writer = *Form->Keeping().InProgress();
        writer.Flush();
        // What a killed program leaves: its file as it stands, which nobody holds, in a new results folder.
        QTemporaryDir killed;
        const std::filesystem::path left =
            std::filesystem::path(killed.path().toStdString()) / writer.Path().filename();
        std::filesystem::copy_file(writer.Path(), left);
        CloseWindow();
        NewResultsDir();
        std::filesystem::copy_file(left, Directory() / left.filename());

        OpenWindow();
        const std::vector<TGameRecord> found = History();
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found[0].End, TGameEnd::Interrupted);
        const std::vector<TGameEvent>& kept = *found[0].Replay;
        QVERIFY(std::equal(kept.begin(), kept.end(), reference.Record.Replay->begin()));
        ContinueAndPlayOn(found[0], steps, cut, reference);
    }

    void noStartsANewGameAndTheOfferDoesNotComeBack()
    {
        const std::optional<TGameRecord> closed = LeaveClosedGame(PlayerSteps(300), 250);
        QVERIFY(closed);

        OpenWindow();
        TOffer offer;
        DeclineNextOffer(offer);
        Form->Button1Click();
        QCOMPARE(offer.Question, ContinueQuestionText(closed->Rows, closed->Points));
        QVERIFY(offer.Question.startsWith(QStringLiteral("Продолжить прерванную партию? (")));
        QCOMPARE(offer.Yes, QStringLiteral("Да"));
        QCOMPARE(offer.No, QStringLiteral("Нет"));
        // A new game runs, and the history says that the closed one was declined.
        QVERIFY(Form->GameForm.Timer1.Enabled());
        QVERIFY(Form->Keeping().Recording());
        QCOMPARE(Form->Glass->Balls, 0);
        const THistoryFile read = ReadHistoryFile(HistoryPath());
        QCOMPARE(read.History.Games, std::vector{*closed});
        QVERIFY(read.History.LastGameDeclined);

        // Not on the next Старт of another copy, even before the new game is in the history.
        TSDIAppForm second(Directory(), Clock);
        QVERIFY(second.FormCreate());
        QVERIFY(!second.Keeping().GameToOffer());
        second.Button1Click();
        QVERIFY(second.Keeping().Recording());
    }

    // Played on to its game over, the continued game asks for a name, enters the tables, and brusvel-results
    // --verify confirms its entries from its one replay.
    void aContinuedGameEntersTheTablesAndIsConfirmed()
    {
        const std::optional<TGameRecord> closed = LeaveClosedGame(PlayerSteps(600), 500);
        QVERIFY(closed);
        OpenWindow();
        QString question;
        AnswerBox(QMessageBox::Yes, question);
        Form->Button1Click();
        QVERIFY(Form->Keeping().Recording());
        bool named = false;
        OnNextModal<TFormEditName>([&](TFormEditName* window) {
            named = true;
            window->Edit1->setText(QStringLiteral("Вова"));
            QTest::keyClick(window->Edit1, Qt::Key_Return);
        });
        OnNextModal<TFormTableResults>([](TFormTableResults*) {});
        // Ticks alone pile the figures up to the top.
        while (Form->GameForm.Timer1.Enabled())
            Form->Timer1Timer();
        QVERIFY(named);
        const std::vector<TGameRecord> games = History();
        QCOMPARE(games.size(), std::size_t(1));
        QCOMPARE(games[0].End, TGameEnd::GameOver);
        QCOMPARE(games[0].Name, std::optional<std::string>("\xc2\xee\xe2\xe0"));
        QVERIFY(games[0].Replay->size() > closed->Replay->size());

        QProcess tool;
        tool.start(QStringLiteral(BRUSVEL_RESULTS),
            {"--verify", QString::fromStdString((Directory() / "results.bxr").string())});
        QVERIFY(tool.waitForFinished(EventWaitMs));
        const QString report = QString::fromUtf8(tool.readAllStandardOutput());
        QCOMPARE(tool.exitCode(), 0);
        QVERIFY2(
            report.contains(QStringLiteral("Подтверждено: 2, нет записи: 0, не сходится: 0.")), qPrintable(report));
    }

    // The program told to quit while the question stands closes the question with the window: no answer.
    void quittingWhileAskedDeclinesNothing()
    {
        const std::optional<TGameRecord> closed = LeaveClosedGame(PlayerSteps(300), 250);
        QVERIFY(closed);
        OpenWindow();
        bool asked = false;
        OnNextModal<QMessageBox>([&](QMessageBox*) {
            asked = true;
            QApplication::closeAllWindows();
        });
        Form->Button1Click();
        QVERIFY(asked);
        QVERIFY(!Form->Glass);
        const THistoryFile read = ReadHistoryFile(HistoryPath());
        QCOMPARE(read.History.Games, std::vector{*closed});
        QVERIFY(!read.History.LastGameDeclined);
    }

    // The box that says why Старт could not keep the game that ran may stand when the program is told to quit:
    // nothing then starts on the glass that went with the window.
    void quittingWhileAKeepIsRefusedStartsNothing()
    {
        OpenWindow();
        StartHeldGame();
        // A folder where the history should be: no game can be added to it.
        std::filesystem::create_directory(HistoryPath());
        bool refused = false;
        OnNextModal<QMessageBox>([&](QMessageBox*) {
            refused = true;
            QApplication::closeAllWindows();
        });
        Form->Button1Click();
        QVERIFY(refused);
        QVERIFY(!Form->Glass);
    }

    // No offer where there is nothing to continue: a game over, a new game, an empty history.
    void startOffersOnlyAGameThatCanGoOn()
    {
        OpenWindow();
        QVERIFY(!Form->Keeping().GameToOffer());
        StartSeeded();
        PlaySteps(PlayerSteps(100), 0, 100);
        Form->Button1Click();
        QCOMPARE(History().back().End, TGameEnd::Restarted);
        QVERIFY(!Form->Keeping().GameToOffer());
        // A game closed before anything happened in it holds nothing to go on with.
        Form.reset();
        QCOMPARE(History().back().End, TGameEnd::Closed);
        QVERIFY(History().back().Replay->empty());
        OpenWindow();
        QVERIFY(!Form->Keeping().GameToOffer());
        // While a game runs, Старт ends it as a new game and asks nothing.
        Form->Button1Click();
        Form->Timer1Timer();
        Form.reset();
        QCOMPARE(History().back().End, TGameEnd::Closed);
        OpenWindow();
        QVERIFY(Form->Keeping().GameToOffer());
        StartHeldGame();
        Form->Button1Click();
        QCOMPARE(History().back().End, TGameEnd::Restarted);
        QVERIFY(!Form->Keeping().GameToOffer());
    }

    void theHistoryWindowContinuesTheSelectedGame()
    {
        const std::vector<TStep> steps = PlayerSteps(400);
        const std::optional<TGameRecord> closed = LeaveClosedGame(steps, 300);
        QVERIFY(closed);
        // A later game runs when the player opens the history: it ends as on Старт.
        OpenWindow();
        StartHeldGame();
        Form->Button1Click();
        PlaySteps(steps, 0, 20);
        QCOMPARE(History().size(), std::size_t(2));

        bool overDisabled = false;
        OnNextModal<TFormHistory>([&](TFormHistory* window) {
            QVERIFY(QTest::qWaitFor([window] { return window->Loaded(); }, EventWaitMs));
            QCOMPARE(window->ButtonContinue->text(), QStringLiteral("Продолжить"));
            window->SelectGame(1);
            overDisabled = !window->ButtonContinue->isEnabled();
            window->SelectGame(0);
            QVERIFY(window->ButtonContinue->isEnabled());
            QTest::mouseClick(window->ButtonContinue, Qt::LeftButton);
        });
        Form->N3Click();
        QVERIFY(overDisabled);
        QVERIFY(Form->GameForm.Timer1.Enabled());
        QCOMPARE(Form->Glass->Balls, closed->Points);
        QCOMPARE(Form->Glass->CountRow, closed->Rows);
        const std::vector<TGameRecord> games = History();
        QCOMPARE(games.size(), std::size_t(3));
        QCOMPARE(games[2].End, TGameEnd::Restarted);

        // The continued game is kept as one game when it ends, in the place of its earlier line.
        Form->Button1Click();
        const std::vector<TGameRecord> after = History();
        QCOMPARE(after.size(), std::size_t(3));
        QCOMPARE(after[2].Seed, closed->Seed);
        QCOMPARE(after[2].StartUtcMs, closed->StartUtcMs);
        QCOMPARE(after[2].End, TGameEnd::Restarted);
        QVERIFY(after[2].Replay->size() >= closed->Replay->size());
    }

    // Two copies of the game in one folder: only one continues the game, and the other says why it cannot.
    void aGameIsContinuedByOneCopyAtATime()
    {
        const std::optional<TGameRecord> closed = LeaveClosedGame(PlayerSteps(300), 200);
        QVERIFY(closed);
        OpenWindow();
        QVERIFY(Form->ContinueGame(KeyOf(*closed)));

        TSDIAppForm second(Directory(), Clock);
        QVERIFY(second.FormCreate());
        ShowActive(&second);
        QVERIFY(!second.Keeping().GameToOffer());
        QString refusal;
        OnNextModal<QMessageBox>([&](QMessageBox* box) { refusal = box->text(); });
        QVERIFY(!second.ContinueGame(KeyOf(*closed)));
        QCOMPARE(refusal, QStringLiteral("Эта партия уже продолжается."));

        // Once the first copy has played it on to a new game, it is no game to continue. Until the first copy's file
        // holds the new game, the second takes the continued game for one still played.
        Form->Button1Click();
        Form->Keeping().InProgress()->Flush();
        OnNextModal<QMessageBox>([&](QMessageBox* box) { refusal = box->text(); });
        QVERIFY(!second.ContinueGame(KeyOf(*closed)));
        QCOMPARE(refusal, QStringLiteral("Эту партию уже доиграли, и продолжить её нельзя."));
        QVERIFY(!std::filesystem::exists(Directory() / "continuing-"));
    }

    void theQuestionCountsInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("question");
        const QString ru = QStringLiteral("ru");
        const QString en = QStringLiteral("en");
        QTest::newRow("ru 0") << ru << 0 << 0 << QStringLiteral("Продолжить прерванную партию? (0 рядов, 0 баллов)");
        QTest::newRow("ru 1") << ru << 1 << 1 << QStringLiteral("Продолжить прерванную партию? (1 ряд, 1 балл)");
        QTest::newRow("ru 2-4") << ru << 3 << 24 << QStringLiteral("Продолжить прерванную партию? (3 ряда, 24 балла)");
        QTest::newRow("ru 11-14") << ru << 12 << 111
                                  << QStringLiteral("Продолжить прерванную партию? (12 рядов, 111 баллов)");
        QTest::newRow("ru 21") << ru << 21 << 1001
                               << QStringLiteral("Продолжить прерванную партию? (21 ряд, 1001 балл)");
        QTest::newRow("ru many") << ru << 105 << 2315
                                 << QStringLiteral("Продолжить прерванную партию? (105 рядов, 2315 баллов)");
        QTest::newRow("en 0") << en << 0 << 0 << QStringLiteral("Continue the interrupted game? (0 rows, 0 points)");
        QTest::newRow("en 1") << en << 1 << 1 << QStringLiteral("Continue the interrupted game? (1 row, 1 point)");
        QTest::newRow("en 21") << en << 21 << 22
                               << QStringLiteral("Continue the interrupted game? (21 rows, 22 points)");
    }

    void theQuestionCountsInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, rows);
        QFETCH(int, points);
        QFETCH(QString, question);
        TTranslation translation(language.toStdString());
        translation.Install();
        QCOMPARE(ContinueQuestionText(rows, points), question);
    }

    void theOfferAndTheHistoryWindowSpeakEnglish()
    {
        TTranslation english("en");
        english.Install();
        const std::optional<TGameRecord> closed = LeaveClosedGame(PlayerSteps(200), 150);
        QVERIFY(closed);
        OpenWindow();
        TOffer offer;
        DeclineNextOffer(offer);
        Form->Button1Click();
        QVERIFY(offer.Question.startsWith(QStringLiteral("Continue the interrupted game? (")));
        QCOMPARE(offer.Yes, QStringLiteral("Yes"));
        QCOMPARE(offer.No, QStringLiteral("No"));

        QString continueCaption;
        OnNextModal<TFormHistory>([&](TFormHistory* window) { continueCaption = window->ButtonContinue->text(); });
        Form->N3Click();
        QCOMPARE(continueCaption, QStringLiteral("Continue"));
    }
};

QTEST_MAIN(ContinueGameTest)
#include "ContinueGameTest.moc"
