// The program's texts stand in the code in Japanese, its source language; the window's library
// turns each into the player's language when it is used, through the translator set here.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace i18n {

// A text and where it shows, which the translators see as its context.
struct Text {
    const char* context;
    const char* source;
};

// Marks a text where it is written, for the translation tools, which read these calls by name.
constexpr Text Translatable(const char* context, const char* source) {
    return {context, source};
}
// The same for a text with a count, written %n, whose words may change with it ("1 row",
// "2 rows").
constexpr Text TranslatableCount(const char* context, const char* source) {
    return {context, source};
}

// Returns the text in the player's language, with %n replaced by `count` when it is not
// negative.
using Translator = std::string (*)(const char* context, const char* source, int count);

// Without a translator every text is its source.
void SetTranslator(Translator translator);

std::string Tr(Text text);
std::string Tr(Text text, int count);

// Replaces %1 to %9 in `pattern` by `values`, in one pass, so that a value that itself holds
// "%2" stays as it is. A place with no value is left alone.
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace i18n
