// The flue-gas property functions, through the shared library.  Reference
// values: the published PTC values for air (79 % N2, 21 % O2), the datum of
// the polynomials (h = s = 0 at 519.67 °R), ideal-gas relations, and the
// steam tables for the condensate.
#include "FgPtcCall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using fgtest::Comp;
using fgtest::Flat;
using fgtest::Out;

const std::string DegC = "\xB0" "C";
constexpr double Datum = 519.67 / 1.8 - 273.15;  // °C

void ExpectValue(const Out& r, double expected, double tol, const std::string& what)
{
    EXPECT_EQ(r.code, 0) << what << ": " << r.message;
    EXPECT_TRUE(r.message.empty()) << what;
    EXPECT_NEAR(r.value, expected, tol) << what;
}

void ExpectFailure(const Out& r, std::int32_t code, const std::string& message)
{
    EXPECT_EQ(r.code, code) << message;
    EXPECT_EQ(r.message, message);
    EXPECT_EQ(r.value, 0.0) << message;
}

TEST(FgPtc, AirReferenceValues)
{
    const double* air = fgtest::Air.data();
    struct Case { Out r; double expected, tol; const char* what; };
    const Case cases[] = {
        {Flat(KX_FG_PTC_MM_, air), 28.8503972, 1e-7, "MM"},
        {Flat(KX_FG_PTC_R_, air), 0.2881926, 1e-7, "R"},
        {Flat(KX_FG_PTC_VPT_, 1.01325, 0.0, air, 0), 0.776904, 1e-6, "VPT wet"},
        {Flat(KX_FG_PTC_VPT_, 1.01325, 0.0, air, 1), 0.776904, 1e-6, "VPT dry"},
        {Flat(KX_FG_PTC_DPT_, 1.01325, 0.0, air, 1), 1.0 / 0.776904, 2e-6, "DPT"},
        {Flat(KX_FG_PTC_HPT_, 1.01325, 100.0, 0.0, air, 0), 85.5859, 1e-4, "HPT absolute"},
        {Flat(KX_FG_PTC_HPT_, 1.01325, 100.0, 25.0, air, 1), 76.0364, 1e-4, "HPT relative"},
        {Flat(KX_FG_PTC_SPT_, 1.01325, 100.0, 0.0, air, 0), 0.408127, 1e-6, "SPT absolute"},
        {Flat(KX_FG_PTC_CpT_, 25.0, air), 1.011347, 1e-6, "CpT"},
        {Flat(KX_FG_PTC_CvT_, 25.0, air), 1.011347 - 0.2881926, 2e-6, "CvT"},
        {Flat(KX_FG_PTC_KT_, 25.0, air), 1.398522, 1e-6, "KT"},
    };
    for (const auto& c : cases) ExpectValue(c.r, c.expected, c.tol, c.what);
}

TEST(FgPtc, EveryComponentIsZeroAtTheDatum)
{
    // h and s° of each polynomial vanish at 519.67 °R to within 1e-6 Btu/lbm
    // (°R); water at a pressure too low to condense.
    for (int i = 0; i < KX_FG_VDI_COMP_COUNT; ++i) {
        const Comp c = fgtest::Pure(i);
        const double P = i == KX_FG_VDI_H2O ? 0.001 : 1.01325;
        const double mm = Flat(KX_FG_PTC_MM_, c.data()).value;
        ExpectValue(Flat(KX_FG_PTC_HPT_, P, Datum, 0.0, c.data(), 0), 0.0, 1e-5, "h " + std::to_string(i));
        // s = s° - R ln(P / 1.01325), pure gas without mixing.
        const double s = -8.314472 * std::log(P / 1.01325) / mm;
        ExpectValue(Flat(KX_FG_PTC_SPT_, P, Datum, 0.0, c.data(), 0), s, 1e-5, "s " + std::to_string(i));
    }
}

TEST(FgPtc, ComponentMolarMasses)
{
    const double M[] = {28.01348, 31.9988, 39.948, 20.1797, 18.01528, 44.0098, 28.0101, 64.0648};
    for (int i = 0; i < KX_FG_VDI_COMP_COUNT; ++i) {
        const Comp c = fgtest::Pure(i);
        ExpectValue(Flat(KX_FG_PTC_MM_, c.data()), M[i], 1e-12, "MM " + std::to_string(i));
        ExpectValue(Flat(KX_FG_PTC_R_, c.data()), 8.314472 / M[i], 1e-12, "R " + std::to_string(i));
    }
}

TEST(FgPtc, CoefficientSetsMeetAt1800Rankine)
{
    const double below = 726.85 - 1e-7;
    const double above = 726.85 + 1e-7;
    for (int i = 0; i < KX_FG_VDI_COMP_COUNT; ++i) {
        const Comp c = fgtest::Pure(i);
        const std::string what = "component " + std::to_string(i);
        const Out hA = Flat(KX_FG_PTC_HPT_, 1.0, below, 0.0, c.data(), 0);
        const Out hB = Flat(KX_FG_PTC_HPT_, 1.0, above, 0.0, c.data(), 0);
        EXPECT_NEAR(hA.value, hB.value, 1e-5) << what;  // 2e-6 Btu/lbm plus cp dT
        const Out sA = Flat(KX_FG_PTC_SPT_, 1.0, below, 0.0, c.data(), 0);
        const Out sB = Flat(KX_FG_PTC_SPT_, 1.0, above, 0.0, c.data(), 0);
        EXPECT_NEAR(sA.value, sB.value, 2e-8) << what;
        const Out cpA = Flat(KX_FG_PTC_CpT_, below, c.data());
        const Out cpB = Flat(KX_FG_PTC_CpT_, above, c.data());
        EXPECT_NEAR(cpA.value, cpB.value, 2e-8) << what;
        EXPECT_GT(hA.value, 300.0) << what;  // a real value, not a failure
    }
}

TEST(FgPtc, CompositionIsNormalisedBySum)
{
    const Comp tenth = {7.9, 2.1, 0, 0, 0, 0, 0, 0};
    const double* air = fgtest::Air.data();
    struct Case { Out a, b; const char* what; };
    const Case cases[] = {
        {Flat(KX_FG_PTC_MM_, air), Flat(KX_FG_PTC_MM_, tenth.data()), "MM"},
        {Flat(KX_FG_PTC_HPT_, 2.0, 300.0, 0.0, air, 0), Flat(KX_FG_PTC_HPT_, 2.0, 300.0, 0.0, tenth.data(), 0), "HPT"},
        {Flat(KX_FG_PTC_SPT_, 2.0, 300.0, 0.0, air, 0), Flat(KX_FG_PTC_SPT_, 2.0, 300.0, 0.0, tenth.data(), 0), "SPT"},
        {Flat(KX_FG_PTC_KT_, 300.0, air), Flat(KX_FG_PTC_KT_, 300.0, tenth.data()), "KT"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.code, 0) << c.what;
        EXPECT_NEAR(c.a.value, c.b.value, 1e-12 * std::fabs(c.a.value)) << c.what;
    }
}

TEST(FgPtc, RelativeValues)
{
    const double* gas = fgtest::FlueGas.data();
    // Zero at the reference temperature.
    ExpectValue(Flat(KX_FG_PTC_HPT_, 1.0, 20.0, 20.0, gas, 1), 0.0, 1e-12, "h(TRef)");
    ExpectValue(Flat(KX_FG_PTC_SPT_, 1.0, 20.0, 20.0, gas, 1), 0.0, 1e-12, "s(TRef)");
    // Relative entropy does not depend on the pressure.
    const double s1 = Flat(KX_FG_PTC_SPT_, 1.0, 500.0, 10.0, gas, 1).value;
    for (const double P : {0.01, 1.01325, 30.0, 1000.0})
        ExpectValue(Flat(KX_FG_PTC_SPT_, P, 500.0, 10.0, gas, 1), s1, 1e-12, "s at " + std::to_string(P));
    // Any non-zero low byte is true; 256 has a zero low byte and is false.
    EXPECT_EQ(Flat(KX_FG_PTC_HPT_, 1.0, 100.0, 25.0, gas, 0x7F).value,
              Flat(KX_FG_PTC_HPT_, 1.0, 100.0, 25.0, gas, 1).value);
    EXPECT_EQ(Flat(KX_FG_PTC_HPT_, 1.0, 100.0, 25.0, gas, 256).value,
              Flat(KX_FG_PTC_HPT_, 1.0, 100.0, 25.0, gas, 0).value);
}

TEST(FgPtc, IdealGasRelations)
{
    // v = R T / P for a dry gas, cv = cp - R, h independent of P.
    const double* gas = fgtest::FlueGas.data();
    const double R = Flat(KX_FG_PTC_R_, gas).value;
    ExpectValue(Flat(KX_FG_PTC_VPT_, 5.0, 800.0, gas, 1), R * 1073.15 / 500.0, 1e-12, "VPT");
    ExpectValue(Flat(KX_FG_PTC_DPT_, 5.0, 800.0, gas, 1), 500.0 / (R * 1073.15), 1e-9, "DPT");
    const double h1 = Flat(KX_FG_PTC_HPT_, 1.0, 800.0, 0.0, gas, 0).value;
    ExpectValue(Flat(KX_FG_PTC_HPT_, 100.0, 800.0, 0.0, gas, 0), h1, 1e-12, "HPT");
    // cp is the slope of h.
    const double dT = 1e-3;
    const double slope = (Flat(KX_FG_PTC_HPT_, 1.0, 800.0 + dT, 0.0, gas, 0).value -
                          Flat(KX_FG_PTC_HPT_, 1.0, 800.0 - dT, 0.0, gas, 0).value) / (2 * dT);
    ExpectValue(Flat(KX_FG_PTC_CpT_, 800.0, gas), slope, 1e-6, "cp = dh/dT");
}

TEST(FgPtc, RangeEnds)
{
    const double* air = fgtest::Air.data();
    for (const double T : {-73.15, 5726.85}) {
        EXPECT_EQ(Flat(KX_FG_PTC_VPT_, 1.0, T, air, 0).code, 0) << T;
        EXPECT_EQ(Flat(KX_FG_PTC_HPT_, 1.0, T, 0.0, air, 0).code, 0) << T;
        EXPECT_EQ(Flat(KX_FG_PTC_CpT_, T, air).code, 0) << T;
    }
    // TRef is checked only for relative values.
    EXPECT_EQ(Flat(KX_FG_PTC_HPT_, 1.0, 100.0, 80.0, air, 0).code, 0);
    EXPECT_EQ(Flat(KX_FG_PTC_HPT_, 1.0, 100.0, 50.1, air, 1).code, 0);
    EXPECT_EQ(Flat(KX_FG_PTC_HPT_, 1.0, 100.0, -0.1, air, 1).code, 0);
}

TEST(FgPtc, RangeFailures)
{
    const double* air = fgtest::Air.data();
    struct Case { Out r; std::int32_t code; std::string message; };
    const Case cases[] = {
        {Flat(KX_FG_PTC_VPT_, 1.0, 5726.86, air, 0), 3,
         "KX_FG_PTC_VPT; Temperature higher than maximum value of 5726.850 " + DegC + "."},
        {Flat(KX_FG_PTC_VPT_, 1.0, -73.16, air, 0), 2,
         "KX_FG_PTC_VPT; Temperature lower than minimum value of -73.150 " + DegC + "."},
        {Flat(KX_FG_PTC_DPT_, 1.0, -80.0, air, 0), 2,
         "KX_FG_PTC_DPT; Temperature lower than minimum value of -73.150 " + DegC + "."},
        {Flat(KX_FG_PTC_HPT_, 1.0, 100.0, -0.2, air, 1), 2,
         "KX_FG_PTC_HPT; Ref Temp lower than minimum value of -0.100 " + DegC + "."},
        {Flat(KX_FG_PTC_SPT_, 1.0, 100.0, 50.2, air, 1), 3,
         "KX_FG_PTC_SPT; Ref Temp higher than maximum value of 50.100 " + DegC + "."},
        {Flat(KX_FG_PTC_TPH_, -1.0, 100.0, 0.0, air, 0), 4,
         "KX_FG_PTC_TPH; Pressure lower than minimum value of 0.000 bar(a)."},
        {Flat(KX_FG_PTC_TPS_, 1.0, 1.0, 60.0, air, 1), 3,
         "KX_FG_PTC_TPS; Ref Temp higher than maximum value of 50.100 " + DegC + "."},
        {Flat(KX_FG_PTC_HPS_, -1.0, 1.0, 0.0, air, 0), 4,
         "KX_FG_PTC_HPS; Pressure lower than minimum value of 0.000 bar(a)."},
        {Flat(KX_FG_PTC_CpT_, 6000.0, air), 3,
         "KX_FG_PTC_CpT; Temperature higher than maximum value of 5726.850 " + DegC + "."},
        {Flat(KX_FG_PTC_CvT_, -100.0, air), 2,
         "KX_FG_PTC_CvT; Temperature lower than minimum value of -73.150 " + DegC + "."},
        {Flat(KX_FG_PTC_KT_, -100.0, air), 2,
         "KX_FG_PTC_KT; Temperature lower than minimum value of -73.150 " + DegC + "."},
    };
    for (const auto& c : cases) ExpectFailure(c.r, c.code, c.message);
}

TEST(FgPtc, InverseBounds)
{
    // The bounds are the enthalpy and entropy at the two ends of the window.
    const double* air = fgtest::Air.data();
    const double hlo = Flat(KX_FG_PTC_HPT_, 1.0, -73.15, 0.0, air, 0).value;
    const double shi = Flat(KX_FG_PTC_SPT_, 1.0, 5726.85, 0.0, air, 0).value;
    const Out below = Flat(KX_FG_PTC_TPH_, 1.0, hlo - 1.0, 0.0, air, 0);
    EXPECT_EQ(below.code, 8);
    EXPECT_EQ(below.message.rfind("KX_FG_PTC_TPH; Enthalpy lower than minimum value of -", 0), 0u) << below.message;
    EXPECT_EQ(below.message.substr(below.message.size() - 7), " kJ/kg.");
    const Out above = Flat(KX_FG_PTC_TPS_, 1.0, shi + 0.01, 0.0, air, 0);
    EXPECT_EQ(above.code, 11);
    EXPECT_EQ(above.message.rfind("KX_FG_PTC_TPS; Entropy higher than maximum value of ", 0), 0u) << above.message;
    EXPECT_EQ(Flat(KX_FG_PTC_TPS_, 1.0, -10.0, 0.0, air, 0).code, 10);
    EXPECT_EQ(Flat(KX_FG_PTC_TPH_, 1.0, 1e6, 0.0, air, 0).code, 9);
}

TEST(FgPtc, ZeroPressure)
{
    // Enthalpy of an ideal gas needs no pressure; volume and entropy do.
    const double* air = fgtest::Air.data();
    ExpectValue(Flat(KX_FG_PTC_HPT_, 0.0, 100.0, 0.0, air, 0), 85.5859, 1e-4, "HPT");
    for (const std::int32_t flag : {0, 1}) {
        ExpectFailure(Flat(KX_FG_PTC_VPT_, 0.0, 100.0, air, flag), 1, "KX_FG_PTC_VPT; Specific volume not representable: pressure 0.");
        ExpectFailure(Flat(KX_FG_PTC_DPT_, 0.0, 100.0, air, flag), 1, "KX_FG_PTC_DPT; Density 0 at pressure 0: no gas.");
        ExpectFailure(Flat(KX_FG_PTC_SPT_, 0.0, 100.0, 10.0, air, flag), 1, "KX_FG_PTC_SPT; Entropy infinite at pressure 0.");
    }
}

// One rule at 0 bar(a) for every function that takes a pressure, with
// either flag, for a wet flue gas: the enthalpy functions answer as at a
// pressure at which no water condenses; the functions of volume and
// entropy refuse with code 1.
TEST(FgPtc, ZeroPressureOneRuleForEveryFunction)
{
    const double* gas = fgtest::FlueGas.data();
    // The vapour's partial pressure, 1.5e-10 bar(a), lies far below the
    // saturation pressure at -73.15 °C (1.6e-6 bar(a)).
    const double low = 1e-9;
    for (const std::int32_t flag : {0, 1}) {
        SCOPED_TRACE(flag);
        for (const double T : {-73.15, 20.0, 1000.0}) {
            const Out h = Flat(KX_FG_PTC_HPT_, 0.0, T, 20.0, gas, flag);
            ExpectValue(h, Flat(KX_FG_PTC_HPT_, low, T, 20.0, gas, flag).value, 0.0, "HPT");
            ExpectValue(Flat(KX_FG_PTC_TPH_, 0.0, h.value, 20.0, gas, flag), T, 1e-4, "TPH");
        }
        ExpectFailure(Flat(KX_FG_PTC_VPT_, 0.0, 20.0, gas, flag), 1, "KX_FG_PTC_VPT; Specific volume not representable: pressure 0.");
        ExpectFailure(Flat(KX_FG_PTC_DPT_, 0.0, 20.0, gas, flag), 1, "KX_FG_PTC_DPT; Density 0 at pressure 0: no gas.");
        ExpectFailure(Flat(KX_FG_PTC_SPT_, 0.0, 20.0, 20.0, gas, flag), 1, "KX_FG_PTC_SPT; Entropy infinite at pressure 0.");
        ExpectFailure(Flat(KX_FG_PTC_TPS_, 0.0, 1.0, 20.0, gas, flag), 1, "KX_FG_PTC_TPS; KX_FG_PTC_SPT; Entropy infinite at pressure 0.");
        ExpectFailure(Flat(KX_FG_PTC_HPS_, 0.0, 1.0, 20.0, gas, flag), 1, "KX_FG_PTC_HPS; Entropy infinite at pressure 0.");
    }
}

TEST(FgPtc, CompositionWithoutAmounts)
{
    const Comp zero{};
    const double* z = zero.data();
    ExpectFailure(Flat(KX_FG_PTC_MM_, z), 139, "KX_FG_PTC_MM; Sum of Fractions is 0.");
    ExpectFailure(Flat(KX_FG_PTC_R_, z), 139, "KX_FG_PTC_R; Sum of Fractions is 0.");
    ExpectFailure(Flat(KX_FG_PTC_HPT_, 1.0, 100.0, 0.0, z, 0), 139, "KX_FG_PTC_HPT; Sum of Fractions is 0.");
    ExpectFailure(Flat(KX_FG_PTC_KT_, 100.0, z), 139, "KX_FG_PTC_KT; Sum of Fractions is 0.");
    // Before any range check.
    ExpectFailure(Flat(KX_FG_PTC_TPH_, -1.0, 100.0, 0.0, z, 0), 139, "KX_FG_PTC_TPH; Sum of Fractions is 0.");
    ExpectFailure(Flat(KX_FG_PTC_DPT_, 1.0, -100.0, z, 0), 139, "KX_FG_PTC_DPT; Sum of Fractions is 0.");
    const Comp negative = {-50, -50, 0, 0, 0, 0, 0, 0};
    ExpectFailure(Flat(KX_FG_PTC_MM_, negative.data()), 18, "KX_FG_PTC_MM; Fraction N2 smaller than 0.");
    const Comp undefined = {std::nan(""), 21, 0, 0, 0, 0, 0, 0};
    ExpectFailure(Flat(KX_FG_PTC_MM_, undefined.data()), 18, "KX_FG_PTC_MM; Fraction N2 is not a number.");
    ExpectFailure(Flat(KX_FG_PTC_MM_, static_cast<const double*>(nullptr)), 1, "KX_FG_PTC_MM; Unknown Error.");
}

TEST(FgPtc, UnphysicalCompositions)
{
    // Negative amounts are no gas: 2.6 Ne less 1.6 N2 would have cp below R,
    // so cv < 0; 64.0648 N2 less 28.01348 SO2 a molar mass of 0.
    const Comp lowCp = {-160, 0, 0, 260, 0, 0, 0, 0};
    const Comp noMass = {64.0648, 0, 0, 0, 0, 0, 0, -28.01348};
    ExpectFailure(Flat(KX_FG_PTC_KT_, 25.0, lowCp.data()), 18, "KX_FG_PTC_KT; Fraction N2 smaller than 0.");
    ExpectFailure(Flat(KX_FG_PTC_R_, noMass.data()), 18, "KX_FG_PTC_R; Fraction SO2 smaller than 0.");
    ExpectFailure(Flat(KX_FG_PTC_CvT_, 25.0, noMass.data()), 18, "KX_FG_PTC_CvT; Fraction SO2 smaller than 0.");
}

TEST(FgPtc, Condensation)
{
    // 1 bar(a), 20 °C, 10 % water: 7.8443 mol per 100 mol condense.  The
    // condensate is saturated liquid (0.0010018 m3/kg) and takes its latent
    // heat (2453.5 kJ/kg) with it.
    const Comp wet = {70, 20, 0, 0, 10, 0, 0, 0};
    const double mm = Flat(KX_FG_PTC_MM_, wet.data()).value;
    const double xl = 0.078443;
    const double gas = (1 - xl) * 8.314472 * 293.15 / mm / 100.0;
    const double liquid = xl * 18.01528 / mm * 0.0010018;
    ExpectValue(Flat(KX_FG_PTC_VPT_, 1.0, 20.0, wet.data(), 0), gas + liquid, 2e-6, "VPT wet");
    ExpectValue(Flat(KX_FG_PTC_VPT_, 1.0, 20.0, wet.data(), 1), 8.314472 * 293.15 / mm / 100.0, 1e-12, "VPT dry");
    // Enthalpy at a pressure too low to condense is the gas's own.
    const double hGas = Flat(KX_FG_PTC_HPT_, 0.05, 20.0, 0.0, wet.data(), 0).value;
    ExpectValue(Flat(KX_FG_PTC_HPT_, 1.0, 20.0, 0.0, wet.data(), 0),
                hGas - xl * 2453.5 * 18.01528 / mm, 0.01, "HPT");
}

TEST(FgPtc, RoundTripsAroundTheTriplePoint)
{
    // A condensing gas: at 0.01 °C the latent heat of the condensate changes
    // from sublimation to evaporation, so h and s jump there.  Tolerances:
    // |dh| < 1e-5 kJ/kg and |ds| < 1e-6 kJ/kgK with dh/dT and T ds/dT above
    // 1 kJ/kgK.
    const double temperatures[] = {-1.0, -0.5, -0.2, -0.01, 0.0, 0.0099999, 0.01, 0.0100001, 0.2, 0.5, 1.0};
    const Comp gases[] = {{90, 5, 0, 0, 5, 0, 0, 0}, fgtest::FlueGas, {85, 0, 0, 0, 15, 0, 0, 0},
                          {60, 5, 0, 0, 35, 0, 0, 0}};
    for (const Comp& gas : gases)
        for (const double P : {0.2, 1.01325, 20.0})
            for (const double T : temperatures) {
                const double* c = gas.data();
                const std::string what = "H2O " + std::to_string(gas[KX_FG_VDI_H2O]) + " P " +
                                         std::to_string(P) + " T " + std::to_string(T);
                const Out h = Flat(KX_FG_PTC_HPT_, P, T, 0.0, c, 0);
                ASSERT_EQ(h.code, 0) << what;
                ExpectValue(Flat(KX_FG_PTC_TPH_, P, h.value, 0.0, c, 0), T, 1e-5, "TPH " + what);
                const Out s = Flat(KX_FG_PTC_SPT_, P, T, 0.0, c, 0);
                ASSERT_EQ(s.code, 0) << what;
                ExpectValue(Flat(KX_FG_PTC_TPS_, P, s.value, 0.0, c, 0), T, 1e-6 * (T + 273.15), "TPS " + what);
                ExpectValue(Flat(KX_FG_PTC_HPS_, P, s.value, 0.0, c, 0), h.value, 1e-3, "HPS " + what);
            }
}

TEST(FgPtc, TargetInsideTheJumpGivesTheTriplePoint)
{
    // No temperature has an enthalpy or entropy between the values just
    // below and at the triple point; the boundary is the answer.  Water is
    // liquid from 273.16 K on, in °C 273.16 - 273.15, a little above 0.01.
    const double Tt = 273.16 - 273.15;
    const Comp wet = {85, 0, 0, 0, 15, 0, 0, 0};
    for (const double P : {0.2, 1.01325, 20.0}) {
        const double* c = wet.data();
        const double hIce = Flat(KX_FG_PTC_HPT_, P, 0.0099999, 0.0, c, 0).value;
        const double hWater = Flat(KX_FG_PTC_HPT_, P, Tt, 0.0, c, 0).value;
        ASSERT_GT(hWater - hIce, 1.0) << P;  // the jump, tens of kJ/kg
        const double sIce = Flat(KX_FG_PTC_SPT_, P, 0.0099999, 0.0, c, 0).value;
        const double sWater = Flat(KX_FG_PTC_SPT_, P, Tt, 0.0, c, 0).value;
        ASSERT_GT(sWater - sIce, 1e-3) << P;
        const std::string what = "P " + std::to_string(P);
        ExpectValue(Flat(KX_FG_PTC_TPH_, P, (hIce + hWater) / 2, 0.0, c, 0), 0.01, 1e-12, "TPH " + what);
        ExpectValue(Flat(KX_FG_PTC_TPS_, P, (sIce + sWater) / 2, 0.0, c, 0), 0.01, 1e-12, "TPS " + what);
        ExpectValue(Flat(KX_FG_PTC_HPS_, P, (sIce + sWater) / 2, 0.0, c, 0), hWater, 1e-9, "HPS " + what);
    }
}

TEST(FgPtc, RoundTrips)
{
    const double temperatures[] = {-73.15, -40.0, -5.0, 2.0, 20.0, 55.0, 150.0, 726.85, 1500.0, 4000.0, 5726.85};
    const Comp* comps[] = {&fgtest::Air, &fgtest::FlueGas};
    const double pressures[] = {0.2, 1.01325, 20.0};
    for (const Comp* comp : comps)
        for (const double P : pressures)
            for (const std::int32_t flag : {0, 1})
                for (const double T : temperatures) {
                    const double* c = comp->data();
                    const std::string what = "P " + std::to_string(P) + " T " + std::to_string(T) +
                                             " flag " + std::to_string(flag);
                    const Out h = Flat(KX_FG_PTC_HPT_, P, T, 15.0, c, flag);
                    ASSERT_EQ(h.code, 0) << what << h.message;
                    // |dh| < 1e-5 kJ/kg with cp near 1 kJ/kgK.
                    ExpectValue(Flat(KX_FG_PTC_TPH_, P, h.value, 15.0, c, flag), T, 2e-5, "TPH " + what);
                    const Out s = Flat(KX_FG_PTC_SPT_, P, T, 15.0, c, flag);
                    ASSERT_EQ(s.code, 0) << what << s.message;
                    // |ds| < 1e-6 kJ/kgK: dT below 1e-6 T / cp.
                    ExpectValue(Flat(KX_FG_PTC_TPS_, P, s.value, 15.0, c, flag), T, 2e-6 * (T + 273.15),
                                "TPS " + what);
                    ExpectValue(Flat(KX_FG_PTC_HPS_, P, s.value, 15.0, c, flag), h.value,
                                1e-5 + 4e-6 * (T + 273.15), "HPS " + what);
                }
}

}  // namespace
