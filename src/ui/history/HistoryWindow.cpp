/*
 * Builds the history dialog, fills it from a background load and acts on the game selected in its
 * table. The constructor lays out the widgets and starts the loader; when that thread finishes,
 * ShowLoaded stores the result and hands the table model and the chart pointers into it. The
 * stored result therefore has to stay in place while they use it. Each button handler turns the
 * selected row back into a history index, and the choice to continue a game leaves the dialog as a
 * key that ShowHistoryWindow returns.
 */
#include "ui/history/HistoryWindow.h"

#include "history/reports/HistoryPhrases.h"
#include "history/reports/StatsLines.h"
#include "translation/Translation.h"
#include "ui/glass/ReplayWindow.h"
#include "ui/history/HistoryChartView.h"
#include "ui/history/HistoryTableModel.h"
#include "ui/kit/GameIcon.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/kit/WorkerThread.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace brusvel {

// Returns before the history is read: until ShowLoaded runs, the table is empty and the label says
// that reading is under way.
TFormHistory::TFormHistory(std::filesystem::path resultsDirectory, QWidget* parent, TClock& clock)
    : QDialog(parent,
          Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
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
    // Plain text keeps anything that looks like markup from being interpreted.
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
    // Agrees with the newest-first order that SetGames builds, so the arrow is right from the
    // start. The sort this sets off finds no games and does nothing.
    Table->horizontalHeader()->setSortIndicator(THistoryTableModel::Number, Qt::DescendingOrder);
    Table->setAccessibleName(tr("Партии"));
    Table->setAccessibleDescription(tr("Каждая партия истории, новые сверху"));
    const QFontMetrics metrics = Table->fontMetrics();
    // Widths are set once from sample texts, without waiting for data. The header gets 24 pixels
    // extra and the column 16: a sample of 80 and a header of 70 make max(80, 94) + 16 = 110.
    for (int column = 0; column < THistoryTableModel::ColumnCount; ++column) {
        const QString header = Games->headerData(column, Qt::Horizontal).toString();
        Table->setColumnWidth(column,
            std::max(metrics.horizontalAdvance(THistoryTableModel::WidestText(column)),
                metrics.horizontalAdvance(header) + 24) +
                16);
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
    ButtonContinue = new QPushButton(tr("Продолжить"), this);
    ButtonContinue->setObjectName("ButtonContinue");
    ButtonContinue->setAccessibleDescription(tr("Продолжить выбранную партию с того места, где она остановилась"));
    ButtonClose = new QPushButton(tr("Закрыть"), this);
    ButtonClose->setObjectName("ButtonClose");
    // Nothing is selected yet; SelectionChanged enables these when a game is.
    ButtonWatch->setEnabled(false);
    ButtonGif->setEnabled(false);
    ButtonContinue->setEnabled(false);
    connect(ButtonContinue, &QPushButton::clicked, this, &TFormHistory::ButtonContinueClick);
    connect(ButtonWatch, &QPushButton::clicked, this, &TFormHistory::ButtonWatchClick);
    connect(ButtonGif, &QPushButton::clicked, this, &TFormHistory::ButtonGifClick);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(Table, &QTableView::doubleClicked, this, &TFormHistory::ButtonWatchClick);
    // The selection model comes into being with setModel, so this connection has to follow it.
    connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFormHistory::SelectionChanged);

    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(Chart, 1);
    topLayout->addWidget(LabelStats, 0);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(top);
    split->addWidget(Table);
    // When the window grows, the chart and statistics take three parts of the extra height and the
    // table two.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonWatch);
    buttons->addWidget(ButtonGif);
    buttons->addWidget(ButtonContinue);
    buttons->addStretch(1);
    buttons->addWidget(ButtonClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addWidget(LabelNote);
    layout->addLayout(buttons);

    // Held as a function object, so the way of asking for a file can be replaced; the file dialog
    // returns an empty string when cancelled.
    ChooseGifFile = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(
            this, tr("Сохранить повтор как GIF"), suggested, tr("Анимация GIF (*.gif)"));
    };

    // Shared by the thread that fills it and the handler that takes it, so it outlives whichever
    // is done first. The thread gets its own copy of the directory and touches nothing of the
    // window.
    auto shown = std::make_shared<THistoryShown>();
    FLoader = new TWorkerThread([shown, directory = FResultsDirectory] { *shown = LoadHistoryShown(directory); }, this);
    // With the window as context the handler runs on the window's thread, after the reading has
    // ended. It is connected before the start so that a quick load is not missed.
    connect(FLoader, &QThread::finished, this, [this, shown] { ShowLoaded(std::move(*shown)); });
    FLoader->start();
}

TFormHistory::~TFormHistory()
{
    // Destroying a QThread that still runs aborts the program, and the loader is a child deleted
    // after this body, so closing early waits for the reading to end.
    FLoader->wait();
}

void TFormHistory::showEvent(QShowEvent* event)
{
    // Size and place are set at the first show only; later ones keep what the player has chosen.
    if (!FPlaced) {
        FPlaced = true;
        const QRect screen = this->screen()->availableGeometry();
        // At most nine tenths of the free screen: 1920 by 1080 gives 1000 by 720, while 800 by 600
        // gives 720 by 540.
        resize(std::min(1000, screen.width() * 9 / 10), std::min(720, screen.height() * 9 / 10));
        const QRect frame = frameGeometry();
        // move places the frame's top-left corner, so the distance from that corner to the frame's
        // centre is taken off the screen's centre.
        move(screen.center() - (frame.center() - frame.topLeft()));
    }
    QDialog::showEvent(event);
}

void TFormHistory::ShowLoaded(THistoryShown shown)
{
    // Stored before anything else, because the model and the chart keep pointers to the games
    // inside it; the parameter itself is gone when this method returns.
    FShown = std::move(shown);
    const std::vector<TGameRecord>& games = FShown->File.History.Games;
    Games->SetGames(&games, FShown->Confirmed);
    ShowStats();
    QStringList notes;
    // An empty list counts as a new history only when no problem was reported.
    if (games.empty() && FShown->Problem.isEmpty())
        notes << tr("В истории ещё нет партий: сыгранные партии появятся здесь.");
    if (FShown->File.History.SkippedLines > 0)
        notes << PhraseText(SkippedLinesPhrase(FShown->File.History.SkippedLines));
    // A problem names the file itself.
    if (FShown->Problem.isEmpty())
        notes << tr("Файл истории: %1").arg(QString::fromStdString(FShown->Path.string()));
    else
        notes << FShown->Problem;
    LabelNote->setText(notes.join(u' '));
    // The statistics and the note change the chart's size: laid out first, the chart is built once, for the size
    // it keeps.
    layout()->activate();
    Chart->SetGames(&games);
    // The last record is the newest; selecting it also enables the buttons through
    // SelectionChanged.
    if (!games.empty())
        SelectGame(games.size() - 1);
}

void TFormHistory::ShowStats()
{
    QStringList lines;
    for (const TPhrase& line : StatsLines(FShown->Stats, FShown->File.History.Games))
        lines << PhraseText(line);
    LabelStats->setText(lines.join(u'\n'));
}

// Takes a history index and finds its row in the current order; a game that has no row leaves the
// selection alone.
void TFormHistory::SelectGame(std::size_t game)
{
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
    // Mapped through the model, so the answer is right after any sorting: it is an index into the
    // history, not a row.
    return Games->GameAt(rows.front().row());
}

void TFormHistory::SelectionChanged()
{
    const std::optional<std::size_t> game = SelectedGame();
    ButtonWatch->setEnabled(game.has_value());
    ButtonGif->setEnabled(game.has_value());
    // CanContinue is asked only when there is a selected game to ask about.
    ButtonContinue->setEnabled(game && CanContinue(FShown->File.History.Games[*game]));
}

void TFormHistory::ButtonContinueClick()
{
    const std::optional<std::size_t> game = SelectedGame();
    // Tested again here, so the handler does not depend on the button's state.
    if (!game || !CanContinue(FShown->File.History.Games[*game]))
        return;
    // A key is kept rather than an index or a reference, because the records go away with the
    // window.
    FGameToContinue = KeyOf(FShown->File.History.Games[*game]);
    accept();
}

// Also reached by a double click on a row and by the GIF button for a game without a replay. The
// number shown to the player is the index plus one.
void TFormHistory::ButtonWatchClick()
{
    const std::optional<std::size_t> game = SelectedGame();
    if (!game)
        return;
    const TGameRecord& record = FShown->File.History.Games[*game];
    if (!record.Replay) {
        ShowMessage(this, windowTitle(), PhraseText(NoReplayPhrase(*game + 1)), QMessageBox::Information);
        return;
    }
    OpenReplayWindow(record, *game + 1, Shadow, FClock);
}

std::optional<TGameKey> ShowHistoryWindow(
    const std::filesystem::path& resultsDirectory, bool shadow, QWidget* parent, TClock& clock)
{
    TFormHistory window(resultsDirectory, parent, clock);
    // Set before exec, since the button handlers that read it run only inside its event loop. The
    // loader may finish earlier, but its result too is shown only there.
    window.Shadow = shadow;
    window.exec();
    return window.GameToContinue();
}

} // namespace brusvel
