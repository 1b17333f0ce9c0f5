#pragma once

#include "results/FileResults.h"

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

private:
    QWidget* FMainWindow;
};

} // namespace brusvel
