// Which language the program speaks, from the languages the desktop lists.
#include "i18n/Language.h"

#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    const char* name;
    // In order of preference, as language tags or in the environment's spelling; case, region and
    // encoding do not change the choice.
    std::vector<std::string> desktop;
    // Languages with a translation. Japanese is never listed here, since the program's own texts
    // are Japanese and need none.
    std::vector<std::string> catalogues;
    const char* expected;
};

TEST(Language, TheFirstListedLanguageTheProgramHasWins) {
    const std::vector<std::string> english = {"en"};
    // A listed language the program has beats the English fallback even when it comes later: "de",
    // "ja" gives "ja". "de" alone gives "en", but only while an English catalogue exists; with
    // none it gives "ja". Entries that name no language, such as "C", "POSIX" or "../../x", count
    // as nothing set and give "ja" too.
    for (const LanguageCase& c : {
             LanguageCase{"NothingSet", {}, english, "ja"},
             LanguageCase{"C", {"C"}, english, "ja"},
             LanguageCase{"CUtf8", {"C.UTF-8"}, english, "ja"},
             LanguageCase{"Posix", {"POSIX"}, english, "ja"},
             LanguageCase{"Japanese", {"ja-JP", "ja"}, english, "ja"},
             LanguageCase{"JapaneseAsTheEnvironmentSpellsIt", {"ja_JP.UTF-8"}, english, "ja"},
             LanguageCase{"English", {"en-US", "en"}, english, "en"},
             LanguageCase{"JapaneseBeforeEnglish", {"ja", "en"}, english, "ja"},
             LanguageCase{"EnglishBeforeJapanese", {"en", "ja"}, english, "en"},
             LanguageCase{"GermanReadsEnglish", {"de-DE", "de"}, english, "en"},
             LanguageCase{"GermanThenJapanese", {"de", "ja"}, english, "ja"},
             LanguageCase{"UnknownLanguage", {"zz"}, english, "en"},
             LanguageCase{"NotATag", {"../../x", ""}, english, "ja"},
             LanguageCase{"UpperCase", {"EN_GB"}, english, "en"},
             LanguageCase{"ALaterCatalogue", {"fr-FR", "fr"}, {"en", "fr"}, "fr"},
             LanguageCase{"NoEnglishCatalogue", {"de"}, {}, "ja"},
         })
        EXPECT_EQ(i18n::ChooseLanguage(c.desktop, c.catalogues), c.expected) << c.name;
}

} // namespace
