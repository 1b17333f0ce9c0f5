/*
 * Holds the player's settings in memory and mirrors them to a file. The constructor loads them and
 * words what went wrong as one message, kept until it is taken. A change takes effect in memory
 * first and is then written, so a failed write costs only its permanence.
 */
#include "ui/settings/SettingsStore.h"

#include "platform/WholeFile.h"
#include "settings/SettingsFile.h"
#include "translation/Translation.h"
#include "ui/input/QtKeyNames.h"

#include <QStringList>

#include <utility>

namespace brusvel {

namespace {

QString PathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

} // namespace

TSettingsStore::TSettingsStore(std::filesystem::path directory, QObject* parent)
    : QObject(parent)
    , FFile(SettingsFilePath(directory))
{
    const TSettingsRead read = ReadSettingsFile(FFile, TQtKeyNames());
    FCurrent = read.Settings;
    if (read.Problem) {
        FReadProblem = PhraseText(*read.Problem);
    } else if (!read.FellBack.empty()) {
        QStringList entries;
        for (const std::string& entry : read.FellBack)
            entries << QString::fromStdString(entry);
        // Both values go in through one arg call, so a %2 inside the path is not taken for a
        // placeholder.
        FReadProblem =
            tr("В файле настроек %1 испорчены или не подходят записи %2, и вместо них действуют значения по умолчанию.")
                .arg(PathText(FFile), entries.join(QStringLiteral(", ")));
    }
}

QString TSettingsStore::TakeReadProblem()
{
    return std::exchange(FReadProblem, QString());
}

std::optional<QString> TSettingsStore::Change(const TPlayerSettings& settings)
{
    // Compared before the assignment, after which the two would always be equal.
    const bool changed = settings != FCurrent;
    FCurrent = settings;
    // The file is written even when nothing changed, so that a second try after a failure may keep the choices.
    std::optional<QString> failure;
    try {
        WriteSettingsFile(FFile, FCurrent, TQtKeyNames());
    } catch (const EFileAccessError& error) {
        failure =
            tr("Настройки действуют до выхода из игры, но не сохранены, потому что файл %1 не удалось записать: %2.")
                .arg(PathText(error.Path), PhraseText(error.Reason));
    }
    // Sent after a failed write too, since FCurrent already holds the new settings.
    if (changed)
        emit Changed();
    return failure;
}

} // namespace brusvel
