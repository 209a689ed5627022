// Where a window opens on a screen's available area, worked by hand for a
// window of the calculator's size and for a small dialog.
#include "ScreenPlacement.h"

#include <gtest/gtest.h>

namespace {

using kx::calc::OpenPosition;

struct TPlacementCase {
    const char* What;
    QRect Available;
    QSize Frame;
    QPoint Centre;
    QPoint TopLeft;
};

const TPlacementCase PlacementCases[] = {
    // 1280 - 1261 = 19 spare: 9 left, 10 right; 800 - 385 = 415: 207 above.
    {"centred on a laptop", {0, 0, 1280, 800}, {1261, 385}, {639, 399}, {9, 207}},
    // The same area below a 30-pixel top bar: 30 + (770 - 385) / 2 = 222.
    {"below a top bar", {0, 30, 1280, 770}, {1261, 385}, {639, 414}, {9, 222}},
    // A second screen left of the first.
    {"on a screen left of the first", {-1280, 0, 1280, 800}, {1261, 385}, {-641, 399}, {-1271, 207}},
    {"wider than the area", {0, 0, 1024, 768}, {1261, 385}, {511, 383}, {0, 191}},
    {"larger than the area both ways", {0, 30, 800, 570}, {1261, 600}, {399, 314}, {0, 30}},
    // A dialog centred on a window near the bottom-right corner.
    {"past the right and bottom edges", {0, 0, 1280, 800}, {300, 150}, {1250, 780}, {980, 650}},
    {"past the left and top edges", {0, 0, 1280, 800}, {300, 150}, {-100, -50}, {0, 0}},
    {"exactly as large as the area", {0, 0, 1280, 800}, {1280, 800}, {639, 399}, {0, 0}},
};

TEST(OpenPosition, WhollyOnTheAreaCentredWhereItFits)
{
    for (const TPlacementCase& c : PlacementCases) {
        EXPECT_EQ(OpenPosition(c.Available, c.Frame, c.Centre), c.TopLeft) << c.What;
    }
}

}  // namespace
