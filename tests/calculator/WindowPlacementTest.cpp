// The started window and the memory dialog on the screen this program runs
// on: one offscreen screen whose size in device pixels KX_TEST_SCREEN names
// (e.g. 1280x800), perhaps at a scale factor.  Both lie wholly on the
// screen's available area, frame included, centred where they fit.
#include "WindowFixture.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace kx::calc;
using namespace kx::calc::test;

class OnScreen : public Window {
protected:
    void SetUp() override
    {
        Window::SetUp();
        const char* named = std::getenv("KX_TEST_SCREEN");
        ASSERT_NE(named, nullptr) << "KX_TEST_SCREEN names the screen's size, e.g. 1280x800";
        int width = 0, height = 0;
        ASSERT_EQ(std::sscanf(named, "%dx%d", &width, &height), 2) << named;
        screen_ = QGuiApplication::primaryScreen();
        ASSERT_NE(screen_, nullptr);
        // The platform shows the screen asked for, in device pixels.
        const QSizeF pixels = QSizeF(screen_->geometry().size()) * screen_->devicePixelRatio();
        ASSERT_EQ(pixels.toSize(), QSize(width, height)) << "scale " << screen_->devicePixelRatio();
    }

    // The frame wholly on the available area, in logical and in device pixels.
    void ExpectOnScreen(const QRect& Frame, const std::string& What) const
    {
        const QRect area = screen_->availableGeometry();
        EXPECT_TRUE(area.contains(Frame)) << What << ": frame " << Frame.x() << "," << Frame.y() << " "
                                          << Frame.width() << "x" << Frame.height() << " on " << area.width()
                                          << "x" << area.height();
        const double ratio = screen_->devicePixelRatio();
        EXPECT_LE(std::ceil(Frame.width() * ratio), std::floor(area.width() * ratio)) << What;
    }

    const QScreen* screen_ = nullptr;
};

// Spare room on both sides of Inner within Outer, along one axis, differs
// by at most a pixel.
void ExpectCentred(const QRect& Inner, const QRect& Outer, const std::string& What)
{
    EXPECT_LE(std::abs((Inner.left() - Outer.left()) - (Outer.right() - Inner.right())), 1) << What;
    EXPECT_LE(std::abs((Inner.top() - Outer.top()) - (Outer.bottom() - Inner.bottom())), 1) << What;
}

TEST_F(OnScreen, WindowOpensWhollyOnTheScreen)
{
    Open();
    const QRect frame = window_->frameGeometry();
    ASSERT_GT(frame.width(), window_->width()) << "the platform draws a frame around the window";
    ExpectOnScreen(frame, "main window");
    ExpectCentred(frame, screen_->availableGeometry(), "main window");
}

// Centred on the main window; moved inside the area where the main window
// stands partly off the screen.
TEST_F(OnScreen, MemoryDialogOpensWhollyOnTheScreen)
{
    Open();
    const QRect area = screen_->availableGeometry();
    struct {
        const char* What;
        QPoint WindowAt;
    } places[] = {
        {"window as opened", window_->pos()},
        {"window past the bottom-right corner", area.bottomRight() - QPoint(200, 100)},
        {"window past the top-left corner", area.topLeft() - QPoint(400, 200)},
    };
    for (const auto& place : places) {
        window_->move(place.WindowAt);
        QApplication::processEvents();
        QRect dialog;
        OnMemoryDialog([&](TMemoryDialog& d) {
            dialog = d.frameGeometry();
            d.CaBtn->click();
        });
        const int seen = dialogs_;
        Menu("AddItem");
        ASSERT_EQ(dialogs_, seen + 1) << place.What;
        ExpectOnScreen(dialog, place.What);
        if (area.contains(window_->frameGeometry())) ExpectCentred(dialog, window_->frameGeometry(), place.What);
    }
}

}  // namespace
