#include "history/ChartSvg.h"
#include "history/GameTimes.h"
#include "history/HistoryFile.h"
#include "history/HistoryStats.h"
#include "history/Verification.h"
#include "platform/WholeFile.h"
#include "tools/HistoryAccess.h"
#include "tools/results/Commands.h"
#include "tools/results/ResultsFileAccess.h"
#include "tools/results/ResultsJson.h"
#include "tools/results/TableText.h"
#include "tools/results/TerminalText.h"
#include "tools/results/ToolDialogs.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace brusvel {

namespace {

// A number with a decimal comma, as Russian text writes it; a dash for none.
std::string Decimal(std::optional<double> value, int digits = 1)
{
    if (!value || !std::isfinite(*value))
        return "—";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, *value);
    std::string shown = text;
    if (const auto point = shown.find('.'); point != std::string::npos)
        shown[point] = ',';
    return shown;
}

const char* EndWords(TGameEnd end)
{
    switch (end) {
    case TGameEnd::GameOver:
        return "конец игры";
    case TGameEnd::Restarted:
        return "новая игра";
    case TGameEnd::Closed:
        return "окно закрыто";
    }
    return "";
}

std::string HoursText(std::uint64_t ms)
{
    const std::uint64_t minutes = ms / 60000;
    const std::uint64_t seconds = ms / 1000 % 60;
    std::string text;
    if (minutes >= 60)
        text = std::to_string(minutes / 60) + " ч ";
    return text + std::to_string(minutes % 60) + " мин " + std::to_string(seconds) + " с";
}

std::string GameReference(const std::vector<TGameRecord>& games, std::size_t index)
{
    return "партия " + std::to_string(index + 1) + ", " + UtcDateTimeText(games[index].StartUtcMs);
}

void PrintStats(std::ostream& out, const std::vector<TGameRecord>& games)
{
    const THistoryStats stats = HistoryStats(games);
    out << "Сыграно партий: " << stats.Games << '\n';
    if (stats.Games == 0)
        return;
    out << "Время в игре: " << HoursText(stats.PlayedMs) << " (без пауз; паузы: " << HoursText(stats.PausedMs)
        << ")\n\nЛучшее\n";
    PrintColumns(out,
                 {{"ряды", std::to_string(games[*stats.BestRows].Rows), GameReference(games, *stats.BestRows)},
                  {"баллы", std::to_string(games[*stats.BestPoints].Points), GameReference(games, *stats.BestPoints)},
                  {"фигуры", std::to_string(games[*stats.BestFigures].Figures),
                   GameReference(games, *stats.BestFigures)}},
                 "lrl");

    out << "\nВ среднем за партию\n";
    std::vector<std::vector<std::string>> means{{"", "ряды", "баллы"}};
    const auto add = [&](const std::string& label, const TMeans& m) {
        means.push_back({label, Decimal(m.Rows), Decimal(m.Points)});
    };
    if (stats.Last10)
        add("последние 10", *stats.Last10);
    if (stats.Last100)
        add("последние 100", *stats.Last100);
    add("все " + std::to_string(stats.Games), stats.All);
    PrintColumns(out, means, "lrr");

    out << "\nФигур в минуту (без пауз)\n";
    const std::string count = std::to_string(stats.TempoGames);
    if (stats.Games > stats.TempoGames)
        PrintColumns(out,
                     {{"тогда, первые " + count, Decimal(stats.TempoThen)},
                      {"сейчас, последние " + count, Decimal(stats.TempoNow)}},
                     "lr");
    else
        PrintColumns(out, {{"все " + count, Decimal(stats.TempoNow)}}, "lr");
}

} // namespace

int ShowHistory(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams)
{
    const std::optional<THistory> history = LoadHistory(file, streams.Err);
    if (!history)
        return ExitFailure;
    const std::vector<TGameRecord>& games = history->Games;
    if (command.Json) {
        streams.Out << GamesToJson(games);
        streams.Err << SkippedLinesNote(*history);
        return ExitSuccess;
    }
    streams.Out << "История партий " << file.string() << " (время начала — UTC)\n";
    if (games.empty()) {
        streams.Out << "  (партий нет)\n" << SkippedLinesNote(*history);
        return ExitSuccess;
    }
    std::vector<std::vector<std::string>> rows{
        {"№", "Начало", "Длина", "Фигуры", "Ряды", "Баллы", "Фигур/мин", "Клавиш/фигуру", "Конец", "Имя"}};
    rows.reserve(games.size() + 1);
    for (std::size_t i = 0; i < games.size(); ++i) {
        const TGameRecord& game = games[i];
        rows.push_back({std::to_string(i + 1), UtcDateTimeText(game.StartUtcMs),
                        MinutesSecondsText(game.DurationMs), std::to_string(game.Figures),
                        std::to_string(game.Rows), std::to_string(game.Points), Decimal(FiguresPerMinute(game)),
                        Decimal(KeysPerFigure(game)), EndWords(game.End),
                        game.Name ? TerminalText(*game.Name) : std::string()});
    }
    PrintColumns(streams.Out, rows, "rlrrrrrrl");
    streams.Out << SkippedLinesNote(*history);
    return ExitSuccess;
}

int ShowStats(const TResultsCommand&, const std::filesystem::path& file, TToolStreams streams)
{
    const std::optional<THistory> history = LoadHistory(file, streams.Err);
    if (!history)
        return ExitFailure;
    streams.Out << "История партий " << file.string() << " (время — UTC)\n";
    PrintStats(streams.Out, history->Games);
    streams.Out << SkippedLinesNote(*history);
    return ExitSuccess;
}

int WriteChart(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams)
{
    const std::optional<THistory> history = LoadHistory(file, streams.Err);
    if (!history)
        return ExitFailure;
    const std::filesystem::path chart = command.Source;
    try {
        ReplaceWholeFile(chart, HistoryChartSvg(history->Games));
    } catch (const EFileAccessError& error) {
        streams.Err << "Диаграмма не записана в " << error.Path.string() << ": " << error.Reason.Russian() << ".\n";
        return ExitFailure;
    }
    streams.Out << "Диаграмма записана в " << chart.string() << ": партий " << history->Games.size() << ".\n"
                << SkippedLinesNote(*history);
    return ExitSuccess;
}

int VerifyResults(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams)
{
    TToolDialogs dialogs;
    TFileResults store(file.parent_path(), dialogs);
    if (LoadForShowing(command, file, store, streams) == TLoaded::Failed)
        return ExitFailure;
    const std::filesystem::path historyFile = HistoryFilePath(file.parent_path());
    const std::optional<THistory> history = LoadHistory(historyFile, streams.Err);
    if (!history)
        return ExitFailure;

    const std::vector<TVerifiedEntry> verified = VerifyTables(store.ByRows, store.ByBalls, history->Games);
    streams.Out << "Результаты " << file.string() << " по записям партий в " << historyFile.string() << '\n';
    if (verified.empty()) {
        streams.Out << "  (в таблицах нет записей)\n" << SkippedLinesNote(*history);
        return ExitSuccess;
    }
    std::vector<std::vector<std::string>> rows{{"Таблица", "Место", "Ряды", "Баллы", "Проверка", "Имя"}};
    std::size_t counts[3] = {};
    for (const TVerifiedEntry& entry : verified) {
        static constexpr const char* Verdicts[] = {"подтверждён", "нет записи", "не сходится"};
        ++counts[int(entry.Verdict)];
        rows.push_back({entry.Table == TTableKind::ByRows ? "по рядам" : "по баллам", std::to_string(entry.Place),
                        std::to_string(entry.Entry.Rows), std::to_string(entry.Entry.Balls),
                        Verdicts[int(entry.Verdict)], TerminalText(entry.Entry.Name)});
    }
    PrintColumns(streams.Out, rows, "lrrrll");
    streams.Out << "Подтверждено: " << counts[int(TVerdict::Confirmed)]
                << ", нет записи: " << counts[int(TVerdict::NoRecord)]
                << ", не сходится: " << counts[int(TVerdict::Mismatch)] << ".\n"
                << SkippedLinesNote(*history);
    return counts[int(TVerdict::Mismatch)] > 0 ? ExitFailure : ExitSuccess;
}

} // namespace brusvel
