#include "ui/StartupMessages.h"

#include <QString>
#include <QtGlobal>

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
std::vector<THeldMessage> HeldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt ends the program after a fatal message; while the application object is being made the only cause is a
    // platform that cannot start, which for a desktop game means that there is no display.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", NoDisplayMessage);
        std::_Exit(1);
    }
    HeldMessages.push_back({type, context.category ? context.category : "", text});
}

} // namespace

TStartupMessages::TStartupMessages()
    : FHolding(true)
{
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
