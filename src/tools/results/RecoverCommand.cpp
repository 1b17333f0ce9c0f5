#include "results/ResultsText.h"
#include "tools/results/Commands.h"
#include "tools/results/Recovery.h"
#include "tools/results/ResultsFileAccess.h"
#include "tools/results/TerminalText.h"
#include "tools/results/ToolDialogs.h"
#include "tools/results/ToolMessages.h"

namespace brusvel {

namespace {

std::string Quoted(std::string_view cp1251)
{
    return "«" + TerminalLine(cp1251) + "»";
}

std::string DescribeSkip(const TSkip& skip)
{
    const std::string line = "строка " + std::to_string(skip.Line);
    const std::string failed = "в строке " + std::to_string(skip.FailedLine);
    switch (skip.Kind) {
    case TSkipKind::BadKey:
        return line + ": ожидается строка-ключ файла результатов, стоит " + Quoted(skip.Found) +
               "; записи читаются дальше";
    case TSkipKind::NotRows:
        return line + " пропущена: ожидается число убранных рядов, стоит " + Quoted(skip.Found);
    case TSkipKind::NotBalls:
        return line + " пропущена: запись не читается, " + failed + " ожидается число баллов, стоит " +
               Quoted(skip.Found);
    case TSkipKind::NoBalls:
        return line + " пропущена: запись обрывается, нет строки с числом баллов";
    case TSkipKind::NoName:
        return line + " пропущена: запись обрывается, нет строки с именем";
    case TSkipKind::Nul:
        if (skip.FailedLine == skip.Line)
            return line + " пропущена: в ней байт NUL, " + Quoted(skip.Found);
        return line + " пропущена: запись не читается, " + failed + " байт NUL, " + Quoted(skip.Found);
    case TSkipKind::EmptyRecord:
        return "строки " + std::to_string(skip.Line) + "–" + std::to_string(skip.FailedLine) +
               " пропущены: пустая запись, ряды и баллы 0 или меньше";
    case TSkipKind::SecondMarker:
        return line + " пропущена: строка «Таблица баллов» во второй раз";
    case TSkipKind::CutName:
        return "строки " + std::to_string(skip.Line) + "–" + std::to_string(skip.FailedLine) +
               " пропущены: файл обрезан, и имя " + Quoted(skip.Found) + " в последней строке могло не дописаться";
    }
    return line;
}

void ReportReading(const std::filesystem::path& damaged, const TRecoveredText& recovered, std::ostream& out)
{
    out << "Из " << damaged.string() << " прочитано записей: из таблицы по рядам " << recovered.ByRows.size()
        << ", из таблицы по баллам " << recovered.ByBalls.size() << ".\n";
    if (!recovered.Skipped.empty()) {
        out << "Пропущено:\n";
        for (const TSkip& skip : recovered.Skipped)
            out << "  " << DescribeSkip(skip) << '\n';
        if (recovered.MoreSkipped > 0)
            out << "  и ещё " << recovered.MoreSkipped << '\n';
    }
}

} // namespace

int RecoverFile(const TResultsCommand& command, const std::filesystem::path& file, TToolStreams streams)
{
    const std::filesystem::path damagedPath = command.Source;
    const TWholeFile damaged = ReadResultsFile(damagedPath);
    if (damaged.State != TFileState::Present) {
        streams.Err << DescribeUnusable(damagedPath, damaged) << '\n';
        return ExitFailure;
    }
    // The records go in among those that the file already holds, so it must be one the game accepts; recovered in
    // place, the damaged file is itself the target and nothing of it is kept but what can be read.
    TToolDialogs dialogs;
    TFileResults store(file.parent_path(), dialogs);
    const TWholeFile target = ReadResultsFile(file);
    const bool inPlace = target.State == TFileState::Present && target.Identity == damaged.Identity;
    if (target.State == TFileState::Present && !inPlace && !store.LoadBytes(target.Bytes)) {
        streams.Err << "Файл результатов " << file.string() << " тоже повреждён, и записи не к чему добавить. "
                    << "Сначала восстановите его самого:\n  brusvel-results --recover " << ShellWord(file) << ' '
                    << ShellWord(file) << '\n';
        return ExitFailure;
    }
    if (target.State != TFileState::Present && target.State != TFileState::Missing) {
        streams.Err << DescribeUnusable(file, target) << '\n';
        return ExitFailure;
    }

    std::string plain = damaged.Bytes;
    ScrambleWhole(plain);
    const TRecoveredText recovered = RecoverResultsText(plain);
    ReportReading(damagedPath, recovered, streams.Out);
    if (recovered.ByRows.empty() && recovered.ByBalls.empty()) {
        streams.Err << "Ни одной записи не прочитано; " << file.string() << " не изменён.\n";
        return ExitFailure;
    }
    const TMergeCounts counts = MergeRecovered(store, recovered);
    if (counts.Duplicates > 0)
        streams.Out << "Повторов не добавлено: " << counts.Duplicates
                    << " (те же ряды, баллы и имя уже есть в таблицах: игра заносит каждый результат в обе).\n";
    if (counts.Offered == 0) {
        streams.Out << "Все прочитанные результаты уже есть в " << file.string() << "; файл не изменён.\n";
        return ExitSuccess;
    }
    streams.Out << "Новых результатов: " << counts.Offered << ", в таблицы вошли: " << counts.Ranked;
    if (counts.Ranked < counts.Offered)
        streams.Out << " (остальным нет места ни в одной таблице)";
    streams.Out << ".\n";
    streams.Out << WriteAndReport(store, file);
    return ExitSuccess;
}

} // namespace brusvel
