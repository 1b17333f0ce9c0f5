#include "ui/EditName.h"

#include "platform/Text.h"
#include "ui/TextEdge.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brusvel {

TFormEditName::TFormEditName(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName("FormEditName");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(411, 92);
    setBackgroundRole(QPalette::Button);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(16);
    setFont(arial);

    // Edit1 comes first, so it is first in the tab order.
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(46, 21, 355, 26);

    Label1 = new QLabel(QStringLiteral("Имя"), this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(8, 24, 32, 18);

    Button1 = new QPushButton(QStringLiteral("Сохранить"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(314, 62, 89, 20);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TFormEditName::Button1Click);

    Edit1->setFocus();
    // Shown where it was designed, the top-left corner of the screen; move() also keeps Qt from centring it.
    move(0, 0);
    FormCreate();
}

void TFormEditName::FormCreate()
{
    setWindowTitle(QCoreApplication::applicationName());
}

void TFormEditName::Button1Click()
{
    // The name is stored before the caller learns the result.
    if (NameTarget)
        *NameTarget = Trim(ToCp1251(Edit1->text()));
    accept();
}

void TFormEditName::keyPressEvent(QKeyEvent* event)
{
    // Escape would reject the dialog; this window has no cancel button, so the key is swallowed.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace brusvel
