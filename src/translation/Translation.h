#pragma once

#include "platform/Phrase.h"

#include <QString>
#include <QTranslator>

#include <exception>
#include <functional>
#include <string>

namespace brusvel {

// The language the player's environment asks for, read as the desktop's programs read it: the first of LANGUAGE's
// list that the game speaks, or, without LANGUAGE, the language of the first of LC_ALL, LC_MESSAGES and LANG that
// is set. Russian, the language the game is written in, for Russian, for the C and POSIX locales, for nothing set
// and for any language the game does not speak. environment reads a variable, null when unset; spoken tells
// whether the game has a translation into a language code such as "en".
std::string ChooseLanguage(
    const std::function<const char*(const char*)>& environment, const std::function<bool(const std::string&)>& spoken);

// The words of the game and of its tools in the player's language. The translations are built into each program,
// so that a program copied alone into any folder still speaks them; for Russian nothing is loaded and every text
// stays as written. Only Qt Core is needed, and no application object unless the translation is installed.
// Installed, it also brings Qt's own words (the standard file dialog, a line edit's menu) in the same language
// from the system's translations of Qt; without them Qt's dialogs speak English, and nothing else changes.
class TTranslation {
public:
    // Chooses the language from the process's environment and loads its translation.
    TTranslation();
    // Chooses the language from the environment that environment reads, as ChooseLanguage does.
    explicit TTranslation(const std::function<const char*(const char*)>& environment);
    // Chooses the given language ("ru", "en"), for the windows' tests.
    explicit TTranslation(const std::string& language);
    TTranslation(const TTranslation&) = delete;
    TTranslation& operator=(const TTranslation&) = delete;
    ~TTranslation();

    // Gives the translation, and Qt's own in the same language, to the application object, which must exist by
    // now: from here on the windows speak it.
    void Install();
    // Translates before the application object exists, as its own words at start-up must be.
    QString Translate(const char* context, const char* source) const;
    // A phrase of the core in this translation, as UTF-8, for programs without an application object.
    std::string Text(const TPhrase& phrase) const;

private:
    QTranslator FTranslator;
    // Qt's words in the language the windows speak.
    QTranslator FQtTranslator;
    std::string FLanguage;
    bool FLoaded = false;
    bool FInstalled = false;
};

// A phrase of the core in the player's language.
QString PhraseText(const TPhrase& phrase);
// What an error says to the player: a phrase of the core in the player's language, anything else as it stands.
QString ErrorText(const std::exception& error);

} // namespace brusvel
