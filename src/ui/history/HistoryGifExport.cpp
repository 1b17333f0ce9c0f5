// The History window's export of a game's replay as an animated GIF: the file asked for, then written off the
// window's thread behind a progress dialog that can cancel it.

#include "ui/history/HistoryWindow.h"

#include "gif/ReplayRecording.h"
#include "translation/Translation.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/WorkerThread.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>

namespace brusvel {

// Asks for a file and hands over to SaveGif; an empty path means the player backed out.
void TFormHistory::ButtonGifClick()
{
    const std::optional<std::size_t> game = SelectedGame();
    if (!game)
        return;
    // A game without a replay has nothing to record, and ButtonWatchClick already tells the player
    // so.
    if (!FShown->File.History.Games[*game].Replay) {
        ButtonWatchClick();
        return;
    }
    const QString suggested = QDir::home().filePath(QStringLiteral("brusvel-%1.gif").arg(*game + 1));
    const QString path = ChooseGifFile(suggested);
    if (!path.isEmpty())
        SaveGif(*game, path);
}

void TFormHistory::SaveGif(std::size_t game, const QString& path)
{
    // The writer thread reads this record by reference, so FShown must stay as it is until the
    // wait below.
    const TGameRecord& record = FShown->File.History.Games[game];
    QProgressDialog progress(tr("Запись GIF партии %1…").arg(game + 1), tr("Отмена"), 0, 1000, this);
    progress.setObjectName("GifProgress");
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // Reaching 1000 must neither close nor reset the dialog, since the writer may still be
    // finishing the file.
    progress.setAutoClose(false);
    progress.setAutoReset(false);

    // Written by one thread and read by the other, hence atomic. The total starts at 1 so that the
    // division for the progress bar is defined before the first report.
    std::atomic<std::size_t> played{0};
    std::atomic<std::size_t> events{1};
    std::atomic<bool> cancelled{false};
    TReplayRecording recording;
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    auto writer = std::make_unique<TWorkerThread>([&] {
        recording = RecordReplayGif(
            file, record, {.Shadow = Shadow}, ReplayDefaultMaxFrames, [&](std::size_t done, std::size_t all) {
                played = done;
                events = std::max<std::size_t>(all, 1);
                return !cancelled;
            });
    });
    // Only raises a flag: the writer sees it at its next progress report, where returning false
    // asks the recording to stop.
    connect(&progress, &QProgressDialog::canceled, this, [&] { cancelled = true; });
    QTimer poll;
    // The two counters are not updated together, so the quotient is capped: 500 done against the
    // initial total of 1 would otherwise give 500000.
    connect(&poll, &QTimer::timeout, this,
        [&] { progress.setValue(int(std::min<std::size_t>(played * 1000 / events, 1000))); });
    QEventLoop loop;
    // Connected before the start, so that even a very short recording ends the loop.
    connect(writer.get(), &QThread::finished, &loop, &QEventLoop::quit);
    writer->start();
    poll.start(50);
    progress.show();
    loop.exec();
    // The finished signal comes just before the thread really ends; only after this wait may the
    // result be read and the thread destroyed.
    writer->wait();
    poll.stop();
    progress.close();

    // The outcome is taken from the recording, not from the flag, which a late click or closing
    // the dialog can set after the file is complete.
    if (recording.Cancelled) {
        LabelNote->setText(tr("Запись GIF отменена."));
    } else if (recording.Error) {
        ShowMessage(this, windowTitle(),
            tr("Не удалось записать GIF в файл %1: %2").arg(path, PhraseText(*recording.Error)), QMessageBox::Critical);
    } else {
        LabelNote->setText(recording.Cut
                ? tr("GIF записан в %1: %2 кадров, повтор оборван на последнем из них.").arg(path).arg(recording.Frames)
                : tr("GIF записан в %1: %2 кадров.").arg(path).arg(recording.Frames));
    }
}

} // namespace brusvel
