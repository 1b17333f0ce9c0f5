#include "tools/sim/ReplayCommand.h"

#include "game/GameForm.h"
#include "game/Glass.h"
#include "history/ChosenGame.h"
#include "history/GameTimes.h"
#include "history/HistoryFile.h"
#include "history/Replayer.h"
#include "tools/HistoryAccess.h"
#include "tools/sim/SimCommandLine.h"

#include <exception>
#include <string>

namespace brusvel::sim {

namespace {

std::string Counts(std::int32_t figures, std::int32_t rows, std::int32_t points, std::int32_t keys)
{
    return "фигуры " + std::to_string(figures) + ", ряды " + std::to_string(rows) + ", баллы " +
           std::to_string(points) + ", клавиши " + std::to_string(keys);
}

int Replay(const TSimCommand& command, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path path =
        command.HistoryPath.empty() ? ProgramHistoryFilePath() : std::filesystem::path(command.HistoryPath);
    const std::optional<THistory> history = LoadHistory(path, err);
    if (!history)
        return 1;
    const std::vector<TGameRecord>& games = history->Games;
    const std::size_t count = games.size();
    // The command line gives a number from 1, or 0 for the last game.
    const std::optional<std::size_t> wanted =
        command.ReplayNumber > 0 ? std::optional(std::size_t(command.ReplayNumber)) : std::nullopt;
    const auto chosen = ChosenGame(count, wanted);
    if (!std::holds_alternative<std::size_t>(chosen)) {
        err << "brusvel-sim: в истории " << path.string() << " партий " << count;
        if (wanted)
            err << ", партии " << *wanted << " в ней нет";
        err << ".\n";
        return 1;
    }
    const std::size_t number = std::get<std::size_t>(chosen) + 1;
    const TGameRecord& record = games[number - 1];
    out << "Партия " << number << " из " << count << ", " << UtcDateTimeText(record.StartUtcMs)
        << " UTC: " << Counts(record.Figures, record.Rows, record.Points, record.KeyPresses) << ".\n";
    if (!record.Replay) {
        err << "brusvel-sim: у партии " << number << " нет записи ходов: история хранит их для последних "
            << HistoryReplaysKept << " партий и для тех, что стоят в таблицах.\n";
        return 1;
    }

    TImage imageGlass(0, 0);
    TImage imageNext(0, 0);
    TGameForm form;
    TGlass glass(imageGlass, imageNext, form);
    const TReplayOutcome outcome = ReplayGame(glass, record);
    if (outcome.Matches)
        out << "Повтор по правилам вышел точно как записано.\n";
    else
        out << "Повтор по правилам не сходится с записью: "
            << Counts(outcome.Tally.Figures, outcome.Rows, outcome.Points, outcome.Tally.KeyPresses) << ".\n";

    bool written = true;
    if (!command.GifPath.empty()) {
        const TReplayRecording gif =
            RecordReplayGif(command.GifPath, record, command.NoPauses, command.MaxFrames);
        if (!gif.Error.empty()) {
            err << "brusvel-sim: не удалось записать " << command.GifPath << ": " << gif.Error << '\n';
            written = false;
        } else {
            out << "Записан " << command.GifPath << ": кадров " << gif.Frames;
            if (gif.Cut)
                out << "; повтор оборван на " << gif.Frames << "-м кадре, после " << gif.EventsPlayed << " из "
                    << record.Replay->size() << " событий (всю партию пишет --all-frames)";
            out << ".\n";
        }
    }
    out << SkippedLinesNote(*history);
    return outcome.Matches && written ? 0 : 1;
}

} // namespace

int RunReplay(const TSimCommand& command, std::ostream& out, std::ostream& err)
{
    try {
        return Replay(command, out, err);
    } catch (const std::exception& error) {
        err << "brusvel-sim: " << error.what() << '\n';
        return 1;
    }
}

} // namespace brusvel::sim
