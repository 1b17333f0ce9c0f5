/*
 * Words the history's facts and problems as phrases for the window and the tools. Texts with
 * values carry numbered places, which the list beside them fills in order, with numbers and file
 * names passed as they are. The functions keep no state; each picks its text from its arguments
 * alone. Headings for rows, points and the name come from the results tables' words, so both kinds
 * of table say the same.
 */
#include "history/reports/HistoryPhrases.h"

#include "platform/SystemError.h"
#include "results/TableWords.h"

#include <string>

namespace brusvel {

namespace {

// Makes a number a phrase of bare digits, ready to fill a numbered place.
TPhrase Count(std::uint64_t value)
{
    return TPhrase::AsIs(std::to_string(value));
}

} // namespace

TPhrase GameEndPhrase(TGameEnd end)
{
    switch (end) {
    case TGameEnd::GameOver: return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "конец игры"));
    case TGameEnd::Restarted: return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "новая игра"));
    case TGameEnd::Closed: return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "окно закрыто"));
    case TGameEnd::Interrupted: return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "прервана"));
    }
    // Reached only by a value outside the enumeration, which gets an empty phrase.
    return TPhrase::AsIs({});
}

TPhrase PlayTimePhrase(std::uint64_t ms)
{
    // Division drops the remainder, so time is cut to whole seconds and not rounded. 3725000 ms is
    // 62 minutes, shown as 1 hour, 2 minutes and 5 seconds; 59999 ms shows as 0 minutes and 59
    // seconds.
    const std::uint64_t minutes = ms / 60000;
    if (minutes >= 60)
        return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "%1 ч %2 мин %3 с"),
            {Count(minutes / 60), Count(minutes % 60), Count(ms / 1000 % 60)});
    return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "%1 мин %2 с"), {Count(minutes), Count(ms / 1000 % 60)});
}

std::optional<TPhrase> HistoryFileProblem(const std::filesystem::path& file, const THistoryFile& read)
{
    TPhrase name = TPhrase::AsIs(file.string());
    // May be empty. The NotRegular and Unreadable cases dereference it, so FileStateReason has to
    // give a reason for both of those states.
    const std::optional<TPhrase> reason = FileStateReason(read.State, read.Error);
    switch (read.State) {
    case TFileState::Missing:
        return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "Файла истории %1 ещё нет: партий нет."), {name});
    case TFileState::NotRegular:
        return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "Файл истории %1 — %2."), {name, *reason});
    case TFileState::Unreadable:
        return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "Файл истории %1 не открывается: %2."), {name, *reason});
    case TFileState::TooLarge:
        return TPhrase(
            BRUSVEL_PHRASE("HistoryPhrases", "Файл истории %1 слишком велик: такой истории игра не пишет."), {name});
    // A file that was read is no problem here, even if some of its lines were damaged:
    // SkippedLinesPhrase words that.
    case TFileState::Present: break;
    }
    return std::nullopt;
}

TPhrase SkippedLinesPhrase(std::size_t lines)
{
    return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "Пропущено повреждённых строк: %1."), {Count(lines)});
}

TPhrase NoReplayPhrase(std::size_t number)
{
    // The number of replays kept is filled in from HistoryReplaysKept, so the message follows that
    // constant when it changes.
    return TPhrase(BRUSVEL_PHRASE("HistoryPhrases",
                       "У партии %1 нет записи ходов: история хранит их для последних "
                       "%2 партий и для партий из таблиц."),
        {Count(number), Count(HistoryReplaysKept)});
}

TPhrase NoGamePhrase(
    TNoChosenGame why, const std::filesystem::path& historyFile, std::size_t count, std::optional<std::size_t> wanted)
{
    // Testing wanted here as well means that the phrase below can dereference it.
    if (why == TNoChosenGame::EmptyHistory || !wanted)
        return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "в истории партий %1 нет ни одной партии"),
            {TPhrase::AsIs(historyFile.string())});
    // Both numbers count from 1, so count is also the last valid number.
    return TPhrase(BRUSVEL_PHRASE("HistoryPhrases", "в истории нет партии %1, партии в ней пронумерованы от 1 до %2"),
        {Count(*wanted), Count(count)});
}

TPhrase HistoryColumnHeading(THistoryColumn column)
{
    // There is no default case; a column added to the enumeration needs its heading here, or it
    // falls through to the empty phrase below.
    switch (column) {
    case THistoryColumn::Number: return TPhrase(BRUSVEL_PHRASE("HistoryColumns", "№"));
    case THistoryColumn::Start: return TPhrase(BRUSVEL_PHRASE("HistoryColumns", "Начало"));
    case THistoryColumn::Length: return TPhrase(BRUSVEL_PHRASE("HistoryColumns", "Длина"));
    case THistoryColumn::Figures: return TPhrase(BRUSVEL_PHRASE("HistoryColumns", "Фигуры"));
    case THistoryColumn::Rows: return TPhrase(TableRowsHeading);
    case THistoryColumn::Points: return TPhrase(TablePointsHeading);
    case THistoryColumn::FiguresPerMinute: return TPhrase(BRUSVEL_PHRASE("HistoryColumns", "Фигур/мин"));
    case THistoryColumn::KeysPerFigure: return TPhrase(BRUSVEL_PHRASE("HistoryColumns", "Клавиш/фигуру"));
    case THistoryColumn::End: return TPhrase(BRUSVEL_PHRASE("HistoryColumns", "Конец"));
    case THistoryColumn::Name: return TPhrase(TableNameHeading);
    case THistoryColumn::Confirmed: return TPhrase(BRUSVEL_PHRASE("HistoryColumns", "Проверена"));
    }
    return TPhrase::AsIs({});
}

} // namespace brusvel
