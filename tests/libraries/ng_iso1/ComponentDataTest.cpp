// The per-component data of all 58 components against chemistry: molar
// masses and atom counts from the molecular formulas, and the gross and net
// calorific values against the condensation of the water formed.
#include "NgIso1Calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace kx::ng::test {
namespace {

// Atomic weights (IUPAC 1991, the set of ISO 6976:1995), kg/kmol.
constexpr double AC = 12.011, AH = 1.00794, AN = 14.00674, AO = 15.9994, AS = 32.066;

struct TFormula {
    const char* Name;
    int C, H, N, O, S;
    double Other;  // noble gases: their atomic weight
};

// In the order of TKX_NG_ISO1_Comp.
constexpr std::array<TFormula, NG_ISO1_CompCount> Formulas = {{
    {"CH4", 1, 4, 0, 0, 0, 0},        {"C2H6", 2, 6, 0, 0, 0, 0},        {"C3H8", 3, 8, 0, 0, 0, 0},
    {"C4H10", 4, 10, 0, 0, 0, 0},     {"2mC4H10", 4, 10, 0, 0, 0, 0},    {"C5H12", 5, 12, 0, 0, 0, 0},
    {"2mC5H12", 5, 12, 0, 0, 0, 0},   {"22dimC5H12", 5, 12, 0, 0, 0, 0}, {"C6H14", 6, 14, 0, 0, 0, 0},
    {"2mC6H14", 6, 14, 0, 0, 0, 0},   {"3mC6H14", 6, 14, 0, 0, 0, 0},    {"22dimC6H14", 6, 14, 0, 0, 0, 0},
    {"23dimC6H14", 6, 14, 0, 0, 0, 0}, {"C7H16", 7, 16, 0, 0, 0, 0},     {"C8H18", 8, 18, 0, 0, 0, 0},
    {"C9H20", 9, 20, 0, 0, 0, 0},     {"C10H22", 10, 22, 0, 0, 0, 0},    {"C2H4", 2, 4, 0, 0, 0, 0},
    {"C3H6", 3, 6, 0, 0, 0, 0},       {"1C4H8", 4, 8, 0, 0, 0, 0},       {"cisC4H8", 4, 8, 0, 0, 0, 0},
    {"trC4H8", 4, 8, 0, 0, 0, 0},     {"2mC4H8", 4, 8, 0, 0, 0, 0},      {"1C5H10", 5, 10, 0, 0, 0, 0},
    {"C3H4", 3, 4, 0, 0, 0, 0},       {"12C4H6", 4, 6, 0, 0, 0, 0},      {"13C4H6", 4, 6, 0, 0, 0, 0},
    {"C2H2", 2, 2, 0, 0, 0, 0},       {"cyC5H10", 5, 10, 0, 0, 0, 0},    {"mcyC6H12", 6, 12, 0, 0, 0, 0},
    {"ecyC7H14", 7, 14, 0, 0, 0, 0},  {"cyC6H12", 6, 12, 0, 0, 0, 0},    {"mcyC7H14", 7, 14, 0, 0, 0, 0},
    {"ecyC8H16", 8, 16, 0, 0, 0, 0},  {"C6H6", 6, 6, 0, 0, 0, 0},        {"C7H8", 7, 8, 0, 0, 0, 0},
    {"eC8H10", 8, 10, 0, 0, 0, 0},    {"dimC8H10", 8, 10, 0, 0, 0, 0},   {"CH3OH", 1, 4, 0, 1, 0, 0},
    {"CH3SH", 1, 4, 0, 0, 1, 0},      {"H2", 0, 2, 0, 0, 0, 0},          {"H2O", 0, 2, 0, 1, 0, 0},
    {"H2S", 0, 2, 0, 0, 1, 0},        {"NH3", 0, 3, 1, 0, 0, 0},         {"HCN", 1, 1, 1, 0, 0, 0},
    {"CO", 1, 0, 0, 1, 0, 0},         {"COS", 1, 0, 0, 1, 1, 0},         {"CS2", 1, 0, 0, 0, 2, 0},
    {"He", 0, 0, 0, 0, 0, 4.002602},  {"Ne", 0, 0, 0, 0, 0, 20.1797},    {"Ar", 0, 0, 0, 0, 0, 39.948},
    {"N2", 0, 0, 2, 0, 0, 0},         {"O2", 0, 0, 0, 2, 0, 0},          {"CO2", 1, 0, 0, 2, 0, 0},
    {"SO2", 0, 0, 0, 2, 1, 0},        {"N2O", 0, 0, 2, 1, 0, 0},         {"Kr", 0, 0, 0, 0, 0, 83.80},
    {"Xe", 0, 0, 0, 0, 0, 131.29},
}};

double FormulaMass(const TFormula& f)
{
    return f.C * AC + f.H * AH + f.N * AN + f.O * AO + f.S * AS + f.Other;
}

double Ratio(double (*f)(const double*, uint32_t, KX_ShortString*, int32_t, int32_t*), const TKX_NG_ISO1_Comp& comp,
             std::int32_t& code)
{
    return f(comp.data(), 1, nullptr, 255, &code);
}

TEST(ComponentData, MolarMassesAndAtomsFollowTheFormulas)
{
    for (std::size_t i = 0; i < NG_ISO1_CompCount; ++i) {
        const TFormula& f = Formulas[i];
        ASSERT_EQ(NG_ISO1_Comp_Names[i], f.Name);
        // The tabulated molar masses carry two to four decimals; 72.15 for
        // 72.1488 is the coarsest.
        const TCallResult mm = Call(KX_NG_ISO1_MM_, Gas({{i, 100.0}}));
        EXPECT_EQ(mm.Code, 0) << f.Name;
        EXPECT_NEAR(mm.Value, FormulaMass(f), 2e-3) << f.Name;
        // Half CO (one carbon) and half H2 (two hydrogens) keep both ratios
        // finite for every component: H/C = H / (C + 1), C/H = C / (H + 2).
        std::int32_t code = -1;
        const double hc = Ratio(KX_NG_ISO1_HC_Ratio_, Gas({{i, 50.0}, {cCarbonMonoxide, 50.0}}), code);
        EXPECT_NEAR(hc, 1.008 * f.H / (12.011 * (f.C + 1)), 1e-12) << f.Name;
        EXPECT_EQ(code, 0) << f.Name;
        const double ch = Ratio(KX_NG_ISO1_CH_Ratio_, Gas({{i, 50.0}, {cHydrogen, 50.0}}), code);
        EXPECT_NEAR(ch, 12.011 * f.C / (1.008 * (f.H + 2)), 1e-12) << f.Name;
        EXPECT_EQ(code, 0) << f.Name;
    }
}

// Gross minus net calorific value is the heat of condensation of the water
// formed: H/2 mol of water per mol of fuel, at the latent heat that is the
// gross value of water vapour itself.
TEST(ComponentData, GrossMinusNetIsTheWaterCondensed)
{
    using THeatingFunction = double (*)(double, const KX_ShortString*, const double*, KX_ShortString*, int32_t,
                                        int32_t*);
    const KX_ShortString degC = Short("\xB0" "C"), degF = Short("\xB0" "F");
    struct Column {
        double TRef;
        const KX_ShortString* Unit;
    };
    const Column columns[] = {{0.0, &degC}, {15.0, &degC}, {20.0, &degC}, {25.0, &degC}, {60.0, &degF}};
    constexpr std::size_t OneDecimal[] = {20, 21, 22, 44};  // cisC4H8, trC4H8, 2mC4H8, HCN
    // Molar value, kJ/mol, of a pure component.
    auto molar = [](THeatingFunction f, const Column& c, std::size_t i) {
        const TKX_NG_ISO1_Comp comp = Gas({{i, 100.0}});
        std::int32_t code = -1;
        const double perMass = f(c.TRef, c.Unit, comp.data(), nullptr, 255, &code);
        EXPECT_EQ(code, 0);
        return perMass * Call(KX_NG_ISO1_MM_, comp).Value / 1000.0;
    };
    for (const Column& c : columns) {
        const double latent = molar(KX_NG_ISO1_HHV_, c, cWater);
        EXPECT_NEAR(latent, 44.4, 0.7) << c.TRef;  // 45.1 at 0 °C to 44.0 at 25 °C
        for (std::size_t i = 0; i < NG_ISO1_CompCount; ++i) {
            const double condensed = molar(KX_NG_ISO1_HHV_, c, i) - molar(KX_NG_ISO1_LHV_, c, i);
            // Gross and net values are rounded to 0.01 kJ/mol (three butenes
            // and HCN to 0.1), the latent heat to 0.01 kJ/mol.
            const bool coarse = std::find(std::begin(OneDecimal), std::end(OneDecimal), i) != std::end(OneDecimal);
            const double tolerance = (coarse ? 0.1 : 0.01) + Formulas[i].H / 2.0 * 0.005 + 1e-9;
            EXPECT_NEAR(condensed, Formulas[i].H / 2.0 * latent, tolerance) << Formulas[i].Name << " at " << c.TRef;
        }
    }
}

}  // namespace
}  // namespace kx::ng::test
