// The (P, h) and (P, s) inversions next to the critical point, in the
// library build: every enthalpy and entropy that HPT and SPT give there
// comes back as a state whose own value is the input's, and a value that no
// state has is refused as such.
//
// Next to Tc the density solve passes from one root of the isotherm to
// another (R134a and R152a between Pc and the critical pressure of their
// equations), and on a nearly flat critical isotherm rounding scatters the
// density (carbon dioxide, argon): the value steps by more than the
// inversions' tolerance between adjacent temperatures.
#include "LibraryFluid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <string>

namespace {

using kx::THelmholzFluid;

using kx::test::Library;

// The tolerance the inversions solve to: 1e-8 of the value, or where that
// is larger of R Tr for an enthalpy (Tr the reducing temperature) and of R
// for an entropy.
double Tolerance(const THelmholzFluid& f, bool ByEntropy, double Y)
{
    return 1e-8 * std::max(std::fabs(Y), ByEntropy ? f.R_ : f.R_ * (f.Tcr_ + f.dta));
}

// The inversion of Y (HPT's or SPT's value at T on the isobar P, P at or
// above Pc) answers a temperature within 1e-6 K of T whose own value is Y
// within the tolerance, and the other functions of (P, Y) answer that
// state: DPT's density there, and its entropy or enthalpy.
void ExpectComesBack(const THelmholzFluid& f, bool ByEntropy, double P, double Y, double T)
{
    SCOPED_TRACE(testing::Message() << f.Code << (ByEntropy ? " s=" : " h=") << std::setprecision(17) << Y
                                    << " P=" << P << " from T=" << T);
    std::string msg;
    std::int32_t code = 0;
    const double t = ByEntropy ? f.TPS(P, Y, msg, code) : f.TPH(P, Y, msg, code);
    ASSERT_EQ(code, 0) << msg;
    EXPECT_NEAR(t, T, 1e-6);
    const double y = ByEntropy ? f.SPT(P, t, msg, code) : f.HPT(P, t, msg, code);
    ASSERT_EQ(code, 0) << msg;
    EXPECT_LE(std::fabs(y - Y), Tolerance(f, ByEntropy, Y)) << "T=" << t;
    // DPT's density, or the saturated density where that lies on the
    // other side of it and takes the value within the tolerance too.
    const double D = f.DPT(P, t, msg, code);
    const double d = ByEntropy ? f.DPS(P, Y, msg, code) : f.DPH(P, Y, msg, code);
    EXPECT_EQ(code, 0) << msg;
    if (d != D) {
        EXPECT_NEAR(d, D, 1e-5 * D);
        EXPECT_LE(std::fabs((ByEntropy ? f.SDT(d, t) : f.HDT(d, t)) - Y), Tolerance(f, ByEntropy, Y));
    }
    EXPECT_EQ(ByEntropy ? f.HPS(P, Y, msg, code) : f.SPH(P, Y, msg, code), ByEntropy ? f.HDT(d, t) : f.SDT(d, t));
    EXPECT_EQ(code, 0) << msg;
}

struct ValueCase {
    const char* Name;
    const THelmholzFluid& (*Fluid)();
    bool ByEntropy;
    double P, T;  // the state the value comes from
    double Y;     // its value where quoted, else NaN (taken from HPT or SPT)
};

constexpr double FromState = std::numeric_limits<double>::quiet_NaN();

const ValueCase Values[] = {
    // Answered one number of T below the step at Tc, 8.2 and 19.7 kJ/kg off.
    {"R134aStepAtTc", Library<kx::TR134a_FE>, false, 40.565909388670221, 101.03, 394.00397309433043},
    {"R152aStepAtTc", Library<kx::TR152a_FE>, false, 45.168260502627923, 113.26, 487.63677577839553},
    {"R134aEntropyStepAtTc", Library<kx::TR134a_FE>, true, 40.566009637567568, 101.03, FromState},
    // Refused with "Unknown error.": the values step across the input by
    // more than the tolerance between adjacent temperatures.
    {"CO2AtPc", Library<kx::TCO2_FE>, false, 73.773, 30.978199999, -174.7545710478478},
    {"CO2AbovePc", Library<kx::TCO2_FE>, false, 73.773000007783622, 30.97819999989629, -174.89711352298434},
    {"CO2EntropyAtTc", Library<kx::TCO2_FE>, true, 73.773, 30.9782, FromState},
    {"ArAbovePc", Library<kx::TAr_FE>, false, 48.630000000193597, -122.46299999995358, FromState},
    {"ArEntropyAtPc", Library<kx::TAr_FE>, true, 48.63, -122.46299999998999, FromState},
    // Just below Pc carbon dioxide's saturation state is the critical point
    // of its equation, which tells no phase.
    {"CO2BelowPc", Library<kx::TCO2_FE>, true, 73.772999999926228, 30.978199999968378, FromState},
    // Within 1.7e-9 bar below Pc: the state at the saturation temperature
    // (Tc_) is less dense than the one saturated density, and the values
    // step between adjacent temperatures by several tolerances.
    {"CO2JustBelowPc", Library<kx::TCO2_FE>, false, 73.772999999618051, 30.978200000000037, -174.40478504229432},
    {"CO2EntropyJustBelowPc", Library<kx::TCO2_FE>, true, 73.772999999618051, 30.978200000000019,
     -1.3049541007553846},
    {"CO2CloserBelowPc", Library<kx::TCO2_FE>, false, 73.772999999864169, 30.978200000000026, -174.44126882053985},
    // Next to the saturation temperature the density solve takes the
    // liquid root at some temperatures and the vapour root at others: a
    // liquid 7 numbers below TsatP, and a vapour just above it whose value
    // lies 2 numbers above the saturated vapour's.
    {"N2LiquidBelowTsat", Library<kx::TN2_FE>, false, 33.957986450587214, -146.95801123710774, 29.071752079468229},
    {"N2VapourAboveTsat", Library<kx::TN2_FE>, false, 33.957983943125988, -146.95801276241994, 29.404631139352844},
    // A liquid some hundred numbers from the next liquid state, the
    // temperatures between taking the vapour root.
    {"N2LiquidAmongVapourStates", Library<kx::TN2_FE>, false, 33.957999767309879, -146.95800313639185,
     29.147786146951255},
    // Liquid-like states of the density solve next to the saturation
    // temperature, 3.5e-9 K below the critical point, and an isobar at the
    // end of the critical band (3e-6 K below Tc), where TsatP once found no
    // temperature.
    {"CO2LiquidNextToTsat", Library<kx::TCO2_FE>, false, 73.772999992622701, 30.978199995613267, FromState},
    {"CO2AtTheBandsEnd", Library<kx::TCO2_FE>, false, 73.772994838075917, 30.978200000006979,
     -172.4790912990575},
    // Up to 3.8e-10 bar below the equation's own critical pressure (1.47e-9
    // bar below Pc), where the density solve's state at some temperatures
    // next to TsatP is not stable: the state one number below TsatP, and
    // one 24 numbers below on the denser side.
    {"CO2BelowTheEquationsCriticalPressure", Library<kx::TCO2_FE>, false, 73.772999998432923, 30.978199999080147,
     -174.525889218944},
    {"CO2EntropyBelowTheEquationsCriticalPressure", Library<kx::TCO2_FE>, true, 73.772999998486398,
     30.978199999111474, -1.305346265432372},
    {"CO2DenserBelowTheEquationsCriticalPressure", Library<kx::TCO2_FE>, false, 73.772999998189292,
     30.978199998937211, -174.54606632806599},
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.Name; }

class CriticalValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CriticalValues, ComeBack)
{
    const ValueCase& c = GetParam();
    const THelmholzFluid& f = c.Fluid();
    double Y = c.Y;
    if (std::isnan(Y)) {
        std::string msg;
        std::int32_t code = 0;
        Y = c.ByEntropy ? f.SPT(c.P, c.T, msg, code) : f.HPT(c.P, c.T, msg, code);
        ASSERT_EQ(code, 0) << msg;
    }
    ExpectComesBack(f, c.ByEntropy, c.P, Y, c.T);
}

INSTANTIATE_TEST_SUITE_P(NextToTheCriticalPoint, CriticalValues, ::testing::ValuesIn(Values),
                         [](const auto& info) { return std::string(info.param.Name); });

// Between the values on either side of R134a's step no state has the
// enthalpy: refused as a state that is none, not as an unknown error.
TEST(CriticalValues, NoStateInsideTheStep)
{
    const THelmholzFluid& f = Library<kx::TR134a_FE>();
    const double P = 40.565909388670221;
    std::string msg;
    std::int32_t code = 0;
    const double below = f.HPT(P, std::nextafter(f.Tc_, 0.0), msg, code);
    const double at = f.HPT(P, f.Tc_, msg, code);
    ASSERT_EQ(code, 0) << msg;
    ASSERT_GT(at - below, 8);
    EXPECT_EQ(f.TPH(P, 0.5 * (below + at), msg, code), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(msg, "KX_R134a_FE_TPH; No stable state (cv or dP/dD not above zero).");
    EXPECT_EQ(f.DPH(P, 0.5 * (below + at), msg, code), 0);
    EXPECT_EQ(msg, "KX_R134a_FE_DPH; No stable state (cv or dP/dD not above zero).");
}

// The saturated liquid's and vapour's own values (HPX, SPX at X 0 and 1)
// on isobars up to 1.82e-9 bar below carbon dioxide's Pc: the saturated
// state at TsatP, also where the density solve's state there is not stable
// and, above the equation's critical pressure, where the saturation state
// is its critical point.
TEST(CriticalValues, CarbonDioxideSaturatedValuesJustBelowPc)
{
    const THelmholzFluid& f = Library<kx::TCO2_FE>();
    for (const double P : {73.772999999998277, 73.7729999992, 73.7729999985, 73.77299999840, 73.77299999830,
                           73.77299999820}) {
        std::string msg;
        std::int32_t code = 0;
        const double Ts = f.TsatP(P, msg, code);
        ASSERT_EQ(code, 0) << msg;
        for (const double X : {0.0, 1.0}) {
            for (const bool byEntropy : {false, true}) {
                SCOPED_TRACE(testing::Message() << std::setprecision(17) << "P=" << P << " X=" << X
                                                << (byEntropy ? " s" : " h"));
                const double Y = byEntropy ? f.SPX(P, X, msg, code) : f.HPX(P, X, msg, code);
                ASSERT_EQ(code, 0) << msg;
                EXPECT_EQ(byEntropy ? f.TPS(P, Y, msg, code) : f.TPH(P, Y, msg, code), Ts);
                EXPECT_EQ(code, 0) << msg;
                const double D = byEntropy ? f.DPS(P, Y, msg, code) : f.DPH(P, Y, msg, code);
                EXPECT_EQ(code, 0) << msg;
                EXPECT_NEAR(D / f.Dcr_, 1, 2e-3);
            }
        }
    }
}

// Values that no state has next to carbon dioxide's critical point, just
// beyond the saturated values, stay refused as such (the searches behind
// such a refusal are bounded; the benchmark times them); values between the
// saturated ones are the two-phase state at TsatP.
TEST(CriticalValues, CarbonDioxideValuesNoStateHasAreRefused)
{
    const THelmholzFluid& f = Library<kx::TCO2_FE>();
    for (const double P : {73.772999089559448, 73.772999824737255}) {
        std::string msg;
        std::int32_t code = 0;
        const double Ts = f.TsatP(P, msg, code);
        ASSERT_EQ(code, 0) << msg;
        for (const bool byEntropy : {false, true}) {
            SCOPED_TRACE(testing::Message() << std::setprecision(17) << "P=" << P << (byEntropy ? " s" : " h"));
            const auto value = [&](double X) { return byEntropy ? f.SPX(P, X, msg, code) : f.HPX(P, X, msg, code); };
            const auto inverse = [&](double Y) { return byEntropy ? f.TPS(P, Y, msg, code) : f.TPH(P, Y, msg, code); };
            const double liquid = value(0), vapour = value(1);
            ASSERT_EQ(code, 0) << msg;
            const double beyond = 2 * Tolerance(f, byEntropy, liquid);
            for (const double Y : {liquid - beyond, vapour + beyond}) {
                EXPECT_EQ(inverse(Y), 0);
                EXPECT_EQ(code, 1);
                EXPECT_EQ(msg, std::string("KX_CO2_FE_") + (byEntropy ? "TPS" : "TPH")
                                   + "; No stable state (cv or dP/dD not above zero).");
            }
            EXPECT_EQ(inverse((liquid + vapour) / 2), Ts);
            EXPECT_EQ(code, 0) << msg;
        }
    }
}

// Where the critical band meets the solved saturation states (3e-6 K
// below carbon dioxide's critical point; the pressure once stepped there by
// 1e-9 of itself), TsatP answers each isobar with a temperature whose
// saturation pressure is the isobar's within 2e-12 of it.
TEST(CriticalSaturation, CarbonDioxideAnswersWhereTheBandMeetsTheSolvedStates)
{
    const THelmholzFluid& f = Library<kx::TCO2_FE>();
    for (const double P : {73.772994814146998, 73.772994838075917, 73.772994855, 73.772994893784997}) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << "P=" << P);
        std::string msg;
        std::int32_t code = 0;
        const double T = f.TsatP(P, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_LT(T, f.Tc_);
        EXPECT_GT(T, f.Tc_ - 1e-5);
        const double Ps = f.PsatT(T, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(Ps, P, 2e-12 * P);
    }
}

// Every fluid: 38 isobars from Pc to 1.0001 Pc, nine temperatures within
// 1e-3 K of Tc, enthalpy and entropy.
struct FluidCase {
    const char* Name;
    const THelmholzFluid& (*Fluid)();
};

const FluidCase Fluids[] = {
    {"NH3", Library<kx::TNH3_FE>},         {"R22", Library<kx::TR22_FE>},
    {"R32", Library<kx::TR32_FE>},         {"R123", Library<kx::TR123_FE>},
    {"R134a", Library<kx::TR134a_FE>},     {"R152a", Library<kx::TR152a_FE>},
    {"N2", Library<kx::TN2_FE>},           {"O2", Library<kx::TO2_FE>},
    {"CO2", Library<kx::TCO2_FE>},         {"Ar", Library<kx::TAr_FE>},
    {"H2", Library<kx::TH2_FE>},           {"H2p", Library<kx::TH2p_FE>},
    {"H2o", Library<kx::TH2o_FE>},         {"R1234yf", Library<kx::TR1234yf_FE>},
    {"R1234zeE", Library<kx::TR1234ezE_FE>},
};

void PrintTo(const FluidCase& c, std::ostream* os) { *os << c.Name; }

class CriticalIsobars : public ::testing::TestWithParam<FluidCase> {};

TEST_P(CriticalIsobars, EveryValueComesBack)
{
    const THelmholzFluid& f = GetParam().Fluid();
    std::string msg;
    std::int32_t code = 0;
    for (int i = 0; i < 38; ++i) {
        const double P = f.Pc_ * (1 + 1e-4 * i / 37);
        for (const double dT : {-1e-3, -1e-4, -1e-5, -1e-6, 0.0, 1e-6, 1e-5, 1e-4, 1e-3}) {
            const double T = f.Tc_ + dT;
            for (const bool byEntropy : {false, true}) {
                const double Y = byEntropy ? f.SPT(P, T, msg, code) : f.HPT(P, T, msg, code);
                ASSERT_EQ(code, 0) << msg;
                ExpectComesBack(f, byEntropy, P, Y, T);
            }
        }
    }
}

// Every fluid: isobars from 1e-10 to 1e-5 below Pc, the temperatures
// within 8 numbers of TsatP, enthalpy and entropy.  There the density solve
// takes the liquid or the vapour root from one temperature to the next, and
// the saturated densities differ from DPT's by more than rounding: each
// value comes back as the single-phase state with it, or as the two-phase
// state at TsatP.
TEST_P(CriticalIsobars, ValuesNextToTheSaturationTemperatureComeBack)
{
    const THelmholzFluid& f = GetParam().Fluid();
    std::string msg;
    std::int32_t code = 0;
    for (double e = 10; e >= 5; --e) {
        const double P = f.Pc_ * (1 - std::pow(10.0, -e));
        const double Ts = f.TsatP(P, msg, code);
        ASSERT_EQ(code, 0) << msg;
        double T = Ts;
        for (int k = 0; k < 8; ++k) T = std::nextafter(T, -1e3);
        for (int k = -8; k <= 8; ++k, T = std::nextafter(T, 1e3)) {
            for (const bool byEntropy : {false, true}) {
                const double Y = byEntropy ? f.SPT(P, T, msg, code) : f.HPT(P, T, msg, code);
                ASSERT_EQ(code, 0) << msg;
                const double X = byEntropy ? f.XPS(P, Y, msg, code) : f.XPH(P, Y, msg, code);
                ASSERT_EQ(code, 0) << f.Code << std::setprecision(17) << " P=" << P << " Y=" << Y << ": " << msg;
                if (X > 0 && X < 1)
                    EXPECT_EQ(byEntropy ? f.TPS(P, Y, msg, code) : f.TPH(P, Y, msg, code), Ts);
                else
                    ExpectComesBack(f, byEntropy, P, Y, T);
            }
        }
    }
}

// At Pc itself the saturated and wet values the functions of pressure and
// vapour fraction give (nitrogen's two phases, carbon dioxide's critical
// point) come back at TsatP(Pc); other fluids' libraries have no saturated
// densities there and refuse them.
TEST_P(CriticalIsobars, SaturatedValuesAtPcComeBack)
{
    const THelmholzFluid& f = GetParam().Fluid();
    std::string msg;
    std::int32_t code = 0;
    const double Ts = f.TsatP(f.Pc_, msg, code);
    ASSERT_EQ(code, 0) << msg;
    for (const double X : {0.0, 0.5, 1.0}) {
        for (const bool byEntropy : {false, true}) {
            SCOPED_TRACE(testing::Message() << "X=" << X << (byEntropy ? " s" : " h"));
            const double Y = byEntropy ? f.SPX(f.Pc_, X, msg, code) : f.HPX(f.Pc_, X, msg, code);
            if (code != 0) continue;
            EXPECT_EQ(byEntropy ? f.TPS(f.Pc_, Y, msg, code) : f.TPH(f.Pc_, Y, msg, code), Ts);
            EXPECT_EQ(code, 0) << msg;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFluid, CriticalIsobars, ::testing::ValuesIn(Fluids),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
