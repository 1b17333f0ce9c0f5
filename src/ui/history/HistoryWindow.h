#pragma once

#include "ui/history/HistoryLoad.h"
#include "ui/kit/Clock.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTableView;
class QThread;

namespace brusvel {

class THistoryChartView;
class THistoryTableModel;

// The player's history: the chart of points and rows per game, the statistics, and every game in a table, from
// which a game's replay can be watched or saved as an animated GIF. The file is read off the window's thread;
// the window shows at once and fills when the games are there.
class TFormHistory : public QDialog {
    Q_OBJECT

public:
    // The replays that the window opens go by the clock.
    explicit TFormHistory(
        std::filesystem::path resultsDirectory, QWidget* parent = nullptr, TClock& clock = TClock::Program());
    ~TFormHistory() override;

    THistoryChartView* Chart;
    QLabel* LabelStats;
    QTableView* Table;
    THistoryTableModel* Games;
    QLabel* LabelNote;
    QPushButton* ButtonWatch;
    QPushButton* ButtonGif;
    QPushButton* ButtonContinue;
    QPushButton* ButtonClose;

    // True once the history has been read and shown.
    bool Loaded() const { return FShown.has_value(); }
    const THistoryShown& Shown() const { return *FShown; }

    // Selects the row of a game, its index in the history.
    void SelectGame(std::size_t game);
    // The replay of the selected game in a window of its own, or a box that says there is none.
    void ButtonWatchClick();
    // Asks where to save the selected game's replay as a GIF and writes it there with a progress bar (the export
    // has a file of its own, HistoryGifExport.cpp).
    void ButtonGifClick();
    // Closes the window to continue the selected game, one that ended by closing the window or by an interruption
    // and whose replay is kept: the game's window goes on with it.
    void ButtonContinueClick();
    // The game that the player chose to continue, once the window is closed.
    std::optional<TGameKey> GameToContinue() const { return FGameToContinue; }

    // The replays and GIFs that the window makes show the landing shadow, as the viewer's settings say.
    bool Shadow = false;

    // Where the GIF goes, asked with the file dialog; empty when the player cancels. Tests answer it themselves.
    std::function<QString(const QString& suggested)> ChooseGifFile;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowLoaded(THistoryShown shown);
    void ShowStats();
    std::optional<std::size_t> SelectedGame() const;
    void SelectionChanged();
    void SaveGif(std::size_t game, const QString& path);

    std::filesystem::path FResultsDirectory;
    std::optional<THistoryShown> FShown;
    bool FPlaced = false;
    TClock& FClock;
    // Reads the history; the window waits for it before it goes.
    QThread* FLoader = nullptr;
    std::optional<TGameKey> FGameToContinue;
};

// Opens the history window over the main window and returns when it has been closed, with the game that the
// player chose to continue, if any.
std::optional<TGameKey> ShowHistoryWindow(
    const std::filesystem::path& resultsDirectory, bool shadow, QWidget* parent, TClock& clock = TClock::Program());

} // namespace brusvel
