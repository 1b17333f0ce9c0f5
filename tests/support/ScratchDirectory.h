#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brusvel::test {

// A fresh directory for one test, removed with everything in it afterwards.
class TScratchDirectory {
public:
    TScratchDirectory();
    ~TScratchDirectory();
    TScratchDirectory(const TScratchDirectory&) = delete;
    TScratchDirectory& operator=(const TScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    // The names of everything in the directory, sorted.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path FPath;
};

} // namespace brusvel::test
