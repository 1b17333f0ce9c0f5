/*
 * Opens the windows the results store asks for and returns their answers to it. A name is written
 * straight into the caller's string, and a copy is kept only when the window is accepted.
 */
#include "ui/ResultsDialogs.h"

#include "ui/EditName.h"
#include "ui/MessageBoxes.h"
#include "ui/TableResults.h"

#include <QCoreApplication>

#include <utility>

namespace brusvel {

TResultsDialogs::TResultsDialogs(QWidget* mainWindow) : FMainWindow(mainWindow) {}

void TResultsDialogs::ShowMalformedFile()
{
    ShowMessage(FMainWindow, FMainWindow ? FMainWindow->windowTitle() : QString(),
                QCoreApplication::translate("brusvel::TResultsDialogs", "Файл результатов имеет неверный формат"), QMessageBox::Information);
}

bool TResultsDialogs::EditName(std::string& nameTarget)
{
    // Owned by the application; WA_DeleteOnClose frees it when exec returns, after it has written the name.
    auto* form = new TFormEditName();
    form->NameTarget = &nameTarget;
    const bool accepted = form->exec() == QDialog::Accepted;
    if (accepted)
        FEnteredName = nameTarget;
    return accepted;
}

std::optional<std::string> TResultsDialogs::TakeEnteredName()
{
    // Taking the name empties the field, so a second call returns nothing until another name is
    // confirmed.
    return std::exchange(FEnteredName, std::nullopt);
}

int TResultsDialogs::ShowTable(TFileResults& results)
{
    // The field is cleared before the call, so the function runs once even if it throws, and one
    // it sets for a later table survives.
    if (const std::function<void()> before = std::exchange(BeforeNextTable, nullptr))
        before();
    auto* form = new TFormTableResults();
    form->Results = &results;
    form->RadioGroup1Click();
    return form->exec();
}

} // namespace brusvel
