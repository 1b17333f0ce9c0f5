#include "ui/app/StartupMessages.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace brusvel {

namespace {

struct THeldMessage {
    QtMsgType Type;
    std::string Category;
    QString Text;
};

QtMessageHandler PreviousHandler = nullptr;
QByteArray NoDisplayLine;
std::vector<THeldMessage> HeldMessages;

// Qt's own words for the usual cause, on X11 and on Wayland.
bool SaysNoDisplay(const QString& text)
{
    return text.contains(QLatin1String("could not connect to display")) || text.contains(QLatin1String("wl_display"));
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt ends the program after a fatal message; while the application object is being made the cause is a
    // platform that cannot start. Without a display our line says all; for any other cause, such as a platform
    // plugin that is not installed, Qt's own words follow it.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", NoDisplayLine.constData());
        const bool noDisplay = std::any_of(HeldMessages.begin(), HeldMessages.end(),
            [](const THeldMessage& held) { return SaysNoDisplay(held.Text); });
        if (!noDisplay) {
            for (const THeldMessage& held : HeldMessages)
                std::fprintf(stderr, "%s\n", held.Text.toLocal8Bit().constData());
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        }
        std::_Exit(1);
    }
    HeldMessages.push_back({type, context.category ? context.category : "", text});
}

} // namespace

TStartupMessages::TStartupMessages(const QString& noDisplayLine) : FHolding(true)
{
    NoDisplayLine = noDisplayLine.toLocal8Bit();
    PreviousHandler = qInstallMessageHandler(HoldMessage);
}

TStartupMessages::~TStartupMessages()
{
    Release();
}

void TStartupMessages::Release()
{
    if (!FHolding)
        return;
    FHolding = false;
    qInstallMessageHandler(PreviousHandler);
    for (const THeldMessage& held : HeldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.Category.c_str());
        qt_message_output(held.Type, context, held.Text);
    }
    HeldMessages.clear();
}

} // namespace brusvel
