#pragma once

#include "ResultsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace brusvel::test {

// The unscrambled text that the game saves for those tables.
std::string GamePlain(const TGameTables& tables);

// Writes plain text scrambled, as the game stores it; reads a stored file back as plain text.
void WritePlain(const std::filesystem::path& path, std::string plain);
std::string ReadPlain(const std::filesystem::path& path);
// The tables that the game loads from a stored file; fails the test when it finds the file malformed.
TGameTables LoadTables(const std::filesystem::path& path);

// Runs the tool in a scratch directory whose results.bxr stands for the game's own file.
class TResultsToolTest : public testing::Test {
protected:
    TScratchDirectory Directory;
    const std::filesystem::path GameFile = Directory.Path() / "results.bxr";
    std::string Out;
    std::string Err;

    int Run(const std::vector<std::string>& args, const std::string& input = {});
    std::filesystem::path PathOf(const std::string& name) const { return Directory.Path() / name; }
};

} // namespace brusvel::test
