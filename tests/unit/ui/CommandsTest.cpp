// The commands' table is the one list of the game's commands and keys: each command has one
// row, its help line names its menu place and its key, and the README's and the manual page's
// lists of keys say what the table says.
#include "ui/Commands.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ui::Command;
using ui::CommandRow;
using ui::kCommands;

// A file that cannot be opened gives an empty string, not an error. The tests that call this
// search the text for a landmark first and assert that it was found, so a wrong path stops them
// there.
std::string ReadSource(const std::string& path) {
    std::ifstream file(std::string(TAMORE_SOURCE_DIR) + "/" + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Letters are gathered in their written form, such as "T" or "Shift+T", so the set compares
// directly with words read from the README and the manual page. A row whose letter is 0 has none
// and is skipped.
std::set<std::string> TableLetters() {
    std::set<std::string> letters;
    for (const CommandRow& row : kCommands)
        if (row.letter.letter != 0)
            letters.insert(ui::LetterName(row.letter));
    return letters;
}

// Every desktop key of the table, the second ones too.
std::set<std::string> Shortcuts() {
    std::set<std::string> keys;
    for (const CommandRow& row : kCommands)
        for (const std::string_view key : {row.shortcut, row.altShortcut})
            if (!key.empty())
                keys.insert(std::string(key));
    return keys;
}

// The bold words of a Markdown table's first cell, e.g. "**T** / **Shift+T**".
std::set<std::string> BoldWords(const std::string& cell) {
    std::set<std::string> words;
    // In "**T** / **Shift+T**" the first pair opens at 0 and closes at 3, giving "T". The search
    // goes on from 5, finds the next pair at 8 and 17, and gives "Shift+T". Going on from `close`
    // itself would take a closing mark for an opening one. An unclosed mark ends the loop and its
    // word is dropped.
    for (std::size_t open = cell.find("**"); open != std::string::npos;) {
        const std::size_t close = cell.find("**", open + 2);
        if (close == std::string::npos)
            break;
        words.insert(cell.substr(open + 2, close - open - 2));
        open = cell.find("**", close + 2);
    }
    return words;
}

// The words of a manual page's line, between spaces, quotes and commas.
std::vector<std::string> Words(const std::string& line) {
    // The list starts with one empty word to append to, and a separator opens a new word only when
    // the last has text, so a run such as `", "` splits once. A line that ends in a separator
    // leaves an empty last word, which IsLetter turns down.
    std::vector<std::string> words(1);
    for (const char c : line) {
        if (c == ' ' || c == '"' || c == ',') {
            if (!words.back().empty())
                words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    return words;
}

// "T" or "Shift+T": how a table letter is written.
bool IsLetter(std::string word) {
    // The word is taken by value, so cutting the prefix leaves the caller's string whole. "Shift+"
    // alone becomes empty and fails the size check, as "F10" and "Enter" do.
    if (word.rfind("Shift+", 0) == 0)
        word.erase(0, 6);
    return word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z';
}

TEST(Commands, EveryCommandHasOneRowAndEveryKeyOneCommand) {
    std::set<Command> seen;
    std::set<std::string> names;
    // Shortcuts and table letters go into this one set, so a letter that is written like another
    // row's shortcut fails as well.
    std::set<std::string> keys;
    for (const CommandRow& row : kCommands) {
        EXPECT_TRUE(seen.insert(row.command).second) << row.name;
        EXPECT_TRUE(names.insert(std::string(row.name)).second) << row.name;
        // Addresses are compared: RowOf must hand back the table's own element, not an equal copy
        // or another row.
        EXPECT_EQ(&ui::RowOf(row.command), &row) << row.name;
        for (const std::string_view key : {row.shortcut, row.altShortcut})
            if (!key.empty()) {
                EXPECT_TRUE(keys.insert(std::string(key)).second) << key;
            }
        // The menu shows the first key: a second one stands only beside it.
        EXPECT_TRUE(row.altShortcut.empty() || !row.shortcut.empty()) << row.name;
        if (row.letter.letter != 0) {
            EXPECT_TRUE(keys.insert(ui::LetterName(row.letter)).second) << row.name;
            EXPECT_EQ(ui::CommandOfLetter(row.letter.letter, row.letter.shift), row.command);
        }
        // A menu item names its menu, and only menu items do.
        EXPECT_EQ(row.menu.has_value(), row.place == ui::Place::MenuItem) << row.name;
        if (row.menu) {
            // A menu item's menu must itself be a row placed as a menu, so menus go one level deep
            // and an item cannot hang under another item.
            EXPECT_EQ(ui::RowOf(*row.menu).place, ui::Place::Menu) << row.name;
        }
        EXPECT_EQ(row.caption.source != nullptr, row.place != ui::Place::TableOnly) << row.name;
    }
    // The count proves that no command lacks a row only while ReadTable is the last enumerator and
    // the values run from 0 without gaps. A command added after it must take its place here.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Command::ReadTable) + 1);
    // A letter with no row gives no command instead of some default, and the shift state takes
    // part in the lookup.
    EXPECT_EQ(ui::CommandOfLetter('Z', false), std::nullopt);
    EXPECT_EQ(ui::CommandOfLetter('H', true), std::nullopt);
}

TEST(Commands, TableLettersAvoidTheCreditWordButForH) {
    for (const CommandRow& row : kCommands) {
        // 'T' becomes 't' here. For a row without a letter the result means nothing, and the
        // condition below keeps it from being used.
        const char lower = static_cast<char>(row.letter.letter - 'A' + 'a');
        if (row.letter.letter != 0 && row.letter.letter != 'H') {
            // The typed credit word is matched in lower case, one key at a time. Shift is not
            // looked at, so a row on Shift+O would fail just as one on O would.
            EXPECT_EQ(std::string("holonik").find(lower), std::string::npos) << row.name;
        }
    }
}

TEST(Commands, EachHelpLineNamesItsMenuPlaceAndItsKey) {
    for (const CommandRow& row : kCommands) {
        // Rows that are neither menu items nor on the bar must have no help line at all, so a help
        // text given to one fails instead of going unnoticed.
        if (row.place != ui::Place::MenuItem && row.place != ui::Place::Bar) {
            EXPECT_EQ(row.help.source, nullptr) << row.name;
            continue;
        }
        // This has to stop the test, since a std::string built from a null pointer below would be
        // undefined behaviour.
        ASSERT_NE(row.help.source, nullptr) << row.name;
        std::string place = std::string("「") + row.caption.source + "」";
        if (row.menu)
            place = std::string("「") + ui::RowOf(*row.menu).caption.source + "」→" + place;
        const std::string help = row.help.source;
        EXPECT_EQ(help.rfind(place, 0), 0u) << help;
        const std::string key = row.shortcut.empty() ? "" : "（" + std::string(row.shortcut) + "）";
        // The key must follow the place at once, then a colon: for a shortcut F5 the text goes on
        // with "（F5）:". Without a shortcut `key` is empty and the one character compared is the
        // colon, so a row that has only a table letter must not name it here.
        EXPECT_EQ(help.substr(place.size(), key.size() + 1), key + ":") << help;
    }
}

TEST(Commands, EachLetterHasOneHelpLineThatStartsWithIt) {
    std::set<std::string> explained;
    for (const ui::LetterHelp& help : ui::kLetterHelp) {
        std::string keys = ui::LetterName(ui::RowOf(help.first).letter);
        // A letter explained twice fails at its second insert, whether it stands first or second
        // in its line.
        EXPECT_TRUE(explained.insert(keys).second) << keys;
        if (help.second) {
            const std::string second = ui::LetterName(ui::RowOf(*help.second).letter);
            EXPECT_TRUE(explained.insert(second).second) << second;
            keys += " / " + second;
        }
        EXPECT_EQ(std::string(help.line.source).rfind(keys + ": ", 0), 0u) << help.line.source;
    }
    // Equal sets catch both a table letter without a help line and a help line for a letter the
    // table lacks.
    EXPECT_EQ(explained, TableLetters());
}

TEST(Commands, TheReadmeListsTheTablesKeys) {
    const std::string readme = ReadSource("README.md");
    const std::size_t start = readme.find("| key | where | what it does |");
    ASSERT_NE(start, std::string::npos);
    std::istringstream lines(readme.substr(start));
    std::set<std::string> letters;
    std::set<std::string> windowKeys;
    // The Markdown table ends at the first line that does not begin with a bar, so bold words
    // further down the README are not read as keys.
    for (std::string line; std::getline(lines, line) && line.rfind('|', 0) == 0;) {
        const std::size_t cellEnd = line.find('|', 1);
        // `where` runs from the second bar up to the third, which keeps words in the description
        // column from deciding where a key belongs.
        const std::string where = line.substr(cellEnd, line.find('|', cellEnd + 1) - cellEnd);
        for (const std::string& word : BoldWords(line.substr(0, cellEnd))) {
            // A row may name both places, and its keys then count for both. Bold words that are no
            // letters are passed over for the table, but for the window each one must be a known
            // key.
            if (where.find("the table") != std::string::npos && IsLetter(word))
                letters.insert(word);
            if (where.find("the window") != std::string::npos)
                windowKeys.insert(word);
        }
    }
    EXPECT_EQ(letters, TableLetters());
    // F10 and Alt are the menu bar's own keys, not commands.
    std::set<std::string> shortcuts = Shortcuts();
    shortcuts.insert({"F10", "Alt"});
    EXPECT_EQ(windowKeys, shortcuts);
}

TEST(Commands, TheManualPageListsEachItemWithItsKey) {
    const std::string page = ReadSource("dist/tamore.6");
    const std::size_t keys = page.find(".SH KEYS");
    ASSERT_NE(keys, std::string::npos);
    // Items are looked for only ahead of the KEYS section, so a mention there cannot stand in for
    // a missing menu entry.
    const std::string menus = page.substr(0, keys);
    for (const CommandRow& row : kCommands) {
        if (row.place != ui::Place::MenuItem && row.place != ui::Place::Bar)
            continue;
        std::string item = std::string(row.caption.source);
        // In the page's source `\(->` is the roff arrow, and the quotes make it a separate
        // argument, which .BR sets in roman between the bold menu and item names.
        if (row.menu)
            item = std::string(ui::RowOf(*row.menu).caption.source) + " \" \\(-> \" " + item;
        item = ".BR " + item;
        // One key is expected per item: the shortcut if there is one, else the table letter, else
        // none.
        const std::string key = !row.shortcut.empty()    ? std::string(row.shortcut)
                                : row.letter.letter != 0 ? ui::LetterName(row.letter)
                                                         : std::string();
        // The line's end is part of the search, so a caption that merely begins another does not
        // match, and an item without a key fails if the page gives it one.
        const std::size_t at = menus.find(item + (key.empty() ? "\n" : " \" (" + key + ")\"\n"));
        EXPECT_NE(at, std::string::npos) << item << " " << key;
    }
    // Every letter the KEYS section gives (".B P", ".BR H \", \" D") is the table's.
    std::set<std::string> letters;
    std::istringstream lines(page.substr(keys));
    // Reading starts at the KEYS heading itself, which must not end the loop; the next heading
    // does.
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(".SH", 0) == 0 && line != ".SH KEYS")
            break;
        if (line.rfind(".B ", 0) != 0 && line.rfind(".BR ", 0) != 0)
            continue;
        for (const std::string& word : Words(line.substr(line.find(' ') + 1)))
            if (IsLetter(word))
                letters.insert(word);
    }
    EXPECT_EQ(letters, TableLetters());
}

} // namespace
