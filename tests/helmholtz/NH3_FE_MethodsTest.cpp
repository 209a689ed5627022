// Ammonia's auxiliary equations and limits, the checks and messages of the
// property methods, round trips through the inversions, and the two builds.
#include "HelmholzFluidObjects.h"
#include "KX_NH3_FE_400.h"
#include "NH3_FE.h"
#include "KX_Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <limits>
#include <string>

namespace {

using kx::TBuildVariant;
using kx::TNH3_FE;

struct Result {
    double value;
    std::int32_t code;
    std::string msg;
};

// One call of a flat function of (A, B).
template <class Fn>
Result Call(Fn fn, double A, double B)
{
    KX_ShortString s{};
    std::int32_t code = -1;
    const double v = fn(A, B, &s, 255, &code);
    return {v, code, std::string(s.Text, s.Length)};
}

// The flat functions on the global object of a calculator build.
class NH3FlatFunctions : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kx::CreateHelmholzFluids(TBuildVariant::Calculator); }
    static void TearDownTestSuite() { kx::FreeHelmholzFluids(); }
};

TEST(NH3Auxiliaries, EndAtTheCriticalPoint)
{
    const TNH3_FE f(TBuildVariant::Calculator);
    EXPECT_NEAR(f.Pse(132.36), 113.6114, 1e-10);
    EXPECT_NEAR(f.Pse(132.2), 113.294, 1e-10);
    EXPECT_NEAR(f.dsle(132.36), 224.5, 1e-10);
    EXPECT_NEAR(f.dsve(132.36), 224.5, 1e-10);
    EXPECT_NEAR(f.Pse(20), 8.5748, 5e-5);
    EXPECT_NEAR(f.tse(8.5748), 19.99, 0.01);
    EXPECT_DOUBLE_EQ(f.Phiod(0.5, 1.3), 2);
    for (const double delta : {0.5, 0.0}) EXPECT_EQ(f.Phiodt(delta, 1.3), 0) << delta;
}

// Ammonia's auxiliary pressure lies within 1e-3 of the iterated saturation
// pressure from the triple point to Tc_Max_.
TEST(NH3Auxiliaries, PressureWithinOnePerMilleOfSaturation)
{
    const TNH3_FE f(TBuildVariant::Calculator);
    std::string msg;
    std::int32_t code = 0;
    for (int i = 0; i <= 20; ++i) {
        const double T = f.Tt_ + (f.Tc_Max_ - f.Tt_) * i / 20;
        const double Ps = f.PsatT(T, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(f.Pse(T) / Ps, 1, 1e-3) << "T=" << T;
    }
}

TEST(NH3Auxiliaries, DensityCeilingSetsTheLowestTemperature)
{
    const TNH3_FE f(TBuildVariant::Calculator);
    struct {
        double P, T;
    } cases[] = {{2830.89, -77.65}, {10000, 152.16}};
    for (const auto& c : cases) {
        const auto T = f.Tmin_Dmax(c.P);
        ASSERT_TRUE(T.has_value()) << c.P;
        EXPECT_NEAR(*T, c.T, 0.005) << c.P;
        EXPECT_NEAR(f.PDT(f.Dmax, *T) / c.P, 1, 1e-6);
    }
    // A pressure the Newton iteration cannot reach: no temperature.
    EXPECT_FALSE(f.Tmin_Dmax(-1e30).has_value());
}

TEST_F(NH3FlatFunctions, RangeMessagesAndCodes)
{
    const TNH3_FE& f = kx::NH3_FE_Fluid();
    const double pCeiling = f.PDT(f.Dmax, -70);
    struct Case {
        double (*fn)(double, double, KX_ShortString*, std::int32_t, std::int32_t*);
        double A, B;
        std::int32_t code;
        std::string msg;
    } cases[] = {
        {KX_NH3_FE_DPT_, 10, -80, 2, "KX_NH3_FE_DPT; Temperature lower than minimum value of -77.650 \xB0" "C."},
        {KX_NH3_FE_HPT_, 10, 500, 3, "KX_NH3_FE_HPT; Temperature higher than maximum value of 446.850 \xB0" "C."},
        {KX_NH3_FE_VPT_, 10, 500, 3, "KX_NH3_FE_VPT; Temperature higher than maximum value of 446.850 \xB0" "C."},
        {KX_NH3_FE_DPT_, 0.05, 20, 4, "KX_NH3_FE_DPT; Pressure lower than minimum value of 0.061 bar(a)."},
        {KX_NH3_FE_DPT_, pCeiling * 1.001, -70, 5,
         "KX_NH3_FE_DPT; Pressure higher than maximum value of " + kx::FormatLimit(pCeiling) + " bar(a)."},
        {KX_NH3_FE_DTX_, 20, -0.1, 6, "KX_NH3_FE_DTX; Vapour Fraction lower than minimum value of 0.000 -."},
        {KX_NH3_FE_HPX_, 10, 1.1, 7, "KX_NH3_FE_HPX; Vapour Fraction higher than maximum value of 1.000 -."},
        {KX_NH3_FE_TPH_, 10, 1e5, 9, "KX_NH3_FE_TPH; Enthalpy higher than maximum value of "},
        {KX_NH3_FE_TPS_, 10, -100, 10, "KX_NH3_FE_TPS; Entropy lower than minimum value of "},
        {KX_NH3_FE_XTH_, 20, 1e4, 9, "KX_NH3_FE_XTH; Enthalpy higher than maximum value of "},
        {KX_NH3_FE_DVPT_, 501, 20, 5, "KX_NH3_FE_DVPT; Pressure higher than maximum value of 500.000 bar(a)."},
        {KX_NH3_FE_TCPT_, 1, 20, 1, "KX_NH3_FE_TCPT; Property not available for this fluid."},
        {KX_NH3_FE_PrPT_, 1, 20, 1, "KX_NH3_FE_PrPT; Property not available for this fluid."},
    };
    for (const Case& c : cases) {
        const Result r = Call(c.fn, c.A, c.B);
        EXPECT_EQ(r.code, c.code) << c.msg;
        EXPECT_EQ(r.value, 0) << c.msg;
        EXPECT_EQ(r.msg.substr(0, c.msg.size()), c.msg);
    }
}

TEST_F(NH3FlatFunctions, SurfaceTensionAndViscosityLimits)
{
    KX_ShortString s{};
    std::int32_t code = -1;
    EXPECT_GT(KX_NH3_FE_STT_(-77.65, &s, 255, &code), 0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(KX_NH3_FE_STT_(132.36, &s, 255, &code), 0);
    EXPECT_EQ(code, 0);
    KX_NH3_FE_STT_(-77.66, &s, 255, &code);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(std::string(s.Text, s.Length),
              "KX_NH3_FE_STT; Temperature lower than minimum value of -77.650 \xB0" "C.");

    struct {
        double P, T;
        std::int32_t code;
    } viscosity[] = {{1.01325, 406.85, 0}, {1.01325, 406.86, 3}, {1.02, 326.85, 0}, {1.02, 326.86, 3}};
    for (const auto& c : viscosity) {
        EXPECT_EQ(Call(KX_NH3_FE_DVPT_, c.P, c.T).code, c.code) << c.P << " " << c.T;
        EXPECT_EQ(Call(KX_NH3_FE_KVPT_, c.P, c.T).code, c.code) << c.P << " " << c.T;
    }
}

// tse is off by 40 K, and the auxiliary liquid density is the vapour's, so
// that no saturation state (and no tabulated curve) starts from them: the
// saturation temperature iteration, with its slope taken 40 K off, cannot
// converge within its ten passes.
class TShiftedAuxiliaryNH3 final : public kx::THelmholzFluid {
public:
    TShiftedAuxiliaryNH3() : THelmholzFluid(inner_, inner_.Model(), TBuildVariant::Calculator) {}
    double Pse(double t) const override { return inner_.Pse(t); }
    double tse(double p) const override { return inner_.tse(p) + 40; }
    double dsle(double t) const override { return inner_.dsve(t); }
    double dsve(double t) const override { return inner_.dsve(t); }

private:
    static inline const TNH3_FE inner_{TBuildVariant::Calculator};
};

TEST(NH3Saturation, FailureIsReprefixedByTheCallingMethod)
{
    const TShiftedAuxiliaryNH3 f;
    std::string msg;
    std::int32_t code = 0;
    EXPECT_EQ(f.TsatP(10, msg, code), 0);
    EXPECT_EQ(code, 26);
    EXPECT_EQ(msg, "KX_NH3_FE_TsatP; No Convergence.");
    EXPECT_EQ(f.TPH(10, 300, msg, code), 0);
    EXPECT_EQ(code, 26);
    EXPECT_EQ(msg, "KX_NH3_FE_TPH; No Convergence.");
}

class NH3Inversions : public ::testing::TestWithParam<TBuildVariant> {
protected:
    TNH3_FE f{GetParam()};
    std::string msg;
    std::int32_t code = 0;
};

TEST_P(NH3Inversions, RoundTripsThroughEnthalpyAndEntropy)
{
    // Liquid, vapour and supercritical states.
    const double states[][2] = {{1, -70},  {1, 20},    {10, -20},  {10, 20},   {10, 150},  {50, 100},
                                {100, 20}, {100, 300}, {150, 120}, {150, 140}, {500, 200}, {2000, 0},
                                {5000, 60}, {300, 440}, {122.375, -68.9}, {113.5, 100},
                                {113.62, 132.37}, {113.62, 132.38}};
    for (const auto& s : states) {
        const double P = s[0], T = s[1];
        SCOPED_TRACE(testing::Message() << "P=" << P << " T=" << T);
        const double H = f.HPT(P, T, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(f.TPH(P, H, msg, code), T, 1e-5) << msg;
        const double S = f.SPT(P, T, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(f.TPS(P, S, msg, code), T, 1e-5) << msg;
        EXPECT_EQ(code, 0) << msg;
        const double D = f.DPT(P, T, msg, code);
        EXPECT_NEAR(f.DPH(P, H, msg, code), D, 1e-6 * D);
        EXPECT_NEAR(f.HPS(P, S, msg, code), H, 1e-5);
    }
}

TEST_P(NH3Inversions, TwoPhaseStatesNeedNoSolve)
{
    for (const double P : {0.5, 10.0, 100.0}) {
        const double Ts = f.TsatP(P, msg, code);
        ASSERT_EQ(code, 0) << msg;
        for (const double X : {0.0, 0.3, 0.999}) {
            const double H = f.HPX(P, X, msg, code);
            EXPECT_NEAR(f.XPH(P, H, msg, code), X, 1e-9);
            EXPECT_EQ(f.TPH(P, H, msg, code), Ts);
            const double S = f.SPX(P, X, msg, code);
            EXPECT_NEAR(f.XPS(P, S, msg, code), X, 1e-9);
            EXPECT_NEAR(f.DPH(P, H, msg, code), f.DPX(P, X, msg, code), 1e-9);
        }
    }
}

// The number a range message quotes as its limit.
double QuotedLimit(const std::string& Message)
{
    const auto at = Message.find("value of ");
    return at == std::string::npos ? std::nan("") : std::stod(Message.substr(at + 9));
}

TEST_P(NH3Inversions, EnthalpyLimitsAreExact)
{
    // The range's ends are the enthalpies HPT gives at Tmax and at the
    // lowest temperature: each end is accepted and answers its temperature;
    // 1e-6 of it beyond, the call fails with the range's code.
    struct Case {
        double P, H;
        std::int32_t code;
        double T;
    };
    const double P = 10, hHigh = f.HPT(P, f.Tmax, msg, code), hLow = f.HPT(P, f.Tt_, msg, code);
    const Case cases[] = {
        {P, hHigh, 0, f.Tmax},
        {P, hHigh + 1e-6 * std::fabs(hHigh), 9, 0},
        {P, hLow, 0, f.Tt_},
        {P, hLow - 1e-6 * std::fabs(hLow), 8, 0},
    };
    for (const Case& c : cases) {
        const double T = f.TPH(c.P, c.H, msg, code);
        EXPECT_EQ(code, c.code) << c.P << " " << c.H << " " << msg;
        EXPECT_NEAR(T, c.T, 1e-6) << c.P << " " << c.H;
    }
}

TEST_P(NH3Inversions, LowestStatesAboveTheDensityCeilingPressureAreAccepted)
{
    // Above Pmax_Dmax the lowest state lies on the density ceiling, except
    // just above it (up to PDT(Dmax, Tt_), about 2830.894 bar), where the
    // ceiling is colder than the triple point.  Its pressure, 1e-6 of P from the
    // temperature iteration's match, ended up to 3.5e-7 of P on either
    // side of P at the pressures of the table.  DPT accepts P from a
    // little below Tmin_Dmax (whose pressure at Dmax is not below P on
    // either path); the enthalpy and entropy HPT and SPT give there invert
    // to that state.
    for (const double P : {std::nextafter(2830.89, 1e4), 2830.8936, 2830.9, 3000.0, 4370.98, 5000.0, 5911.07,
                           7000.0, 8221.2, 9000.0, 10000.0}) {
        SCOPED_TRACE(testing::Message() << "P=" << P);
        const std::optional<double> tCeiling = f.Tmin_Dmax(P);
        ASSERT_TRUE(tCeiling.has_value());
        EXPECT_GE(f.PDT(f.Dmax, *tCeiling), P);
        EXPECT_LT(f.PDT(f.Dmax, *tCeiling) / P - 1, 1e-9);
        const bool onCeiling = *tCeiling >= f.Tt_;
        EXPECT_EQ(onCeiling, P > f.PDT(f.Dmax, f.Tt_));
        // The lowest temperature DPT accepts, by halving.
        double Tl = f.Tt_;
        if (onCeiling) {
            double lo = *tCeiling - 1e-6, hi = *tCeiling;
            f.DPT(P, lo, msg, code);
            ASSERT_EQ(code, 5) << msg;
            for (double mid = lo + (hi - lo) / 2; mid > lo && mid < hi; mid = lo + (hi - lo) / 2) {
                f.DPT(P, mid, msg, code);
                (code == 0 ? hi : lo) = mid;
            }
            Tl = hi;
            EXPECT_NEAR(Tl, *tCeiling, 1e-8);
        }
        const double hLow = f.HPT(P, Tl, msg, code);
        ASSERT_EQ(code, 0) << msg;
        const double sLow = f.SPT(P, Tl, msg, code);
        ASSERT_EQ(code, 0) << msg;
        if (onCeiling) {
            EXPECT_NEAR(hLow, f.HDT(f.Dmax, *tCeiling), 1e-6);
        }

        EXPECT_NEAR(f.TPH(P, hLow, msg, code), Tl, 1e-6);
        EXPECT_EQ(code, 0) << msg;
        EXPECT_NEAR(f.TPS(P, sLow, msg, code), Tl, 1e-6);
        EXPECT_EQ(code, 0) << msg;
        f.TPH(P, hLow - 1e-6 * std::fabs(hLow), msg, code);
        EXPECT_EQ(code, 8);
        EXPECT_EQ(msg.rfind("KX_NH3_FE_TPH; Enthalpy lower than minimum value of ", 0), 0u) << msg;
        // The message quotes six significant digits.
        EXPECT_NEAR(QuotedLimit(msg), hLow, 1e-5 * std::fabs(hLow) + 1e-3) << msg;
        f.TPS(P, sLow - 1e-6 * std::fabs(sLow), msg, code);
        EXPECT_EQ(code, 10);
    }
}

TEST_P(NH3Inversions, SupercriticalPressuresDecideByTheCriticalEnthalpy)
{
    EXPECT_EQ(f.XPH(150, f.Hc_ - 1, msg, code), 0);
    EXPECT_EQ(f.XPH(150, f.Hc_ + 1, msg, code), 1);
    EXPECT_EQ(code, 0);
    const double S = f.SPT(150, 200, msg, code);  // H above Hc_
    EXPECT_EQ(f.XPS(150, S, msg, code), 1);
}

TEST_P(NH3Inversions, SinglePhaseDensitiesStayOnTheirSideOfSaturation)
{
    const double P = 10, Ts = f.TsatP(P, msg, code);
    const double Dl = f.DPX(P, 0, msg, code), Dv = f.DPX(P, 1, msg, code);
    const double hl = f.HPX(P, 0, msg, code), hv = f.HPX(P, 1, msg, code);
    EXPECT_GE(f.DPH(P, hl - 1e-4, msg, code), Dl);
    EXPECT_LE(f.DPH(P, hv + 1e-4, msg, code), Dv);
    EXPECT_NEAR(f.TPH(P, hl - 1e-4, msg, code), Ts, 1e-3);
}

TEST_P(NH3Inversions, VapourFractionFromTemperatureAcceptsItsMargin)
{
    const double hl = f.HTX(20, 0, msg, code);
    EXPECT_EQ(f.XTH(20, hl - f.dH_XTH, msg, code), 0);
    EXPECT_EQ(code, 0);
    f.XTH(20, hl - f.dH_XTH - 1e-6, msg, code);
    EXPECT_EQ(code, 8);
    const double sv = f.STX(20, 1, msg, code);
    EXPECT_NEAR(f.XTS(20, sv, msg, code), 1, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, NH3Inversions,
                         ::testing::Values(TBuildVariant::Calculator, TBuildVariant::Library));

TEST(NH3Builds, DifferAboveTheHighestIteratedTemperature)
{
    const TNH3_FE calculator(TBuildVariant::Calculator), library(TBuildVariant::Library);
    std::string msg;
    std::int32_t code = 0;
    const double T = 132.3;
    const double expected = 1 / (0.5 / calculator.dsle(T) + 0.5 / calculator.dsve(T));
    EXPECT_DOUBLE_EQ(calculator.DTX(T, 0.5, msg, code), expected);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(library.DTX(T, 0.5, msg, code), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(msg, "KX_NH3_FE_DTX; Unknown error.");
    library.HTX(T, 0.5, msg, code);
    EXPECT_EQ(code, 1);
    for (const TNH3_FE* f : {&calculator, &library}) {
        EXPECT_EQ(f->PsatT(T, msg, code), f->Pse(T));
        EXPECT_EQ(code, 0);
        // The density solve still finds the states there.
        EXPECT_GT(f->DPT(113.5, T, msg, code), 0);
        EXPECT_EQ(code, 0) << msg;
    }
}

TEST_P(NH3Inversions, DensitySolveTakesThePhaseOfTheSaturationPressure)
{
    // At the saturation pressure the liquid, just below it the vapour; inside
    // and outside the band where the auxiliary pressure decides.
    for (const double T : {-60.0, 20.0, 120.0}) {
        SCOPED_TRACE(testing::Message() << "T=" << T);
        const double Ps = f.PsatT(T, msg, code);
        const double Dl = f.DTX(T, 0, msg, code), Dv = f.DTX(T, 1, msg, code);
        EXPECT_NEAR(f.DPT(Ps, T, msg, code), Dl, 1e-6 * Dl);
        EXPECT_LT(f.DPT(Ps * (1 - 1e-9), T, msg, code), Dv * (1 + 1e-6));
        EXPECT_GT(f.DPT(Ps * 1.005, T, msg, code), Dl);
        EXPECT_LT(f.DPT(Ps * 0.995, T, msg, code), Dv);
        EXPECT_GT(f.DPT(Ps * 1.05, T, msg, code), Dl);
        EXPECT_LT(f.DPT(Ps * 0.95, T, msg, code), Dv);
        EXPECT_EQ(code, 0) << msg;
    }
}

TEST_P(NH3Inversions, StatesNearTheCriticalPointTakeTheirPhase)
{
    // Close to the critical point the isotherm's loop reaches above Pcr_
    // (113.39 bar): a solve started off the liquid branch stalled there or
    // ended on the vapour-like root.  At or above the saturation pressure a
    // state is liquid, below it vapour; above Tc_Max_ (132.2 °C), where the
    // saturated densities are not iterated, liquid-like and vapour-like are
    // told by the critical density.
    const double states[][2] = {{113.41, 132.02}, {113.45, 132.1},   {113.43, 132.098333}, {113.54, 132.15},
                                {113.39, 132.2},  {113.5, 132.2},    {113.2, 132.2},       {113.0, 132.1},
                                {113.4, 132.22},  {113.39, 132.2475}, {113.45, 132.24},    {113.2, 132.24},
                                {113.41, 132.3},  {113.5, 132.3},    {113.54, 132.32},     {113.45, 132.28}};
    for (const auto& s : states) {
        const double P = s[0], T = s[1];
        SCOPED_TRACE(testing::Message() << "P=" << P << " T=" << T);
        const double D = f.DPT(P, T, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(f.PDT(D, T) / P, 1, 1e-9);
        const bool liquid = P >= f.PsatT(T, msg, code);
        if (T <= f.Tc_Max_) {
            if (liquid) EXPECT_GE(D, f.DTX(T, 0, msg, code));
            else EXPECT_LE(D, f.DTX(T, 1, msg, code));
        }
        EXPECT_EQ(D > f.Dcr_, liquid);

        const double H = f.HPT(P, T, msg, code);
        EXPECT_NEAR(f.TPH(P, H, msg, code), T, 1e-5);
        EXPECT_EQ(code, 0) << msg;
    }
    // The critical enthalpy lies between the liquid and vapour enthalpies at
    // the saturation temperature (113.41 bar is below Pc_, its saturation
    // temperature above Tc_Max_).  The enthalpy of the equation's states
    // steps across Hc_ at the saturation temperature, and no state has that
    // enthalpy: the calculator refuses it as a wet state next to the
    // critical point, a library as no stable state.
    const double T = f.TPH(113.41, f.Hc_, msg, code);
    if (GetParam() == TBuildVariant::Calculator) {
        EXPECT_EQ(code, 1);
        EXPECT_EQ(msg, "KX_NH3_FE_TPH; Two-phase state next to the critical point: the equation's saturation state "
                       "is not known there.");
        EXPECT_EQ(T, 0);
    } else {
        EXPECT_EQ(code, 1);
        EXPECT_EQ(msg, "KX_NH3_FE_TPH; No stable state (cv or dP/dD not above zero).");
        EXPECT_EQ(T, 0);
    }
}

TEST(NH3Builds, ConstantGettersCannotFail)
{
    const TNH3_FE f(TBuildVariant::Library);
    std::string msg = "x";
    std::int32_t code = 5;
    EXPECT_EQ(f.MM(msg, code), 17.0305);
    EXPECT_EQ(f.Tc(msg, code), 132.36);
    EXPECT_EQ(f.Pc(msg, code), 113.6114);
    EXPECT_EQ(f.Tt(msg, code), -77.65);
    EXPECT_EQ(f.Pt(msg, code), 0.0609);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(msg.empty());
}

}  // namespace
