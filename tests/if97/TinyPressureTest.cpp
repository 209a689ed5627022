// Water toward 0 bar(a): steam becomes an ideal gas, whose entropy grows as
// -R ln P without bound but stays finite at every positive double, down to
// the smallest subnormal pressure, where the reduced pressure p / 1 MPa is
// no longer a normal double (below 2.2e-307 bar) or not one at all (below
// 2.5e-323 bar).  The entropy and every function of (P, s) and (P, h) answer
// there as the ideal gas does.  Its volume R T / p passes the largest double
// near 1e-308 bar and its density falls short of the smallest normal double
// a little higher up: those two answer as far as a double holds them and are
// refused by name below; the caloric and transport functions answer
// throughout.
#include "KX_WS_IF97_400.h"
#include "TinyPressures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace {

using F2 = double (*)(double, double, KX_ShortString*, int32_t, int32_t*);

struct Answer {
    double Value;
    std::int32_t Code;
    std::string Message;
};

Answer Call(F2 f, double a, double b)
{
    KX_ShortString m{};
    std::int32_t code = -1;
    const double v = f(a, b, &m, 255, &code);
    return {v, code, std::string(m.Text, m.Length)};
}

double Value(F2 f, double a, double b)
{
    const Answer r = Call(f, a, b);
    EXPECT_EQ(r.Code, 0) << r.Message;
    return r.Value;
}

// The text after the prefix, so that answers of two functions compare.
std::string Text(const std::string& Message) { return Message.substr(Message.find("; ") + 1); }

// The specific gas constant of IAPWS-IF97, kJ/(kg K).
constexpr long double R = 0.461526L;
// Far enough down that the real-gas part of the entropy (of order p / 1 MPa)
// is below a double's resolution, high enough that p / 1 MPa is normal.
constexpr double PIdeal = 1e-300;

// Temperatures in regions 2 and 5, in degC.
constexpr double Temperatures[] = {0, 100, 800, 1500};

std::vector<double> Pressures()
{
    std::vector<double> p;
    for (const double P : kx::test::TinyPressures())
        if (P > 0 && P <= PIdeal) p.push_back(P);
    p.push_back(2 * std::numeric_limits<double>::denorm_min());
    return p;
}

TEST(WaterTinyPressure, EntropyFollowsTheIdealGasDownToTheSmallestSubnormal)
{
    for (const double t : Temperatures) {
        const double s0 = Value(KX_WS_IF97_SPT_, PIdeal, t);
        for (const double P : Pressures()) {
            SCOPED_TRACE("P " + std::to_string(P) + " bar, t " + std::to_string(t));
            const long double ideal = s0 - R * std::log(static_cast<long double>(P) / PIdeal);
            EXPECT_NEAR(Value(KX_WS_IF97_SPT_, P, t), static_cast<double>(ideal), 1e-14 * ideal);
        }
    }
}

// The same answer as Forward's: its value to 1e-9, or its refusal.
void ExpectAnswersAs(const Answer& Inverse, const Answer& Forward)
{
    EXPECT_EQ(Inverse.Code, Forward.Code);
    EXPECT_EQ(Text(Inverse.Message), Text(Forward.Message));
    EXPECT_NEAR(Inverse.Value, Forward.Value, 1e-9 * Forward.Value);
}

// The state (P, t) of steam found again from its s and from its h; volume
// and density as the (P, T) functions give them (their refusal where no
// double holds the volume included).
TEST(WaterTinyPressure, FunctionsOfEntropyAndEnthalpyAnswerAsTheForwardFunctions)
{
    for (const double t : Temperatures) {
        for (const double P : Pressures()) {
            SCOPED_TRACE("P " + std::to_string(P) + " bar, t " + std::to_string(t));
            const double s = Value(KX_WS_IF97_SPT_, P, t), h = Value(KX_WS_IF97_HPT_, P, t);
            EXPECT_NEAR(Value(KX_WS_IF97_TPS_, P, s), t, 1e-6);
            EXPECT_NEAR(Value(KX_WS_IF97_TPH_, P, h), t, 1e-6);
            EXPECT_EQ(Value(KX_WS_IF97_XPS_, P, s), 1.0);
            EXPECT_EQ(Value(KX_WS_IF97_XPH_, P, h), 1.0);
            EXPECT_NEAR(Value(KX_WS_IF97_HPS_, P, s), h, 1e-9 * h);
            EXPECT_NEAR(Value(KX_WS_IF97_SPH_, P, h), s, 1e-9 * s);
            const Answer v = Call(KX_WS_IF97_VPT_, P, t), d = Call(KX_WS_IF97_DPT_, P, t);
            ExpectAnswersAs(Call(KX_WS_IF97_VPS_, P, s), v);
            ExpectAnswersAs(Call(KX_WS_IF97_VPH_, P, h), v);
            ExpectAnswersAs(Call(KX_WS_IF97_DPS_, P, s), d);
            ExpectAnswersAs(Call(KX_WS_IF97_DPH_, P, h), d);
        }
    }
}

// ---- Volume and density against the ideal gas, over the whole ladder ----

// The state of a case, its pressure with every digit that tells it apart.
std::string Where(double P, double t)
{
    char text[64];
    std::snprintf(text, sizeof text, "P %.3g bar, t %g degC", P, t);
    return text;
}

// Every positive pressure of the ladder, 1e-3 bar down to the smallest
// subnormal.
std::vector<double> Ladder()
{
    std::vector<double> p;
    for (const double P : kx::test::TinyPressures())
        if (P > 0) p.push_back(P);
    return p;
}

// The ideal gas's v = R T / p differs from steam's by the second-virial
// term B p / (R T): steam's B, about -0.1 m3/kg at 0 Celsius and smaller in
// magnitude above, keeps it below 0.1 P/bar; rounding adds below 1e-15.
double IdealTolerance(double P) { return 0.1 * P + 1e-15; }

// What a function must answer: its value within the tolerance, or the
// refusal with its code and the text after its name.
void ExpectAnswer(const std::string& Name, const Answer& r, const kx::test::TExpected& e)
{
    EXPECT_EQ(r.Code, e.Code) << Name << ": " << r.Message;
    if (e.Code == 0)
        EXPECT_NEAR(r.Value, e.Value, e.Tolerance) << Name;
    else
        EXPECT_EQ(r.Message, Name + "; " + e.Message);
}

struct Named {
    const char* Name;
    F2 F;
};
#define KX_NAMED(f) Named{#f, f##_}

// Temperatures in regions 2 and 5 up to the highest, in degC.
constexpr double AllTemperatures[] = {0, 100, 800, 1500, 2000};

TEST(WaterTinyPressure, VolumeAndDensityAreTheIdealGasAsFarAsADoubleHoldsThem)
{
    using kx::test::Representable;
    // The (P, h) and (P, s) functions find the temperature again first.
    constexpr double InverseTolerance = 1e-9;
    for (const double t : AllTemperatures) {
        for (const double P : Ladder()) {
            SCOPED_TRACE(Where(P, t));
            const long double v = 1000 * R * (t + 273.15L) / (static_cast<long double>(P) * 1e5L);
            const double tol = IdealTolerance(P);
            const auto volume = Representable(v, tol, "Specific volume");
            const auto density = Representable(1 / v, tol, "Density");
            ExpectAnswer("KX_WS_IF97_VPT", Call(KX_WS_IF97_VPT_, P, t), volume);
            ExpectAnswer("KX_WS_IF97_DPT", Call(KX_WS_IF97_DPT_, P, t), density);
            const double h = Value(KX_WS_IF97_HPT_, P, t), s = Value(KX_WS_IF97_SPT_, P, t);
            const auto volumeFound = Representable(v, tol + InverseTolerance, "Specific volume");
            const auto densityFound = Representable(1 / v, tol + InverseTolerance, "Density");
            ExpectAnswer("KX_WS_IF97_VPH", Call(KX_WS_IF97_VPH_, P, h), volumeFound);
            ExpectAnswer("KX_WS_IF97_DPH", Call(KX_WS_IF97_DPH_, P, h), densityFound);
            ExpectAnswer("KX_WS_IF97_VPS", Call(KX_WS_IF97_VPS_, P, s), volumeFound);
            ExpectAnswer("KX_WS_IF97_DPS", Call(KX_WS_IF97_DPS_, P, s), densityFound);
        }
    }
}

// The lowest pressures answered, as the water page prints them (rounded up
// in the last digit): each is the closed form rounded up -- the volume
// R T / p reaches the largest double at R T / (1e5 DBL_MAX) bar, the
// density p / (R T) the smallest normal one at R T DBL_MIN / 1e5 bar -- and
// each function of the family answers there and refuses one unit lower,
// by name.
TEST(WaterTinyPressure, LowestPressuresAnsweredAreWhereTheIdealGasLeavesTheDoubles)
{
    constexpr long double Max = std::numeric_limits<double>::max(), Min = std::numeric_limits<double>::min();
    const struct {
        double t;
        double Volume, VolumeUnit, Density, DensityUnit;
    } rows[] = {
        {0, 7.0126444e-309, 1e-316, 2.8050578e-308, 1e-315},
        {100, 9.579968e-309, 1e-315, 3.8319872e-308, 1e-315},
        {800, 2.7551234e-308, 1e-315, 1.1020494e-307, 1e-314},
        {2000, 5.8359117e-308, 1e-315, 2.3343647e-307, 1e-314},
    };
    const struct {
        Named f;
        char Input;  // T, h or s
        bool Density;
    } families[] = {
        {KX_NAMED(KX_WS_IF97_VPT), 'T', false}, {KX_NAMED(KX_WS_IF97_VPH), 'h', false},
        {KX_NAMED(KX_WS_IF97_VPS), 's', false}, {KX_NAMED(KX_WS_IF97_DPT), 'T', true},
        {KX_NAMED(KX_WS_IF97_DPH), 'h', true},  {KX_NAMED(KX_WS_IF97_DPS), 's', true},
    };
    for (const auto& r : rows) {
        const long double RT = 1000 * R * (r.t + 273.15L);
        const long double volumeEnd = RT / (1e5L * Max), densityEnd = RT * Min / 1e5L;
        EXPECT_GE(r.Volume, volumeEnd) << r.t;
        EXPECT_LT(r.Volume - r.VolumeUnit, volumeEnd) << r.t;
        EXPECT_GE(r.Density, densityEnd) << r.t;
        EXPECT_LT(r.Density - r.DensityUnit, densityEnd) << r.t;
        for (const auto& family : families) {
            const double P = family.Density ? r.Density : r.Volume;
            const double below = P - (family.Density ? r.DensityUnit : r.VolumeUnit);
            const auto input = [&](double p) {
                return family.Input == 'h' ? Value(KX_WS_IF97_HPT_, p, r.t)
                       : family.Input == 's' ? Value(KX_WS_IF97_SPT_, p, r.t)
                                             : r.t;
            };
            SCOPED_TRACE(std::string(family.f.Name) + " " + Where(P, r.t));
            EXPECT_EQ(Call(family.f.F, P, input(P)).Code, 0);
            const Answer refused = Call(family.f.F, below, input(below));
            EXPECT_EQ(refused.Code, 4);
            EXPECT_EQ(refused.Message, std::string(family.f.Name) + "; " +
                                           (family.Density ? "Density" : "Specific volume") +
                                           " not representable: pressure too low.");
        }
    }
}

// Kinematic viscosity, eta R T / p, where it passes the largest double.
TEST(WaterTinyPressure, KinematicViscosityIsRefusedByNameBeyondTheLargestDouble)
{
    const struct {
        double t, P, Unit;
    } rows[] = {{0, 6.4640508e-314, 1e-321}, {100, 1.1833745e-313, 1e-320}, {800, 1.1123062e-312, 1e-319}};
    for (const auto& r : rows) {
        SCOPED_TRACE(Where(r.P, r.t));
        const long double eta = Value(KX_WS_IF97_DVPT_, r.P, r.t);
        const long double end = eta * 1000 * R * (r.t + 273.15L) / (1e5L * std::numeric_limits<double>::max());
        EXPECT_GE(r.P, end);
        EXPECT_LT(r.P - r.Unit, end);
        EXPECT_EQ(Call(KX_WS_IF97_KVPT_, r.P, r.t).Code, 0);
        const Answer refused = Call(KX_WS_IF97_KVPT_, r.P - r.Unit, r.t);
        EXPECT_EQ(refused.Code, 4);
        EXPECT_EQ(refused.Message, "KX_WS_IF97_KVPT; Kinematic viscosity not representable: pressure too low.");
        EXPECT_EQ(refused.Value, 0.0);
    }
}

// ---- The other functions of (P, T) at the lowest pressures ----

// Where the real-gas part is below a double's resolution (1e-10 bar and
// down): the ideal gas's cv = cp - R, kappa = cp / cv, w^2 = kappa R T.
TEST(WaterTinyPressure, HeatCapacitiesAndSpeedOfSoundAreTheIdealGas)
{
    for (const double t : AllTemperatures) {
        for (const double P : Ladder()) {
            if (P > 1e-10) continue;
            SCOPED_TRACE(Where(P, t));
            const long double cp = Value(KX_WS_IF97_CpPT_, P, t), cv = cp - R, kappa = cp / cv;
            EXPECT_NEAR(Value(KX_WS_IF97_CvPT_, P, t), static_cast<double>(cv), 1e-10 * cv);
            EXPECT_NEAR(Value(KX_WS_IF97_KPT_, P, t), static_cast<double>(kappa), 1e-10 * kappa);
            const long double w = std::sqrt(kappa * 1000 * R * (t + 273.15L));
            EXPECT_NEAR(Value(KX_WS_IF97_WPT_, P, t), static_cast<double>(w), 1e-10 * w);
        }
    }
}

// Viscosity and conductivity of the dilute gas: their values at 1e-20 bar
// hold to 1e-14 all the way down, and the conductivity meets itself where
// its critical enhancement (below 1e-16 of it there) is no longer computed,
// 1e-13 bar; kinematic viscosity is eta R T / p where a double holds it,
// and the Prandtl number eta cp / lambda.
TEST(WaterTinyPressure, TransportFunctionsAreTheDiluteGas)
{
    using kx::test::Representable;
    constexpr double PDilute = 1e-20, PEnhancementEnds = 1e-13;
    for (const double t : {0.0, 100.0, 374.0, 800.0}) {
        const double above = Value(KX_WS_IF97_TCPT_, PEnhancementEnds * (1 + 1e-9), t);
        const double below = Value(KX_WS_IF97_TCPT_, PEnhancementEnds * (1 - 1e-9), t);
        EXPECT_NEAR(below, above, 1e-15 * above) << t;
        const double eta0 = Value(KX_WS_IF97_DVPT_, PDilute, t), lambda0 = Value(KX_WS_IF97_TCPT_, PDilute, t);
        for (const double P : Ladder()) {
            if (P > 1e-15) continue;
            SCOPED_TRACE(Where(P, t));
            const double eta = Value(KX_WS_IF97_DVPT_, P, t), lambda = Value(KX_WS_IF97_TCPT_, P, t);
            EXPECT_NEAR(eta, eta0, 1e-14 * eta0);
            EXPECT_NEAR(lambda, lambda0, 1e-14 * lambda0);
            const long double nu = eta * 1000 * R * (t + 273.15L) / (static_cast<long double>(P) * 1e5L);
            ExpectAnswer("KX_WS_IF97_KVPT", Call(KX_WS_IF97_KVPT_, P, t),
                         Representable(nu, IdealTolerance(P), "Kinematic viscosity"));
            const double Pr = eta * Value(KX_WS_IF97_CpPT_, P, t) * 1000 / lambda;
            EXPECT_NEAR(Value(KX_WS_IF97_PrPT_, P, t), Pr, 1e-14 * Pr);
        }
    }
}

}  // namespace
