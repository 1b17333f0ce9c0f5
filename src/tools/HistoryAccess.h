#pragma once

#include "history/HistoryFile.h"
#include "platform/SystemError.h"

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
    const std::string why = reason ? reason->Russian() : std::string();
    switch (read.State) {
    case TFileState::Present:
        return std::move(read.History);
    case TFileState::Missing:
        err << "Файла истории " << name << " ещё нет: партий нет.\n";
        return THistory{};
    case TFileState::NotRegular:
        err << name << ": " << why << ", а не история партий.\n";
        break;
    case TFileState::Unreadable:
        err << "Файл истории " << name << " не открывается: " << why << ".\n";
        break;
    case TFileState::TooLarge:
        err << "Файл истории " << name << " больше " << (HistoryReadLimit >> 20)
            << " МиБ: такой истории игра не пишет.\n";
        break;
    }
    return std::nullopt;
}

// How many damaged lines reading skipped, as a line for the end of a report; nothing when none.
inline std::string SkippedLinesNote(const THistory& history)
{
    if (history.SkippedLines == 0)
        return {};
    return "Пропущено повреждённых строк: " + std::to_string(history.SkippedLines) + ".\n";
}

} // namespace brusvel
