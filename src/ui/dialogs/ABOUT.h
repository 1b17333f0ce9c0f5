#pragma once

#include "ui/kit/FixedDialog.h"

class QLabel;
class QPushButton;

namespace brusvel {

// The author's page: credits, contacts and the five game keys. Closed by OK (Enter or Space) or the close box;
// Escape does nothing, as there is no cancel button. Frees itself when closed.
class TAboutBox : public TFixedDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QPushButton* OKButton;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* Label19;
    QLabel* Label20;

private:
    enum class TStyle { Plain, Underlined, Bold };
    QLabel* AddLabel(const char* name, int left, int top, TStyle style, const QString& text);
    // For the lines that end at the right edge rather than start at a fixed left.
    QLabel* AddLabelEndingAt(const char* name, int right, int top, const QString& text);
};

// Opens a new about window, owned by the application, and returns when it has been closed.
void ShowAboutBox();

} // namespace brusvel
