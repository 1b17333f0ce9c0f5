#pragma once

#include "results/FileResults.h"

#include <functional>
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

    // Runs with the name the player confirmed in the name window, in code page 1251, before the store goes on to
    // rank and save it: the end of a game names its game in the history there, so that no entry of the tables is
    // saved before its game is named.
    std::function<void(const std::string& name)> NameConfirmed;

private:
    QWidget* FMainWindow;
};

} // namespace brusvel
