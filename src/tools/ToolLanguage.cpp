/*
 * Turns phrases, marked texts and errors into strings in one language held for the whole process.
 * ChooseToolLanguage sets that shared translation; both forms of Say, SayEach and the worded
 * errors of SayError end in the Say that reads it.
 */
#include "tools/ToolLanguage.h"

#include "translation/Translation.h"

#include <memory>
#include <utility>

namespace brusvel {

namespace {

// One per process, as a program has one language; none means Russian.
std::unique_ptr<TTranslation>& ToolTranslation()
{
    static std::unique_ptr<TTranslation> translation;
    return translation;
}

} // namespace

void ChooseToolLanguage(const std::function<const char*(const char*)>& environment)
{
    // A second call replaces the translation, and what was said before keeps its old language.
    ToolTranslation() = std::make_unique<TTranslation>(environment);
}

std::string Say(const TPhrase& phrase)
{
    const std::unique_ptr<TTranslation>& translation = ToolTranslation();
    return translation ? translation->Text(phrase) : phrase.Russian();
}

std::string Say(TPhraseSource source, const std::vector<std::string>& values)
{
    std::vector<TPhrase> asIs;
    asIs.reserve(values.size());
    for (const std::string& value : values)
        asIs.push_back(TPhrase::AsIs(value));
    return Say(TPhrase(source, std::move(asIs)));
}

std::vector<std::string> SayEach(std::initializer_list<TPhraseSource> sources)
{
    std::vector<std::string> said;
    said.reserve(sources.size());
    for (const TPhraseSource& source : sources)
        said.push_back(Say(source));
    return said;
}

std::string SayError(const std::exception& error)
{
    // Casting a pointer gives null for other kinds of error, where casting a reference would
    // throw.
    if (const auto* worded = dynamic_cast<const EPhraseError*>(&error))
        return Say(worded->Phrase);
    return error.what();
}

} // namespace brusvel
