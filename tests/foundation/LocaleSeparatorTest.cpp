// The decimal separator of a range message belongs to the calling thread's
// locale: two threads in different locales (uselocale) each see their own.
#include "KX_Utils.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

// A message of the same shape as the libraries' range messages.
std::string RangeMessage()
{
    std::string msg;
    kx::CheckRange(">", "KX_WS_IF97", "HPT", 2100, 2000, "Temperature", "\xB0" "C", msg);
    return msg;
}

// Calls RangeMessage many times in the thread's own locale and counts the
// messages that do not read Expected.
void CountWrong(locale_t Locale, const std::string& Expected, std::atomic<bool>& Start, int& Wrong)
{
    const locale_t previous = uselocale(Locale);
    while (!Start.load()) std::this_thread::yield();
    for (int i = 0; i < 20000; ++i)
        if (RangeMessage() != Expected) ++Wrong;
    uselocale(previous);
}

TEST(LocaleSeparator, EachThreadSeesItsOwnSeparator)
{
    const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    if (german == static_cast<locale_t>(0)) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    ASSERT_NE(classic, static_cast<locale_t>(0));

    const std::string comma = "KX_WS_IF97_HPT; Temperature higher than maximum value of 2000,000 \xB0" "C.";
    const std::string point = "KX_WS_IF97_HPT; Temperature higher than maximum value of 2000.000 \xB0" "C.";
    std::atomic<bool> start{false};
    int wrongGerman = 0, wrongClassic = 0;
    std::thread a(CountWrong, german, std::cref(comma), std::ref(start), std::ref(wrongGerman));
    std::thread b(CountWrong, classic, std::cref(point), std::ref(start), std::ref(wrongClassic));
    start = true;
    a.join();
    b.join();
    EXPECT_EQ(wrongGerman, 0);
    EXPECT_EQ(wrongClassic, 0);
    // This thread kept the global locale ("C" in the test program).
    EXPECT_EQ(RangeMessage(), point);
    freelocale(german);
    freelocale(classic);
}

}  // namespace
