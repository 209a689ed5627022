// Two methods, one gas: SGERG-88 and AGA NX-19 from the bulk properties of a
// pipeline gas (superior calorific value, relative density, CO2, H2, N2)
// against the ISO 20765-1 equation from its full composition.  The bulk
// properties are worked out here from ISO 6976 data, independently of the
// methods.
#include "KX_NG_ISO1_400.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Component data of ISO 6976: position in the 58-component vector, molar
// mass (kg/kmol), ideal molar superior calorific value at 25 °C (kJ/mol) and
// compression factor at 0 °C and 1.01325 bar.
struct Component {
    std::size_t Index;
    double M, Hs, Z0;
};
constexpr Component CH4{0, 16.043, 891.56, 0.9976};
constexpr Component C2H6{1, 30.07, 1562.14, 0.99};
constexpr Component C3H8{2, 44.097, 2221.10, 0.9789};
constexpr Component nC4{3, 58.123, 2879.76, 0.9572};
constexpr Component iC4{4, 58.123, 2870.58, 0.958};
constexpr Component nC5{5, 72.15, 3538.60, 0.918};
constexpr Component iC5{6, 72.15, 3531.68, 0.937};
constexpr Component nC6{8, 86.177, 4198.24, 0.892};
constexpr Component H2{40, 2.0159, 285.83, 1.0006};
constexpr Component CO{45, 28.01, 282.98, 0.9993};
constexpr Component N2{51, 28.0135, 0.0, 0.9995};
constexpr Component CO2{53, 44.01, 0.0, 0.9933};

constexpr double Vm0 = 8.31451 * 273.15 / 101.325;  // dm3/mol, ideal gas at 0 °C
constexpr double AirM = 28.9626, AirZ0 = 0.99941;

struct Gas {
    const char* Name;
    std::vector<std::pair<Component, double>> Parts;  // mol%
    double MaxPressure = 120.0;                        // bar(a)

    std::array<double, 58> Composition() const
    {
        std::array<double, 58> x{};
        for (const auto& [c, v] : Parts) x[c.Index] = v;
        return x;
    }
    double Get(const Component& c) const
    {
        for (const auto& [k, v] : Parts)
            if (k.Index == c.Index) return v;
        return 0.0;
    }
    // Compression factor at normal conditions by the summation method.
    double Z0() const
    {
        double s = 0.0;
        for (const auto& [c, v] : Parts)
            s += v / 100.0 * (c.Z0 <= 1.0 ? std::sqrt(1.0 - c.Z0) : -std::sqrt(c.Z0 - 1.0));
        return 1.0 - s * s;
    }
    double SuperiorCalorificValue() const  // MJ/m3
    {
        double h = 0.0;
        for (const auto& [c, v] : Parts) h += v / 100.0 * c.Hs;
        return h / Vm0 / Z0();
    }
    double RelativeDensity() const
    {
        double m = 0.0;
        for (const auto& [c, v] : Parts) m += v / 100.0 * c.M;
        return m / Z0() / (AirM / AirZ0);
    }
};

// Pipeline gases of the AGA report 8 examples, and a gas with hydrogen and
// carbon monoxide in the ratio the SGERG-88 model assumes.  With hydrogen
// the two methods part as the pressure rises (about 0.1 % per 3 % H2 at
// 60 bar), so that gas is compared up to 60 bar.
const std::vector<Gas>& Gases()
{
    static const std::vector<Gas> gases = {
        {"Gulf Coast", {{N2, 0.2595}, {CO2, 0.5956}, {CH4, 96.5222}, {C2H6, 1.8186},
                        {C3H8, 0.4596}, {iC4, 0.0977}, {nC4, 0.1007}, {iC5, 0.0473},
                        {nC5, 0.0324}, {nC6, 0.0664}}},
        {"Amarillo", {{N2, 3.1284}, {CO2, 0.4676}, {CH4, 90.6724}, {C2H6, 4.5279},
                      {C3H8, 0.8280}, {iC4, 0.1037}, {nC4, 0.1563}, {iC5, 0.0321},
                      {nC5, 0.0443}, {nC6, 0.0393}}},
        {"Ekofisk", {{N2, 1.0068}, {CO2, 1.4954}, {CH4, 85.9063}, {C2H6, 8.4919},
                     {C3H8, 2.3015}, {iC4, 0.3486}, {nC4, 0.3506}, {iC5, 0.0509},
                     {nC5, 0.0480}}},
        {"High N2", {{N2, 13.465}, {CO2, 0.985}, {CH4, 81.441}, {C2H6, 3.3}, {C3H8, 0.605},
                     {iC4, 0.1}, {nC4, 0.104}}},
        {"High CO2-N2", {{N2, 5.702}, {CO2, 7.585}, {CH4, 81.212}, {C2H6, 4.303},
                         {C3H8, 0.895}, {iC4, 0.151}, {nC4, 0.152}}},
        {"Hydrogen and CO", {{N2, 1.7108}, {CO2, 1.0}, {CH4, 88.0}, {C2H6, 5.0}, {C3H8, 1.0},
                             {H2, 3.0}, {CO, 0.2892}},
         60.0},
        // Free of nitrogen: the model gas makes up their bulk properties
        // with a slightly negative nitrogen fraction (methane and the rich
        // gas -0.08 mol%; the hydrogen blend -0.9 mol%, for the model ties
        // CO to H2), and they must still be answered.
        {"Methane", {{CH4, 100.0}}},
        {"Rich, with CO2", {{CO2, 15.0}, {CH4, 70.0}, {C2H6, 10.0}, {C3H8, 3.5}, {iC4, 0.75}, {nC4, 0.75}}, 40.0},
        {"Hydrogen blend", {{CH4, 70.0}, {C2H6, 20.0}, {H2, 10.0}}, 10.0},
    };
    return gases;
}

// Pressure bar(a), temperature °C.
constexpr std::pair<double, double> States[] = {
    {10.0, 0.0}, {40.0, 10.0}, {60.0, -3.15}, {60.0, 25.0}, {90.0, 5.0}, {120.0, 50.0}};

double IsoZ(const Gas& gas, double P, double T)
{
    const auto x = gas.Composition();
    KX_ShortString msg;
    std::int32_t code = -1;
    const double z = KX_NG_ISO1_ZPT_(P, T, x.data(), &msg, 255, &code);
    EXPECT_EQ(code, 0) << gas.Name << ": " << std::string(msg.Text, msg.Length);
    return z;
}

TEST(SgergAgainstIso20765, PipelineGasesAgreeWithin0p2Percent)
{
    for (const Gas& gas : Gases()) {
        const double Hs = gas.SuperiorCalorificValue();
        const double d = gas.RelativeDensity();
        for (const auto& [P, T] : States) {
            if (P > gas.MaxPressure) continue;
            KX_ShortString msg;
            std::int32_t code = -1;
            const double zSgerg =
                KX_NG_SGERGA_ZPT_(P, T, Hs, d, gas.Get(CO2), gas.Get(H2), &msg, 255, &code);
            ASSERT_EQ(code, 0) << gas.Name << ": " << std::string(msg.Text, msg.Length);
            EXPECT_NEAR(zSgerg / IsoZ(gas, P, T), 1.0, 0.002)
                << gas.Name << " at " << P << " bar, " << T << " C (Hs " << Hs << ", d " << d
                << ")";
        }
    }
}

TEST(Nx19AgainstIso20765, LeanPipelineGasesAgreeWithin1Percent)
{
    // NX-19 knows the gas by its relative density and inerts only; for lean
    // gases (at most 5 % ethane) it stays within 1 % of the detailed
    // equation.  Ethane-rich gases part further and are not compared.
    for (const Gas& gas : Gases()) {
        if (gas.Get(C2H6) > 5.0) continue;
        const double d = gas.RelativeDensity();
        for (const auto& [P, T] : States) {
            KX_ShortString msg;
            std::int32_t code = -1;
            const double z =
                KX_NG_AGANX19_ZPT_(P, T, d, gas.Get(CO2), gas.Get(N2), &msg, 255, &code);
            ASSERT_EQ(code, 0) << gas.Name << ": " << std::string(msg.Text, msg.Length);
            EXPECT_NEAR(z / IsoZ(gas, P, T), 1.0, 0.01) << gas.Name << " at " << P << " bar, " << T;
        }
    }
}

}  // namespace
