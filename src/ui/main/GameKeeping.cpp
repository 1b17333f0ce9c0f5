#include "ui/main/GameKeeping.h"

#include "history/file/LatestGame.h"
#include "history/inprogress/GameInProgressFinding.h"
#include "platform/WholeFile.h"
#include "translation/Translation.h"
#include "ui/kit/Application.h"
#include "ui/kit/Clock.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iostream>
#include <utility>

namespace brusvel {

namespace {

// The longest that a recorded event waits before it is handed over to the game in progress on disk, which writes it
// at once and has it on the disk half a second later at the most: a kill loses at most the last half second of play,
// and a power cut the last second, with a second's margin for a busy machine.
constexpr qint64 HandOverWithinMs = 500;

struct TKeepingWords {
    Q_DECLARE_TR_FUNCTIONS(brusvel::TKeepingWords)
};

} // namespace

QStringList KeepInterruptedGames(const std::filesystem::path& historyFile)
{
    QStringList problems;
    try {
        for (const TPhrase& problem : FindGamesInProgress(historyFile).Problems)
            problems << PhraseText(problem);
    } catch (const std::exception& error) {
        problems << ErrorText(error);
    }
    return problems;
}

TGameKeeping::TGameKeeping(std::filesystem::path resultsDirectory, TClock& clock)
    : FHistoryPath(HistoryFilePath(resultsDirectory))
    , FClock(clock)
    , FHandOverTimer(clock, nullptr)
{
    QObject::connect(&FHandOverTimer, &TClockTimer::Timeout, &FHandOverTimer, [this] { HandOver(true); });
}

void TGameKeeping::Start(TGlass& glass)
{
    FClaim.reset();
    FStartMs = FClock.NowMs();
    FRecorder.Start(glass, QDateTime::currentMSecsSinceEpoch());
    StartInProgress();
}

void TGameKeeping::Continue(TGlass& glass, TGameToContinue game)
{
    FClaim.reset();
    FStartMs = FClock.NowMs() - game.Game.DurationMs;
    FRecorder.Continue(glass, std::move(game.Game));
    FClaim.emplace(std::move(game.Claim));
    StartInProgress();
    HandOver(true);
}

std::optional<TGameRecord> TGameKeeping::GameToOffer() const
{
    TLatestGame latest = ReadLatestGame(FHistoryPath);
    if (!latest.Game || latest.Declined || !CanContinue(*latest.Game) ||
        IsBeingContinued(FHistoryPath, KeyOf(*latest.Game)) || !PlaysOnToItsEnd(*latest.Game))
        return std::nullopt;
    return std::move(latest.Game);
}

void TGameKeeping::Decline(TGameKey game)
{
    AppendShowingFailure([game](const auto& history) { AppendDecliningToHistory(history, game); });
}

void TGameKeeping::StartInProgress()
{
    if (!FInProgressTried) {
        FInProgressTried = true;
        try {
            FInProgress = std::make_unique<TGameInProgressWriter>(FHistoryPath.parent_path());
        } catch (const EFileAccessError& error) {
            // The game plays on and is kept in the history when it ends; only a program that dies loses it.
            std::cerr << TKeepingWords::tr("Брусвель: идущую партию не удаётся записывать в файл %1 (%2), в историю "
                                           "она попадёт, только когда закончится.")
                             .arg(QString::fromStdString(error.Path.string()), PhraseText(error.Reason))
                             .toStdString()
                      << std::endl;
        }
    }
    FHandedOver = 0;
    FPendingSinceMs.reset();
    FHandOverTimer.Stop();
    if (FInProgress) {
        const TGameRecord& game = FRecorder.Current();
        FInProgress->Start(game.Seed, game.StartUtcMs);
    }
}

bool TGameKeeping::Play(TGlass& glass, TGameEventKind kind)
{
    const std::int32_t figures = FRecorder.Tally().Figures;
    const bool accepted = FRecorder.Play(glass, kind, GameTime());
    // A tick comes at the game's own pace, and a game left alone hands over its ticks without a timer of its own.
    HandOver(kind == TGameEventKind::Tick || FRecorder.Tally().Figures != figures);
    return accepted;
}

void TGameKeeping::HandOver(bool atOnce)
{
    if (!FInProgress || !FRecorder.Recording())
        return;
    const std::vector<TGameEvent>& events = *FRecorder.Current().Replay;
    if (FHandedOver == events.size())
        return;
    const qint64 clockMs = FClock.NowMs();
    if (!FPendingSinceMs)
        FPendingSinceMs = clockMs;
    if (!atOnce && clockMs - *FPendingSinceMs < HandOverWithinMs) {
        // The next event may come long after this one, or never, when the player leaves the game alone.
        if (!FHandOverTimer.Active())
            FHandOverTimer.StartAt(*FPendingSinceMs + HandOverWithinMs);
        return;
    }
    FHandOver.assign(events.begin() + std::ptrdiff_t(FHandedOver), events.end());
    FInProgress->Add(FHandOver);
    FHandedOver = events.size();
    FPendingSinceMs.reset();
    FHandOverTimer.Stop();
}

void TGameKeeping::PauseBegin()
{
    FRecorder.PauseBegin(GameTime());
    // A pause can last long, and what led up to it must not wait for the game to go on.
    HandOver(true);
}

void TGameKeeping::PauseEnd()
{
    FRecorder.PauseEnd(GameTime());
}

TGameRecord TGameKeeping::Finish(const TGlass& glass, TGameEnd end)
{
    return FRecorder.Finish(glass, end, GameTime());
}

std::uint32_t TGameKeeping::GameTime() const
{
    return FStartMs ? std::uint32_t(std::clamp<qint64>(FClock.NowMs() - *FStartMs, 0, UINT32_MAX)) : 0;
}

bool TGameKeeping::AppendShowingFailure(const std::function<void(const std::filesystem::path& history)>& append)
{
    try {
        append(FHistoryPath);
        return true;
    } catch (const std::exception& error) {
        ShowException(ErrorText(error));
        return false;
    }
}

bool TGameKeeping::Keep(const TGameRecord& record)
{
    const bool kept = AppendShowingFailure([&record](const auto& history) { AppendToHistory(history, record); });
    // Another copy may continue the game from here on, as the history holds it; one that the history could not take
    // stays claimed, as its file in progress holds more of it, until the next game starts.
    if (kept) {
        GameKept();
        FClaim.reset();
    }
    return kept;
}

void TGameKeeping::KeepClosing(const TGameRecord& record)
{
    try {
        AppendToHistory(FHistoryPath, record);
        GameKept();
    } catch (const std::exception& error) {
        std::cerr << ErrorText(error).toStdString() << std::endl;
    }
    FClaim.reset();
}

void TGameKeeping::GameKept()
{
    // Only a game that the history took is cleared from the file: one that it could not take stays there, to be found
    // as interrupted should the program die before the next game starts.
    if (FInProgress)
        FInProgress->Finish();
}

void TGameKeeping::KeepName(const TGameNaming& naming)
{
    AppendShowingFailure([&naming](const auto& history) { AppendNameToHistory(history, naming); });
}

} // namespace brusvel
