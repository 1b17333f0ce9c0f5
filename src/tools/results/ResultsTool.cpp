/*
 * Runs one command of the results tool and turns its outcome into an exit status. RunResultsTool
 * parses the arguments, Run picks the file the command works on and passes control to the function
 * for the action, and that function's return value becomes the status. Exceptions that a command
 * lets through end in RunResultsTool, where they are printed to Err. The path of the game's own
 * results file travels alongside the command, because it supplies the default file and the paths
 * shown in the help.
 */
#include "tools/results/ResultsTool.h"

#include "history/file/HistoryFile.h"
#include "tools/ToolLanguage.h"
#include "tools/results/ToolMessages.h"

#include <exception>

namespace brusvel {

namespace {

// %1 is the game's own results file, %2 the history beside it.
constexpr TPhraseSource Help = BRUSVEL_PHRASE("ResultsTool",
    "brusvel-results: результаты игры «Брусвель» — просмотр, проверка, перенос и восстановление.\n"
    "\n"
    "  brusvel-results [ФАЙЛ]            показать обе таблицы результатов\n"
    "  brusvel-results --check [ФАЙЛ]    проверить, примет ли игра файл, а если нет — сказать,\n"
    "                                    в какой строке он испорчен и что там ожидалось\n"
    "  brusvel-results --json [ФАЙЛ]     вывести обе таблицы в JSON\n"
    "  brusvel-results --import JSON [ФАЙЛ]\n"
    "                                    записать ФАЙЛ из такого JSON (JSON «-» — стандартный ввод),\n"
    "                                    если игра примет его таким, как он есть\n"
    "  brusvel-results --recover ПОВРЕЖДЁННЫЙ [ФАЙЛ]\n"
    "                                    прочитать из повреждённого файла все целые записи\n"
    "                                    и добавить их в ФАЙЛ по правилам игры\n"
    "  brusvel-results --history [--json] [ИСТОРИЯ]\n"
    "                                    все партии по строке, от старых к новым: начало (UTC),\n"
    "                                    длина, фигуры, ряды, баллы, фигур в минуту, клавиш\n"
    "                                    на фигуру, чем кончилась, имя; --json — в JSON\n"
    "  brusvel-results --stats [ИСТОРИЯ]\n"
    "                                    сколько партий и времени, лучшее, средние последних 10,\n"
    "                                    последних 100 и всех партий, темп тогда и сейчас\n"
    "  brusvel-results --chart ДИАГРАММА.svg [ИСТОРИЯ]\n"
    "                                    нарисовать баллы и ряды всех партий по времени\n"
    "                                    со скользящим средним за 10 партий\n"
    "  brusvel-results --verify [ФАЙЛ]   проверить каждую запись обеих таблиц ФАЙЛА по записям\n"
    "                                    партий в истории рядом с ним: подтверждён (запись\n"
    "                                    партии повторяется по правилам точно), нет записи,\n"
    "                                    не сходится\n"
    "  brusvel-results --help            эта справка\n"
    "\n"
    "Без ФАЙЛА берётся файл самой игры: %1\n"
    "Без ИСТОРИИ — история партий рядом с ним: %2\n"
    "--import и --recover заменяют ФАЙЛ целиком, а прежний сохраняют рядом как ФАЙЛ.bak.\n"
    "Сохраняя результат поверх повреждённого файла, игра оставляет его рядом под именем\n"
    "results.bxr.bad. Записи из него возвращает\n"
    "  brusvel-results --recover results.bxr.bad\n"
    "\n"
    "Код выхода: 0 — всё сделано; 1 — файл повреждён или недоступен, JSON не принят,\n"
    "записать не удалось, запись в таблице не сходится с записью партии; 2 — неверная\n"
    "командная строка.\n");

// The history path is derived from the folder of the game's file, just as in Run, so the help
// names the defaults that Run would really take. ShellWord quotes a path where needed, so it can
// be copied into a command: a folder named My Games comes out in single quotes.
void PrintHelp(std::ostream& out, const std::filesystem::path& gameFile)
{
    out << Say(Help, {ShellWord(gameFile), ShellWord(HistoryFilePath(gameFile.parent_path()))});
}

int Run(const TResultsCommand& command, const std::filesystem::path& gameFile, TToolStreams streams)
{
    // A file named on the command line wins for every action. Otherwise the default depends on the
    // action: those for which ReadsHistory holds get the history file in the folder of gameFile,
    // the others gameFile itself. The argument of value_or is evaluated even when a file was
    // given, so the default must be computable for any command.
    const std::filesystem::path file =
        command.File.value_or(ReadsHistory(command.Action) ? HistoryFilePath(gameFile.parent_path()) : gameFile);
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out an action added without a case here.
    switch (command.Action) {
    case TResultsAction::Show: return ShowTables(command, file, streams);
    case TResultsAction::Check: return CheckFile(command, file, streams);
    case TResultsAction::Json: return PrintJson(command, file, streams);
    case TResultsAction::Import: return ImportJson(command, file, streams);
    case TResultsAction::Recover: return RecoverFile(command, file, streams);
    case TResultsAction::History: return ShowHistory(command, file, streams);
    case TResultsAction::Stats: return ShowStats(command, file, streams);
    case TResultsAction::Chart: return WriteChart(command, file, streams);
    case TResultsAction::Verify: return VerifyResults(command, file, streams);
    // Help receives gameFile rather than file, because its text describes the defaults even if the
    // command carries a file of its own.
    case TResultsAction::Help: PrintHelp(streams.Out, gameFile); return ExitSuccess;
    }
    // Reached only with a value outside the listed actions; such a command counts as failed.
    return ExitFailure;
}

} // namespace

// Exceptions derived from std::exception become a message and an exit status here, so commands can
// report a failure simply by throwing.
int RunResultsTool(const std::vector<std::string>& args, const std::filesystem::path& gameFile, TToolStreams streams)
{
    try {
        // Parsing stands inside the try block, since a wrong command line is reported by the first
        // handler below.
        return Run(ParseCommandLine(args), gameFile, streams);
    } catch (const EUsageError& error) {
        // Handlers are tried in order, so this one must stay ahead of the general handler, which
        // would otherwise take any usage error derived from std::exception.
        return ReportUsageError(streams.Err, "brusvel-results", error);
    } catch (const std::exception& error) {
        streams.Err << SayError(error) << '\n';
        return ExitFailure;
    }
}

} // namespace brusvel
