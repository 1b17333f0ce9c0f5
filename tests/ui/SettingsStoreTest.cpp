/*
 * Checks how a player's settings travel between settings.ini and TSettingsStore, and what the
 * player is told when that goes wrong. TakeReadProblem hands out the trouble met in reading,
 * Current gives the settings in force, and Change applies new ones and returns a text only if they
 * could not be saved. Tests work in temporary folders, and several open a second store on the same
 * folder, because only that shows what reached the disk rather than what the first store
 * remembers. The messages are expected in Russian except where a test installs the English
 * translation.
 */
#include "ui/settings/SettingsStore.h"
#include "settings/SettingsFile.h"
#include "translation/Translation.h"
#include "ui/input/QtKeyNames.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace brusvel;

namespace {

std::filesystem::path PathOf(const QString& path)
{
    return path.toStdString();
}

// A failed check is recorded against the running test but leaves only this helper, so the caller
// goes on. The file is closed on return, which puts the whole text on disk before a store reads
// it.
void WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

// Differs from the defaults, where the up arrow turns the piece, so no test can pass by finding
// defaults in place of these settings. The 0 in a key pair marks a place without a key; it, the
// zero in Repeat and the empty optional must survive the trip through the file too.
TPlayerSettings ChangedSettings()
{
    TPlayerSettings settings = TPlayerSettings::Defaults();
    settings.Keys[int(ActionOf(TMove::Turn))] = {Qt::Key_W, Qt::Key_Comma};
    settings.Keys[int(TAction::Pause)] = {Qt::Key_P, 0};
    settings.PadActions[int(TPadButton::X)] = TAction::Pause;
    settings.Repeat = {true, 200, 0, std::nullopt};
    return settings;
}

} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    // The file is written by the window system's own names of keys, and only a single key without modifiers is
    // read back.
    void keysGoByTheWindowSystemsNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::newRow("an arrow") << "Left" << int(Qt::Key_Left);
        QTest::newRow("space") << "Space" << int(Qt::Key_Space);
        QTest::newRow("a letter") << "A" << int(Qt::Key_A);
        QTest::newRow("the comma") << "," << int(Qt::Key_Comma);
        // Qt has no constant for this letter and uses its Unicode code point, U+0401, as the key
        // code.
        QTest::newRow("a Russian letter") << "Ё" << 0x401;
        QTest::newRow("a function key") << "F5" << int(Qt::Key_F5);
        QTest::newRow("escape") << "Esc" << int(Qt::Key_Escape);
        QTest::newRow("a name of two words") << "Volume Down" << int(Qt::Key_VolumeDown);
    }

    void keysGoByTheWindowSystemsNames()
    {
        QFETCH(QString, name);
        QFETCH(int, key);
        const TQtKeyNames names;
        // Both directions are checked, so a name written to the file leads back to the same key.
        QCOMPARE(QString::fromStdString(names.Name(key)), name);
        QCOMPARE(names.Key(name.toStdString()), std::optional(key));
    }

    void notASingleKeyIsNoKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("nothing") << "";
        QTest::newRow("a modifier with a key") << "Shift+A";
        QTest::newRow("two keys") << "A, B";
        QTest::newRow("a word for no key") << "Hyper";
        QTest::newRow("a modifier's word alone") << "Ctrl";
    }

    void notASingleKeyIsNoKey()
    {
        QFETCH(QString, name);
        QCOMPARE(TQtKeyNames().Key(name.toStdString()), std::nullopt);
    }

    void aKeyWithoutAReadableNameHasNone() { QCOMPARE(TQtKeyNames().Name(Qt::Key_AltGr), std::string()); }

    // What went wrong in the file is said once, with the file and its entries, and then the settings stand.
    void theReadProblemIsSaidOnce()
    {
        QTemporaryDir directory;
        const QString file = QDir(directory.path()).filePath(QStringLiteral("settings.ini"));
        // Two entries are bad, since Hyper names no key and jump no action; the third is good. The
        // message must name only the bad ones, A must still drop, and turning must fall back to
        // its default key.
        WriteText(file, "keys.turn = Hyper\npad.a = jump\nkeys.drop = A\n");
        TSettingsStore store(PathOf(directory.path()));
        QCOMPARE(store.TakeReadProblem(),
            QStringLiteral(
                "В файле настроек %1 испорчены или не подходят записи keys.turn, pad.a, и вместо них действуют "
                "значения по умолчанию.")
                .arg(file));
        // Taking the message empties it, so a second call has nothing to say.
        QCOMPARE(store.TakeReadProblem(), QString());
        QCOMPARE(store.Current().KeyAction(Qt::Key_A), std::optional(ActionOf(TMove::Drop)));
        QCOMPARE(store.Current().KeyAction(Qt::Key_Up), std::optional(ActionOf(TMove::Turn)));
    }

    void theReadProblemIsSaidInThePlayersLanguage()
    {
        // Installed before the store is made, so the text is English whether it is put together on
        // reading or on taking. Other tests compare Russian texts, so the translation must not
        // outlast this one.
        TTranslation english("en");
        english.Install();
        QTemporaryDir directory;
        const QString file = QDir(directory.path()).filePath(QStringLiteral("settings.ini"));
        WriteText(file, "repeat = fast\n");
        QCOMPARE(TSettingsStore(PathOf(directory.path())).TakeReadProblem(),
            QStringLiteral("In the settings file %1 these entries are damaged or do not fit, so their defaults hold "
                           "instead: repeat.")
                .arg(file));
    }

    void aFileThatCannotBeReadIsSaidOnce()
    {
        QTemporaryDir directory;
        // A folder under the file's name cannot be read as a file even by the superuser, whom
        // withdrawn permissions would not stop.
        QVERIFY(QDir(directory.path()).mkdir(QStringLiteral("settings.ini")));
        TSettingsStore store(PathOf(directory.path()));
        const QString problem = store.TakeReadProblem();
        QVERIFY2(
            problem.contains(QDir(directory.path()).filePath(QStringLiteral("settings.ini"))), qPrintable(problem));
        QCOMPARE(store.TakeReadProblem(), QString());
        QCOMPARE(store.Current(), TPlayerSettings::Defaults());
    }

    void aSoundOrMissingFileSaysNothing()
    {
        QTemporaryDir directory;
        QCOMPARE(TSettingsStore(PathOf(directory.path())).TakeReadProblem(), QString());
        // Written without a store, so that reading is tested apart from Change.
        WriteSettingsFile(SettingsFilePath(PathOf(directory.path())), ChangedSettings(), TQtKeyNames());
        TSettingsStore store(PathOf(directory.path()));
        QCOMPARE(store.TakeReadProblem(), QString());
        QCOMPARE(store.Current(), ChangedSettings());
    }

    // The choices are kept in the file, where the next game finds them; a change tells those who listen.
    void aWrittenFileIsReadByANewStore()
    {
        QTemporaryDir directory;
        // Neither of the two folders exists yet, so saving has to create both.
        const std::filesystem::path folder = PathOf(directory.path()) / "config" / "brusvel";
        TSettingsStore store(folder);
        QSignalSpy changed(&store, &TSettingsStore::Changed);
        QCOMPARE(store.Change(ChangedSettings()), std::nullopt);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store.Current(), ChangedSettings());
        // The mask leaves the nine ordinary permission bits, and the result must be 0700: nobody
        // but the owner may enter the folder. Only the innermost folder is checked.
        QCOMPARE(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);

        // Made while the first store still lives, so the settings must have been written by Change
        // itself and not when the store is destroyed.
        TSettingsStore next(folder);
        QCOMPARE(next.Current(), ChangedSettings());
        QCOMPARE(next.TakeReadProblem(), QString());
        // The same settings again are no change.
        QCOMPARE(store.Change(ChangedSettings()), std::nullopt);
        QCOMPARE(changed.count(), 1);
    }

    // A folder where the file cannot be written still takes the choices for this game, and says they are not kept.
    void aFolderThatCannotBeWrittenKeepsTheSettingsForTheGame_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("a read-only folder") << true;
        QTest::newRow("a file where the folder should be") << false;
    }

    void aFolderThatCannotBeWrittenKeepsTheSettingsForTheGame()
    {
        QFETCH(bool, readOnly);
        if (readOnly && ::geteuid() == 0)
            QSKIP("the superuser writes into a read-only folder");
        QTemporaryDir scratch;
        QString folder = scratch.path();
        if (readOnly) {
            // Without the write permission the folder can be searched, but no file can be created
            // in it.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            WriteText(QDir(folder).filePath(QStringLiteral("file")), "");
            // The path leads through a regular file, so the folder cannot be created whatever the
            // user's rights are.
            folder = QDir(folder).filePath(QStringLiteral("file/brusvel"));
        }
        TSettingsStore store(PathOf(folder));
        QSignalSpy changed(&store, &TSettingsStore::Changed);
        const std::optional<QString> failure = store.Change(ChangedSettings());
        // Given back before the first check that could leave the test early, so that QTemporaryDir
        // gets a folder it can clear.
        if (readOnly)
            QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(failure);
        const QString file = QDir(folder).filePath(QStringLiteral("settings.ini"));
        // Only the beginning is compared; what follows the colon is the reason, which differs
        // between the two rows.
        QVERIFY2(failure->startsWith(
                     QStringLiteral("Настройки действуют до выхода из игры, но не сохранены, потому что файл %1 не "
                                    "удалось записать: ")
                         .arg(file)),
            qPrintable(*failure));
        QCOMPARE(store.Current(), ChangedSettings());
        QCOMPARE(changed.count(), 1);
        // A new store finds the defaults, which shows that the changed settings lived only in the
        // first store's memory.
        QCOMPARE(TSettingsStore(PathOf(folder)).Current(), TPlayerSettings::Defaults());
    }
};

QTEST_MAIN(SettingsStoreTest)

#include "SettingsStoreTest.moc"
