#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

namespace brusvel {

// What the game's secondary windows have in common: a fixed client size with a close box only, the button-face
// background, an Arial font of one pixel size, and freeing itself when closed.
class TFixedWindow : public QDialog {
    Q_OBJECT

public:
    enum class TPlace { CentredOnScreen, TopLeftCorner };

    TFixedWindow(const char* name, const QString& title, QSize clientSize, int fontPixels, TPlace place,
        QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TPlace FPlace;
};

} // namespace brusvel
