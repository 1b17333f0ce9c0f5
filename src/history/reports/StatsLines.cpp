/*
 * Turns computed statistics into finished phrases, one per line, and does no arithmetic beyond
 * turning an index into a place. The early return for an empty history guards all that follows,
 * since the best games are read without a check. Two lambdas append the repeated line shapes to
 * the shared list, so the order of their calls is the order the player reads. Amounts go through
 * the number phrases, which group thousands, while places and window sizes stay plain digits.
 */
#include "history/reports/StatsLines.h"

#include "history/reports/HistoryPhrases.h"
#include "history/reports/NumberWords.h"

#include <string>

namespace brusvel {

namespace {

TPhrase StatsCount(std::size_t value)
{
    return TPhrase::AsIs(std::to_string(value));
}

TPhrase StatsGames(std::size_t games)
{
    return NumberPhrase(std::int64_t(games));
}

} // namespace

std::vector<TPhrase> StatsLines(const THistoryStats& stats, const std::vector<TGameRecord>& games)
{
    std::vector<TPhrase> lines{TPhrase(BRUSVEL_PHRASE("StatsLines", "Партий: %1"), {StatsGames(stats.Games)})};
    // Without games the three best indices hold nothing, and dereferencing them below would be
    // undefined.
    if (stats.Games == 0)
        return lines;
    const TPhrase gap = TPhrase::AsIs({});
    lines.push_back(TPhrase(BRUSVEL_PHRASE("StatsLines", "Время в игре: %1"), {PlayTimePhrase(stats.PlayedMs)}));
    lines.push_back(TPhrase(BRUSVEL_PHRASE("StatsLines", "Паузы: %1"), {PlayTimePhrase(stats.PausedMs)}));
    lines.push_back(gap);

    lines.push_back(TPhrase(BRUSVEL_PHRASE("StatsLines", "Лучшее")));
    // The index counts from 0 and the player from 1, so index 0 reads as game 1.
    const auto best = [&](TPhraseSource what, std::size_t game, std::int32_t value) {
        lines.push_back(TPhrase(BRUSVEL_PHRASE("StatsLines", "  %1: %2 (партия %3)"),
            {TPhrase(what), NumberPhrase(value), StatsCount(game + 1)}));
    };
    // The indices point into games, so stats must have been computed from this same list in this
    // same order.
    best(BRUSVEL_PHRASE("StatsLines", "ряды"), *stats.BestRows, games[*stats.BestRows].Rows);
    best(BRUSVEL_PHRASE("StatsLines", "баллы"), *stats.BestPoints, games[*stats.BestPoints].Points);
    best(BRUSVEL_PHRASE("StatsLines", "фигуры"), *stats.BestFigures, games[*stats.BestFigures].Figures);
    lines.push_back(gap);

    lines.push_back(TPhrase(BRUSVEL_PHRASE("StatsLines", "В среднем за партию: ряды / баллы")));
    const auto means = [&](TPhrase label, const TMeans& m) {
        lines.push_back(TPhrase(BRUSVEL_PHRASE("StatsLines", "  %1: %2 / %3"),
            {std::move(label), DecimalPhrase(m.Rows), DecimalPhrase(m.Points)}));
    };
    const TPhraseSource last = BRUSVEL_PHRASE("StatsLines", "последние %1");
    if (stats.LastFew)
        means(TPhrase(last, {StatsCount(FewLastGames)}), *stats.LastFew);
    if (stats.LastMany)
        means(TPhrase(last, {StatsCount(ManyLastGames)}), *stats.LastMany);
    const TPhraseSource all = BRUSVEL_PHRASE("StatsLines", "все %1");
    means(TPhrase(all, {StatsGames(stats.Games)}), stats.All);
    lines.push_back(gap);

    lines.push_back(TPhrase(BRUSVEL_PHRASE("StatsLines", "Фигур в минуту (без пауз)")));
    const TPhraseSource tempo = BRUSVEL_PHRASE("StatsLines", "  %1: %2");
    // With 25 games and 10 compared, both ends get a line; with 7 games both ends are the same 7,
    // so one line says it. A pace that is none shows as a dash.
    if (stats.Games > stats.TempoGames) {
        lines.push_back(TPhrase(tempo,
            {TPhrase(BRUSVEL_PHRASE("StatsLines", "тогда, первые %1"), {StatsCount(stats.TempoGames)}),
                DecimalPhrase(stats.TempoThen)}));
        lines.push_back(TPhrase(tempo,
            {TPhrase(BRUSVEL_PHRASE("StatsLines", "сейчас, последние %1"), {StatsCount(stats.TempoGames)}),
                DecimalPhrase(stats.TempoNow)}));
    } else {
        lines.push_back(TPhrase(tempo, {TPhrase(all, {StatsCount(stats.TempoGames)}), DecimalPhrase(stats.TempoNow)}));
    }
    return lines;
}

} // namespace brusvel
