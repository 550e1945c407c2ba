// The checks themselves; each reads the form only.
#include "tests/soak/Invariants.h"

#include "game/RemovalRecord.h"

#include <array>
#include <sstream>

namespace soak {

namespace {

using Message = std::optional<std::string>;

// The stream is made only for a breach: a check that passes costs no stream.
template <typename... Parts> std::string Say(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// Fifty-two valid codes without a repeat make up the whole deck, so no separate search for a
// missing card is needed.
Message DealOrder(const game::GameState& s) {
    // Indexed by the card code itself, so it must stay larger than the highest code that passes
    // the validity test below.
    std::array<bool, 400> seen{};
    for (int p = 0; p < game::kDeckSize; ++p) {
        const int code = s.trjun[p];
        const bool valid =
            code >= 0 && game::SuitOf(code) < game::kSuits && game::RankOf(code) < game::kRanks;
        // Must come before the lookup in seen, which a negative or oversized code would overrun.
        if (!valid)
            return Say("trjun[", p, "] holds ", code, ", not a card");
        if (seen[static_cast<std::size_t>(code)])
            return Say("trjun[", p, "] holds card ", code, " a second time");
        seen[static_cast<std::size_t>(code)] = true;
    }
    return std::nullopt;
}

int CountInPlay(const game::GameState& s) {
    int inPlay = 0;
    for (game::Flag flag : s.trjunh)
        inPlay += flag == 1 ? 1 : 0;
    return inPlay;
}

Message CardsInPlay(const game::GameState& s) {
    // Odd flag values are reported first. CountInPlay skips them, so they would otherwise surface
    // as a puzzling difference in the count.
    for (int p = 0; p < game::kDeckSize; ++p)
        if (s.trjunh[p] > 1)
            return Say("trjunh[", p, "] is ", int{s.trjunh[p]});
    const int inPlay = CountInPlay(s);
    if (inPlay != s.nokori)
        return Say(inPlay, " cards in play but nokori is ", s.nokori);
    return std::nullopt;
}

Message EvenCount(const game::GameState& s) {
    if (s.nokori < 0 || s.nokori > game::kDeckSize || s.nokori % 2 != 0)
        return Say("nokori is ", s.nokori);
    return std::nullopt;
}

// Compares the record with the flags, not with nokori. With 50 cards in play, 2 are out and 4
// digits are expected.
Message Record(const game::GameState& s) {
    const int removed = game::kDeckSize - CountInPlay(s);
    if (s.kiroku.size() != static_cast<std::size_t>(2 * removed))
        return Say("kiroku holds ", s.kiroku.size(), " digits for ", removed, " cards out of play");
    std::array<bool, game::kDeckSize> named{};
    for (int n = 0; n < game::RecordedPairs(s.kiroku); ++n) {
        const auto taken = game::PairAt(s.kiroku, n);
        if (!taken)
            return Say("kiroku \"", s.kiroku, "\" has a non-digit at ",
                       static_cast<std::size_t>(n) * game::kRecordDigitsPerPair);
        const int pair[2] = {taken->first, taken->second};
        for (const int p : pair) {
            // The range test comes first because two digits can reach 99 and p indexes both
            // arrays. Since the length already matches, distinct indexes that are all out of play
            // must cover every removed card.
            if (p >= game::kDeckSize || s.trjunh[p] || named[p])
                return Say("kiroku \"", s.kiroku, "\" names index ", p,
                           ", which is not a card out of play named once");
            named[p] = true;
        }
        // A pair is written with its smaller index first, so a reversed pair is a breach even when
        // the ranks agree.
        if (pair[0] >= pair[1] || !game::SameRank(s.trjun[pair[0]], s.trjun[pair[1]]))
            return Say("kiroku pairs index ", pair[0], " (card ", s.trjun[pair[0]], ") with ",
                       pair[1], " (card ", s.trjun[pair[1]], ")");
    }
    return std::nullopt;
}

// A value that is neither marked nor unmarked is a breach on any cell; a proper mark is one only
// where no card lies.
Message Marks(const game::GameState& s) {
    for (int column = 0; column < game::kGridColumns; ++column)
        for (int row = 0; row < game::kGridRows; ++row)
            if (s.trm[column][row] != game::kUnmarked &&
                (s.trm[column][row] != game::kMarked || !s.HoldsCard({column, row}))) {
                return Say("trm[", column, "][", row, "] is ", int{s.trm[column][row]},
                           " on a cell without a card");
            }
    return std::nullopt;
}

Message Bounds(const ui::TForm1& form) {
    const game::GameState& s = form.state;
    // The row limit depends on the game: 13 rows for Tamore, 11 otherwise.
    const int maxRows = s.game == game::GameKind::Tamore ? 13 : 11;
    if (s.dan < 0 || s.dan > maxRows)
        return Say("dan is ", s.dan, " in game ", static_cast<int>(s.game));
    // The second click of a pair is judged at once, so between events han is 0 or 1.
    if (s.han < 0 || s.han > 1)
        return Say("han is ", s.han);
    if (form.keybuf.size() > 10)
        return Say("keybuf holds ", form.keybuf.size(), " characters");
    return std::nullopt;
}

// Timer3 is left out because the callers differ over it: the panel check reads its tag, the screen
// check whether it runs.
bool Animating(const ui::TForm1& form) {
    return form.Timer1.Enabled() || form.Timer2.Enabled();
}

} // namespace

const char* Name(Invariant invariant) {
    // Listed in the order of the enum, whose value is the index. A new invariant needs its name at
    // the same place.
    static constexpr const char* kNames[kInvariants] = {
        "deal order",  "cards in play", "even count",    "removal record", "marks",        "bounds",
        "flight flag", "one animation", "panel at rest", "screen",         "kept revision"};
    return kNames[static_cast<int>(invariant)];
}

InvariantChecker::InvariantChecker(const platform::Surface& sheet) {
    redraw_.UseCardSheet(sheet);
}

// The result depends on earlier calls for KeptRevision alone: each call with it replaces the game
// and revision that the next call compares with.
std::optional<std::string> InvariantChecker::Check(Invariant invariant, const ui::TForm1& form) {
    const game::GameState& s = form.state;
    switch (invariant) {
    case Invariant::DealOrder:
        return DealOrder(s);
    case Invariant::CardsInPlay:
        return CardsInPlay(s);
    case Invariant::EvenCount:
        return EvenCount(s);
    case Invariant::Record:
        return Record(s);
    case Invariant::Marks:
        return Marks(s);
    case Invariant::Bounds:
        return Bounds(form);
    case Invariant::FlightFlag:
        if (form.table.timeon != form.Timer1.Enabled())
            return Say("timeon is ", form.table.timeon, " while Timer1 is ",
                       (form.Timer1.Enabled() ? "running" : "stopped"));
        return std::nullopt;
    case Invariant::OneAnimation:
        if (form.Timer1.Enabled() && form.Timer2.Enabled())
            return "Timer1 and Timer2 both run";
        return std::nullopt;
    case Invariant::PanelAtRest:
        // A nonzero tag stands for the opening deal. Timer3 running with tag 0 is the hint, which
        // may go on beside the panel.
        if (form.Panel1.Visible && (s.dan != 0 || Animating(form) || form.Timer3.Tag != 0))
            return Say("the panel shows with dan ", s.dan, ", Timer1 ", form.Timer1.Enabled(),
                       ", Timer2 ", form.Timer2.Enabled(), ", Timer3.Tag ", form.Timer3.Tag);
        return std::nullopt;
    case Invariant::Screen: {
        // Moving cards, a running hint or the panel make the screen differ from a plain redraw, so
        // these moments pass unchecked.
        if (Animating(form) || form.Timer3.Enabled() || form.Panel1.Visible)
            return std::nullopt;
        // The stock's place depends on the table's height, so the reference takes the form's size
        // before it draws.
        redraw_.Width = form.table.Width;
        redraw_.Height = form.table.Height;
        // From pictures it never drew, so that the reference never leans on its last redraw.
        redraw_.Image1.FillRect(redraw_.Image1.ClipRect(), 0);
        redraw_.Image2.FillRect(redraw_.Image2.ClipRect(), 0);
        redraw_.hyouji(s);
        // Compared before the pixels, because a wrong row pitch shifts whole rows and is named
        // more clearly by its number.
        if (redraw_.tatey != form.table.tatey)
            return Say("tatey is ", form.table.tatey, ", a redraw would make it ", redraw_.tatey);
        const platform::Surface& screen = form.table.Image1;
        if (screen == redraw_.Image1)
            return std::nullopt;
        // Runs only after the surfaces have compared unequal, to find the topmost differing pixel.
        // The switches between hex and dec are needed because a stream keeps its last base, which
        // would print the coordinates in hex.
        for (int y = 0; y < screen.Height(); ++y)
            for (int x = 0; x < screen.Width(); ++x)
                if (screen.Pixel(x, y) != redraw_.Image1.Pixel(x, y))
                    return Say(std::hex, "the screen shows ", screen.Pixel(x, y), " at (", std::dec,
                               x, ", ", y, ") where a full ", "redraw shows ", std::hex,
                               redraw_.Image1.Pixel(x, y));
        return "the screen differs from a full redraw";
    }
    case Invariant::KeptRevision: {
        Kept now{form.KeptRevision(),
                 form.GameInProgress() ? std::optional(form.Save()) : std::nullopt};
        // A game that appears or vanishes at an unchanged revision counts as a change too. The
        // first call has nothing to compare with and passes. Revision 7 with one game and then
        // revision 7 with another fails; revision 8 with the other passes.
        const bool unseen =
            lastKept_ && lastKept_->revision == now.revision && lastKept_->game != now.game;
        // Updated even on a breach, so one untold change is reported once. It comes after the
        // comparison, and the message asks the form again because now has been moved from.
        lastKept_ = std::move(now);
        if (unseen)
            return Say("the kept game changed at revision ", form.KeptRevision(),
                       ", which the window would not write");
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// The order matters. The record and screen checks use card codes that the deal order check has
// already found valid, and KeptRevision, being last, moves its baseline only when all the others
// pass.
std::optional<Breach> InvariantChecker::CheckAll(const ui::TForm1& form) {
    for (int i = 0; i < kInvariants; ++i) {
        const auto invariant = static_cast<Invariant>(i);
        if (auto message = Check(invariant, form))
            return Breach{invariant, *message};
    }
    return std::nullopt;
}

} // namespace soak
