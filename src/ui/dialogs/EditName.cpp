#include "ui/dialogs/EditName.h"

#include "platform/Text.h"
#include "ui/kit/TextEdge.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace brusvel {

TFormEditName::TFormEditName(QWidget* parent)
    : TFixedDialog("FormEditName", QString(), QSize(411, 92), 16, TPlace::TopLeftCorner, parent)
{
    // Shown where it was designed, the top-left corner of the screen; FormCreate gives the caption.

    // Edit1 comes first, so it is first in the tab order.
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(46, 21, 355, 26);
    // QLineEdit cuts its text at 32767 characters unless told otherwise; a name has no limit.
    Edit1->setMaxLength(std::numeric_limits<int>::max());

    Label1 = new QLabel(tr("Имя"), this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(8, 24, 32, 18);
    Edit1->setAccessibleName(Label1->text());

    Button1 = new QPushButton(tr("Сохранить"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(314, 62, 89, 20);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TFormEditName::Button1Click);

    Edit1->setFocus();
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

} // namespace brusvel
