#pragma once

#include "settings/PlayerSettings.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <optional>

namespace brusvel {

// The player's settings while the game runs: read from their file once at the start, changed by the Settings
// window, and written back whole. Those who act on a key or a pad button ask it each time, so a change holds at once.
class TSettingsStore : public QObject {
    Q_OBJECT

public:
    // Reads the file in directory (SettingsDirectory decides which folder).
    explicit TSettingsStore(std::filesystem::path directory, QObject* parent = nullptr);

    const TPlayerSettings& Current() const { return FCurrent; }
    // What the file gave that could not be taken, in the player's words, once: the Settings window says it the first
    // time it opens, and it is then gone. Empty when there is nothing to say.
    QString TakeReadProblem();
    // Takes the settings for this session and writes them to the file. The words of a failure when the file could
    // not be written, in which case the settings still hold until the program ends; none when it was written.
    std::optional<QString> Change(const TPlayerSettings& settings);

signals:
    void Changed();

private:
    std::filesystem::path FFile;
    TPlayerSettings FCurrent;
    QString FReadProblem;
};

} // namespace brusvel
