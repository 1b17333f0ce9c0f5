#pragma once

#include "history/HistoryFile.h"
#include "platform/SystemError.h"
#include "tools/ToolLanguage.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace brusvel {

// The history's games for a tool, or none when the file cannot be read, after saying why on err. A missing file
// is a history without games, as it is for the game, with a note. A read that fails midway throws, as
// ReadHistoryFile does.
inline std::optional<THistory> LoadHistory(const std::filesystem::path& file, std::ostream& err)
{
    THistoryFile read = ReadHistoryFile(file);
    const std::string name = file.string();
    const std::optional<TPhrase> reason = FileStateReason(read.State, read.Error);
    const std::string why = reason ? Say(*reason) : std::string();
    switch (read.State) {
    case TFileState::Present:
        return std::move(read.History);
    case TFileState::Missing:
        err << Say(BRUSVEL_PHRASE("HistoryAccess", "Файла истории %1 ещё нет: партий нет."), {name}) << '\n';
        return THistory{};
    case TFileState::NotRegular:
        err << Say(BRUSVEL_PHRASE("HistoryAccess", "%1: %2, а не история партий."), {name, why}) << '\n';
        break;
    case TFileState::Unreadable:
        err << Say(BRUSVEL_PHRASE("HistoryAccess", "Файл истории %1 не открывается: %2."), {name, why}) << '\n';
        break;
    case TFileState::TooLarge:
        err << Say(BRUSVEL_PHRASE("HistoryAccess", "Файл истории %1 больше %2 МиБ: такой истории игра не пишет."),
                   {name, std::to_string(HistoryReadLimit >> 20)})
            << '\n';
        break;
    }
    return std::nullopt;
}

// How many damaged lines reading skipped, as a line for the end of a report; nothing when none.
inline std::string SkippedLinesNote(const THistory& history)
{
    if (history.SkippedLines == 0)
        return {};
    return Say(BRUSVEL_PHRASE("HistoryAccess", "Пропущено повреждённых строк: %1."),
               {std::to_string(history.SkippedLines)}) +
           '\n';
}

} // namespace brusvel
