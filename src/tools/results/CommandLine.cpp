#include "tools/results/CommandLine.h"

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
    {"--check", TResultsAction::Check, 0}, {"--json", TResultsAction::Json, 0},
    {"--import", TResultsAction::Import, 1}, {"--recover", TResultsAction::Recover, 1},
    {"--help", TResultsAction::Help, 0},   {"-h", TResultsAction::Help, 0},
};

const TOption* FindOption(std::string_view name)
{
    for (const TOption& option : Options)
        if (option.Name == name)
            return &option;
    return nullptr;
}

} // namespace

TResultsCommand ParseCommandLine(const std::vector<std::string>& args)
{
    const TOption* chosen = nullptr;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        // A lone "-" is standard input, and after "--" even a name that begins with a dash is a file.
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            operands.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (const TOption* option = FindOption(arg); !option) {
            throw EUsageError("неизвестный ключ «" + arg + "»");
        } else if (chosen) {
            throw EUsageError("ключи " + std::string(chosen->Name) + " и " + arg + " нельзя давать вместе");
        } else {
            chosen = option;
        }
    }

    TResultsCommand command;
    std::size_t required = 0;
    if (chosen) {
        command.Action = chosen->Action;
        required = chosen->Required;
    }
    const std::size_t allowed = command.Action == TResultsAction::Help ? 0 : required + 1;
    if (operands.size() < required) {
        const char* what = command.Action == TResultsAction::Import ? "JSON (или «-»)" : "с повреждёнными результатами";
        throw EUsageError(std::string(chosen->Name) + ": не хватает имени файла " + what);
    }
    if (operands.size() > allowed)
        throw EUsageError("лишний аргумент «" + operands[allowed] + "»");
    for (const std::string& operand : operands)
        if (operand.empty())
            throw EUsageError("пустое имя файла");
    if (command.Action == TResultsAction::Recover && operands[0] == "-")
        throw EUsageError("--recover читает повреждённый файл только с диска, не со стандартного ввода");
    if (required == 1)
        command.Source = operands[0];
    if (operands.size() > required) {
        if (operands[required] == "-")
            throw EUsageError("файл результатов нельзя заменить стандартным вводом или выводом");
        command.File = operands[required];
    }
    return command;
}

} // namespace brusvel
