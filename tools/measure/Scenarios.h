// One run of each program, from its launch to its kill, and the figures it yields.
#pragma once

#include "Display.h"

#include <string>

namespace measure {

// Seconds each figure at rest is taken over.
constexpr int kRestSeconds = 10;

// The opening deal, from the choice on the panel to the last row's landing: the rows leave at
// the 50 ms ticks 50, 800, 1550 and 2300 (the tick that meets a landing still finds the
// flight running), and each flight of four takes 35 frames of 20 ms.
constexpr double kOpeningDealMs = 3000;
// One row of four from its first frame to its last: frames 1 to 35, 20 ms apart.
constexpr double kDealFlightMs = 680;

struct Rest {
    double cpuPercent = 0; // of one core
    double wakeUps = 0;    // context switches of all threads over the whole rest
};

struct Animation {
    double realMs = 0;     // first change on the screen to the last
    double cpuPercent = 0; // from the click to the last change, of one core
};

struct GameFigures {
    double launchMs = 0;
    double peakMiB = 0;          // the most resident memory up to the first frame
    double peakAfterPlayMiB = 0; // the same after the opening deal, a deal and a click
    // Resident memory at rest with a game on the table: after the opening deal, a row dealt
    // and a pair taken.
    double atRestWithGameMiB = 0;
    // Resident memory after a pair taken, a row dealt and a lost game recorded, once it has
    // settled.
    double afterPlayMiB = 0;
    Rest onPanel;
    Rest afterDeal;
    Animation openingDeal;
    Animation dealFlight;
    Animation pair; // its closing-up and refill, from the click on its second card
    double clickToInvertedMs = 0;
};

struct MinimalFigures {
    double launchMs = 0;
    double peakMiB = 0;   // up to the first frame
    double atRestMiB = 0; // resident after its rest
    Rest atRest;
};

// Each throws std::runtime_error, saying what it waited for, when the screen never shows it.
// With launchOnly, a run ends at the first frame and takes only the launch time and memory.
// At scale 2 (QT_SCALE_FACTOR=2) every length on the screen is twice the game's.
GameFigures MeasureGame(Display& display, const std::string& program, int scale, bool launchOnly);
MinimalFigures MeasureMinimal(Display& display, const std::string& program, int scale,
                              bool launchOnly);

} // namespace measure
