#pragma once

#include "platform/SaveTemporary.h"
#include "platform/WholeFile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brusvel {

// The first line of every results file and the key that scrambles all of its bytes. Changing it makes every
// existing results file unreadable, so it is fixed for good.
inline constexpr std::string_view ResultsKey = "Brusvel:results-table-v1";
static_assert(ResultsKey.size() == 24);
static_assert(ResultsKey.find('\r') == std::string_view::npos && ResultsKey.find('\0') == std::string_view::npos,
    "the key is a line of its own, and a NUL would make the file malformed");

// The line between the two tables of the file: "Таблица баллов" in code page 1251.
inline constexpr std::string_view ResultsMarker = "\xD2\xE0\xE1\xEB\xE8\xF6\xE0 \xE1\xE0\xEB\xEB\xEE\xE2";

// One result. Name holds code page 1251 bytes, as the results file stores them.
struct TRecFileResult {
    std::int32_t Rows = 0;
    std::int32_t Balls = 0;
    std::string Name;

    bool IsEmpty() const { return Rows <= 0 && Balls <= 0; }
    bool operator==(const TRecFileResult&) const = default;
};

// Twenty results, numbered 1 to 20 as the player sees them.
class TResultsTable {
public:
    static constexpr std::int32_t Size = 20;
    TRecFileResult& operator[](std::int32_t number);
    const TRecFileResult& operator[](std::int32_t number) const;
    // How many entries the game shows and saves: those before the first empty one, which ends the table whatever
    // follows it.
    std::int32_t UsedEntries() const;

private:
    std::array<TRecFileResult, Size> FEntries;
};

// A malformed results file; never leaves Load.
class EFileError : public std::runtime_error {
public:
    EFileError() : std::runtime_error("") {}
};

class TFileResults;

// The modal questions the results code asks; the window layer answers them with real windows, tests with scripts.
class IResultsDialogs {
public:
    virtual ~IResultsDialogs() = default;
    // The information box "Файл результатов имеет неверный формат", owned by the main window.
    virtual void ShowMalformedFile() = 0;
    // The name window. True when the player confirmed a name, which then is in nameTarget (code page 1251);
    // otherwise nameTarget is left as it was.
    virtual bool EditName(std::string& nameTarget) = 0;
    // The results window for this store; returns its modal result.
    virtual int ShowTable(TFileResults& results) = 0;
};

// The twenty best results by removed rows and by points, and their scrambled file results.bxr.
class TFileResults {
public:
    // directory is where results.bxr lives: in the game the folder that ResultsDirectory decides (beside the
    // executable when portable, the player's data folder when installed), a scratch one in tests.
    TFileResults(std::filesystem::path directory, IResultsDialogs& dialogs);

    TResultsTable ByRows;
    TResultsTable ByBalls;

    void Clear();
    // Replaces both tables with the file's contents. A missing file, or anything but a regular file, gives empty
    // tables silently; a malformed one is reported through the dialogs and gives empty tables too. Never writes.
    void Load();
    // Load without the report of a malformed file, for a second read in the same game's flow; a malformed file is
    // still kept by the next Save.
    void LoadSilently();
    // Load's work on the scrambled bytes of a file: false, after the report unless silent, when they are malformed.
    bool LoadBytes(std::string bytes, bool silent = false);
    // Replaces the file with both tables, atomically: whatever happens, the old file or the new one is there. A
    // file that the last Load found malformed is kept as results.bxr.bad, so no result is ever lost for good.
    // Throws an exception whose message names the file when it cannot; the tables stay as they are. SaveResultsFile
    // does the work, for the game and the tools alike.
    void Save();
    // Save under the lock of the results folder that the caller holds already, or tried to take.
    void Save(const TSaveDirectoryLock& heldLock);
    // The scrambled bytes that Save writes.
    std::string SaveBytes() const;
    // Shows the results window for this store; returns its modal result.
    int ShowTable();

    // The place 1 to 20 at which a result would enter, or 0.
    std::int32_t PlaceByRows(const TRecFileResult& result) const;
    std::int32_t PlaceByBalls(const TRecFileResult& result) const;
    void InsertByRows(const TRecFileResult& result);
    void InsertByBalls(const TRecFileResult& result);

    // The same call scrambles and unscrambles: byte k is combined with key byte k modulo the key's length.
    static void ScrambleBuffer(std::uint8_t* buffer, std::int32_t size, const char* key, std::int32_t keyLength);

    std::filesystem::path FilePath() const;
    // Where Save keeps a malformed file that it replaces.
    std::filesystem::path DamagedFilePath() const;
    IResultsDialogs& Dialogs;

    // No file the game writes comes near this, even with names of thousands of characters; anything longer is
    // not a results file, and reading it whole could take all the memory there is.
    static constexpr std::size_t MaxFileSize = std::size_t(16) << 20;

private:
    void LoadFile(bool silent);

    std::filesystem::path FDirectory;
    // The malformed or unreadable file that the last Load found, by identity, so Save keeps just that file.
    std::optional<TFileIdentity> FFileToKeep;
};

} // namespace brusvel
