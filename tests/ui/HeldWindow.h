#pragma once

#include "Modal.h"
#include "history/file/HistoryFile.h"
#include "ui/kit/Clock.h"
#include "ui/main/SDIMAIN.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <vector>

namespace brusvel::testing {

// The game's window under a held clock, on a results folder of the test's own. A game runs its timer as for a
// player, but only the test's calls of Timer1Timer make it tick, so that every key lands where the test means
// however loaded the machine; the replays opened from the window move only when the test moves Clock. A window test
// derives from it beside QObject.
class THeldWindow {
protected:
    // Goes after the windows that go by it.
    TClock Clock{TClock::TKind::Held};
    std::unique_ptr<QTemporaryDir> ResultsDir;
    std::unique_ptr<TSDIAppForm> Form;

    std::filesystem::path Directory() const { return ResultsDir->path().toStdString(); }
    std::filesystem::path HistoryPath() const { return HistoryFilePath(Directory()); }
    std::vector<TGameRecord> History() const { return ReadHistoryFile(HistoryPath()).History.Games; }

    // A new, empty results folder.
    void NewResultsDir()
    {
        ResultsDir = std::make_unique<QTemporaryDir>();
        QVERIFY(ResultsDir->isValid());
    }

    // A new window on the results folder, shown and active; the one before closes first.
    void OpenWindow()
    {
        Form.reset();
        Form = std::make_unique<TSDIAppForm>(Directory(), Clock);
        QVERIFY(Form->FormCreate());
        ShowActive(Form.get());
    }

    // After its first fall every kind of figure lies wholly in the glass and may move. A game that an earlier window
    // left closed in the folder is offered to be continued first: declined, as a new game is wanted.
    void StartHeldGame()
    {
        const bool offered = Form->Keeping().GameToOffer().has_value();
        if (offered)
            OnNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
        Form->Button1Click();
        // The keys go to the window again once it is active again, as the window system makes it after the box.
        if (offered)
            ShowActive(Form.get());
        Form->Timer1Timer();
        Form->Timer1Timer();
        QVERIFY(Form->Glass->Figure);
    }

    // Closes the window and the results folder, in that order: the window keeps its game there as it closes.
    void CloseWindow()
    {
        Form.reset();
        ResultsDir.reset();
    }
};

} // namespace brusvel::testing
