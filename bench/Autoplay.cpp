// Plays many seeded games headless with the hint-following player and reports how many are
// won, and the first winning seeds: a soak run of the whole core.
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SyntheticSheet.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::uint64_t currentSeed = 0;
std::uint64_t CurrentSeed() {
    return currentSeed;
}

} // namespace

int main(int argc, char* argv[]) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 200;
    for (const game::GameKind kind : {game::GameKind::Tamore, game::GameKind::MonteCarlo}) {
        int won = 0;
        int shown = 0;
        for (int seed = 1; seed <= games; ++seed) {
            currentSeed = static_cast<std::uint64_t>(seed);
            test_support::SimulatedClock clock;
            test_support::ScriptedDialogs dialogs;
            game::SeededDeals random(&CurrentSeed);
            ui::TForm1 form(clock, dialogs, random);
            form.table.Image4 = test_support::SyntheticSheet();
            form.FormCreate();
            kind == game::GameKind::Tamore ? form.Button1Click() : form.Button2Click();
            if (test_support::PlayToTheEnd(form, clock, dialogs) == test_support::GameEnd::Won) {
                ++won;
                if (shown++ < 5)
                    std::printf("game %d: seed %d is won\n", static_cast<int>(kind), seed);
            }
        }
        std::printf("game %d: %d of %d games won\n", static_cast<int>(kind), won, games);
    }
    return 0;
}
