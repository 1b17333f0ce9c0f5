#pragma once

#include "ui/kit/FixedDialog.h"

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brusvel {

// Asks for the player's name after a game that ranks. Button1 (a click or Enter) stores the trimmed name through
// NameTarget and ends with Accepted; the close box ends with Rejected and leaves the target alone. Escape does
// nothing. Frees itself when closed.
class TFormEditName : public TFixedDialog {
    Q_OBJECT

public:
    explicit TFormEditName(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button1;
    // The caller's variable for the name, in code page 1251; never read, written only by Button1Click.
    std::string* NameTarget = nullptr;

    void Button1Click();

private:
    void FormCreate();
};

} // namespace brusvel
