// The byte and text forms of events: the fuzzer decodes bytes, replay files are text.
#include "tests/soak/Event.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace soak {

namespace {

// Turns a Script into bytes or text and back, so a run can serve as fuzzer input or as a readable
// replay. Encode and Decode mirror each other field by field, as do ToText and ParseText, so a
// change on one side needs the same change on the other. Decode folds most arguments into range
// and accepts any bytes, while ParseText gives up on the whole text at a line it cannot read.
// Times in the byte form go through WaitOfByte and OpenOfByte and are rounded to their steps; the
// text form keeps the milliseconds as they are.
constexpr std::string_view kStartMark = "tamore saved game ";

// Indexed by Kind's value, so the order must follow the enum; ParseText casts a found index
// straight back to a Kind.
constexpr const char* kKindNames[kKinds] = {"click",  "cell", "stock",  "menu",
                                            "button", "key",  "resize", "idle"};
// Indexed by Command's value. Replay text holds these names, so text written with a name is
// refused once that name changes here.
constexpr const char* kCommandNames[kCommands] = {"N2", "N3", "N4", "N7", "N8", "Exit1"};

// Arguments each kind carries in bytes.
constexpr int kArgumentBytes[kKinds] = {4, 2, 2, 1, 1, 2, 0, 0};

template <typename Table> int IndexOf(const Table& names, const std::string& name) {
    const auto found = std::find(std::begin(names), std::end(names), name);
    return found == std::end(names) ? -1 : static_cast<int>(found - std::begin(names));
}

// Inverts a byte-to-time function by trying all 256 bytes. The strict comparison keeps the lower
// byte on a tie: 42 ms through OpenOfByte is 2 away from both 40 and 44, and byte 10 wins over 11.
// A time beyond the largest step gives 255.
std::uint8_t NearestByte(int value, int (*ofByte)(std::uint8_t)) {
    int best = 0;
    for (int byte = 1; byte < 256; ++byte)
        if (std::abs(ofByte(static_cast<std::uint8_t>(byte)) - value) <
            std::abs(ofByte(static_cast<std::uint8_t>(best)) - value))
            best = byte;
    return static_cast<std::uint8_t>(best);
}

// Low byte first, the order U16 reads. Only the low 16 bits are kept.
void PutU16(std::vector<std::uint8_t>& bytes, int value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

int U16(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}

} // namespace

int WaitOfByte(std::uint8_t byte) {
    // Fine steps for the short waits that land inside animations, coarse ones up to a second.
    if (byte < 100)
        return byte + 1;
    // Byte 100 gives 100 + 900 / 156 = 105 and byte 255 gives exactly 1000. Dividing before
    // multiplying would cut each step to 5 and end at 880.
    return 100 + (byte - 99) * 900 / 156;
}

int OpenOfByte(std::uint8_t byte) {
    return byte * 4;
}

const char* CommandName(Command command) {
    return kCommandNames[static_cast<int>(command)];
}

std::vector<std::uint8_t> Encode(const Script& script) {
    std::vector<std::uint8_t> bytes;
    if (!script.start.empty()) {
        bytes.assign(script.start.begin(), script.start.end());
        // Together with the start's own last newline this makes the blank line Decode looks for,
        // so a start must end in a newline and hold no blank line itself to come back whole.
        bytes.push_back('\n');
    }
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>((script.seed >> shift) & 0xFF));
    for (const Event& e : script.events) {
        // The kind fills bits 0 to 2, the answer bit 3: a button answered with yes is 4 | 8 = 12.
        bytes.push_back(static_cast<std::uint8_t>(static_cast<int>(e.kind) | (e.yes ? 8 : 0)));
        bytes.push_back(NearestByte(e.openMs, OpenOfByte));
        bytes.push_back(NearestByte(e.waitMs, WaitOfByte));
        switch (e.kind) {
        case Kind::Click:
            // The margin makes the smallest coordinate, -10, a stored 0; Decode takes it off
            // again.
            PutU16(bytes, e.a + kClickMargin);
            PutU16(bytes, e.b + kClickMargin);
            break;
        case Kind::ClickCell:
        case Kind::ClickStock:
            bytes.push_back(static_cast<std::uint8_t>(e.a));
            bytes.push_back(static_cast<std::uint8_t>(e.b));
            break;
        case Kind::Menu:
            bytes.push_back(static_cast<std::uint8_t>(e.a));
            break;
        case Kind::Button:
            bytes.push_back(static_cast<std::uint8_t>(e.a - 1));
            break;
        case Kind::Key:
            PutU16(bytes, e.a);
            break;
        case Kind::Resize:
        case Kind::RunUntilIdle:
            break;
        }
    }
    return bytes;
}

Script Decode(const std::uint8_t* data, std::size_t size) {
    Script script;
    std::size_t at = 0;
    // A start is a saved game's text up to its first blank line.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.substr(0, kStartMark.size()) == kStartMark) {
        const std::size_t end = text.find("\n\n");
        // Without a blank line nothing is consumed, and the same bytes, mark included, are read as
        // seed and events.
        if (end != std::string_view::npos) {
            script.start = text.substr(0, end + 1);
            at = end + 2;
        }
    }
    // Input shorter than four bytes leaves the seed's upper bytes zero. The cast precedes the
    // shift so that the top byte is not shifted into an int's sign bit.
    for (int shift = 0; shift < 32 && at < size; shift += 8)
        script.seed |= static_cast<std::uint32_t>(data[at++]) << shift;
    while (at + 3 <= size) {
        Event e;
        // Three bits give 0 to 7, exactly the values of Kind, so every byte names a kind; bits 4
        // to 7 are ignored.
        const int kind = data[at] & 7;
        e.kind = static_cast<Kind>(kind);
        e.yes = (data[at] & 8) != 0;
        e.openMs = OpenOfByte(data[at + 1]);
        e.waitMs = WaitOfByte(data[at + 2]);
        at += 3;
        // Tested before the arguments are read, so a click with three of its four bytes left ends
        // the loop without being added.
        if (at + static_cast<std::size_t>(kArgumentBytes[kind]) > size)
            break;
        const std::uint8_t* args = data + at;
        at += static_cast<std::size_t>(kArgumentBytes[kind]);
        switch (e.kind) {
        case Kind::Click:
            // Folds any 16-bit value into -10 to 609: 110 gives 100, and 620 wraps to 0 and gives
            // -10.
            e.a = U16(args) % kClickWidth - kClickMargin;
            e.b = U16(args + 2) % kClickHeight - kClickMargin;
            break;
        case Kind::ClickCell:
            e.a = args[0] % kCellChoices;
            e.b = args[1];
            break;
        case Kind::ClickStock:
            e.a = args[0];
            e.b = args[1];
            break;
        case Kind::Menu:
            e.a = args[0] % kCommands;
            break;
        case Kind::Button:
            e.a = 1 + args[0] % 2;
            break;
        case Kind::Key:
            e.a = U16(args);
            break;
        case Kind::Resize:
        case Kind::RunUntilIdle:
            break;
        }
        script.events.push_back(e);
    }
    return script;
}

std::string ToText(const Event& e) {
    std::ostringstream out;
    out << kKindNames[static_cast<int>(e.kind)];
    switch (e.kind) {
    case Kind::Click:
    case Kind::ClickCell:
    case Kind::ClickStock:
        out << ' ' << e.a << ' ' << e.b;
        break;
    case Kind::Menu:
        // The argument indexes the name table, so it must be a Command's value, 0 to 5, as Decode
        // and ParseText make it.
        out << ' ' << kCommandNames[e.a];
        break;
    case Kind::Button:
    case Kind::Key:
        out << ' ' << e.a;
        break;
    case Kind::Resize:
    case Kind::RunUntilIdle:
        break;
    }
    out << ' ' << (e.yes ? "yes" : "no") << ' ' << e.openMs << ' ' << e.waitMs;
    return out.str();
}

std::string ToText(const Script& script) {
    std::string text = "seed " + std::to_string(script.seed) + "\n";
    if (script.scale != 1)
        text += "scale " + std::to_string(script.scale) + "\n";
    if (!script.start.empty()) {
        std::string start = script.start;
        std::replace(start.begin(), start.end(), '\n', '|');
        text += "start " + start + "\n";
    }
    for (const Event& e : script.events)
        text += ToText(e) + "\n";
    return text;
}

std::optional<Script> ParseText(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    Script script;
    bool seeded = false;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word.front() == '#')
            continue;
        if (word == "seed") {
            if (!(in >> script.seed))
                return std::nullopt;
            seeded = true;
            continue;
        }
        if (word == "start") {
            // Takes the rest of the line, because a start contains spaces and >> would stop at its
            // first word.
            std::getline(in >> std::ws, script.start);
            std::replace(script.start.begin(), script.start.end(), '|', '\n');
            continue;
        }
        if (word == "scale") {
            if (!(in >> script.scale) || (script.scale != 1 && script.scale != 2))
                return std::nullopt;
            continue;
        }
        const int kind = IndexOf(kKindNames, word);
        if (kind < 0)
            return std::nullopt;
        Event e;
        e.kind = static_cast<Kind>(kind);
        switch (e.kind) {
        case Kind::Click:
        case Kind::ClickCell:
        case Kind::ClickStock:
            in >> e.a >> e.b;
            break;
        case Kind::Menu: {
            std::string name;
            in >> name;
            e.a = IndexOf(kCommandNames, name);
            if (e.a < 0)
                return std::nullopt;
            break;
        }
        case Kind::Button:
        case Kind::Key:
            in >> e.a;
            break;
        case Kind::Resize:
        case Kind::RunUntilIdle:
            break;
        }
        std::string answer;
        in >> answer >> e.openMs >> e.waitMs;
        // A failed read leaves the stream failed, so this one test also covers the arguments read
        // in the switch.
        if (!in || (answer != "yes" && answer != "no"))
            return std::nullopt;
        e.yes = answer == "yes";
        script.events.push_back(e);
    }
    // Tested after the loop, so the seed may stand on any line, even below the events.
    if (!seeded)
        return std::nullopt;
    return script;
}

} // namespace soak
