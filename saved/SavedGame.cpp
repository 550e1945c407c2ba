// Writing and reading the saved game; every field is checked, and the removals must pass the
// judgement again, in order, on the saved deal, and the pairs to redo after them.
#include "saved/SavedGame.h"

#include "game/CardText.h"
#include "game/Decimal.h"
#include "i18n/Translation.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace saved {

namespace {

using i18n::Translatable;

constexpr std::string_view kHeader = "tamore saved game 1";
constexpr std::string_view kHeaderFamily = "tamore saved game ";
// The one field a file may lack, or hold wrong, and still be read: the game stands without it.
constexpr std::string_view kRedoKey = "redo";

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A number of at most `digits` digits. A zero before the others is read here; the whole file
// is then held to the form this program writes, which refuses it.
std::optional<std::uint64_t> Number(std::string_view text, std::size_t digits) {
    return game::ParseDecimal(text, digits, game::LeadingZeros::Allowed);
}

DecodeError Error(std::string problem) {
    return {std::move(problem)};
}

DecodeError Error(i18n::Text problem) {
    return {i18n::Tr(problem)};
}

// Takes a recorded pair through the judgement: the pair the two marks give must be the recorded
// one, and must match. False, and nothing taken, when it is not.
bool TakeRecordedPair(game::GameState& state, std::optional<game::RecordedPair> taken) {
    const int cell1 = taken ? state.CellOfDealIndex(taken->first) : -1;
    const int cell2 = taken ? state.CellOfDealIndex(taken->second) : -1;
    if (cell1 < 0 || cell2 < 0 || cell1 == cell2)
        return false;
    const game::Cell first = state.CellAt(cell1);
    const game::Cell second = state.CellAt(cell2);
    state.trm[first.column][first.row] = game::kMarked;
    state.trm[second.column][second.row] = game::kMarked;
    const std::optional<game::CellPair> pair = state.FindMarkedPair();
    state.ClearMarks();
    if (!pair || !(pair->first == first && pair->second == second) || !state.PairMatches(*pair))
        return false;
    state.RemovePair(*pair);
    return true;
}

// Lays out the deal with `dan` rows and replays the removal record, each pair through the
// judgement. Stops at the first pair that fails.
std::optional<DecodeError> ReplayInto(const SavedGame& saved, game::GameState& state) {
    state.game = saved.game;
    state.dealNumber = saved.deal;
    state.trjun = saved.order;
    for (auto& suit : state.tr)
        suit.fill(1);
    state.dan = saved.dan;
    for (int n = 0; n < game::RecordedPairs(saved.kiroku); ++n)
        if (!TakeRecordedPair(state, game::PairAt(saved.kiroku, n)))
            return Error(i18n::Arg(
                i18n::Tr(Translatable("SavedGame", "%1 組目に取ったペアが規則に合いません")),
                {std::to_string(n + 1)}));
    return std::nullopt;
}

// Whether the judgement would take every pair to redo, in turn, from the position.
bool RedoHolds(game::GameState position, std::string_view redo) {
    if (redo.size() % game::kRecordDigitsPerPair != 0)
        return false;
    for (int n = 0; n < game::RecordedPairs(redo); ++n)
        if (!TakeRecordedPair(position, game::PairAt(redo, n)))
            return false;
    return true;
}

// The text without its redo lines: what the rest of the file is read from, as a file of a
// program without redo would be.
std::string WithoutRedo(std::string_view text, std::vector<std::string_view>& redoValues) {
    std::string rest;
    bool header = true;
    for (const std::string_view line : Split(text, '\n')) {
        const std::size_t space = line.find(' ');
        if (!header && line.substr(0, space) == kRedoKey) {
            redoValues.push_back(space == std::string_view::npos ? std::string_view()
                                                                 : line.substr(space + 1));
            continue;
        }
        if (!header)
            rest += '\n';
        rest += line;
        header = false;
    }
    return rest;
}

// The pairs to redo of a redo field, when the field is as this program writes it and the
// judgement would take each pair after the position; none otherwise.
std::string CheckedRedo(const SavedGame& saved, std::string_view value, std::string_view text) {
    std::string redo;
    for (const std::string_view pair : Split(value, ' ')) {
        const auto taken = game::ReadPair(pair);
        if (!taken || taken->first >= game::kDeckSize || taken->second >= game::kDeckSize)
            return {};
        redo += pair;
    }
    if (saved.kiroku.size() + redo.size() > kWonRecordDigits)
        return {};
    SavedGame withRedo = saved;
    withRedo.redo = redo;
    if (EncodeSavedGame(withRedo) != text)
        return {};
    game::GameState position;
    ReplayInto(saved, position);
    return RedoHolds(position, redo) ? redo : std::string();
}

} // namespace

SavedGame SaveOf(const game::GameState& state, const RecordFields& record) {
    SavedGame saved;
    saved.game = state.game;
    saved.deal = state.dealNumber;
    saved.order = state.trjun;
    saved.dan = state.dan;
    saved.kiroku = state.kiroku;
    saved.redo = state.redoRecord;
    saved.mostPairs = record.mostPairs;
    saved.counted = record.counted;
    saved.demo = record.demo;
    saved.winnableOnly = record.winnableOnly;
    saved.identity = record.identity;
    return saved;
}

std::string EncodeSavedGame(const SavedGame& saved) {
    std::string text(kHeader);
    text += "\ngame ";
    text += game::GameWord(saved.game);
    text += "\ndeal " + std::to_string(saved.deal) + "\norder";
    for (const int code : saved.order) {
        text += ' ';
        text += game::CardText(code);
    }
    text += "\nrows " + std::to_string(saved.dan) + "\nremoved";
    const auto appendPairs = [&text](const std::string& record) {
        for (std::size_t at = 0; at + game::kRecordDigitsPerPair <= record.size();
             at += game::kRecordDigitsPerPair) {
            text += ' ';
            text.append(record, at, game::kRecordDigitsPerPair);
        }
    };
    appendPairs(saved.kiroku);
    // Without pairs to redo the file is the same as one written before redo was kept.
    if (!saved.redo.empty()) {
        text += '\n';
        text += kRedoKey;
        appendPairs(saved.redo);
    }
    text += "\nmost-pairs " + std::to_string(saved.mostPairs);
    text += "\ncounted ";
    text += saved.counted ? "yes" : "no";
    // Absent unless true, so that a game of neither kind is written as it always was.
    if (saved.demo)
        text += "\ndemo yes";
    if (saved.winnableOnly)
        text += "\nwinnable-only yes";
    text += "\n";
    return text;
}

namespace {

// Every field but the pairs to redo, read as a file without them always was.
std::variant<SavedGame, DecodeError> DecodeGame(std::string_view text) {
    if (text.empty())
        return Error(Translatable("SavedGame", "ファイルが空です"));
    if (text.size() > kSavedGameMaxBytes)
        return Error(Translatable("SavedGame", "ファイルが大きすぎます"));
    if (!std::all_of(text.begin(), text.end(),
                     [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); }))
        return Error(Translatable("SavedGame", "読めない文字があります"));
    if (text.back() != '\n')
        return Error(Translatable("SavedGame", "ファイルが途中で切れています"));
    std::vector<std::string_view> lines = Split(text.substr(0, text.size() - 1), '\n');
    if (lines.front() != kHeader)
        return Error(lines.front().substr(0, kHeaderFamily.size()) == kHeaderFamily
                         ? Translatable("SavedGame", "別の版の形式です")
                         : Translatable("SavedGame", "タモレの保存ファイルではありません"));

    std::map<std::string_view, std::string_view> fields;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t space = line.find(' ');
        const std::string_view key = line.substr(0, space);
        const std::string_view value =
            space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        if (!fields.emplace(key, value).second)
            return Error(
                i18n::Arg(i18n::Tr(Translatable("SavedGame", "項目「%1」が二度あります")), {key}));
    }
    constexpr std::string_view kKeys[] = {"game",    "deal",       "order",  "rows",
                                          "removed", "most-pairs", "counted"};
    for (const std::string_view key : kKeys)
        if (!fields.count(key))
            return Error(
                i18n::Arg(i18n::Tr(Translatable("SavedGame", "項目「%1」がありません")), {key}));
    // The two marks a game may carry besides: "yes" when present.
    constexpr std::string_view kMarks[] = {"demo", "winnable-only"};
    std::size_t marks = 0;
    for (const std::string_view key : kMarks)
        if (const auto found = fields.find(key); found != fields.end()) {
            if (found->second != "yes")
                return Error(Translatable("SavedGame", "書き方が崩れています"));
            ++marks;
        }
    if (fields.size() != std::size(kKeys) + marks)
        return Error(Translatable("SavedGame", "知らない項目があります"));

    SavedGame saved;
    const auto kind = game::GameFromWord(fields["game"]);
    if (!kind)
        return Error(Translatable("SavedGame", "ゲームの種類が読めません"));
    saved.game = *kind;

    const auto deal = Number(fields["deal"], game::kDealNumberDigits);
    if (!deal || !game::IsDealNumber(*deal))
        return Error(Translatable("SavedGame", "ゲーム番号が範囲外です"));
    saved.deal = static_cast<game::DealNumber>(*deal);

    const std::vector<std::string_view> cards = Split(fields["order"], ' ');
    std::array<bool, 4 * 100> seen{};
    if (cards.size() != game::kDeckSize)
        return Error(Translatable("SavedGame", "カードの並びが 52 枚ではありません"));
    for (int k = 0; k < game::kDeckSize; ++k) {
        const auto code = game::ParseCardText(cards[k]);
        if (!code || seen[*code])
            return Error(
                Translatable("SavedGame", "カードの並びが 52 枚を 1 枚ずつ含んでいません"));
        seen[*code] = true;
        saved.order[k] = *code;
    }
    // The deck is the one the number deals: a file cannot bring a hand-made deal under a
    // number, nor count it in the record as that deal.
    game::GameState dealt;
    dealt.NewGame(saved.deal);
    if (dealt.trjun != saved.order)
        return Error(Translatable("SavedGame", "カードの並びがゲーム番号の配り方と違います"));

    const auto rows = Number(fields["rows"], 2);
    if (!rows || *rows < game::kRestartRows ||
        *rows > static_cast<std::uint64_t>(game::MostRows(saved.game)))
        return Error(Translatable("SavedGame", "配った行の数が範囲外です"));
    saved.dan = static_cast<int>(*rows);

    const std::string_view removed = fields["removed"];
    if (!removed.empty()) {
        for (const std::string_view pair : Split(removed, ' ')) {
            const auto taken = game::ReadPair(pair);
            if (!taken || taken->first >= game::kDeckSize || taken->second >= game::kDeckSize)
                return Error(Translatable("SavedGame", "取ったペアの記録が読めません"));
            saved.kiroku += pair;
        }
        if (saved.kiroku.size() > kWonRecordDigits)
            return Error(Translatable("SavedGame", "取ったペアの記録が長すぎます"));
    }

    const auto mostPairs = Number(fields["most-pairs"], 2);
    if (!mostPairs || *mostPairs > game::kDeckSize / 2 ||
        *mostPairs < static_cast<std::uint64_t>(game::RecordedPairs(saved.kiroku)))
        return Error(Translatable("SavedGame", "取ったペアの最多数が範囲外です"));
    saved.mostPairs = static_cast<int>(*mostPairs);
    const std::string_view counted = fields["counted"];
    if (counted != "yes" && counted != "no")
        return Error(Translatable("SavedGame", "記録済みかどうかが読めません"));
    saved.counted = counted == "yes";
    // A game with every pair out has ended, and an ended game is counted.
    if (!saved.counted && saved.mostPairs == game::kDeckSize / 2)
        return Error(Translatable("SavedGame", "数えていないゲームの取ったペアが多すぎます"));
    saved.demo = fields.count("demo") != 0;
    saved.winnableOnly = fields.count("winnable-only") != 0;

    // Only the form this program writes is read: spaces, zeros or an order of its own show a
    // hand at work.
    if (EncodeSavedGame(saved) != text)
        return Error(Translatable("SavedGame", "書き方が崩れています"));
    game::GameState replayed;
    if (auto problem = ReplayInto(saved, replayed))
        return *problem;
    return saved;
}

} // namespace

std::variant<SavedGame, DecodeError> DecodeSavedGame(std::string_view text) {
    if (text.size() > kSavedGameMaxBytes)
        return Error(Translatable("SavedGame", "ファイルが大きすぎます"));
    std::vector<std::string_view> redoValues;
    auto decoded = DecodeGame(WithoutRedo(text, redoValues));
    // A redo field that does not hold is dropped; the game stands without it.
    if (auto* saved = std::get_if<SavedGame>(&decoded); saved && redoValues.size() == 1)
        saved->redo = CheckedRedo(*saved, redoValues.front(), text);
    return decoded;
}

game::GameState Replay(const SavedGame& saved) {
    game::GameState state;
    ReplayInto(saved, state);
    if (RedoHolds(state, saved.redo))
        state.redoRecord = saved.redo;
    return state;
}

} // namespace saved
