#include "ui/kit/FixedDialog.h"

#include <QKeyEvent>

namespace brusvel {

void TFixedDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape would reject the dialog; there is no cancel button, so the key is swallowed.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace brusvel
