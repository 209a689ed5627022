// How the three gas libraries read a composition: every function that takes
// one refuses a negative amount and amounts that add up to 0 before any
// other check, with the codes and texts of the composition conversions, and
// scales amounts that do not add up to 100 (KX_Composition.h).  The calls go
// through the exported functions, driven by the libraries' function lists.
#include "HostileInputs.h"
#include "KX_FG_PTC_400.h"
#include "KX_FG_PTC_Functions.h"
#include "KX_FlatArguments.h"
#include "KX_GAS_LK_400.h"
#include "KX_GAS_LK_Functions.h"
#include "KX_NG_ISO1_400.h"
#include "KX_NG_ISO1_Functions.h"
#include "KX_Utils.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kx::test {
namespace {

// The Double inputs of the listed functions by their names: a state inside
// every function's range for the gases below.
struct TInputs {
    double P = 10, T = 20, TRef = 15, H = 0, S = 0, Tolerance = 1;
    double Hs = 40, d = 0.6, Dr = 0.6, xCO2 = 1, xH2 = 0, xN2 = 1;  // SGERG-88 and AGA NX-19, no composition
    std::uint32_t IncludeCO2 = 0;
    std::int32_t Flag = 0;
    const KX_ShortString* TUnit = nullptr;
};

struct TAnswer {
    double Value;
    std::int32_t Code;
    std::string Message;
};

// One listed export: its message name and a call with the composition.
struct TListed {
    std::string Name;
    std::function<TAnswer(const double* Comp)> Call;
};

KX_ShortString Celsius()
{
    KX_ShortString s{};
    CopyToShortString(&s, "\xB0" "C", 255);
    return s;
}
const KX_ShortString DegC = Celsius();

#define KX_TEST_PASS(Kind, T, N) KX_TEST_PASS_##Kind(N)
#define KX_TEST_PASS_Double(N) in.N,
#define KX_TEST_PASS_Comp(N) Comp,
#define KX_TEST_PASS_Flag(N) in.Flag,
#define KX_TEST_PASS_Bool(N) in.IncludeCO2,
#define KX_TEST_PASS_Text(N) &DegC,
#define KX_TEST_CALL_Value(Lib, Name, ...)                                                            \
    []([[maybe_unused]] const double* Comp) {                                                                          \
        const TInputs in;                                                                             \
        KX_ShortString m = DirtyBuffer();                                                             \
        std::int32_t c = -1;                                                                          \
        const double v = static_cast<double>(KX_##Lib##_##Name##_(KX_FLAT_EACH(KX_TEST_PASS, __VA_ARGS__) & m, 255, &c)); \
        return TAnswer{v, c, Text(m)};                                                                \
    }
#define KX_TEST_CALL_Double KX_TEST_CALL_Value
#define KX_TEST_CALL_Boolean KX_TEST_CALL_Value
#define KX_TEST_CALL_Byte KX_TEST_CALL_Value
#define KX_TEST_CALL_Text(Lib, Name, ...)                                                             \
    [](const double* Comp) {                                                                          \
        const TInputs in;                                                                             \
        KX_ShortString r = DirtyBuffer(), m = DirtyBuffer();                                          \
        std::int32_t c = -1;                                                                          \
        KX_##Lib##_##Name##_(&r, KX_FLAT_EACH(KX_TEST_PASS, __VA_ARGS__) & m, 255, &c);               \
        return TAnswer{static_cast<double>(r.Length), c, Text(m)};                                    \
    }
#define KX_TEST_LISTED(Lib, Name, Returns, R, ...) \
    TListed{"KX_" #Lib "_" #Name, KX_TEST_CALL_##Returns(Lib, Name, __VA_ARGS__)},

// The functions that take a composition, under the names their messages
// carry (CheckSum reports as its worksheet function).
std::vector<TListed> Listed(std::vector<TListed> Rows)
{
    std::vector<TListed> rows;
    for (TListed& row : Rows) {
        if (row.Name.find("SGERG") != std::string::npos || row.Name.find("AGANX19") != std::string::npos) continue;
        if (row.Name == "KX_NG_ISO1_CheckSum") row.Name = "KX_NG_ISO1_CHECK_SUM";
        if (row.Name == "KX_NG_ISO1_Check") row.Name = "KX_NG_ISO1_CHECK";
        if (row.Name == "KX_GAS_LK_CheckSum") row.Name = "KX_GAS_LK_CHECK_SUM";
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::vector<TListed>& LeeKesler()
{
    static const std::vector<TListed> rows = Listed({KX_GAS_LK_FUNCTIONS(GAS_LK, KX_TEST_LISTED)});
    return rows;
}

const std::vector<TListed>& NaturalGas()
{
    static const std::vector<TListed> rows = Listed({KX_NG_ISO1_FUNCTIONS(NG, KX_TEST_LISTED) TListed{
        "KX_NG_EN_MN", [](const double* Comp) {
            KX_ShortString m = DirtyBuffer();
            std::int32_t c = -1;
            const double v = KX_NG_EN_MN_(Comp, &m, 255, &c);
            return TAnswer{v, c, Text(m)};
        }}});
    return rows;
}

const std::vector<TListed>& FlueGas()
{
    static const std::vector<TListed> rows = Listed({KX_FG_PTC_FUNCTIONS(FG_PTC, KX_TEST_LISTED)});
    return rows;
}

template <std::size_t N>
std::array<double, N> Gas(std::initializer_list<std::pair<int, double>> Amounts)
{
    std::array<double, N> c{};
    for (const auto& [i, x] : Amounts) c[i] = x;
    return c;
}

// The natural gas of the reproductions below, as each library orders it.
const auto NgBase = Gas<58>({{KX_NG_ISO1_CH4, 89}, {KX_NG_ISO1_C2H6, 5}, {KX_NG_ISO1_C3H8, 1.5},
                             {KX_NG_ISO1_N2, 3}, {KX_NG_ISO1_CO2, 1.5}});
const auto LkBase = Gas<56>({{KX_GAS_LK_CH4, 89}, {KX_GAS_LK_C2H6, 5}, {KX_GAS_LK_C3H8, 1.5},
                             {KX_GAS_LK_CO2, 1.5}, {KX_GAS_LK_N2, 3}});

template <std::size_t N>
std::array<double, N> With(std::array<double, N> Comp, int Index, double Amount)
{
    Comp[Index] = Amount;
    return Comp;
}

// The value of a flue-gas function of (P, T, composition, flag), 0 on failure.
double Flat(double (*f)(double, double, const double*, std::int32_t, KX_ShortString*, std::int32_t, std::int32_t*),
            double P, double T, const double* Comp, std::int32_t Flag)
{
    KX_ShortString m{};
    std::int32_t c = -1;
    const double v = f(P, T, Comp, Flag, &m, 255, &c);
    return c == 0 ? v : 0.0;
}

// The calls of hostile callers that answered a negative density, molar mass
// or viscosity with code 0.
TEST(GasComposition, NegativeAmountsAndSumsFarFrom100GiveNoNegativeAnswer)
{
    const auto lk = With(LkBase, KX_GAS_LK_NO2, -45.233093962495495);
    const auto ngHeptane = With(NgBase, KX_NG_ISO1_C7H16, -46.014907976868216);
    const auto ngXenon = With(NgBase, KX_NG_ISO1_Xe, -37.892874498764456);
    // The flue gas of 72 % N2, 4 % O2, 1 % Ar, 10 % H2O and 13 % CO2, of
    // which water condenses at 545.5 bar(a) and 9.9 °C: the amounts as
    // given made 10000 % water condense.
    const std::array<double, 8> fg = {72000, 4000, 1000, 0, 10000, 13000, 0, 0};
    const std::array<double, 8> fgScaled = {72, 4, 1, 0, 10, 13, 0, 0};
    const double fgP = 545.53742267759549, fgT = 9.9182047826818405;

    struct TCase {
        std::string Call;
        std::function<TAnswer()> Run;
        std::int32_t Code;
        std::string Message;
        double Value;  // relative tolerance 1e-12
    };
    const auto answer = [](auto f) {
        KX_ShortString m = DirtyBuffer();
        std::int32_t c = -1;
        const double v = f(&m, &c);
        return TAnswer{v, c, Text(m)};
    };
    const std::vector<TCase> cases = {
        {"KX_GAS_LK_DPT_ with NO2 below 0",
         [&] { return answer([&](auto m, auto c) { return KX_GAS_LK_DPT_(117.85347531705983, 16.69638744131101, lk.data(), m, 255, c); }); },
         18, "KX_GAS_LK_DPT; Fraction NO2 smaller than 0.", 0},
        {"KX_FG_PTC_DPT_ with amounts adding up to 100000",
         [&] { return answer([&](auto m, auto c) { return KX_FG_PTC_DPT_(fgP, fgT, fg.data(), 0, m, 255, c); }); },
         0, "", Flat(KX_FG_PTC_DPT_, fgP, fgT, fgScaled.data(), 0)},
        {"KX_NG_ISO1_MM_ with C7H16 below 0",
         [&] { return answer([&](auto m, auto c) { return KX_NG_ISO1_MM_(ngHeptane.data(), m, 255, c); }); },
         18, "KX_NG_ISO1_MM; Fraction C7H16 smaller than 0.", 0},
        {"KX_NG_ISO1_KVPT_ with Xe below 0",
         [&] { return answer([&](auto m, auto c) { return KX_NG_ISO1_KVPT_(0.65656506108200596, 25.279266965125814, ngXenon.data(), m, 255, c); }); },
         18, "KX_NG_ISO1_KVPT; Fraction Xe smaller than 0.", 0},
    };
    ASSERT_GT(cases[1].Value, 100.0);  // a dense gas with a little condensate
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Call);
        const TAnswer a = c.Run();
        EXPECT_EQ(a.Code, c.Code);
        EXPECT_EQ(a.Message, c.Message);
        EXPECT_NEAR(a.Value, c.Value, 1e-12 * c.Value);
    }
}

// An empty composition is refused with code 139 by every Lee-Kesler
// function, before the ranges that it would make -273.15 °C and 0 bar(a).
TEST(GasComposition, EmptyLeeKeslerCompositionIsRefusedByEveryFunction)
{
    const std::array<double, 56> empty{};
    for (const TListed& f : LeeKesler()) {
        SCOPED_TRACE(f.Name);
        const TAnswer a = f.Call(empty.data());
        EXPECT_EQ(a.Code, 139);
        EXPECT_EQ(a.Message, f.Name + "; Sum of Fractions is 0.");
        EXPECT_EQ(a.Value, 0.0);
    }
}

// Every function of the three libraries that takes a composition: a
// negative amount is refused naming the first such component, whatever the
// other inputs, and an empty composition with code 139 (the atom ratios
// keep their own code 20).
TEST(GasComposition, EveryFunctionRefusesNegativeAndEmptyCompositions)
{
    struct TLibrary {
        const std::vector<TListed>& Functions;
        std::vector<double> Negative;
        std::string FirstNegative;
    };
    auto negative = [](auto base, int first, int second) {
        base[first] = -1e-9;
        base[second] = -50;
        return std::vector<double>(base.begin(), base.end());
    };
    const std::vector<TLibrary> libraries = {
        {NaturalGas(), negative(NgBase, KX_NG_ISO1_H2, 52), "H2"},
        {LeeKesler(), negative(LkBase, KX_GAS_LK_2mC4H10, KX_GAS_LK_NO2), "2mC4H10"},
        {FlueGas(), negative(std::array<double, 8>{79, 21, 0, 0, 0, 0, 0, 0}, KX_FG_VDI_Ne, KX_FG_VDI_SO2), "Ne"},
    };
    for (const TLibrary& lib : libraries) {
        const std::vector<double> empty(lib.Negative.size(), 0.0);
        for (const TListed& f : lib.Functions) {
            SCOPED_TRACE(f.Name);
            const TAnswer refused = f.Call(lib.Negative.data());
            EXPECT_EQ(refused.Code, 18);
            EXPECT_EQ(refused.Message, f.Name + "; Fraction " + lib.FirstNegative + " smaller than 0.");
            const bool ratio = f.Name.find("_Ratio") != std::string::npos;
            const TAnswer nothing = f.Call(empty.data());
            EXPECT_EQ(nothing.Code, ratio ? 20 : 139);
            EXPECT_EQ(nothing.Message, f.Name + (ratio ? "; Sum of Fraction 0." : "; Sum of Fractions is 0."));
        }
    }
}

// Amounts that do not add up to 100 are scaled: methane given as 50 % is
// methane (the natural-gas functions took such amounts as given).
TEST(GasComposition, AmountsAreScaledToAddUpTo100)
{
    const auto methane = Gas<58>({{KX_NG_ISO1_CH4, 100}});
    for (const double share : {50.0, 200.0, 12.5}) {
        SCOPED_TRACE(share);
        const auto given = Gas<58>({{KX_NG_ISO1_CH4, share}});
        for (const TListed& f : NaturalGas()) {
            SCOPED_TRACE(f.Name);
            const TAnswer a = f.Call(given.data()), b = f.Call(methane.data());
            if (f.Name == "KX_NG_ISO1_CHECK_SUM") continue;  // the sum is its answer
            EXPECT_EQ(a.Value, b.Value);
            EXPECT_EQ(a.Code, b.Code);
        }
    }
}


// Every library's gas in amounts of any size is that gas: amounts whose sum
// overflows, or that overflow once multiplied by 100, are scaled like any
// other (these calls answered code 1 "Unknown Error.").  Each function
// answers the multiple as it answers the gas itself, within the scaling's
// rounding as the models carry it (1e-10: Lee-Kesler's KPT takes 1e-12 up
// to 1.1e-12).
TEST(GasComposition, AmountsOfAnySizeAreTheScaledGas)
{
    struct TLibrary {
        const std::vector<TListed>& Functions;
        std::vector<double> Gas;
    };
    const auto flue = std::array<double, 8>{72, 4, 1, 0, 10, 13, 0, 0};
    const std::vector<TLibrary> libraries = {
        {NaturalGas(), {NgBase.begin(), NgBase.end()}},
        {LeeKesler(), {LkBase.begin(), LkBase.end()}},
        {FlueGas(), {flue.begin(), flue.end()}},
    };
    const double largest = std::numeric_limits<double>::max();
    // Factors for which x * 100 or the sum overflows, and two tiny ones.
    for (const double factor : {2e304, 1e306, largest / 100, 0x1p-1000, 1e-305}) {
        SCOPED_TRACE(factor);
        for (const TLibrary& lib : libraries) {
            std::vector<double> multiple = lib.Gas;
            for (double& x : multiple) x *= factor;
            for (const TListed& f : lib.Functions) {
                if (f.Name.find("CHECK_SUM") != std::string::npos) continue;  // the sum is its answer
                SCOPED_TRACE(f.Name);
                const TAnswer a = f.Call(multiple.data()), b = f.Call(lib.Gas.data());
                EXPECT_EQ(a.Code, b.Code);
                EXPECT_EQ(a.Message, b.Message);
                EXPECT_NEAR(a.Value, b.Value, 1e-10 * std::fabs(b.Value));
            }
        }
    }

    // The reproductions.
    auto methaneLed = Gas<58>({{KX_NG_ISO1_CH4, 2e306}, {KX_NG_ISO1_C2H6, 5}, {KX_NG_ISO1_C3H8, 1.5},
                               {KX_NG_ISO1_N2, 3}, {KX_NG_ISO1_CO2, 1.5}});
    KX_ShortString m = DirtyBuffer();
    std::int32_t c = -1;
    EXPECT_NEAR(KX_NG_ISO1_MM_(methaneLed.data(), &m, 255, &c), 16.043, 1e-12);  // methane's molar mass
    EXPECT_EQ(c, 0);
    const auto overflowing = Gas<58>({{KX_NG_ISO1_CH4, 1e308}, {KX_NG_ISO1_N2, 1e308}});
    const auto halves = Gas<58>({{KX_NG_ISO1_CH4, 50}, {KX_NG_ISO1_N2, 50}});
    const double d = KX_NG_ISO1_DPT_(50, 10, overflowing.data(), &m, 255, &c);
    EXPECT_EQ(c, 0);
    EXPECT_NEAR(d, KX_NG_ISO1_DPT_(50, 10, halves.data(), &m, 255, &c), 1e-12 * d);
    KX_ShortString r = DirtyBuffer();
    KX_NG_ISO1_Check_(&r, overflowing.data(), &m, 255, &c);
    EXPECT_EQ(Text(r), "N2>20,CH4<70");
    EXPECT_EQ(c, 0);
}

// An infinite amount is no amount of a gas: refused by every function of
// the three libraries like a NaN, naming the component (these calls
// answered code 1 "Unknown Error.", the natural-gas check under another
// prefix than its other texts).
TEST(GasComposition, InfiniteAmountsAreRefusedNamingTheComponent)
{
    struct TLibrary {
        const std::vector<TListed>& Functions;
        std::vector<double> Gas;
        std::string Name;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<TLibrary> libraries = {
        {NaturalGas(), [&] { auto g = Gas<58>({{KX_NG_ISO1_CH4, 90}}); g[KX_NG_ISO1_N2] = inf; return std::vector<double>(g.begin(), g.end()); }(), "N2"},
        {LeeKesler(), [&] { auto g = Gas<56>({{KX_GAS_LK_CH4, 90}}); g[KX_GAS_LK_N2] = inf; return std::vector<double>(g.begin(), g.end()); }(), "N2"},
        {FlueGas(), {inf, 21, 0, 0, 0, 0, 0, 0}, "N2"},
    };
    for (const TLibrary& lib : libraries) {
        for (const TListed& f : lib.Functions) {
            SCOPED_TRACE(f.Name);
            const TAnswer a = f.Call(lib.Gas.data());
            EXPECT_EQ(a.Code, 18);
            EXPECT_EQ(a.Message, f.Name + "; Fraction " + lib.Name + " is infinite.");
            EXPECT_EQ(a.Value, 0.0);
        }
    }
}

// The composition conversions test each amount as the functions read it,
// and above 100 besides: an infinite amount is named as infinite (it was
// "larger than 100."), the caller's amounts left as they are.
TEST(GasComposition, ConversionsNameAnInfiniteAmount)
{
    using TConvert = void (*)(double*, const KX_ShortString*, const KX_ShortString*, KX_ShortString*, std::int32_t,
                              std::int32_t*);
    struct TLibrary {
        TConvert Convert;
        std::size_t Count, Methane, Ethane;
    };
    const TLibrary libraries[] = {{KX_NG_ISO1_Convert_Comp_, 58, KX_NG_ISO1_CH4, KX_NG_ISO1_C2H6},
                                  {KX_GAS_LK_Convert_Comp_, 56, KX_GAS_LK_CH4, KX_GAS_LK_C2H6}};
    const double inf = std::numeric_limits<double>::infinity();
    struct TCase {
        double Methane, Ethane;
        std::string Text;
    };
    const TCase cases[] = {
        {inf, 0, "Fraction CH4 is infinite."},
        {inf, 50, "Fraction CH4 is infinite."},
        {50, inf, "Fraction C2H6 is infinite."},
        {150, inf, "Fraction CH4 larger than 100."},
        {-inf, 50, "Fraction CH4 smaller than 0."},
        {std::nan(""), 50, "Fraction CH4 is not a number."},
    };
    for (const TLibrary& lib : libraries) {
        for (const char* type : {"mol%", "mass%", "vol%"}) {
            for (const TCase& c : cases) {
                SCOPED_TRACE(std::string(type) + ": " + c.Text + " of " + std::to_string(lib.Count));
                std::vector<double> comp(lib.Count, 0.0);
                comp[lib.Methane] = c.Methane;
                comp[lib.Ethane] = c.Ethane;
                const std::vector<double> given = comp;
                KX_ShortString t{}, prefix{}, m = DirtyBuffer();
                CopyToShortString(&t, type, 255);
                CopyToShortString(&prefix, "Conversion; ", 255);
                std::int32_t code = -1;
                lib.Convert(comp.data(), &t, &prefix, &m, 255, &code);
                EXPECT_EQ(code, 18);
                EXPECT_EQ(Text(m), "Conversion; " + c.Text);
                for (std::size_t i = 0; i < lib.Count; ++i)
                    EXPECT_TRUE(std::memcmp(&comp[i], &given[i], sizeof(double)) == 0) << i;
            }
        }
    }
}

// KX_NG_ISO1_Check_ on a gas and on multiples of it: the limits are met
// alike whatever the amounts (the scaled amounts carry rounding; at a limit
// they read "C3H8>3.5" or "CH4>100" for some multiples).
TEST(GasComposition, CheckReportsEveryMultipleOfAGasAlike)
{
    struct TCase {
        std::array<double, 58> Gas;  // in mole per cent
        std::string Report;
    };
    const std::vector<TCase> cases = {
        {Gas<58>({{KX_NG_ISO1_CH4, 96.5}, {KX_NG_ISO1_C3H8, 3.5}}), "VALID"},
        {Gas<58>({{KX_NG_ISO1_CH4, 70}, {KX_NG_ISO1_CO2, 20}, {KX_NG_ISO1_N2, 10}}), "VALID"},
        {Gas<58>({{KX_NG_ISO1_CH4, 100}}), "VALID"},
        {Gas<58>({{KX_NG_ISO1_CH4, 80}, {KX_NG_ISO1_N2, 20}}), "VALID"},
        {Gas<58>({{KX_NG_ISO1_CH4, 90}, {KX_NG_ISO1_C2H6, 10}}), "VALID"},
        {Gas<58>({{KX_NG_ISO1_CH4, 99.98}, {KX_NG_ISO1_O2, 0.02}}), "VALID"},
        {Gas<58>({{KX_NG_ISO1_CH4, 99.95}, {KX_NG_ISO1_C7H16, 0.05}}), "VALID"},
        {Gas<58>({{KX_NG_ISO1_CH4, 69.9}, {KX_NG_ISO1_N2, 20.1}, {KX_NG_ISO1_CO2, 10}}), "N2>20,CH4<70"},
        {Gas<58>({{KX_NG_ISO1_CH4, 96.4}, {KX_NG_ISO1_C3H8, 3.6}}), "C3H8>3.5"},
        {Gas<58>({{KX_NG_ISO1_CH4, 65}, {KX_NG_ISO1_N2, 25}, {KX_NG_ISO1_He, 10}}), "N2>20,CH4<70,He>0.5"},
    };
    const auto check = [](const double* comp) {
        KX_ShortString r = DirtyBuffer(), m = DirtyBuffer();
        std::int32_t c = -1;
        KX_NG_ISO1_Check_(&r, comp, &m, 255, &c);
        EXPECT_EQ(c, 0);
        EXPECT_EQ(Text(m), "");
        return Text(r);
    };
    std::mt19937_64 random(46);
    std::uniform_real_distribution<double> exponent(-300.0, 300.0);
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.Report);
        EXPECT_EQ(check(t.Gas.data()), t.Report);
        std::array<double, 58> fractions = t.Gas;  // mole fractions, as written in decimals
        for (double& x : fractions) x /= 100.0;
        EXPECT_EQ(check(fractions.data()), t.Report);
        for (int k = 0; k < 200; ++k) {
            const double factor = std::pow(10.0, exponent(random));
            std::array<double, 58> multiple = t.Gas;
            for (double& x : multiple) x *= factor;
            ASSERT_EQ(check(multiple.data()), t.Report) << "factor " << factor;
        }
    }
    // Pure methane in any amount.
    std::uniform_real_distribution<double> decades(-6.0, 6.0);
    std::array<double, 58> methane{};
    for (const double amount : {0.39184659219535523, 5e-324, 1e-310, std::numeric_limits<double>::max()}) {
        methane[KX_NG_ISO1_CH4] = amount;
        EXPECT_EQ(check(methane.data()), "VALID") << amount;
    }
    for (int k = 0; k < 10000; ++k) {
        methane[KX_NG_ISO1_CH4] = std::pow(10.0, decades(random));
        ASSERT_EQ(check(methane.data()), "VALID") << methane[KX_NG_ISO1_CH4];
    }
}

// A volume beyond the largest double, at a pressure of some 1e-309 bar, or
// a density below the smallest normal one, which the kinematic viscosity
// divides by, is refused as such with the code of a pressure below the
// range (VPT said "Unknown Error.").
TEST(GasComposition, NaturalGasVolumeBeyondTheLargestDoubleIsRefused)
{
    struct TCase {
        double (*Function)(double, double, const double*, KX_ShortString*, std::int32_t, std::int32_t*);
        double P;
        std::int32_t Code;
        std::string Message;
    };
    const std::vector<TCase> cases = {
        {KX_NG_ISO1_VPT_, 1e-309, 4, "KX_NG_ISO1_VPT; Specific volume not representable: pressure too low."},
        {KX_NG_ISO1_VPT_, 1e-320, 4, "KX_NG_ISO1_VPT; Specific volume not representable: pressure too low."},
        {KX_NG_ISO1_KVPT_, 1e-316, 4, "KX_NG_ISO1_KVPT; Density not representable: pressure too low."},
        {KX_NG_ISO1_DPT_, 1e-309, 4, "KX_NG_ISO1_DPT; Density not representable: pressure too low."},
        {KX_NG_ISO1_DPT_, 1e-306, 0, ""},
        {KX_NG_ISO1_VPT_, 1e-300, 0, ""},
        {KX_NG_ISO1_KVPT_, 1e-300, 0, ""},
    };
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.Message + " at " + std::to_string(t.P));
        KX_ShortString m = DirtyBuffer();
        std::int32_t c = -1;
        const double v = t.Function(t.P, 20, NgBase.data(), &m, 255, &c);
        EXPECT_EQ(c, t.Code);
        EXPECT_EQ(Text(m), t.Message);
        if (t.Code == 0) {
            // The ideal gas at that pressure: rho = P M / (R T), with the
            // gas's molar mass from the component table, 17.94378 kg/kmol.
            const double rho = t.P * 1e5 * 17.94378 / (8314.51 * 293.15);
            const double expected = t.Function == KX_NG_ISO1_DPT_ ? rho : t.Function == KX_NG_ISO1_VPT_ ? 1 / rho : v;
            EXPECT_NEAR(v, expected, 1e-6 * expected);
        } else {
            EXPECT_EQ(v, 0.0);
        }
    }
}

}  // namespace
}  // namespace kx::test
