#pragma once

#include "results/FileResults.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace brusvel {

// The results store's questions answered with real windows: the malformed-file box over the main window, and the
// name and results windows, each created anew, owned by the application and freed when closed.
class TResultsDialogs : public IResultsDialogs {
public:
    explicit TResultsDialogs(QWidget* mainWindow);

    void ShowMalformedFile() override;
    bool EditName(std::string& nameTarget) override;
    int ShowTable(TFileResults& results) override;

    // The name confirmed in the name window since the last call, if any, in code page 1251. The game's history
    // keeps it with the game, so it is taken where the window's answer comes back.
    std::optional<std::string> TakeEnteredName();

    // Runs once, just before the next results window opens: the end of a game keeps the game in the history
    // there, before the player can leave the program with that window open.
    std::function<void()> BeforeNextTable;

private:
    QWidget* FMainWindow;
    std::optional<std::string> FEnteredName;
};

} // namespace brusvel
