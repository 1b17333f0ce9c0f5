#pragma once

#include "ui/kit/FixedWindow.h"

namespace brusvel {

// The about, name and results windows: fixed windows without a cancel button, where Escape does nothing.
class TFixedDialog : public TFixedWindow {
    Q_OBJECT

public:
    using TFixedWindow::TFixedWindow;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace brusvel
