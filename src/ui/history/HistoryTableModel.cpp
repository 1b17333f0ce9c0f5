/*
 * Presents the game records to a table view through one level of indirection: an order list maps
 * each row to an index in the history. Sorting rearranges only that list, never the records, so
 * the confirmation flags and the game numbers keep their places. The records stay with the caller,
 * who must keep them alive while the model points to them. Cell texts are produced on request from
 * the mapped record, and sort carries the view's persistent indexes over to the new rows.
 */
#include "ui/history/HistoryTableModel.h"

#include "history/reports/HistoryPhrases.h"
#include "history/reports/NumberWords.h"
#include "history/reports/TimePhrases.h"
#include "translation/Translation.h"
#include "ui/history/HistoryWords.h"
#include "ui/kit/TextEdge.h"

#include <QDateTime>

#include <algorithm>
#include <numeric>

namespace brusvel {

namespace {

// What a column sorts by; games equal in it keep their order by number.
std::int64_t SortKey(const TGameRecord& game, std::size_t index, int column)
{
    switch (column) {
    case THistoryTableModel::Start: return game.StartUtcMs;
    case THistoryTableModel::Length: return game.DurationMs;
    case THistoryTableModel::Figures: return game.Figures;
    case THistoryTableModel::Rows: return game.Rows;
    case THistoryTableModel::Points: return game.Points;
    // Sorts by the order of the enumeration's values, not alphabetically by the text shown.
    case THistoryTableModel::End: return std::int64_t(game.End);
    // The history's own order. It serves Number, and also Confirmed once the flags are equal;
    // names never get here, as sort compares them itself.
    default: return std::int64_t(index);
    }
}

} // namespace

THistoryTableModel::THistoryTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset makes the view drop its selection and its old indexes, which would point to rows of
// the former games.
void THistoryTableModel::SetGames(const std::vector<TGameRecord>* games, std::vector<bool> confirmed)
{
    beginResetModel();
    FGames = games;
    FConfirmed = std::move(confirmed);
    // One flag for each game, whatever the caller passed: missing ones count as not confirmed, so
    // lookups by game index stay in range.
    FConfirmed.resize(games->size());
    // Row to game index: three games are filled in as 2, 1, 0.
    FOrder.resize(games->size());
    // Newest first: the game just played is the one a player looks for.
    std::iota(FOrder.rbegin(), FOrder.rend(), 0u);
    endResetModel();
}

int THistoryTableModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children. The order list is empty until SetGames, so no row leads to
    // the unset games pointer.
    return parent.isValid() ? 0 : int(FOrder.size());
}

int THistoryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

int THistoryTableModel::RowOf(std::size_t game) const
{
    // Searches row by row, as only the mapping from row to game is kept.
    const auto found = std::find(FOrder.begin(), FOrder.end(), std::uint32_t(game));
    return found == FOrder.end() ? -1 : int(found - FOrder.begin());
}

QString THistoryTableModel::EndText(TGameEnd end)
{
    return PhraseText(GameEndPhrase(end));
}

// Samples rather than real data: six zeros, for example, leave room for a game number of six
// digits.
QString THistoryTableModel::WidestText(int column)
{
    switch (column) {
    case Number: return QStringLiteral("000000");
    case Start: {
        TLocalTime local;
        // A fixed moment put through the same formatting as the cells, so the width follows the
        // date format in use.
        return LocalDateTimeText(local, 4'102'444'799'000);
    }
    case Length: return QStringLiteral("000:00");
    case Figures: return QStringLiteral("00000");
    case Rows: return QStringLiteral("00000");
    case Points: return QStringLiteral("0000000");
    case End: return EndText(TGameEnd::Closed);
    case Name: return QStringLiteral("WWWWWWWWWWWW");
    case Confirmed: return QStringLiteral("✓");
    default: return {};
    }
}

QString THistoryTableModel::Text(std::size_t index, int column) const
{
    // The index is that of the history, not a row, and is not checked here; data has already
    // mapped it.
    const TGameRecord& game = (*FGames)[index];
    switch (column) {
    case Number: return QString::number(index + 1);
    case Start: return LocalDateTimeText(FLocalTime, game.StartUtcMs);
    case Length: return QString::fromStdString(MinutesSecondsText(game.DurationMs));
    case Figures: return QString::number(game.Figures);
    case Rows: return QString::number(game.Rows);
    case Points: return PhraseText(NumberPhrase(game.Points));
    case End: return EndText(game.End);
    // Names are stored as Windows-1251 bytes and may be absent, which shows as an empty cell.
    case Name: return game.Name ? FromCp1251(*game.Name) : QString();
    case Confirmed: return FConfirmed[index] ? QStringLiteral("✓") : QString();
    default: return {};
    }
}

QVariant THistoryTableModel::data(const QModelIndex& index, int role) const
{
    // GameAt does not check its row, so a stale index has to be stopped here.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t game = GameAt(index.row());
    switch (role) {
    case Qt::DisplayRole: return Text(game, index.column());
    case Qt::AccessibleTextRole:
        // A tick or an empty cell says little when read aloud, so this column is put into words.
        if (index.column() == Confirmed)
            return FConfirmed[game] ? tr("подтверждена записью") : tr("не подтверждена");
        return Text(game, index.column());
    case Qt::TextAlignmentRole:
        if (index.column() == Start || index.column() == End || index.column() == Name)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        if (index.column() == Confirmed)
            return int(Qt::AlignCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant THistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const auto heading = [](THistoryColumn column) { return PhraseText(HistoryColumnHeading(column)); };
    // Matched name by name, so the two enumerations need not list the columns in the same order.
    switch (section) {
    case Number: return heading(THistoryColumn::Number);
    case Start: return heading(THistoryColumn::Start);
    case Length: return heading(THistoryColumn::Length);
    case Figures: return heading(THistoryColumn::Figures);
    case Rows: return heading(THistoryColumn::Rows);
    case Points: return heading(THistoryColumn::Points);
    case End: return heading(THistoryColumn::End);
    case Name: return heading(THistoryColumn::Name);
    case Confirmed: return heading(THistoryColumn::Confirmed);
    default: return {};
    }
}

void THistoryTableModel::sort(int column, Qt::SortOrder order)
{
    // The view can ask for a sort as soon as sorting is switched on, before there are any games.
    if (!FGames)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The games behind the persistent indexes are noted now, while the old order can still
    // translate their rows.
    const QModelIndexList before = persistentIndexList();
    std::vector<std::uint32_t> gamesBefore;
    for (const QModelIndex& index : before)
        gamesBefore.push_back(FOrder[std::size_t(index.row())]);

    const std::vector<TGameRecord>& games = *FGames;
    // Names are compared as the player reads them, each made into text once rather than at every comparison.
    std::vector<QString> names;
    if (column == Name) {
        names.reserve(games.size());
        for (const TGameRecord& game : games)
            names.push_back(game.Name ? FromCp1251(*game.Name) : QString());
    }
    // Equal keys fall back to the game index, so no two games ever compare equal and std::sort,
    // which is not stable, still gives one definite order.
    const auto less = [&](std::uint32_t a, std::uint32_t b) {
        if (column == Name) {
            const int compared = names[a].compare(names[b], Qt::CaseInsensitive);
            return compared != 0 ? compared < 0 : a < b;
        }
        if (column == Confirmed && FConfirmed[a] != FConfirmed[b])
            return FConfirmed[a] < FConfirmed[b];
        const std::int64_t keyA = SortKey(games[a], a, column);
        const std::int64_t keyB = SortKey(games[b], b, column);
        return keyA != keyB ? keyA < keyB : a < b;
    };
    std::sort(FOrder.begin(), FOrder.end(), less);
    // Reversing turns ties round too: points of 50, 70, 50 give games 0, 2, 1 ascending and 1, 2,
    // 0 descending.
    if (order == Qt::DescendingOrder)
        std::reverse(FOrder.begin(), FOrder.end());

    // The selection stays on its games.
    std::vector<int> rowOf(FOrder.size());
    // The inverse mapping, from game to row: an order of 2, 0, 1 gives rows 1, 2, 0 for games 0,
    // 1, 2.
    for (std::size_t row = 0; row < FOrder.size(); ++row)
        rowOf[FOrder[row]] = int(row);
    QModelIndexList after;
    // Both lists must match entry by entry, and the change must be made before layoutChanged tells
    // the view to look again.
    for (std::size_t i = 0; i < gamesBefore.size(); ++i)
        after.push_back(index(rowOf[gamesBefore[i]], before[int(i)].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace brusvel
