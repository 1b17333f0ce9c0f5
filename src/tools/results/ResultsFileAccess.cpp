/*
 * Moves results tables between a file on disk and a TFileResults store for the tool's commands.
 * Loading turns each outcome into a TLoaded value and, unless tables were loaded, a message on
 * Err, with DescribeUnusable wording the failures that are not damage to the content. Writing
 * measures the serialized store before the disk is touched, then leaves the replacement and the
 * backup to SaveResultsFile.
 */
#include "tools/results/ResultsFileAccess.h"

#include "platform/SystemError.h"
#include "tools/ToolLanguage.h"
#include "tools/results/ToolMessages.h"

#include <stdexcept>

namespace brusvel {

std::string DescribeUnusable(const std::filesystem::path& path, const TWholeFile& file)
{
    const std::string name = path.string();
    const std::optional<TPhrase> reason = FileStateReason(file.State, file.Error);
    // A state may come without a reason, and then why stays empty; just the NotRegular and
    // Unreadable sentences use it.
    const std::string why = reason ? Say(*reason) : std::string();
    switch (file.State) {
    case TFileState::Present: break;
    case TFileState::Missing: return Say(BRUSVEL_PHRASE("ResultsFileAccess", "Файла %1 нет."), {name});
    case TFileState::NotRegular:
        return Say(
            BRUSVEL_PHRASE("ResultsFileAccess", "%1: %2, игра не читает из него результаты и не может их сохранить."),
            {name, why});
    case TFileState::Unreadable:
        return Say(BRUSVEL_PHRASE("ResultsFileAccess", "Файл %1 не открывается: %2."), {name, why});
    case TFileState::TooLarge:
        // Shifting right by 20 divides by 1,048,576 and drops any fraction, so a limit of
        // 4,194,304 bytes would be shown as 4.
        return Say(BRUSVEL_PHRASE("ResultsFileAccess",
                       "Файл %1 больше %2 МиБ: это не файл результатов, игра сочтёт его "
                       "повреждённым."),
            {name, std::to_string(TFileResults::MaxFileSize >> 20)});
    }
    return {};
}

TLoaded LoadForShowing(
    const TResultsCommand& command, const std::filesystem::path& file, TFileResults& store, TToolStreams streams)
{
    const TWholeFile stored = ReadResultsFile(file);
    if (stored.State == TFileState::Missing) {
        streams.Err << Say(BRUSVEL_PHRASE("ResultsFileAccess", "Файла результатов %1 ещё нет: таблицы пусты."),
                           {file.string()})
                    << '\n';
        return TLoaded::Missing;
    }
    // LoadBytes runs only for a file that was read whole. If it refuses the bytes, the state is
    // still Present, which is how the next condition recognizes damage.
    if (stored.State == TFileState::Present && store.LoadBytes(stored.Bytes))
        return TLoaded::Tables;
    // Only these two cases get the check and recover hints; the remaining states get one line with
    // their reason.
    if (stored.State == TFileState::Present || stored.State == TFileState::TooLarge)
        streams.Err << Say(BRUSVEL_PHRASE("ResultsFileAccess", "Файл результатов %1 повреждён: игра его не примет."),
                           {file.string()})
                    << '\n'
                    << CheckHint(command, file) << RecoverHint(command, file);
    else
        streams.Err << DescribeUnusable(file, stored) << '\n';
    return TLoaded::Failed;
}

std::optional<std::filesystem::path> WriteResults(const TFileResults& store, const std::filesystem::path& path)
{
    const std::string bytes = store.SaveBytes();
    // A file of exactly MaxFileSize bytes still passes. Throwing here, before SaveResultsFile is
    // called, leaves the existing file as it was.
    if (bytes.size() > TFileResults::MaxFileSize)
        throw std::runtime_error(Say(BRUSVEL_PHRASE("ResultsFileAccess",
                                         "Результаты не записаны в %1: файл вышел бы больше %2 МиБ, и игра "
                                         "его не прочла бы."),
            {path.string(), std::to_string(TFileResults::MaxFileSize >> 20)}));
    // Whatever file the name stands for when the save begins is kept: should the game have saved a result since
    // the tool read the file, that newer file is the one kept.
    return SaveResultsFile(store, path, TKeepPolicy::Replaced());
}

} // namespace brusvel
