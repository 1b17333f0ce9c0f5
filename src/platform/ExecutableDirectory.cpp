#include "platform/ExecutableDirectory.h"

namespace brusvel {

std::filesystem::path ExecutableDirectory()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without /proc the current folder is the only guess left.
    if (error)
        return std::filesystem::current_path(error);
    return executable.parent_path();
}

} // namespace brusvel
