// The test runner's main: GoogleTest's own options, and --scale=2 to draw every form at the
// drawing scale of 2, so each pixel test also checks the doubled pictures.
#include "tests/support/FormFixture.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string_view>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--scale=2") {
            test_support::testScale = 2;
        } else if (argument != "--scale=1") {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
