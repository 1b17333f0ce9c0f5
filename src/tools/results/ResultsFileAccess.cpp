#include "tools/results/ResultsFileAccess.h"

#include "platform/SystemError.h"

#include <stdexcept>
#include <sys/stat.h>

namespace brusvel {

namespace {

std::optional<TFileIdentity> RegularFileIdentity(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return TFileIdentity::Of(status);
}

} // namespace

std::string DescribeUnusable(const std::filesystem::path& path, const TStoredFile& file)
{
    const std::string name = path.string();
    switch (file.State) {
    case TFileState::Present:
        break;
    case TFileState::Missing:
        return "Файла " + name + " нет.";
    case TFileState::NotRegular:
        return name + ": " + NotARegularFileText + ", игра не читает из него результаты и не может их сохранить.";
    case TFileState::Unreadable:
        return "Файл " + name + " не открывается: " + SystemErrorText(file.Error) + ".";
    case TFileState::TooLarge:
        return "Файл " + name + " больше " + std::to_string(TFileResults::MaxFileSize >> 20) +
               " МиБ: это не файл результатов, игра сочтёт его повреждённым.";
    }
    return {};
}

std::filesystem::path BackupPath(const std::filesystem::path& path)
{
    std::filesystem::path backup = path;
    backup += ".bak";
    return backup;
}

std::optional<std::filesystem::path> WriteResults(const TFileResults& store, const std::filesystem::path& path)
{
    const std::string bytes = store.SaveBytes();
    if (bytes.size() > TFileResults::MaxFileSize)
        throw std::runtime_error("Результаты не записаны в " + path.string() + ": файл вышел бы больше " +
                                 std::to_string(TFileResults::MaxFileSize >> 20) + " МиБ, и игра его не прочла бы.");
    // The identity is taken now, not when the file was read: should the game have saved a result in between,
    // that newer file is the one kept.
    const std::optional<TFileIdentity> old = RegularFileIdentity(path);
    std::optional<TKeepOldFile> keep;
    if (old)
        keep = TKeepOldFile{*old, BackupPath(path)};
    ReplaceWholeFile(path, bytes, keep);
    if (old && RegularFileIdentity(BackupPath(path)) == old)
        return BackupPath(path);
    return std::nullopt;
}

} // namespace brusvel
