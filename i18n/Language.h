// Which of the program's languages the player reads, from the languages the desktop lists.
#pragma once

#include <string>
#include <vector>

namespace i18n {

// The language the program is written in, which needs no catalogue.
inline constexpr const char* kSourceLanguage = "ja";
// What a player reads whose languages the program has no catalogue for.
inline constexpr const char* kFallbackLanguage = "en";

// The first listed language that the program has, Japanese or one of `catalogues` ("en",
// "fr"...); when none is listed, Japanese for a desktop that names no language (C, POSIX,
// nothing), and otherwise English when there is an English catalogue. Entries are tags such as
// "ja-JP", "en_US.UTF-8" or "de"; one that is no language tag at all is passed over.
std::string ChooseLanguage(const std::vector<std::string>& desktopLanguages,
                           const std::vector<std::string>& catalogues);

} // namespace i18n
