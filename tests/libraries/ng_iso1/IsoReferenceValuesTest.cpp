// The ISO 20765-1 gas-phase equation against values of an independent
// implementation: a gas of all 21 groups from 1 atm to 500 bar(a), and
// methane at high density.
#include "NgIso1Calls.h"

#include "KX_NG_ISO1_Equation.h"
#include "KX_NG_ISO1_Lib.h"

#include <gtest/gtest.h>

#include <string>

namespace kx::ng::test {
namespace {

// The 21-group gas of natural-gas-check-values.csv (mole per cent).
TKX_NG_ISO1_Comp CheckGas()
{
    constexpr std::size_t nC4 = 3, iC4 = 4, nC5 = 5, iC5 = 6, nC6 = 8, nC7 = 13, nC8 = 14, nC9 = 15, nC10 = 16;
    return Gas({{cMethane, 77.824}, {cNitrogen, 2.0}, {cCarbonDioxide, 6.0}, {cEthane, 8.0}, {cPropane, 3.0},
                {iC4, 0.15}, {nC4, 0.3}, {iC5, 0.05}, {nC5, 0.165}, {nC6, 0.215}, {nC7, 0.088}, {nC8, 0.024},
                {nC9, 0.015}, {nC10, 0.009}, {cHydrogen, 0.4}, {cOxygen, 0.5}, {cCarbonMonoxide, 0.2},
                {cWater, 0.01}, {cHydrogenSulphide, 0.25}, {cHelium, 0.7}, {cArgon, 0.1}});
}

TNG_ISO1_Mixture Lumped(const TKX_NG_ISO1_Comp& comp)
{
    TKX_NG_ISO1L_Comp comp21;
    std::string msg;
    std::int32_t code = 0;
    Convert_ISO1_to_ISO1L(comp, comp21, msg, code);
    return TNG_ISO1_Mixture(comp21);
}

struct TCheckValue {
    double P, T, Z, Density;  // bar(a), °C, -, kg/m3
};

// The rows of natural-gas-check-values.csv.  The last lies beyond the range
// of the exports and is reached through the equation itself; it is the one
// where the terms of high density powers count most.
constexpr TCheckValue CheckValues[] = {
    {1.01325, 0.0, 0.996632767031, 0.919632771663},
    {70.0, -20.0, 0.664099830673, 102.877625572},
    {100.0, 25.0, 0.77590132184, 106.805320583},
    {500.0, 126.85, 1.17380136415, 263.117416629},
};

TEST(IsoReferenceValues, MolarMassOfTheCheckGas)
{
    EXPECT_NEAR(Lumped(CheckGas()).MolarMass(), 20.54333051, 5e-9);
}

// Z at the density of each row: the equation alone, without the density
// search.  The quoted densities carry 12 digits, so 1e-10 in Z is left for
// the arithmetic.
TEST(IsoReferenceValues, ZAtTheQuotedDensity)
{
    const TNG_ISO1_Mixture mix = Lumped(CheckGas());
    for (const TCheckValue& c : CheckValues) {
        const double rho = c.Density / mix.MolarMass();  // kmol/m3
        const TNG_ISO1_Derivatives d = NG_ISO1_Evaluate(mix, mix.K3() * rho, 1.0 / (c.T + 273.15));
        EXPECT_NEAR(d.Z, c.Z, 1e-10) << c.P << " bar(a), " << c.T;
    }
}

// Z from pressure and temperature: the density search and, within the
// range of the exports, the exported function.
TEST(IsoReferenceValues, ZFromPressureAndTemperature)
{
    const TKX_NG_ISO1_Comp comp = CheckGas();
    const TNG_ISO1_Mixture mix = Lumped(comp);
    for (const TCheckValue& c : CheckValues) {
        const TNG_ISO1_Isotherm isotherm(mix, 1.0 / (c.T + 273.15));
        std::string msg;
        std::int32_t code = 0;
        const double rhor = isotherm.SolveDensity(c.P, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(isotherm.Z(rhor), c.Z, 1e-8) << c.P << " bar(a), " << c.T;
        EXPECT_NEAR(rhor / mix.K3() * mix.MolarMass(), c.Density, 1e-8 * c.Density) << c.P << " bar(a), " << c.T;
        if (c.P > 300.0) continue;
        const TCallResult z = Call(KX_NG_ISO1_ZPT_, c.P, c.T, comp);
        const TCallResult d = Call(KX_NG_ISO1_DPT_, c.P, c.T, comp);
        ASSERT_EQ(z.Code + d.Code, 0) << z.Message << d.Message;
        EXPECT_NEAR(z.Value, c.Z, 1e-8) << c.P << " bar(a), " << c.T;
        EXPECT_NEAR(d.Value, c.Density, 1e-8 * c.Density) << c.P << " bar(a), " << c.T;
    }
}

// Pure methane where the density is high enough for the terms of density
// powers 8 and 9 to count: Z by the published equation to its six quoted
// decimals.
TEST(IsoReferenceValues, MethaneAtHighDensity)
{
    struct Case {
        double P, T, Z;
    };
    for (const Case& c : {Case{200.0, 50.0, 0.878544}, Case{150.0, -20.0, 0.656693}}) {
        const TCallResult z = Call(KX_NG_ISO1_ZPT_, c.P, c.T, Methane());
        ASSERT_EQ(z.Code, 0) << z.Message;
        EXPECT_NEAR(z.Value, c.Z, 5e-7) << c.P << " bar(a), " << c.T;
    }
}

}  // namespace
}  // namespace kx::ng::test
