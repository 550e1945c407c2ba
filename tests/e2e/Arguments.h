// The command line of the end-to-end programs: TAMORE CARDS_PNG SCREENSHOT_DIR [--scale=2],
// then QtTest's own options.
#pragma once

#include "TableGeometry.h"

#include <QString>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace e2e {

struct Arguments {
    QString tamore;
    QString sheet;
    QString shotDir;
    std::vector<char*> qtTest; // the program's name, then QtTest's options
};

// Sets `scale` from --scale=2; prints the usage and gives nothing when arguments are missing.
inline std::optional<Arguments> ParseArguments(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s TAMORE CARDS_PNG SCREENSHOT_DIR [--scale=2] [QtTest options]\n",
                     argv[0]);
        return std::nullopt;
    }
    Arguments arguments{QString::fromLocal8Bit(argv[1]),
                        QString::fromLocal8Bit(argv[2]),
                        QString::fromLocal8Bit(argv[3]),
                        {argv[0]}};
    int next = 4;
    if (argc > next && std::string_view(argv[next]) == "--scale=2") {
        scale = 2;
        ++next;
    }
    arguments.qtTest.insert(arguments.qtTest.end(), argv + next, argv + argc);
    return arguments;
}

} // namespace e2e
