#include "platform/Phrase.h"
#include "platform/SystemError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>

using namespace brusvel;

namespace {

// A dictionary that knows only some texts, as a partial translation does.
std::string Translated(const TPhraseSource& source)
{
    static const std::map<std::string, std::string> words = {
        {"Не удалось сохранить %1: %2", "Could not save %1: %2"},
        {"на диске нет места", "no space left on the disk"},
    };
    const auto found = words.find(source.Text);
    return found == words.end() ? source.Text : found->second;
}

} // namespace

TEST(PhraseTest, ValuesGoInOnceAndOnlyMarkedTextsAreTranslated)
{
    const TPhrase saveFailed(BRUSVEL_PHRASE("Test", "Не удалось сохранить %1: %2"),
        {TPhrase::AsIs("/tmp/%2 на диске нет места"), SystemErrorPhrase(ENOSPC)});
    // A path is shown as it stands, even when it looks like a placeholder or like a translated text.
    EXPECT_EQ(saveFailed.Text(Translated), "Could not save /tmp/%2 на диске нет места: no space left on the disk");
    EXPECT_EQ(saveFailed.Russian(), "Не удалось сохранить /tmp/%2 на диске нет места: на диске нет места");
    EXPECT_EQ(EPhraseError(saveFailed).what(), saveFailed.Russian());
}

TEST(PhraseTest, PlaceholdersWithoutValuesAndTrailingPercentStayAsWritten)
{
    const TPhrase phrase(BRUSVEL_PHRASE("Test", "100% за %1, %3 и %"), {TPhrase::AsIs("раз")});
    EXPECT_EQ(phrase.Russian(), "100% за раз, %3 и %");
}
