/*
 * Paints the icon when called, in four sizes on transparent pixmaps, and adds them all to the one
 * QIcon it returns.
 */
#include "ui/GameIcon.h"

#include <QPainter>
#include <QPixmap>

namespace brusvel {

QIcon GameIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        const int cell = size / 3;
        // At size 32 a cell is 10 and top is 6.
        const int top = (size - 2 * cell) / 2;
        const QPoint cells[] = {{0, 0}, {1, 0}, {2, 0}, {1, 1}};
        for (const QPoint& c : cells) {
            const QRect square(c.x() * cell, top + c.y() * cell, cell - 1, cell - 1);
            painter.fillRect(square, Qt::black);
            painter.fillRect(square.adjusted(1, 1, -1, -1), QColor(160, 160, 164));
        }
        // The painter lets go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace brusvel
