/*
 * Converts text between code page 1251 and QString, going through UTF-8 both ways.
 */
#include "ui/kit/TextEdge.h"

#include "platform/Cp1251.h"

namespace brusvel {

QString FromCp1251(std::string_view bytes)
{
    const std::string utf8 = Cp1251ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string ToCp1251(const QString& text)
{
    // Kept in a local, because the view below only borrows its bytes.
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1251(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

} // namespace brusvel
