// The translator hook and the filling of a text's numbered places.
#include "i18n/Translation.h"

#include <vector>

namespace i18n {

namespace {

Translator installed = nullptr;

std::string ReplaceCount(std::string text, int count) {
    const std::string number = std::to_string(count);
    for (std::size_t at = text.find("%n"); at != std::string::npos;
         at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

} // namespace

void SetTranslator(Translator translator) {
    installed = translator;
}

std::string Tr(Text text) {
    return Tr(text, -1);
}

// A text without a context reads the same in every language: a number, a separator.
std::string Tr(Text text, int count) {
    if (installed != nullptr && text.context != nullptr)
        return installed(text.context, text.source, count);
    return count < 0 ? std::string(text.source) : ReplaceCount(text.source, count);
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> value(values);
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const std::size_t place = static_cast<std::size_t>(next - '1');
        if (pattern[at] == '%' && next >= '1' && next <= '9' && place < value.size()) {
            result += value[place];
            ++at;
        } else {
            result += pattern[at];
        }
    }
    return result;
}

} // namespace i18n
