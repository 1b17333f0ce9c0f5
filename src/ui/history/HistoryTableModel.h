#pragma once

#include "history/record/GameRecord.h"
#include "ui/history/HistoryWords.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

namespace brusvel {

// Every game of the history as a row of the history window's table, newest first until the player sorts by
// another column. The texts of a row are made when the view asks for them, so that a history of a hundred
// thousand games opens as fast as one of ten.
class THistoryTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn { Number, Start, Length, Figures, Rows, Points, End, Name, Confirmed, ColumnCount };

    explicit THistoryTableModel(QObject* parent = nullptr);

    // The games, oldest first as the history holds them, and which of them their replay confirms in a table.
    void SetGames(const std::vector<TGameRecord>* games, std::vector<bool> confirmed);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The game shown in a row: its index in the history, which is its number less one.
    std::size_t GameAt(int row) const { return FOrder[std::size_t(row)]; }
    // The row that shows a game.
    int RowOf(std::size_t game) const;

    // How a game ended, in the player's words.
    static QString EndText(TGameEnd end);
    // The widest text that a column holds, for its width: measured once rather than over every row.
    static QString WidestText(int column);

private:
    QString Text(std::size_t game, int column) const;

    const std::vector<TGameRecord>* FGames = nullptr;
    std::vector<bool> FConfirmed;
    // The table asks row by row, mostly in the order of the games, which keeps the zone's answer for long.
    mutable TLocalTime FLocalTime;
    std::vector<std::uint32_t> FOrder;
};

} // namespace brusvel
