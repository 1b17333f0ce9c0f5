#include "translation/Translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

#include <algorithm>
#include <cstdlib>

namespace brusvel {

namespace {

constexpr const char* SourceLanguage = "ru";
// The language Qt's own words are written in.
constexpr const char* QtLanguage = "en";

// "en_GB.UTF-8@euro" speaks "en"; "C.UTF-8" is the C locale.
std::string LanguageOf(const std::string& locale)
{
    return locale.substr(0, locale.find_first_of("_.@"));
}

QString TranslationFile(const std::string& language)
{
    return QStringLiteral(":/i18n/brusvel_%1.qm").arg(QString::fromStdString(language));
}

bool HasTranslation(const std::string& language)
{
    return !language.empty() && QFile::exists(TranslationFile(language));
}

} // namespace

std::string ChooseLanguage(
    const std::function<const char*(const char*)>& environment, const std::function<bool(const std::string&)>& spoken)
{
    const auto set = [&](const char* name) {
        const char* value = environment(name);
        return std::string(value ? value : "");
    };
    const auto speaks = [&](const std::string& language) { return language == SourceLanguage || spoken(language); };
    // LANGUAGE is a list of preferences, the first that the game speaks wins; it stands above the locale, so that
    // a player can ask for a language without a locale of it installed.
    if (const std::string preferences = set("LANGUAGE"); !preferences.empty()) {
        std::size_t start = 0;
        while (start <= preferences.size()) {
            const std::size_t end = std::min(preferences.find(':', start), preferences.size());
            const std::string language = LanguageOf(preferences.substr(start, end - start));
            if (!language.empty() && speaks(language))
                return language;
            start = end + 1;
        }
        return SourceLanguage;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = set(name);
        if (locale.empty())
            continue;
        const std::string language = LanguageOf(locale);
        return speaks(language) ? language : SourceLanguage;
    }
    return SourceLanguage;
}

TTranslation::TTranslation() : TTranslation(std::getenv) {}

TTranslation::TTranslation(const std::function<const char*(const char*)>& environment)
    : TTranslation(ChooseLanguage(environment, HasTranslation))
{
}

TTranslation::TTranslation(const std::string& language)
{
    if (language != SourceLanguage && HasTranslation(language))
        FLoaded = FTranslator.load(TranslationFile(language));
    // A language the game has no words for leaves its windows in Russian, and Qt's dialogs go with them.
    FLanguage = FLoaded ? language : SourceLanguage;
}

TTranslation::~TTranslation()
{
    // The application object may have gone first, and its translators with it.
    if (FInstalled && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&FQtTranslator);
        QCoreApplication::removeTranslator(&FTranslator);
    }
}

void TTranslation::Install()
{
    if (FInstalled)
        return;
    FInstalled = true;
    if (FLoaded)
        QCoreApplication::installTranslator(&FTranslator);
    // Qt's file from the system, not built in: Qt's words belong to the Qt the program runs with.
    if (FLanguage != QtLanguage &&
        FQtTranslator.load(QStringLiteral("qtbase_") + QString::fromStdString(FLanguage),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&FQtTranslator);
}

QString TTranslation::Translate(const char* context, const char* source) const
{
    const QString translated = FLoaded ? FTranslator.translate(context, source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

std::string TTranslation::Text(const TPhrase& phrase) const
{
    if (!FLoaded)
        return phrase.Russian();
    return phrase.Text(
        [this](const TPhraseSource& source) { return Translate(source.Context, source.Text).toStdString(); });
}

QString PhraseText(const TPhrase& phrase)
{
    return QString::fromStdString(phrase.Text([](const TPhraseSource& source) {
        return QCoreApplication::translate(source.Context, source.Text).toStdString();
    }));
}

QString ErrorText(const std::exception& error)
{
    if (const auto* worded = dynamic_cast<const EPhraseError*>(&error))
        return PhraseText(worded->Phrase);
    return QString::fromUtf8(error.what());
}

} // namespace brusvel
