// Rich natural gas at pipeline pressures, where the damped substitution from
// the ideal gas diverges (rho dP/drho > 4 P at the root): the density is the
// root on the gas branch of the isotherm, and the inverse functions answer
// every enthalpy and entropy the forward functions give.  Densities against
// NIST's AGA8 DETAIL code.
#include "NgIso1Calls.h"

#include "KX_NG_ISO1_Equation.h"
#include "KX_NG_ISO1_Properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kx::ng::test {
namespace {

constexpr std::size_t nC4 = 3, iC4 = 4, nC5 = 5, iC5 = 6, nC6 = 8, nC7 = 13, nC8 = 14;

// Rich gases (mole per cent).
TKX_NG_ISO1_Comp GasA()
{
    return Gas({{cMethane, 80.0}, {cEthane, 9.0}, {cPropane, 4.0}, {nC4, 1.0}, {iC4, 0.5}, {nC6, 0.5},
                {cNitrogen, 1.0}, {cCarbonDioxide, 4.0}});
}

TKX_NG_ISO1_Comp GasB()
{
    return Gas({{cMethane, 70.0}, {cEthane, 12.0}, {cPropane, 6.0}, {nC4, 2.0}, {iC4, 1.0}, {iC5, 0.5}, {nC5, 0.5},
                {nC6, 0.3}, {nC7, 0.2}, {cNitrogen, 4.0}, {cCarbonDioxide, 3.5}});
}

TKX_NG_ISO1_Comp GasC()
{
    return Gas({{cMethane, 65.0}, {cEthane, 15.0}, {cPropane, 8.0}, {nC4, 3.0}, {iC4, 1.5}, {iC5, 0.7}, {nC5, 0.6},
                {nC6, 0.2}, {cNitrogen, 2.0}, {cCarbonDioxide, 4.0}});
}

// At the edges of the composition limits, with 12.3 % carbon dioxide.
TKX_NG_ISO1_Comp GasD()
{
    return Gas({{cMethane, 70.0}, {cEthane, 10.0}, {cPropane, 3.5}, {nC4, 1.0}, {iC4, 0.5}, {nC5, 0.3}, {iC5, 0.2},
                {nC6, 0.1}, {nC7, 0.05}, {nC8, 0.05}, {cNitrogen, 2.0}, {cCarbonDioxide, 12.3}});
}

TEST(IsoDenseGas, DensitiesOfNistsAga8Detail)
{
    struct Case {
        TKX_NG_ISO1_Comp Comp;
        double P, T, Density;  // bar(a), °C, kg/m3
    };
    const Case cases[] = {
        {GasA(), 300.0, -23.15, 359.7100929},
        {GasA(), 250.0, 25.0, 265.946956},
        {GasB(), 200.0, -23.15, 364.600939955},
        {GasC(), 300.0, -23.15, 422.64236989},
    };
    for (const Case& c : cases) {
        const TCallResult d = Call(KX_NG_ISO1_DPT_, c.P, c.T, c.Comp);
        ASSERT_EQ(d.Code, 0) << d.Message;
        EXPECT_NEAR(d.Value, c.Density, 1e-7 * c.Density) << c.P << " bar, " << c.T;
    }
}

// Over -23.15 to 76.85 °C and 20 to 300 bar: every density meets the
// pressure on a rising isotherm, and every enthalpy and entropy comes back
// through the inverse functions within their stops (1e-5 kJ/kg, 1e-6
// kJ/(kg K)).
TEST(IsoDenseGas, EveryStateOfTheGridAnswersAndComesBack)
{
    constexpr double R = NG_ISO1_GasConstant;
    for (const TKX_NG_ISO1_Comp& comp : {GasA(), GasB(), GasC(), GasD()}) {
        TKX_NG_ISO1L_Comp comp21;
        std::string msg;
        std::int32_t code = 0;
        Convert_ISO1_to_ISO1L(comp, comp21, msg, code);
        const TNG_ISO1_Mixture mix(comp21);
        for (double P = 20.0; P <= 300.0; P += 10.0) {
            for (double t = -23.15; t <= 76.86; t += 2.5) {
                SCOPED_TRACE(::testing::Message() << "gas with " << comp[cEthane] << " % ethane, " << comp[cCarbonDioxide]
                                                  << " % carbon dioxide at " << P << " bar, " << t);
                const TCallResult d = Call(KX_NG_ISO1_DPT_, P, t, comp);
                ASSERT_EQ(d.Code, 0) << d.Message;
                const double tau = 1.0 / (t + 273.15);
                const double rho = d.Value / mix.MolarMass();
                const TNG_ISO1_Isotherm iso(mix, tau);
                // The substitution stops within 1e-6 bar.
                EXPECT_NEAR(rho * R * iso.Z(mix.K3() * rho) / tau / 100.0, P, 1e-6);
                EXPECT_GT(iso.Pressure(rho).Slope, 0.0);

                const double h = Call(KX_NG_ISO1_HPT_, P, t, comp).Value;
                const double s = Call(KX_NG_ISO1_SPT_, P, t, comp).Value;
                const TCallResult tph = Call(KX_NG_ISO1_TPH_, P, h, comp);
                const TCallResult tps = Call(KX_NG_ISO1_TPS_, P, s, comp);
                const TCallResult hps = Call(KX_NG_ISO1_HPS_, P, s, comp);
                ASSERT_EQ(tph.Code + tps.Code + hps.Code, 0) << tph.Message << tps.Message << hps.Message;
                EXPECT_LT(std::fabs(Call(KX_NG_ISO1_HPT_, P, tph.Value, comp).Value - h), 1e-5);
                EXPECT_LT(std::fabs(Call(KX_NG_ISO1_SPT_, P, tps.Value, comp).Value - s), 1e-6);
                // h(P, s) is the enthalpy at T(P, s): dh = T ds along the isobar.
                EXPECT_NEAR(hps.Value, h, (t + 273.15) * 1e-6);
            }
        }
    }
}

}  // namespace
}  // namespace kx::ng::test
