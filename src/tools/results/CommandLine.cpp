/*
 * Turns the words after the program's name into one TResultsCommand, or throws EUsageError with a
 * message for the player. ParseCommandLine first sorts the arguments into options, looked up in
 * the Options table, and operands. When the last argument is sorted, it checks the operands
 * against what the chosen action requires and then fills in Source and File. So, up to a "--",
 * options and operands may come in any order among each other. Nothing here opens a file.
 */
#include "tools/results/CommandLine.h"

#include "tools/ToolLanguage.h"

#include <cstddef>
#include <string_view>

namespace brusvel {

namespace {

struct TOption {
    std::string_view Name;
    TResultsAction Action;
    // The arguments that must follow, before the optional FILE.
    std::size_t Required;
};

constexpr TOption Options[] = {
    {"--check", TResultsAction::Check, 0},
    {"--json", TResultsAction::Json, 0},
    {"--import", TResultsAction::Import, 1},
    {"--recover", TResultsAction::Recover, 1},
    {"--history", TResultsAction::History, 0},
    {"--stats", TResultsAction::Stats, 0},
    {"--chart", TResultsAction::Chart, 1},
    {"--verify", TResultsAction::Verify, 0},
    {"--help", TResultsAction::Help, 0},
    {"-h", TResultsAction::Help, 0},
};

// The result points into the constant Options table, so it stays valid after the loop. Null means
// that no option has exactly this name; a shortened form such as --hist is not found.
const TOption* FindOption(std::string_view name)
{
    for (const TOption& option : Options)
        if (option.Name == name)
            return &option;
    return nullptr;
}

// --json alone prints the tables; beside --history it asks for the games in JSON. Returns --history's option when
// the two options are that pair.
const TOption* HistoryAsJson(const TOption* a, const TOption* b)
{
    const auto is = [](const TOption* option, TResultsAction action) { return option->Action == action; };
    if (is(a, TResultsAction::History) && is(b, TResultsAction::Json))
        return a;
    if (is(a, TResultsAction::Json) && is(b, TResultsAction::History))
        return b;
    return nullptr;
}

// Called when too few operands came, so just for the actions whose Required is 1; the default case
// is therefore the wording for --recover. A new option with a required operand needs a case of its
// own here.
TPhraseSource MissingOperand(TResultsAction action)
{
    switch (action) {
    case TResultsAction::Import:
        return BRUSVEL_PHRASE("ResultsCommandLine", "%1: не хватает имени файла JSON (или «-»)");
    case TResultsAction::Chart:
        return BRUSVEL_PHRASE("ResultsCommandLine", "%1: не хватает имени файла для диаграммы (SVG)");
    default: return BRUSVEL_PHRASE("ResultsCommandLine", "%1: не хватает имени файла с повреждёнными результатами");
    }
}

} // namespace

bool ReadsHistory(TResultsAction action)
{
    return action == TResultsAction::History || action == TResultsAction::Stats || action == TResultsAction::Chart;
}

TResultsCommand ParseCommandLine(const std::vector<std::string>& args)
{
    const TOption* chosen = nullptr;
    // The option typed first, kept for the message about a clash. After --json --history the
    // choice has moved on to --history, yet a following --stats is reported as clashing with
    // --json.
    const TOption* first = nullptr;
    bool json = false;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        // A lone "-" is standard input, and after "--" even a name that begins with a dash is a file.
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            operands.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (const TOption* option = FindOption(arg); !option) {
            throw EUsageError(Say(BRUSVEL_PHRASE("ResultsCommandLine", "неизвестный ключ «%1»"), {arg}));
        } else if (const TOption* history = chosen && !json ? HistoryAsJson(chosen, option) : nullptr) {
            chosen = history;
            // With json set the pair is not looked for again, so a third option, even a repeated
            // --json, ends as a clash.
            json = true;
        } else if (chosen) {
            throw EUsageError(Say(BRUSVEL_PHRASE("ResultsCommandLine", "ключи %1 и %2 нельзя давать вместе"),
                {std::string(first->Name), arg}));
        } else {
            chosen = first = option;
        }
    }

    TResultsCommand command;
    std::size_t required = 0;
    if (chosen) {
        command.Action = chosen->Action;
        command.Json = json;
        required = chosen->Required;
    }
    // One optional FILE may follow the required operands: --import takes one or two operands,
    // --stats none or one, --help none.
    const std::size_t allowed = command.Action == TResultsAction::Help ? 0 : required + 1;
    if (operands.size() < required) {
        throw EUsageError(Say(MissingOperand(command.Action), {std::string(chosen->Name)}));
    }
    if (operands.size() > allowed)
        throw EUsageError(Say(ExtraArgument, {operands[allowed]}));
    for (const std::string& operand : operands)
        if (operand.empty())
            throw EUsageError(Say(BRUSVEL_PHRASE("ResultsCommandLine", "пустое имя файла")));
    // The count check above guarantees that operands[0] exists, since this action requires one
    // operand.
    if (command.Action == TResultsAction::Recover && operands[0] == "-")
        throw EUsageError(Say(BRUSVEL_PHRASE("ResultsCommandLine",
            "--recover читает повреждённый файл только с диска, не со "
            "стандартного ввода")));
    if (command.Action == TResultsAction::Chart && operands[0] == "-")
        throw EUsageError(
            Say(BRUSVEL_PHRASE("ResultsCommandLine", "--chart пишет диаграмму только в файл, не в стандартный вывод")));
    if (required == 1)
        command.Source = operands[0];
    if (operands.size() > required) {
        // By now at most one operand is left past the required ones, the FILE. A "-" given after
        // "--" looks the same as a lone one, so it is refused too.
        if (operands[required] == "-")
            throw EUsageError(Say(ReadsHistory(command.Action)
                    ? BRUSVEL_PHRASE("ResultsCommandLine", "файл истории нельзя заменить стандартным вводом")
                    : BRUSVEL_PHRASE("ResultsCommandLine",
                          "файл результатов нельзя заменить стандартным вводом "
                          "или выводом")));
        command.File = operands[required];
    }
    return command;
}

} // namespace brusvel
