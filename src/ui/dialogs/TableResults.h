#pragma once

#include "ui/kit/FixedDialog.h"

class QButtonGroup;
class QGroupBox;
class QTableWidget;

namespace brusvel {

class TFileResults;

// One of the two results tables, chosen with a radio group. Only the close box closes it; Escape does nothing.
// Frees itself when closed.
class TFormTableResults : public TFixedDialog {
    Q_OBJECT

public:
    explicit TFormTableResults(QWidget* parent = nullptr);

    QTableWidget* ListView1;
    QGroupBox* RadioGroup1;
    // The store whose tables are shown; not owned, it outlives the window.
    TFileResults* Results = nullptr;

    // The radio group's item index: 0 by rows, 1 by points.
    int ItemIndex() const;
    // Rebuilds the list from the chosen table; runs on every click of an item, also of the one already chosen.
    void RadioGroup1Click();

private:
    QButtonGroup* FItems;
};

} // namespace brusvel
