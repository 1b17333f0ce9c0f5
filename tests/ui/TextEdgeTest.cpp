/*
 * Checks the conversion between Windows-1251 bytes and QString in both directions. The byte table
 * is compared with Qt's decoder, each of the 256 byte values goes through FromCp1251 and back
 * through ToCp1251, and a table of sample texts pins what becomes of characters that 1251 cannot
 * hold.
 */
#include "ui/kit/TextEdge.h"

#include "platform/Cp1251.h"

#include <QStringDecoder>
#include <QTest>

#include <string>

using namespace brusvel;

class TextEdgeTest : public QObject {
    Q_OBJECT

private slots:
    // Our own table against Qt's, where Qt has one: every assigned byte of the upper half.
    void TableAgreesWithQt()
    {
        QStringDecoder decoder("windows-1251");
        if (!decoder.isValid())
            QSKIP("this Qt has no windows-1251 decoder");
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            // Windows-1251 assigns no character to 0x98, so the round-trip test below pins its
            // treatment instead.
            if (byte == 0x98)
                continue;
            const char single = char(byte);
            const QString ours = QString::fromStdString(Cp1251ToUtf8(std::string_view(&single, 1)));
            const QString qts = decoder.decode(QByteArrayView(&single, 1));
            QVERIFY2(ours == qts, qPrintable(QStringLiteral("byte %1").arg(byte, 2, 16)));
        }
    }

    void EveryAssignedByteSurvivesTheRoundTrip()
    {
        for (int byte = 0x00; byte <= 0xFF; ++byte) {
            // The count constructor keeps byte 0x00 as a one-character string; a C string would
            // end before it.
            const std::string bytes(1, char(byte));
            const QString shown = FromCp1251(bytes);
            QCOMPARE(shown.size(), 1);
            // 0x98 is shown as U+FFFD, which 1251 lacks, so it comes back as "?".
            QCOMPARE(ToCp1251(shown), byte == 0x98 ? std::string("?") : bytes);
        }
        QCOMPARE(FromCp1251("\x98"), QStringLiteral("\uFFFD"));
    }

    void Names_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Cyrillic") << QStringLiteral("Ёжик в тумане")
                                  << QByteArray("\xA8\xE6\xE8\xEA \xE2 \xF2\xF3\xEC\xE0\xED\xE5");
        QTest::newRow("1251 extras") << QStringLiteral("№ € «»") << QByteArray("\xB9 \x88 \xAB\xBB");
        QTest::newRow("Latin-1 letters 1251 lacks") << QStringLiteral("Zoë Ørsted") << QByteArray("Zo? ?rsted");
        QTest::newRow("CJK") << QStringLiteral("中文") << QByteArray("??");
        // The emoji takes two UTF-16 units in the QString but must give one question mark, so a
        // surrogate pair counts as a single character.
        QTest::newRow("outside the basic plane, one character")
            << QString::fromUtf8("\xF0\x9F\x98\x80!") << QByteArray("?!");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
        QTest::newRow("empty") << QString() << QByteArray();
    }

    void Names()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(ToCp1251(text)), bytes);
        // A question mark stands for a lost character, so the way back is checked only for rows
        // that lost nothing.
        if (!bytes.contains('?'))
            QCOMPARE(FromCp1251(bytes.toStdString()), text);
    }
};

QTEST_MAIN(TextEdgeTest)
#include "TextEdgeTest.moc"
