/*
 * Each call opens its window and waits until the player has closed it, so the results store gets
 * its answer as a plain return value.
 */
#include "ui/dialogs/ResultsDialogs.h"

#include "ui/dialogs/EditName.h"
#include "ui/dialogs/TableResults.h"
#include "ui/kit/MessageBoxes.h"

#include <QCoreApplication>

namespace brusvel {

TResultsDialogs::TResultsDialogs(QWidget* mainWindow) : FMainWindow(mainWindow) {}

void TResultsDialogs::ShowMalformedFile()
{
    ShowMessage(FMainWindow, FMainWindow ? FMainWindow->windowTitle() : QString(),
        QCoreApplication::translate("brusvel::TResultsDialogs", "Файл результатов имеет неверный формат"),
        QMessageBox::Information);
}

bool TResultsDialogs::EditName(std::string& nameTarget)
{
    // Owned by the application; WA_DeleteOnClose frees it when exec returns, after it has written the name.
    auto* form = new TFormEditName();
    form->NameTarget = &nameTarget;
    const bool accepted = form->exec() == QDialog::Accepted;
    // Only an accepted name is passed on, since after the close box nameTarget still holds the
    // caller's old text.
    if (accepted && NameConfirmed)
        NameConfirmed(nameTarget);
    return accepted;
}

int TResultsDialogs::ShowTable(TFileResults& results)
{
    auto* form = new TFormTableResults();
    form->Results = &results;
    // The list starts empty and this call fills it, so Results must be set first.
    form->RadioGroup1Click();
    return form->exec();
}

} // namespace brusvel
