// A player for whole games on the form: asks for a hint and clicks the two cards it shows,
// deals when there is none, and stops when the game is won or stuck.
#pragma once

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SimulatedClock.h"
#include "ui/FormLayout.h"
#include "ui/TForm1.h"

namespace test_support {

enum class GameEnd { Won, Stuck, TooLong };

// Where a click picks the card of a cell: near the top of its visible strip.
inline std::pair<int, int> ClickPoint(const ui::TForm1& form, game::Cell cell) {
    const int tatey = form.table.tatey;
    return {20 + 71 * cell.column + 35, 20 + tatey * cell.row + std::min(10, tatey / 2)};
}

inline void ClickCell(ui::TForm1& form, game::Cell cell) {
    const auto [x, y] = ClickPoint(form, cell);
    form.Image1MouseDown(x, y);
}

// Plays the chosen game from its opening deal until the table is empty or nothing helps.
inline GameEnd PlayToTheEnd(ui::TForm1& form, test_support::SimulatedClock& clock,
                            test_support::ScriptedDialogs& dialogs) {
    for (int move = 0; move < 500; ++move) {
        clock.RunUntilIdle();
        // Won: the table is empty, or a Yes to the success message has started a new game.
        const bool congratulated =
            !dialogs.asked.empty() && dialogs.asked.back().text == ui::message::kSuccess.source;
        if (form.state.nokori == 0 || congratulated)
            return GameEnd::Won;
        const std::size_t messages = dialogs.asked.size();
        form.N8Click();
        if (dialogs.asked.size() == messages) {
            // The hint marked a pair: pick its cards in reading order.
            std::vector<game::Cell> marked;
            for (int row = 0; row < game::kGridRows; ++row)
                for (int column = 0; column < game::kGridColumns; ++column)
                    if (form.state.trm[column][row] == game::kMarked)
                        marked.push_back({column, row});
            if (marked.size() != 2)
                return GameEnd::TooLong;
            ClickCell(form, marked[0]);
            ClickCell(form, marked[1]);
        } else if (!form.state.StockEmpty()) {
            form.N7Click();
        } else {
            return GameEnd::Stuck;
        }
    }
    return GameEnd::TooLong;
}

} // namespace test_support
