// New games dealt only among those that can be won: numbers drawn from another source, the
// clock's in the program, until the solver proves one winnable in both games, since the
// player chooses the game only after the deal.
#pragma once

#include "game/DealNumber.h"
#include "game/GameKind.h"

#include <cstdint>
#include <optional>

namespace solver {

// The search's budget for each game of each number drawn: a deal too hard for it (a few
// hundredths of a second) is passed over, never guessed.
constexpr std::uint64_t kWinnableDealNodes = 200'000;
// Numbers drawn before the source gives up and deals as usual; at the odds of the two games
// (about seven deals in ten winnable in both) it is never reached.
constexpr int kMostWinnableDraws = 100;

// Whether the deal can be won in `game` within kWinnableDealNodes.
bool ProvenWinnable(game::DealNumber number, game::GameKind game);

class WinnableDeals : public game::DealSource {
public:
    explicit WinnableDeals(game::DealSource& draws) : draws_(draws) {}

    // Off, it gives the other source's numbers as they come.
    void SetWinnableOnly(bool on) { winnableOnly_ = on; }
    bool WinnableOnly() const { return winnableOnly_; }
    // The next deal is this one, whatever it is (a number the player asked for); the source
    // gives the ones after it.
    void DealNext(game::DealNumber number) { next_ = number; }

    game::DealNumber NextDealNumber() override;
    bool LastProvenWinnable() const override { return lastProven_; }

private:
    game::DealSource& draws_;
    bool winnableOnly_ = false;
    bool lastProven_ = false;
    std::optional<game::DealNumber> next_;
};

} // namespace solver
