// The options a Linux user expects (--help, --version), Qt's own options let through to Qt,
// and one plain line for everything else, without touching a display.
#include "shell/app/CommandLine.h"

#include "game/Decimal.h"
#include "solver/SolveReport.h"
#include "store/StateFolder.h"
#include "store/Store.h"
#include "ui/Version.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace shell {

namespace {

// Settles the command line while no QApplication exists yet. ReadCommandLine either does all that
// was asked and hands back an exit status (0 for an answer given, 1 for a record that cannot be
// read, 2 for arguments refused), or fills in the start options and returns nothing, after which
// HasDisplay says whether there is a display to try. Each of the two reads the raw arguments
// through a Parser of its own and leaves argv as it was, so Qt later finds its options there.
// Answers go to standard output, complaints to standard error.
constexpr const char* kUsage =
    "Usage: tamore [OPTION]...\n"
    "A patience game for one player, in Japanese: take away touching pairs of cards of the\n"
    "same rank until the deck is gone. The game in progress is kept when the window closes.\n"
    "\n"
    "Options:\n"
    "  --deal N                  start with deal number N (1 to 999999999)\n"
    "  --game tamore|montecarlo  start that game at once, without the choice panel\n"
    "  --solve N --game G        print deal N of game G, whether it can be won and how,\n"
    "                            and exit (no display needed)\n"
    "  --history                 print every recorded game, oldest first, one line each\n"
    "                            (time in UTC, game, deal, pairs taken, won or lost, and\n"
    "                            for a lost game whether its deal could have been won),\n"
    "                            and exit (no display needed)\n"
    "  -h, --help                show this help and exit\n"
    "  -v, --version             show the version and exit\n"
    "\n"
    "Qt's own options work too, for instance -platform wayland, -platform xcb,\n"
    "-display :1 or -style Fusion.\n";

// Qt's options for every QApplication: the ones that take a value, and the plain switches.
// Qt reads them itself; they are known here only so that they are not refused.
// X11's -display, -geometry, -title, -icon and -name among them.
const char* const kQtValueOptions[] = {"platform",
                                       "platformpluginpath",
                                       "platformtheme",
                                       "plugin",
                                       "qwindowgeometry",
                                       "qwindowicon",
                                       "qwindowtitle",
                                       "session",
                                       "display",
                                       "geometry",
                                       "title",
                                       "icon",
                                       "name",
                                       "style",
                                       "stylesheet",
                                       "qmljsdebugger",
                                       "dialogs",
                                       "fontengine"};
// An option must stand in the right one of the two lists. Listed here, -platform would leave its
// "wayland" behind as a plain argument, which is refused; listed above, -reverse would swallow the
// word after it as its value.
const char* const kQtSwitches[] = {"reverse", "widgetcount", "sync",
                                   "nograb",  "dograb",      "testability"};

// The options accepted and what argv held of them. The game's own options are members because they
// serve again as keys for isSet and value; Qt's are looked up by name.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help", "?"}};
    QCommandLineOption version{{"v", "version"}};
    QCommandLineOption deal{"deal", QString(), "number"};
    QCommandLineOption gameName{"game", QString(), "name"};
    QCommandLineOption solve{"solve", QString(), "number"};
    QCommandLineOption history{"history"};
    bool parsed = false;

    Parser(int argc, char** argv) {
        // -platform and its kin are one word after a single dash, as Qt reads them.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(deal);
        parser.addOption(gameName);
        parser.addOption(solve);
        parser.addOption(history);
        for (const char* name : kQtValueOptions)
            parser.addOption(QCommandLineOption(name, QString(), "value"));
        for (const char* name : kQtSwitches)
            parser.addOption(QCommandLineOption(name));
        QStringList arguments;
        // Starts at 0 because the parser takes the first entry for the program's name and skips
        // it.
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        // parse() only records what is wrong, whereas process() would print its own message and
        // end the program; so callers must look at `parsed` first.
        parsed = parser.parse(arguments);
    }
};

// The text goes back to the locale's encoding, the one argv was read in, so an argument quoted in
// it shows as it was typed.
void Refuse(const QString& problem) {
    std::fprintf(stderr, "tamore: %s (try 'tamore --help')\n", problem.toLocal8Bit().constData());
}

// A deal number as a player types it: decimal digits only, within the range; zeros in front
// are let through, one more digit than the largest number has among them.
std::optional<game::DealNumber> ParseDealNumber(const QString& text) {
    const auto value = game::ParseDecimal(text.toStdString(), game::kDealNumberDigits + 1,
                                          game::LeadingZeros::Allowed);
    // Digits alone are not enough: 0 parses as a number but names no deal. The cast below relies
    // on this range check.
    if (!value || !game::IsDealNumber(*value))
        return std::nullopt;
    return static_cast<game::DealNumber>(*value);
}

// Every recorded game as a line of text; 1 when the record cannot be read.
int PrintHistory() {
    store::Store record(store::DefaultFolder(), store::Store::Role::Reader);
    const bool read = record.Usable() && record.EachGame([](const record::FinishedGame& game) {
        // The history line without its version: time, game, deal, pairs, outcome, could win.
        const std::string line = record::EncodeHistoryLine(game);
        // Cuts up to and including the first space. Without a space, find gives npos, npos + 1
        // wraps to 0, and the whole line is printed.
        std::printf("%s\n", line.substr(line.find(' ') + 1).c_str());
    });
    // Told whether or not the reading worked; a notice by itself does not change the exit status.
    for (const store::Notice& notice : record.TakeNotices())
        std::fprintf(stderr, "tamore: %s: %s\n", notice.path.c_str(),
                     notice.reason.empty() ? "cannot be used" : notice.reason.c_str());
    return read ? 0 : 1;
}

} // namespace

// The order of the checks decides which answer wins. Mistakes the parser finds come first, so
// "--help --foo" is refused with 2; values are looked at last, so "--help --deal abc" still prints
// the help and returns 0. `options` is written only by the --deal and --game steps at the end, and
// counts only when nothing is returned.
std::optional<int> ReadCommandLine(int argc, char** argv, StartOptions& options) {
    Parser read(argc, argv);
    if (!read.parsed) {
        // Named as typed, dashes and all.
        const QStringList unknown = read.parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            QString typed = unknown.first();
            // The parser gives the name without its dashes, so the argument is searched for again:
            // "--foo=3" is cut to "--foo", which stripped of dashes equals "foo", and "--foo" is
            // what gets quoted. Without a match the bare name stays.
            for (int i = 1; i < argc; ++i) {
                const QString argument = QString::fromLocal8Bit(argv[i]);
                const QString name = argument.section('=', 0, 0);
                if (name.startsWith('-') &&
                    QString(name).remove(QRegularExpression("^-+")) == typed) {
                    typed = name;
                    break;
                }
            }
            Refuse(QStringLiteral("unknown option '%1'").arg(typed));
            return 2;
        }
        // Qt's own wording names the option: "Missing value after '-platform'."
        QString problem = read.parser.errorText();
        // Fitted to the middle of Refuse's line: no full stop before the bracket, and a small
        // first letter after "tamore: ".
        if (problem.endsWith('.'))
            problem.chop(1);
        if (!problem.isEmpty())
            problem[0] = problem[0].toLower();
        Refuse(problem);
        return 2;
    }
    if (!read.parser.positionalArguments().isEmpty()) {
        Refuse(QStringLiteral("unexpected argument '%1': the game takes no files or arguments")
                   .arg(read.parser.positionalArguments().first()));
        return 2;
    }
    if (read.parser.isSet(read.help)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (read.parser.isSet(read.version)) {
        std::printf("tamore %s\n", ui::kVersion);
        return 0;
    }
    if (read.parser.isSet(read.history))
        return PrintHistory();
    // Needs both a number and a game, checked in that order, so with both wrong only the number is
    // named. A --deal beside it is not looked at.
    if (read.parser.isSet(read.solve)) {
        const QString text = read.parser.value(read.solve);
        const auto number = ParseDealNumber(text);
        if (!number) {
            Refuse(QStringLiteral("bad deal number '%1': give a number from 1 to 999999999")
                       .arg(text));
            return 2;
        }
        const auto kind = game::GameFromWord(read.parser.value(read.gameName).toStdString());
        if (!kind) {
            Refuse(QStringLiteral("--solve needs --game tamore or --game montecarlo"));
            return 2;
        }
        std::fputs(solver::SolveReport(*number, *kind).c_str(), stdout);
        return 0;
    }
    if (read.parser.isSet(read.deal)) {
        const QString text = read.parser.value(read.deal);
        // Given twice, the last value counts: "--deal 5 --deal 7" starts deal 7.
        options.deal = ParseDealNumber(text);
        if (!options.deal) {
            Refuse(QStringLiteral("bad deal number '%1': give a number from 1 to 999999999")
                       .arg(text));
            return 2;
        }
    }
    // Independent of --deal: both may be set, and the game then starts with that deal and without
    // the panel.
    if (read.parser.isSet(read.gameName)) {
        const QString name = read.parser.value(read.gameName);
        const auto kind = game::GameFromWord(name.toStdString());
        if (!kind) {
            Refuse(QStringLiteral("unknown game '%1': give tamore or montecarlo").arg(name));
            return 2;
        }
        options.game = *kind;
    }
    return std::nullopt;
}

// Checks only that a display is named, not that it opens; a failure to connect shows up later,
// when QApplication is made.
bool HasDisplay(int argc, char** argv) {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as not set.
        return value && *value;
    };
    if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM"))
        return true;
    // Read again only when the environment names nothing. The command line has been accepted by
    // then, as main calls ReadCommandLine first.
    Parser read(argc, argv);
    if (read.parser.isSet("platform") || read.parser.isSet("display"))
        return true;
    std::fputs("tamore: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; start the game "
               "in a desktop session, or choose one with -platform or -display\n",
               stderr);
    return false;
}

} // namespace shell
