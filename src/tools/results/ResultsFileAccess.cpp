#include "tools/results/ResultsFileAccess.h"

#include "platform/SystemError.h"
#include "tools/results/ToolMessages.h"

#include <stdexcept>

namespace brusvel {

std::string DescribeUnusable(const std::filesystem::path& path, const TWholeFile& file)
{
    const std::string name = path.string();
    const std::optional<TPhrase> reason = FileStateReason(file.State, file.Error);
    const std::string why = reason ? reason->Russian() : std::string();
    switch (file.State) {
    case TFileState::Present:
        break;
    case TFileState::Missing:
        return "Файла " + name + " нет.";
    case TFileState::NotRegular:
        return name + ": " + why + ", игра не читает из него результаты и не может их сохранить.";
    case TFileState::Unreadable:
        return "Файл " + name + " не открывается: " + why + ".";
    case TFileState::TooLarge:
        return "Файл " + name + " больше " + std::to_string(TFileResults::MaxFileSize >> 20) +
               " МиБ: это не файл результатов, игра сочтёт его повреждённым.";
    }
    return {};
}

TLoaded LoadForShowing(const TResultsCommand& command, const std::filesystem::path& file, TFileResults& store,
                       TToolStreams streams)
{
    const TWholeFile stored = ReadResultsFile(file);
    if (stored.State == TFileState::Missing) {
        streams.Err << "Файла результатов " << file.string() << " ещё нет: таблицы пусты.\n";
        return TLoaded::Missing;
    }
    if (stored.State == TFileState::Present && store.LoadBytes(stored.Bytes))
        return TLoaded::Tables;
    if (stored.State == TFileState::Present || stored.State == TFileState::TooLarge)
        streams.Err << "Файл результатов " << file.string() << " повреждён: игра его не примет.\n"
                    << CheckHint(command, file) << RecoverHint(command, file);
    else
        streams.Err << DescribeUnusable(file, stored) << '\n';
    return TLoaded::Failed;
}

std::optional<std::filesystem::path> WriteResults(const TFileResults& store, const std::filesystem::path& path)
{
    const std::string bytes = store.SaveBytes();
    if (bytes.size() > TFileResults::MaxFileSize)
        throw std::runtime_error("Результаты не записаны в " + path.string() + ": файл вышел бы больше " +
                                 std::to_string(TFileResults::MaxFileSize >> 20) + " МиБ, и игра его не прочла бы.");
    // Whatever file the name stands for when the save begins is kept: should the game have saved a result since
    // the tool read the file, that newer file is the one kept.
    return SaveResultsFile(store, path, TKeepPolicy::Replaced());
}

} // namespace brusvel
