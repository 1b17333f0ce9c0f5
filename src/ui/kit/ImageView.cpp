/*
 * A dirty callback queues Flush, which gathers the changed rectangles into one update region;
 * paintEvent later draws that region straight from the image's own pixels.
 */
#include "ui/kit/ImageView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace brusvel {

TImageView::TImageView(TImage& image, QWidget* parent) : QWidget(parent), FImage(image)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    SyncSize();
    FImage.OnDirty = [this] { QMetaObject::invokeMethod(this, &TImageView::Flush, Qt::QueuedConnection); };
}

void TImageView::SyncSize()
{
    setFixedSize(FImage.Width(), FImage.Height());
}

void TImageView::Flush()
{
    QRegion dirty;
    // Right and Bottom are exclusive: Left 2 and Right 5 give a width of 3.
    for (const TRect& part : FImage.TakeDirtyParts())
        dirty += QRect(part.Left, part.Top, part.Right - part.Left, part.Bottom - part.Top);
    if (!dirty.isEmpty())
        update(dirty);
}

void TImageView::paintEvent(QPaintEvent* event)
{
    // Made once and kept, so the image must have its final size before the first paint.
    if (FFrame.isNull() && FImage.Width() > 0 && FImage.Height() > 0) {
        // Wraps the surface without copying; the surface's pixels never move once they exist.
        FFrame = QImage(reinterpret_cast<const uchar*>(FImage.Bits()), FImage.Width(), FImage.Height(),
            FImage.Width() * 4, QImage::Format_RGB32);
    }
    QPainter painter(this);
    for (const QRect& part : event->region())
        painter.drawImage(part, FFrame, part);
}

} // namespace brusvel
