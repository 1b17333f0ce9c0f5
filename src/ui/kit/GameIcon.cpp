#include "ui/kit/GameIcon.h"

#include "ui/kit/QtColor.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace brusvel {

QImage GameIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const int cell = size / 3;
    const int top = (size - 2 * cell) / 2;
    // The frame and the gap between squares are one pixel up to 64 pixels, as in the glass; larger icons widen
    // them in step, so a big T keeps the proportions of a small one instead of turning into flat grey blocks.
    const int line = std::max(1, size / 64);
    const QPoint cells[] = {{0, 0}, {1, 0}, {2, 0}, {1, 1}};
    for (const QPoint& c : cells) {
        const QRect square(c.x() * cell, top + c.y() * cell, cell - line, cell - line);
        painter.fillRect(square, Qt::black);
        painter.fillRect(square.adjusted(line, line, -line, -line), QtColor(clMedGray));
    }
    return image;
}

QIcon GameIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(GameIconImage(size)));
    return icon;
}

} // namespace brusvel
