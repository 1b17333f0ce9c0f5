/*
 * Makes a uniquely named directory under the system's temporary one and throws if it cannot, so a
 * constructed object has a directory to remove.
 */
#include "support/ScratchDirectory.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace brusvel::test {

TScratchDirectory::TScratchDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brusvel-results-XXXXXX").string();
    // mkdtemp writes the final name over the X's in pattern.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a scratch directory");
    FPath = pattern;
}

TScratchDirectory::~TScratchDirectory()
{
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

std::vector<std::string> TScratchDirectory::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FPath))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace brusvel::test
