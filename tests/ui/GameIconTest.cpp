/*
 * Checks the drawn game icon pixel by pixel. Pixel() reduces each pixel to a character, which lets
 * the smallest size be compared with a picture written as text, while the larger sizes are checked
 * by proportions measured from the painted area, with tolerances that grow with the size.
 */
#include "ui/kit/GameIcon.h"

#include <QTest>

using namespace brusvel;

namespace {

// '.' transparent, 'B' black, 'g' the squares' grey.
char Pixel(const QImage& image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    if (qAlpha(pixel) == 0)
        return '.';
    // qRgb sets alpha to 255, so a partly transparent black pixel does not match and ends as '?'.
    if (pixel == qRgb(0, 0, 0))
        return 'B';
    if (pixel == qRgb(160, 160, 164))
        return 'g';
    return '?';
}

} // namespace

class GameIconTest : public QObject {
    Q_OBJECT

private slots:
    // The window has always shown this picture at its smallest size; the installed icons must not change it.
    void SmallestIconKeepsItsPicture()
    {
        const char* const picture[16] = {
            "................",
            "................",
            "................",
            "BBBB.BBBB.BBBB..",
            "BggB.BggB.BggB..",
            "BggB.BggB.BggB..",
            "BBBB.BBBB.BBBB..",
            "................",
            ".....BBBB.......",
            ".....BggB.......",
            ".....BggB.......",
            ".....BBBB.......",
            "................",
            "................",
            "................",
            "................",
        };
        const QImage image = GameIconImage(16);
        for (int y = 0; y < 16; ++y) {
            QByteArray row;
            for (int x = 0; x < 16; ++x)
                row += Pixel(image, x, y);
            QCOMPARE(row, QByteArray(picture[y]));
        }
    }

    void WindowIconSizes()
    {
        const QList<QSize> sizes = GameIcon().availableSizes();
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    }

    void EverySizeShowsAWholeT_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }

    // The T fills the width, is half again as wide as it is high, and has grey inside every square.
    void EverySizeShowsAWholeT()
    {
        QFETCH(int, size);
        const QImage image = GameIconImage(size);
        QCOMPARE(image.size(), QSize(size, size));
        // Starts null, and uniting a null rectangle with another gives the other, so this grows
        // into the bounds of all painted pixels.
        QRect painted;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const char pixel = Pixel(image, x, y);
                QVERIFY2(pixel != '?', qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
                if (pixel != '.')
                    painted |= QRect(x, y, 1, 1);
            }
        QVERIFY(painted.width() >= size * 9 / 10);
        // Width to height is 3 to 2. At size 16 the T is 14 by 9: 28 - 27 = 1, just within the
        // allowed 16 / 32 + 1 = 1.
        QVERIFY(qAbs(2 * painted.width() - 3 * painted.height()) <= size / 32 + 1);
        QVERIFY(qAbs(painted.top() - (size - 1 - painted.bottom())) <= size / 16 + 2);
        // A cell is a square with the gap after it; the last square has no gap, hence the + 1. At
        // size 16 that is (14 + 1) / 3 = 5, and the offset 5 / 2 = 2 lands in the grey.
        const int cell = (painted.width() + 1) / 3;
        for (const QPoint& c : {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(1, 1)})
            QCOMPARE(
                Pixel(image, painted.left() + c.x() * cell + cell / 2, painted.top() + c.y() * cell + cell / 2), 'g');
        // Below the left arm nothing is painted, which tells a T from a full block of two rows.
        QCOMPARE(Pixel(image, painted.left() + cell / 2, painted.bottom()), '.');
    }
};

QTEST_MAIN(GameIconTest)
#include "GameIconTest.moc"
