/*
 * Turns finished games into text for people and JSON for programs. Both draw their summaries from
 * the same path: Column picks one field out of every game, and Statistics reduces the values to
 * mean, median and best. The text gets its wording through Say, while the JSON keys and end names
 * are fixed strings.
 */
#include "tools/sim/SimReport.h"

#include "history/reports/HistoryPhrases.h"
#include "results/TableWords.h"
#include "tools/ToolLanguage.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace brusvel::sim {

namespace {

// The buffer holds 255 characters and a terminator; snprintf cuts off the rest, so this suits only
// short lines.
std::string Format(const char* format, auto... values)
{
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// Right-aligns `text` in `width` characters; Cyrillic letters take two bytes in UTF-8 but one place on screen.
std::string PadLeft(const std::string& text, std::size_t width)
{
    // Counts the bytes that do not continue a UTF-8 character (10xxxxxx): "игра" is 8 bytes but 4
    // places, so a width of 6 adds 2 spaces. Text wider than the column is kept whole.
    const auto places = std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xc0) != 0x80; }));
    return std::string(width > places ? width - places : 0, ' ') + text;
}

std::vector<std::int64_t> Column(const std::vector<TGameResult>& games, std::int64_t (*field)(const TGameResult&))
{
    std::vector<std::int64_t> values;
    for (const TGameResult& game : games)
        values.push_back(field(game));
    return values;
}

std::int64_t Rows(const TGameResult& game)
{
    return game.Rows;
}
std::int64_t Points(const TGameResult& game)
{
    return game.Points;
}

std::string SummaryLine(TPhraseSource what, const TStatistics& s)
{
    return Say(BRUSVEL_PHRASE("SimReport", "%1: среднее %2, медиана %3, лучшее %4"),
               {Say(what), Format("%.2f", s.Mean), Format("%.2f", s.Median), std::to_string(s.Best)}) +
        '\n';
}

nlohmann::json StatisticsJson(const TStatistics& s)
{
    return {{"mean", s.Mean}, {"median", s.Median}, {"best", s.Best}};
}

} // namespace

// Takes the values by copy because it sorts them. For 10, 1, 3, 2 the sorted list is 1, 2, 3, 10:
// the mean is 4, the median (2 + 3) / 2 = 2.5, the best 10. No values give all zeros, which also
// avoids a division by zero and back() on an empty vector.
TStatistics Statistics(std::vector<std::int64_t> values)
{
    TStatistics s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (const std::int64_t value : values)
        sum += double(value);
    const std::size_t n = values.size();
    s.Mean = sum / double(n);
    s.Median = n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
    s.Best = values.back();
    return s;
}

std::string EndName(TGameEnd end)
{
    // A game over is worded as the history words it.
    return Say(end == TGameEnd::GameOver ? GameEndPhrase(brusvel::TGameEnd::GameOver)
                                         : TPhrase(BRUSVEL_PHRASE("SimReport", "лимит фигур")));
}

std::string GameLine(const TGameResult& game)
{
    return Say(BRUSVEL_PHRASE("SimReport", "рядов %1, баллов %2, фигур %3, тактов %4, %5"),
        {std::to_string(game.Rows), std::to_string(game.Points), std::to_string(game.Figures),
            std::to_string(game.Ticks), EndName(game.End)});
}

std::string GamesTable(const std::vector<TGameResult>& games)
{
    const std::vector<std::string> headings =
        SayEach({BRUSVEL_PHRASE("SimReport", "игра"), BRUSVEL_PHRASE("SimReport", "рядов"),
            BRUSVEL_PHRASE("SimReport", "баллов"), BRUSVEL_PHRASE("SimReport", "фигур"),
            BRUSVEL_PHRASE("SimReport", "тактов"), BRUSVEL_PHRASE("SimReport", "конец")});
    // These widths must stay equal to those in the row format below: 6, 9, 12, 9 and 10. The
    // headings need PadLeft because they can be Cyrillic; the rows can use printf widths since
    // their padded fields are plain numbers.
    std::string text = PadLeft(headings[0], 6) + PadLeft(headings[1], 9) + PadLeft(headings[2], 12) +
        PadLeft(headings[3], 9) + PadLeft(headings[4], 10) + "  " + headings[5] + "\n";
    // Indexed by the value of TGameEnd, so the order must follow the enum's, and a new kind of end
    // needs an entry here.
    const std::string ends[] = {EndName(TGameEnd::GameOver), EndName(TGameEnd::FigureLimit)};
    for (std::size_t i = 0; i < games.size(); ++i) {
        const TGameResult& game = games[i];
        text += Format("%6zu%9d%12d%9lld%10lld  %s\n", i + 1, game.Rows, game.Points, (long long)game.Figures,
            (long long)game.Ticks, ends[int(game.End)].c_str());
    }
    text += SummaryLine(TableRowsHeading, Statistics(Column(games, Rows)));
    text += SummaryLine(TablePointsHeading, Statistics(Column(games, Points)));
    return text;
}

std::string GamesJson(const TSimCommand& command, const std::vector<TGameResult>& games)
{
    // Made an array explicitly, so that no games give [] rather than null.
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < games.size(); ++i) {
        const TGameResult& game = games[i];
        list.push_back({{"game", i + 1}, {"rows", game.Rows}, {"points", game.Points}, {"figures", game.Figures},
            {"ticks", game.Ticks}, {"end", game.End == TGameEnd::GameOver ? "game_over" : "figure_limit"}});
    }
    // A move limit of zero or less means no limit, as in TSimGame::Moves, and is written as null.
    const nlohmann::json document = {
        {"seed", command.Seed},
        {"max_figures", command.Play.MaxFigures},
        {"moves_per_tick", command.Play.MovesPerTick > 0 ? nlohmann::json(command.Play.MovesPerTick) : nullptr},
        {"games", list},
        {"summary",
            {{"rows", StatisticsJson(Statistics(Column(games, Rows)))},
                {"points", StatisticsJson(Statistics(Column(games, Points)))}}},
    };
    return document.dump(2) + "\n";
}

} // namespace brusvel::sim
