/*
 * Builds the modal box with the game's credits, keys and contacts, and shows it. The constructor
 * places the button and the labels at fixed pixel positions, and the two helpers measure each text
 * for its label's width, so a translation changes widths but moves no row. ShowAboutBox makes a
 * new box on each call and waits until the player closes it.
 */
#include "ui/dialogs/ABOUT.h"

#include <QLabel>
#include <QPushButton>

namespace brusvel {

namespace {

// Equal to the closest spacing of the rows, so that labels at tops 24, 40 and 56 touch without
// overlapping.
constexpr int LabelHeight = 16;

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : TFixedDialog("AboutBox", tr("Автор"), QSize(363, 442), 13, TPlace::CentredOnScreen, parent)
{
    // The labels are children of the dialog and inherit this palette, so their text stays black
    // under a desktop theme with light text.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(148, 414, 65, 20);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    // Tops are absolute: a row put in between means moving by hand each one below it, and the last
    // must end above the button at 414.
    Label1 = AddLabel("Label1", 8, 8, TStyle::Underlined, tr("Игра:"));
    Label2 = AddLabel("Label2", 16, 24, TStyle::Plain, tr("Правила и оформление придумала"));
    Label3 = AddLabel("Label3", 16, 40, TStyle::Bold, tr("Команда Брусвеля"));
    Label4 = AddLabel("Label4", 16, 56, TStyle::Plain, tr("Программу написала и проверила"));
    Label5 = AddLabel("Label5", 16, 72, TStyle::Bold, tr("Мастерская Брусвеля"));
    Label6 = AddLabel("Label6", 16, 88, TStyle::Plain, tr("Версия 1.0"));
    Label7 = AddLabel("Label7", 8, 120, TStyle::Underlined, tr("Благодарности:"));
    Label8 = AddLabel("Label8", 16, 140, TStyle::Plain, tr("всем, кто играл и присылал замечания"));
    Label9 = AddLabel("Label9", 8, 171, TStyle::Underlined, tr("Клавиши управления:"));
    Label10 = AddLabel("Label10", 16, 188, TStyle::Plain, tr("стрелка влево - передвинуть влево"));
    Label11 = AddLabel("Label11", 16, 204, TStyle::Plain, tr("стрелка вправо - передвинуть вправо"));
    Label12 = AddLabel("Label12", 16, 221, TStyle::Plain, tr("стрелка вверх - вращение"));
    Label13 = AddLabel("Label13", 16, 238, TStyle::Plain, tr("стрелка вниз - опустить вниз на одну клетку"));
    Label14 = AddLabel("Label14", 16, 255, TStyle::Plain, tr("пробел - бросить"));
    Label15 = AddLabel("Label15", 8, 286, TStyle::Underlined, tr("Связь с авторами:"));
    Label16 = AddLabel("Label16", 16, 304, TStyle::Plain, tr("Эл. почта: brusvel@example.org"));
    Label17 = AddLabel("Label17", 16, 320, TStyle::Plain, tr("Страница игры: www.example.org/brusvel"));
    Label18 = AddLabel("Label18", 16, 338, TStyle::Plain, tr("Пишите нам о найденных ошибках"));
    Label19 = AddLabelEndingAt("Label19", 355, 370, tr("С уважением, команда Брусвеля"));
    Label20 = AddLabelEndingAt("Label20", 356, 387, QStringLiteral("brusvel@example.org"));

    OKButton->setFocus();
}

QLabel* TAboutBox::AddLabel(const char* name, int left, int top, TStyle style, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    // Starts from the dialog's font, so that the styles differ only in underline and weight.
    QFont styled = font();
    styled.setUnderline(style == TStyle::Underlined);
    styled.setBold(style == TStyle::Bold);
    label->setFont(styled);
    // Measured after the font is set, since bold text is wider than plain.
    label->setGeometry(left, top, label->sizeHint().width(), LabelHeight);
    return label;
}

QLabel* TAboutBox::AddLabelEndingAt(const char* name, int right, int top, const QString& text)
{
    QLabel* label = AddLabel(name, 0, top, TStyle::Plain, text);
    // The width is known only once the label is made, so it starts at 0 and then moves: with right
    // 355 and a width of 200 its left becomes 155.
    label->move(right - label->width(), top);
    return label;
}

void ShowAboutBox()
{
    // Owned by the application (no parent); WA_DeleteOnClose frees it when exec returns.
    auto* aboutBox = new TAboutBox();
    aboutBox->exec();
}

} // namespace brusvel
