/*
 * Ties a game recorder to the window's clock and to the history file. Start sets the zero point
 * from which Play, the pauses and Finish take their times, so it comes first. Finish only returns
 * the record and writes no file; the caller hands it to Keep or KeepClosing for that.
 */
#include "ui/GameKeeping.h"

#include "translation/Translation.h"
#include "ui/Application.h"
#include "ui/Clock.h"

#include <QDateTime>

#include <algorithm>
#include <exception>
#include <iostream>
#include <utility>

namespace brusvel {

TGameKeeping::TGameKeeping(std::filesystem::path resultsDirectory, TClock& clock)
    : FHistoryPath(HistoryFilePath(resultsDirectory))
    , FClock(clock)
{
}

void TGameKeeping::Start(TGlass& glass)
{
    // Two clocks are read: the window's one gives the zero point for elapsed times, the system's
    // one gives the recorder the moment of the start.
    FStartMs = FClock.NowMs();
    FRecorder.Start(glass, QDateTime::currentMSecsSinceEpoch());
}

bool TGameKeeping::Play(TGlass& glass, TGameEventKind kind)
{
    return FRecorder.Play(glass, kind, GameTime());
}

void TGameKeeping::PauseBegin()
{
    FRecorder.PauseBegin(GameTime());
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
    // Zero before the first Start. A clock that steps back also gives 0, and a time past
    // UINT32_MAX stays there instead of wrapping round to a small one.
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
    return AppendShowingFailure([&record](const auto& history) { AppendToHistory(history, record); });
}

void TGameKeeping::KeepClosing(const TGameRecord& record)
{
    try {
        AppendToHistory(FHistoryPath, record);
    } catch (const std::exception& error) {
        std::cerr << ErrorText(error).toStdString() << std::endl;
    }
}

void TGameKeeping::KeepName(const TGameNaming& naming)
{
    AppendShowingFailure([&naming](const auto& history) { AppendNameToHistory(history, naming); });
}

} // namespace brusvel
