/*
 * Shows the past games as a chart, statistics and a sortable table, and replays the selected one
 * or saves it as a GIF. The constructor builds the window without games and starts a thread that
 * reads the history; when it ends, ShowLoaded runs in the window's thread, fills FShown and hands
 * its games to the views. From then on a game is known by its index in that vector, which the
 * table model converts to and from the row on screen, while texts show the index plus one. SaveGif
 * writes in a thread of its own while a local event loop keeps the program responding.
 */
#include "ui/HistoryWindow.h"

#include "gif/ReplayRecording.h"
#include "history/GameTimes.h"
#include "history/HistoryPhrases.h"
#include "ui/GameIcon.h"
#include "ui/HistoryChartView.h"
#include "ui/HistoryTableModel.h"
#include "ui/HistoryWords.h"
#include "ui/MessageBoxes.h"
#include "translation/Translation.h"
#include "ui/ReplayWindow.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <memory>

namespace brusvel {

namespace {

QString HoursText(std::uint64_t ms)
{
    return PhraseText(PlayTimePhrase(ms));
}

// A missing value becomes a dash, so that it cannot be read as a zero.
QString Decimal(std::optional<double> value)
{
    return value ? DecimalText(*value) : QStringLiteral("—");
}

} // namespace

TFormHistory::TFormHistory(std::filesystem::path resultsDirectory, QWidget* parent, TClock& clock)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint)
    , FResultsDirectory(std::move(resultsDirectory))
    , FClock(clock)
{
    setObjectName("FormHistory");
    setWindowTitle(tr("История партий"));
    setWindowIcon(GameIcon());

    Chart = new THistoryChartView(this);
    Chart->setObjectName("Chart");
    LabelStats = new QLabel(tr("Чтение истории…"), this);
    LabelStats->setObjectName("LabelStats");
    LabelStats->setTextFormat(Qt::PlainText);
    LabelStats->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelStats->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelStats->setAccessibleName(tr("Статистика"));

    Games = new THistoryTableModel(this);
    Table = new QTableView(this);
    Table->setObjectName("Table");
    Table->setModel(Games);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setWordWrap(false);
    Table->verticalHeader()->hide();
    // Rows of one height, so that the view never measures a hundred thousand of them.
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setSortingEnabled(true);
    // Descending numbers put the newest game on top. A click on a header changes the order, so a
    // row number must not be used as a game's index: RowOf and GameAt convert between them.
    Table->horizontalHeader()->setSortIndicator(THistoryTableModel::Number, Qt::DescendingOrder);
    Table->setAccessibleName(tr("Партии"));
    Table->setAccessibleDescription(tr("Каждая партия истории, новые сверху"));
    // Widths from the texts a column holds at most, measured once rather than over every row.
    const QFontMetrics metrics = Table->fontMetrics();
    // One sample for each column, in the model's column order, because the loop below indexes this
    // array by column number. A column added to the model needs its sample here, or the loop reads
    // past the end.
    const QString widest[] = {QStringLiteral("000000"), LocalDateTimeText(4'102'444'799'000), QStringLiteral("000:00"),
        QStringLiteral("00000"), QStringLiteral("00000"), QStringLiteral("0000000"),
        THistoryTableModel::EndText(TGameEnd::Closed), QStringLiteral("WWWWWWWWWWWW"), QStringLiteral("✓")};
    for (int column = 0; column < THistoryTableModel::ColumnCount; ++column) {
        const QString header = Games->headerData(column, Qt::Horizontal).toString();
        // The header gets 24 pixels more than its text, and the wider of header and sample gets
        // another 16: a sample of 60 and a header of 50 give max(60, 74) + 16 = 90.
        Table->setColumnWidth(
            column, std::max(metrics.horizontalAdvance(widest[column]), metrics.horizontalAdvance(header) + 24) + 16);
    }

    LabelNote = new QLabel(this);
    LabelNote->setObjectName("LabelNote");
    LabelNote->setTextFormat(Qt::PlainText);
    LabelNote->setWordWrap(true);

    ButtonWatch = new QPushButton(tr("Смотреть"), this);
    ButtonWatch->setObjectName("ButtonWatch");
    ButtonWatch->setAccessibleDescription(tr("Повтор выбранной партии"));
    ButtonGif = new QPushButton(tr("Сохранить GIF…"), this);
    ButtonGif->setObjectName("ButtonGif");
    ButtonGif->setAccessibleDescription(tr("Повтор выбранной партии в файл GIF"));
    ButtonClose = new QPushButton(tr("Закрыть"), this);
    ButtonClose->setObjectName("ButtonClose");
    // Nothing is selected until the history is loaded; SelectionChanged enables both buttons when
    // a row is.
    ButtonWatch->setEnabled(false);
    ButtonGif->setEnabled(false);
    connect(ButtonWatch, &QPushButton::clicked, this, &TFormHistory::ButtonWatchClick);
    connect(ButtonGif, &QPushButton::clicked, this, &TFormHistory::ButtonGifClick);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(Table, &QTableView::doubleClicked, this, &TFormHistory::ButtonWatchClick);
    // setModel installs the table's selection model, so this connection comes after it; another
    // call of setModel would need the connection made again.
    connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFormHistory::SelectionChanged);

    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(Chart, 1);
    topLayout->addWidget(LabelStats, 0);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(top);
    split->addWidget(Table);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonWatch);
    buttons->addWidget(ButtonGif);
    buttons->addStretch(1);
    buttons->addWidget(ButtonClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addWidget(LabelNote);
    layout->addLayout(buttons);

    // An empty string means that the player cancelled the choice, and ButtonGifClick then writes
    // nothing.
    ChooseGifFile = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, tr("Сохранить повтор как GIF"), suggested, tr("Анимация GIF (*.gif)"));
    };

    // The result is shared by the thread and the finished handler, so it lives as long as either
    // needs it. The thread has its own copy of the directory and touches no member of the window.
    // With the window as its context, the handler runs in the window's thread, after the thread's
    // last write, and can move the result out without a lock.
    auto shown = std::make_shared<THistoryShown>();
    FLoader = QThread::create([shown, directory = FResultsDirectory] { *shown = LoadHistoryShown(directory); });
    FLoader->setParent(this);
    connect(FLoader, &QThread::finished, this, [this, shown] { ShowLoaded(std::move(*shown)); });
    FLoader->start();
}

TFormHistory::~TFormHistory()
{
    // A window closed early waits here for the reading to end, since destroying a QThread that
    // still runs is a fatal error in Qt.
    FLoader->wait();
}

void TFormHistory::showEvent(QShowEvent* event)
{
    // Sized and centred at the first showing only, so that a later one keeps the place and size
    // the player gave it. An available area of 1920 by 1080 gives 1000 by 720, one of 800 by 600
    // gives 720 by 540.
    if (!FPlaced) {
        FPlaced = true;
        const QRect screen = this->screen()->availableGeometry();
        resize(std::min(1000, screen.width() * 9 / 10), std::min(720, screen.height() * 9 / 10));
        const QRect frame = frameGeometry();
        move(screen.center() - (frame.center() - frame.topLeft()));
    }
    QDialog::showEvent(event);
}

void TFormHistory::ShowLoaded(THistoryShown shown)
{
    // The model and the chart are given the address of the vector inside FShown, not that of the
    // parameter, which is gone when this method returns. Hence the move comes first.
    FShown = std::move(shown);
    const std::vector<TGameRecord>& games = FShown->File.History.Games;
    Games->SetGames(&games, FShown->Confirmed);
    ShowStats();
    QStringList notes;
    // A reported problem takes the place of the note on an empty history, as a file that could not
    // be read says nothing about how many games there are.
    if (!FShown->Problem.isEmpty())
        notes << FShown->Problem;
    else if (games.empty())
        notes << tr("В истории ещё нет партий: сыгранные партии появятся здесь.");
    if (FShown->File.History.SkippedLines > 0)
        notes << tr("Пропущено повреждённых строк: %1.").arg(FShown->File.History.SkippedLines);
    notes << tr("Файл истории: %1").arg(QString::fromStdString(FShown->Path.string()));
    LabelNote->setText(notes.join(u' '));
    // The statistics and the note change the chart's size: laid out first, the chart is built once, for the size
    // it keeps.
    layout()->activate();
    Chart->SetGames(&games);
    // The last game in the vector is the newest. Selecting it also enables the buttons through
    // SelectionChanged, and it has to follow SetGames, as RowOf looks the game up in the model.
    if (!games.empty())
        SelectGame(games.size() - 1);
}

void TFormHistory::ShowStats()
{
    const THistoryStats& stats = FShown->Stats;
    const std::vector<TGameRecord>& games = FShown->File.History.Games;
    QStringList lines;
    lines << tr("Партий: %1").arg(NumberText(std::int64_t(stats.Games)));
    // With no games there is no best one: the return keeps the code below from dereferencing empty
    // optionals.
    if (stats.Games == 0) {
        LabelStats->setText(lines.join(u'\n'));
        return;
    }
    lines << tr("Время в игре: %1").arg(HoursText(stats.PlayedMs))
          << tr("Паузы: %1").arg(HoursText(stats.PausedMs)) << QString() << tr("Лучшее");
    // The game is an index into the vector, shown counted from one: index 0 reads as партия 1, the
    // same number that the replay window and the GIF's name use.
    const auto best = [&](const QString& what, std::size_t game, std::int32_t value) {
        lines << tr("  %1: %2 (партия %3)").arg(what, NumberText(value)).arg(game + 1);
    };
    best(tr("ряды"), *stats.BestRows, games[*stats.BestRows].Rows);
    best(tr("баллы"), *stats.BestPoints, games[*stats.BestPoints].Points);
    best(tr("фигуры"), *stats.BestFigures, games[*stats.BestFigures].Figures);
    lines << QString() << tr("В среднем за партию: ряды / баллы");
    const auto means = [&](const QString& label, const TMeans& m) {
        lines << tr("  %1: %2 / %3").arg(label, DecimalText(m.Rows), DecimalText(m.Points));
    };
    // An average that the statistics leave empty loses its whole line, while the one over all
    // games is shown whenever there is a game.
    if (stats.Last10)
        means(tr("последние 10"), *stats.Last10);
    if (stats.Last100)
        means(tr("последние 100"), *stats.Last100);
    means(tr("все %1").arg(NumberText(std::int64_t(stats.Games))), stats.All);
    lines << QString() << tr("Фигур в минуту (без пауз)");
    // Then and now are compared only when there are more games than one such group holds. With
    // TempoGames at 20, a history of 30 games gets both lines; one of 20 gets the single line, as
    // both groups would be the same games.
    if (stats.Games > stats.TempoGames) {
        lines << tr("  тогда, первые %1: %2").arg(stats.TempoGames).arg(Decimal(stats.TempoThen))
              << tr("  сейчас, последние %1: %2").arg(stats.TempoGames).arg(Decimal(stats.TempoNow));
    } else {
        lines << tr("  все %1: %2").arg(stats.TempoGames).arg(Decimal(stats.TempoNow));
    }
    LabelStats->setText(lines.join(u'\n'));
}

void TFormHistory::SelectGame(std::size_t game)
{
    // The row depends on the current sorting, so it is asked for at each call. A negative row
    // means that the table does not show the game, and the selection then stays as it was.
    const int row = Games->RowOf(game);
    if (row < 0)
        return;
    Table->selectRow(row);
    Table->scrollTo(Games->index(row, 0));
}

std::optional<std::size_t> TFormHistory::SelectedGame() const
{
    const QModelIndexList rows = Table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return Games->GameAt(rows.front().row());
}

void TFormHistory::SelectionChanged()
{
    const bool selected = SelectedGame().has_value();
    ButtonWatch->setEnabled(selected);
    ButtonGif->setEnabled(selected);
}

void TFormHistory::ButtonWatchClick()
{
    // A double click and ButtonGifClick also lead here, past the enabled state of the button, so
    // the selection is checked again.
    const std::optional<std::size_t> game = SelectedGame();
    if (!game)
        return;
    const TGameRecord& record = FShown->File.History.Games[*game];
    if (!record.Replay) {
        ShowMessage(this, windowTitle(),
            tr("У партии %1 нет записи ходов: история хранит их для последних %2 партий и для партий из таблиц.")
                .arg(*game + 1)
                .arg(HistoryReplaysKept),
            QMessageBox::Information);
        return;
    }
    OpenReplayWindow(record, *game + 1, FClock);
}

void TFormHistory::ButtonGifClick()
{
    const std::optional<std::size_t> game = SelectedGame();
    if (!game)
        return;
    // Without recorded moves ButtonWatchClick opens no replay but shows the message that explains
    // why, which serves for the GIF as well.
    if (!FShown->File.History.Games[*game].Replay) {
        ButtonWatchClick();
        return;
    }
    // Index 41 suggests brusvel-42.gif in the home directory.
    const QString suggested = QDir::home().filePath(QStringLiteral("brusvel-%1.gif").arg(*game + 1));
    const QString path = ChooseGifFile(suggested);
    if (!path.isEmpty())
        SaveGif(*game, path);
}

void TFormHistory::SaveGif(std::size_t game, const QString& path)
{
    const TGameRecord& record = FShown->File.History.Games[game];
    QProgressDialog progress(tr("Запись GIF партии %1…").arg(game + 1), tr("Отмена"), 0, 1000, this);
    progress.setObjectName("GifProgress");
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // Reaching 1000 must not close or reset the dialog: it stays until the thread has ended and is
    // closed below.
    progress.setAutoClose(false);
    progress.setAutoReset(false);

    // The writer and the window share these three without a lock. Events starts at 1 and is never
    // set lower, so the division in the poll cannot be by zero even before the first report.
    std::atomic<std::size_t> played{0};
    std::atomic<std::size_t> events{1};
    std::atomic<bool> cancelled{false};
    TReplayRecording recording;
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    // The thread works on this method's locals by reference, so the method must not return before
    // the thread has ended. Its callback touches no widget: it stores the progress and returns
    // false once the player has cancelled, which asks the recording to stop.
    std::unique_ptr<QThread> writer(QThread::create([&] {
        recording = RecordReplayGif(file, record, false, ReplayDefaultMaxFrames,
            [&](std::size_t done, std::size_t all) {
                played = done;
                events = std::max<std::size_t>(all, 1);
                return !cancelled;
            });
    }));
    connect(&progress, &QProgressDialog::canceled, this, [&] { cancelled = true; });
    QTimer poll;
    connect(&poll, &QTimer::timeout, this,
        [&] { progress.setValue(int(std::min<std::size_t>(played * 1000 / events, 1000))); });
    QEventLoop loop;
    // Connected before the thread starts, so that even a very short recording ends the loop.
    connect(writer.get(), &QThread::finished, &loop, &QEventLoop::quit);
    writer->start();
    poll.start(50);
    progress.show();
    loop.exec();
    // The finished signal comes slightly before the thread is really over; after this wait the
    // recording can be read and the QThread destroyed.
    writer->wait();
    poll.stop();
    // Closing the dialog emits canceled as well and sets the flag, but the writer has ended by
    // then. The outcome below is therefore taken from the recording and not from the flag.
    progress.close();

    if (recording.Cancelled) {
        LabelNote->setText(tr("Запись GIF отменена."));
    } else if (recording.Error) {
        ShowMessage(this, windowTitle(),
            tr("Не удалось записать GIF в файл %1: %2").arg(path, PhraseText(*recording.Error)),
            QMessageBox::Critical);
    } else {
        LabelNote->setText(recording.Cut
                ? tr("GIF записан в %1: %2 кадров, повтор оборван на последнем из них.").arg(path).arg(recording.Frames)
                : tr("GIF записан в %1: %2 кадров.").arg(path).arg(recording.Frames));
    }
}

void ShowHistoryWindow(const std::filesystem::path& resultsDirectory, QWidget* parent, TClock& clock)
{
    // Returns only when the window is closed. The window lives on the stack, so its destructor,
    // with the wait for the loader, runs before the caller goes on.
    TFormHistory window(resultsDirectory, parent, clock);
    window.exec();
}

} // namespace brusvel
