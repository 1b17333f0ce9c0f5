/*
 * Maps error numbers and file states to phrases that can still be translated; SystemErrorText
 * flattens one to Russian at once. FileStateReason relies on SystemErrorPhrase for files that
 * would not open.
 */
#include "platform/SystemError.h"

#include <cerrno>
#include <system_error>

namespace brusvel {

TPhrase SystemErrorPhrase(int error)
{
    switch (error) {
    case ENOSPC: return BRUSVEL_PHRASE("SystemError", "на диске нет места");
    case EDQUOT: return BRUSVEL_PHRASE("SystemError", "превышена дисковая квота");
    case EACCES:
    case EPERM: return BRUSVEL_PHRASE("SystemError", "нет прав доступа");
    case EROFS: return BRUSVEL_PHRASE("SystemError", "файловая система доступна только для чтения");
    case EIO: return BRUSVEL_PHRASE("SystemError", "ошибка ввода-вывода");
    case EISDIR: return NotARegularFile;
    case ENAMETOOLONG: return BRUSVEL_PHRASE("SystemError", "слишком длинное имя файла");
    // The system's message has no marked source, so it passes through every translation unchanged.
    default: return TPhrase::AsIs(std::generic_category().message(error));
    }
}

std::optional<TPhrase> FileStateReason(TFileState state, int error)
{
    switch (state) {
    case TFileState::NotRegular: return NotARegularFile;
    // Only this state reads error; the others ignore it.
    case TFileState::Unreadable: return SystemErrorPhrase(error);
    case TFileState::Present:
    case TFileState::Missing:
    case TFileState::TooLarge: break;
    }
    // No reason here means that the caller words the whole sentence.
    return std::nullopt;
}

std::string SystemErrorText(int error)
{
    return SystemErrorPhrase(error).Russian();
}

} // namespace brusvel
