// Writes the game's icon as <folder>/<N>x<N>/apps/brusvel.png at every size the desktop's icon theme installs.
#include "ui/kit/GameIcon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

// Draws the icon afresh at each size and saves it as PNG, stopping with status 1 at the first
// failure, which leaves the smaller sizes already written in place.
int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString apps = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = folder.filePath(apps + QStringLiteral("/brusvel.png"));
        // The folder must exist before the save, and mkpath also succeeds when it already does.
        if (!folder.mkpath(apps) || !brusvel::GameIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
