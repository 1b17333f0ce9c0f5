/*
 * Plays one recorded game again and reports whether the rules lead to the same totals. Replay
 * loads the history, picks the game, prints its recorded totals, compares them through ReplayGame
 * and then, if a GIF is wanted, makes it from the same record. RunReplay wraps this and turns
 * exceptions into an exit code. The code is 0 only when the game matches and any GIF asked for was
 * written.
 */
#include "tools/sim/ReplayCommand.h"

#include "game/WindowlessGlass.h"
#include "history/file/GameNumber.h"
#include "history/file/HistoryFile.h"
#include "history/record/Replayer.h"
#include "history/reports/HistoryPhrases.h"
#include "history/reports/TimePhrases.h"
#include "tools/HistoryAccess.h"
#include "tools/ToolLanguage.h"
#include "tools/sim/SimCommandLine.h"

#include <exception>
#include <string>

namespace brusvel::sim {

namespace {

// Words the recorded and the replayed totals alike, so that the two lines can be compared number
// by number.
std::string Counts(std::int32_t figures, std::int32_t rows, std::int32_t points, std::int32_t keys)
{
    return Say(BRUSVEL_PHRASE("ReplayCommand", "фигуры %1, ряды %2, баллы %3, клавиши %4"),
        {std::to_string(figures), std::to_string(rows), std::to_string(points), std::to_string(keys)});
}

int Replay(const TSimCommand& command, std::ostream& out, std::ostream& err)
{
    // An empty HistoryPath can only mean that --history was not given, since the command line
    // refuses an empty file name.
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
    if (const auto* none = std::get_if<TNoChosenGame>(&chosen)) {
        err << "brusvel-sim: " << Say(NoGamePhrase(*none, path, count, wanted)) << '\n';
        return 1;
    }
    // The index counts from 0, but the messages count from 1: the last of five games has index 4
    // and is shown as 5.
    const std::size_t number = std::get<std::size_t>(chosen) + 1;
    const TGameRecord& record = games[number - 1];
    out << Say(BRUSVEL_PHRASE("ReplayCommand", "Партия %1 из %2, %3 UTC: %4."),
               {std::to_string(number), std::to_string(count), Say(DateTimePhrase(record.StartUtcMs)),
                   Counts(record.Figures, record.Rows, record.Points, record.KeyPresses)})
        << '\n';
    // A record may hold totals without the events needed to play it again. The check comes after
    // the line above, so the user still sees those totals, and before ReplayGame and the later use
    // of Replay->size().
    if (!record.Replay) {
        err << "brusvel-sim: " << Say(NoReplayPhrase(number)) << '\n';
        return 1;
    }

    TWindowlessGlass windowless;
    const TReplayOutcome outcome = ReplayGame(windowless.Glass, record);
    if (outcome.Matches)
        out << Say(BRUSVEL_PHRASE("ReplayCommand", "Повтор по правилам вышел точно как записано.")) << '\n';
    else
        out << Say(BRUSVEL_PHRASE("ReplayCommand", "Повтор по правилам не сходится с записью: %1."),
                   {Counts(outcome.Tally.Figures, outcome.Rows, outcome.Points, outcome.Tally.KeyPresses)})
            << '\n';

    // A mismatch does not stop the recording: the GIF is still made, and the exit code tells of
    // the mismatch.
    bool written = true;
    if (!command.GifPath.empty()) {
        const TReplayRecording gif = RecordReplayGif(
            command.GifPath, record, {.WithoutPauses = command.NoPauses, .Shadow = command.Shadow}, command.MaxFrames);
        if (gif.Error) {
            err << Say(TPhrase(BRUSVEL_PHRASE("SimCommandLine", "brusvel-sim: не удалось записать %1: %2"),
                       {TPhrase::AsIs(command.GifPath), *gif.Error}))
                << '\n';
            // There is no return here, so that the note on skipped lines is still printed.
            written = false;
        } else {
            const std::string frames = std::to_string(gif.Frames);
            if (gif.Cut)
                out << Say(BRUSVEL_PHRASE("ReplayCommand",
                               "Записан %1: кадров %2; повтор оборван на %2-м кадре, после %3 "
                               "из %4 событий (всю партию пишет --all-frames)."),
                    {command.GifPath, frames, std::to_string(gif.EventsPlayed), std::to_string(record.Replay->size())});
            else
                out << Say(BRUSVEL_PHRASE("ReplayCommand", "Записан %1: кадров %2."), {command.GifPath, frames});
            out << '\n';
        }
    }
    out << SkippedLinesNote(*history);
    return outcome.Matches && written ? 0 : 1;
}

} // namespace

int RunReplay(const TSimCommand& command, std::ostream& out, std::ostream& err)
{
    try {
        // RunSim has no handler around its call of RunReplay, so exceptions are caught here and
        // end in 1, like the other failures of a replay.
        return Replay(command, out, err);
    } catch (const std::exception& error) {
        err << "brusvel-sim: " << SayError(error) << '\n';
        return 1;
    }
}

} // namespace brusvel::sim
