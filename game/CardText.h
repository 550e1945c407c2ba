// Cards as two characters, rank then suit ("8H", "TS", "AC"): the form saved games and the
// solver's report use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

std::string CardText(int code);
// The card code of two such characters; nothing for anything else.
std::optional<int> ParseCardText(std::string_view text);

} // namespace game
