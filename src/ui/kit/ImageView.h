#pragma once

#include "platform/Image.h"

#include <QImage>
#include <QWidget>

namespace brusvel {

// Shows a TImage at its own size. Drawing marks the image dirty; once the event that drew has been handled, just
// the dirty rectangle is handed to Qt for repainting, and painting copies only that part.
class TImageView : public QWidget {
    Q_OBJECT

public:
    TImageView(TImage& image, QWidget* parent);
    // Follows the image's size: the glass image is resized once, before anything is drawn on it.
    void SyncSize();
    TImage& Image() { return FImage; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Flush();

    TImage& FImage;
    QImage FFrame;
};

} // namespace brusvel
