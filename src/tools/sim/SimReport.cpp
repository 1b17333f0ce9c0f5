#include "tools/sim/SimReport.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace brusvel::sim {

namespace {

std::string Format(const char* format, auto... values)
{
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// Right-aligns `text` in `width` characters; Cyrillic letters take two bytes in UTF-8 but one place on screen.
std::string PadLeft(const std::string& text, std::size_t width)
{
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

std::int64_t Rows(const TGameResult& game) { return game.Rows; }
std::int64_t Points(const TGameResult& game) { return game.Points; }

std::string SummaryLine(const char* what, const TStatistics& s)
{
    return Format("%s: среднее %.2f, медиана %.2f, лучшее %lld\n", what, s.Mean, s.Median, (long long)s.Best);
}

nlohmann::json StatisticsJson(const TStatistics& s)
{
    return {{"mean", s.Mean}, {"median", s.Median}, {"best", s.Best}};
}

} // namespace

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

const char* EndName(TGameEnd end)
{
    return end == TGameEnd::GameOver ? "конец игры" : "лимит фигур";
}

std::string GameLine(const TGameResult& game)
{
    return Format("рядов %d, баллов %d, фигур %lld, тактов %lld, %s", game.Rows, game.Points,
        (long long)game.Figures, (long long)game.Ticks, EndName(game.End));
}

std::string GamesTable(const std::vector<TGameResult>& games)
{
    std::string text = PadLeft("игра", 6) + PadLeft("рядов", 9) + PadLeft("баллов", 12) + PadLeft("фигур", 9)
        + PadLeft("тактов", 10) + "  конец\n";
    for (std::size_t i = 0; i < games.size(); ++i) {
        const TGameResult& game = games[i];
        text += Format("%6zu%9d%12d%9lld%10lld  %s\n", i + 1, game.Rows, game.Points, (long long)game.Figures,
            (long long)game.Ticks, EndName(game.End));
    }
    text += SummaryLine("Ряды", Statistics(Column(games, Rows)));
    text += SummaryLine("Баллы", Statistics(Column(games, Points)));
    return text;
}

std::string GamesJson(const TSimCommand& command, const std::vector<TGameResult>& games)
{
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < games.size(); ++i) {
        const TGameResult& game = games[i];
        list.push_back({{"game", i + 1}, {"rows", game.Rows}, {"points", game.Points}, {"figures", game.Figures},
            {"ticks", game.Ticks}, {"end", game.End == TGameEnd::GameOver ? "game_over" : "figure_limit"}});
    }
    const nlohmann::json document = {
        {"seed", command.Seed},
        {"max_figures", command.Play.MaxFigures},
        {"moves_per_tick", command.Play.MovesPerTick > 0 ? nlohmann::json(command.Play.MovesPerTick) : nullptr},
        {"games", list},
        {"summary", {{"rows", StatisticsJson(Statistics(Column(games, Rows)))},
                        {"points", StatisticsJson(Statistics(Column(games, Points)))}}},
    };
    return document.dump(2) + "\n";
}

} // namespace brusvel::sim
