// The choice of language: the desktop's order first, then Japanese or English.
#include "i18n/Language.h"

#include <algorithm>
#include <optional>

namespace i18n {

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The language part of a tag, in lower case: two or three letters before the territory,
// script, encoding or modifier. Nothing for C, POSIX and anything that is no tag.
std::optional<std::string> LanguageOf(const std::string& tag) {
    const std::size_t end = std::min(tag.find_first_of("-_.@"), tag.size());
    if (end < 2 || end > 3 ||
        !std::all_of(tag.begin(), tag.begin() + static_cast<long>(end), IsLetter))
        return std::nullopt;
    std::string language = tag.substr(0, end);
    std::transform(language.begin(), language.end(), language.begin(),
                   [](char c) { return static_cast<char>(c | 0x20); });
    return language;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

std::string ChooseLanguage(const std::vector<std::string>& desktopLanguages,
                           const std::vector<std::string>& catalogues) {
    bool namesALanguage = false;
    for (const std::string& tag : desktopLanguages) {
        const std::optional<std::string> language = LanguageOf(tag);
        if (!language)
            continue;
        if (*language == kSourceLanguage || Has(catalogues, *language))
            return *language;
        namesALanguage = true;
    }
    return namesALanguage && Has(catalogues, kFallbackLanguage) ? kFallbackLanguage
                                                                : kSourceLanguage;
}

} // namespace i18n
