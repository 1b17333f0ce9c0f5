/*
 * Fills in the wording of a chart from a function that turns phrases into text. Fixed texts are
 * worded in the constructor, while those that depend on a number or a time become functions that
 * do it when called.
 */
#include "history/chart/ChartTexts.h"

#include "history/reports/HistoryPhrases.h"
#include "history/reports/NumberWords.h"
#include "history/reports/TimePhrases.h"

#include <string>

namespace brusvel {

TChartTexts::TChartTexts() : TChartTexts([](const TPhrase& phrase) { return phrase.Russian(); }) {}

// ShownTime is not set here and keeps its default, the moment unchanged, so a caller with a local
// clock has to replace it.
TChartTexts::TChartTexts(const TSay& say, TChartClock clock)
{
    // A UTC time says so, as a local one need not.
    const auto inClock = [clock](TPhrase phrase) {
        return clock == TChartClock::Utc ? TPhrase(BRUSVEL_PHRASE("ChartTexts", "%1 (UTC)"), {std::move(phrase)})
                                         : phrase;
    };
    Title = say(TPhrase(BRUSVEL_PHRASE("ChartTexts", "Брусвель: баллы и ряды по партиям")));
    NoGames = say(TPhrase(BRUSVEL_PHRASE("ChartTexts", "В истории ещё нет партий")));
    PointsHeading = say(HistoryColumnHeading(THistoryColumn::Points));
    RowsHeading = say(HistoryColumnHeading(THistoryColumn::Rows));
    PointsLegend = say(TPhrase(BRUSVEL_PHRASE("ChartTexts", "баллы партии")));
    RowsLegend = say(TPhrase(BRUSVEL_PHRASE("ChartTexts", "ряды партии")));
    // The legend takes its number from the constant that the chart averages by, so the two stay in
    // step.
    AverageLegend = say(TPhrase(
        BRUSVEL_PHRASE("ChartTexts", "среднее за %1 партий"), {TPhrase::AsIs(std::to_string(ChartAverageGames))}));
    TimeAxis = say(inClock(TPhrase(BRUSVEL_PHRASE("ChartTexts", "Начало партии"))));
    // Captures are copies because the function outlives the constructor's parameters; whatever say
    // itself refers to must live as long. A single game has one start, so last is ignored then.
    Span = [say, inClock](std::size_t games, const std::string& first, const std::string& last) {
        if (games == 1)
            return say(inClock(TPhrase(BRUSVEL_PHRASE("ChartTexts", "Одна партия, %1"), {TPhrase::AsIs(first)})));
        return say(inClock(TPhrase(BRUSVEL_PHRASE("ChartTexts", "Партий: %1, с %2 по %3"),
            {NumberPhrase(std::int64_t(games)), TPhrase::AsIs(first), TPhrase::AsIs(last)})));
    };
    Number = [say](std::int64_t value) { return say(NumberPhrase(value)); };
    DateTime = [say](std::int64_t shownMs) { return say(DateTimePhrase(shownMs)); };
    Date = [say](std::int64_t shownMs) { return say(DatePhrase(shownMs)); };
    DayTime = [say](std::int64_t shownMs) { return say(DayTimePhrase(shownMs)); };
}

} // namespace brusvel
