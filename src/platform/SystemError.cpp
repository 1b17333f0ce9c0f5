#include "platform/SystemError.h"

#include <cerrno>
#include <system_error>

namespace brusvel {

std::string SystemErrorText(int error)
{
    switch (error) {
    case ENOSPC:
        return "на диске нет места";
    case EDQUOT:
        return "превышена дисковая квота";
    case EACCES:
    case EPERM:
        return "нет прав доступа";
    case EROFS:
        return "файловая система доступна только для чтения";
    case EIO:
        return "ошибка ввода-вывода";
    case EISDIR:
        return NotARegularFileText;
    case ENAMETOOLONG:
        return "слишком длинное имя файла";
    default:
        return std::generic_category().message(error);
    }
}

} // namespace brusvel
