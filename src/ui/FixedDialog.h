#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

namespace brusvel {

// What the about, name and results windows have in common: a fixed client size with a close box only, the
// button-face background, an Arial font of one pixel size, freeing itself when closed, and Escape doing nothing,
// as none of them has a cancel button.
class TFixedDialog : public QDialog {
    Q_OBJECT

public:
    enum class TPlace { CentredOnScreen, TopLeftCorner };

    TFixedDialog(const char* name, const QString& title, QSize clientSize, int fontPixels, TPlace place,
        QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TPlace FPlace;
};

} // namespace brusvel
