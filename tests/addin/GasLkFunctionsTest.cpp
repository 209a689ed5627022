// The Lee-Kesler family through our host: members against the library
// called on the converted vector, the check's verdicts and the messages.
#include "AddInFixture.h"
#include "GasFamilyTestSupport.h"
#include "KX_GAS_LK_400.h"

#include <algorithm>

namespace kx::test {
namespace {

using GasLkFamily = AddInTest;

// Position of a component in the library's name list, which is also its slot in the composition
// vector. A name that isn't listed gives the length of the list, so callers must pass names that
// are in it.
std::size_t Index(std::string_view Name)
{
    return static_cast<std::size_t>(
        std::find(gas_lk::CompNames.begin(), gas_lk::CompNames.end(), Name) - gas_lk::CompNames.begin());
}

// The expected numbers come from calling the library directly on a full composition vector. The
// formulas then give the same gas as short name and amount lists, so a wrong slot, a wrong unit or
// a swapped argument shows as a different number.
TEST_F(GasLkFamily, MembersAnswerAsTheLibrary)
{
    // Value-initialised, so every component that isn't set below counts as 0. The two amounts are
    // percentages and add up to 100.
    std::array<double, 56> comp{};
    comp[Index("N2")] = 79;
    comp[Index("O2")] = 21;
    const auto [s, sMsg] = LibraryCall(KX_GAS_LK_SPT_, 5.0, 100.0, comp.data());
    // A message here would mean that s is no usable value, and the comparisons built on it would
    // prove nothing.
    ASSERT_EQ(sMsg, "");
    const auto [z, zMsg] = LibraryCall(KX_GAS_LK_ZPT_, 5.0, 100.0, comp.data());
    // The library gives this temperature in °C, which is why the case that asks for K expects tc +
    // 273.15.
    const auto [tc, tcMsg] = LibraryCall(KX_GAS_LK_Tc_, comp.data());
    const auto [h, hMsg] = LibraryCall(KX_GAS_LK_HPT_, 5.0, 100.0, comp.data());
    // n-Decane has an enthalpy at every state with a positive Z.
    std::array<double, 56> decane{};
    decane[Index("C10H22")] = 100;
    const auto [hDecane, hDecaneMsg] = LibraryCall(KX_GAS_LK_HPT_, 1.0, 300.0, decane.data());
    ASSERT_EQ(hDecaneMsg, "");
    // The tolerance is 0 where the formula uses the library's own units, because the wrapper must
    // hand the number through unchanged. Converted units get a small tolerance, as with 4.1868
    // kJ/kgK to 1 BTU/lbF. In the checks, {79,20} adds up to 99 and misses 100 by 1, which is
    // "SUM" at a tolerance of 0.5. The amounts 90, -5 and 15 do add up to 100, so only the
    // negative fraction is left to report.
    const std::vector<FormulaCase> cases = {
        {R"~(KX_GAS_LK_SPT({"N2","O2"}, {79,21}, "", 5, 100, "", "°C", "kJ/kgK"))~", Number(s, 0)},
        {R"~(KX_GAS_LK_SPT({"N2","O2"}, {79,21}, "MOL%", 5, 100, "", "°C", "BTU/lbF"))~",
         Number(s / 4.1868, 1e-6 * std::fabs(s))},
        {R"~(KX_GAS_LK_HPT({"N2","O2"}, {79,21}, " mol% ", 5, 373.15, "bar(a)", "K", "BTU/lb"))~",
         Number(h / 2.326, 1e-6 * std::fabs(h))},
        {R"~(KX_GAS_LK_ZPT({"N2","O2"}, {79,21}, "", 5, 100, "", ""))~", Number(z, 0)},
        {R"~(KX_GAS_LK_HPT({"C10H22"}, {100}, "", 1, 300, "", "", ""))~", Number(hDecane, 0)},
        {R"~(KX_GAS_LK_Tc({"N2","O2"}, {79,21}, "", "K"))~", Number(tc + 273.15, 1e-9)},
        {R"~(KX_GAS_LK_SPT({"N2","O2"}, {79,21}, "", 5, 100, "", "°C", "kJ/kg"))~",
         Text("KX_GAS_LK_SPT; kJ/kg is not a valid  unit for Entropy.")},
        {R"~(KX_GAS_LK_DPT({"N2","O2"}, {79,21}, "", 5, 100, "bar(g)", "", ""))~",
         Text("KX_GAS_LK_DPT; bar(g) is not a valid  unit for Absolute Pressure.")},
        {R"~(KX_GAS_LK_HHV({"N2","CH4"}, {10,90}, "", 25, "°C", "bar(a)"))~",
         Text("KX_GAS_LK_HHV; bar(a) is not a valid  unit for Enthalpy.")},
        {R"~(KX_GAS_LK_LHV({"N2","CH4"}, {10,90}, "", 298.15, "K", ""))~",
         Text("KX_GAS_LK_LHV; No valid reference temperature.")},
        {R"~(KX_GAS_LK_KVPT({"Air"}, {100}, "", 5, 100, "", "", ""))~",
         Text("KX_GAS_LK_KVPT; Air is not a valid component name.")},
        {R"~(KX_GAS_LK_Check({"N2","O2"}, {79,21}, "", 0.5))~", Text("")},
        {R"~(KX_GAS_LK_Check({"N2","O2"}, {79,20}, "", 0.5))~", Text("SUM")},
        {R"~(KX_GAS_LK_Check({"N2","O2"}, {79,20}, "xyz", 0.5))~", Text("SUM")},
        {R"~(KX_GAS_LK_Check({"N2","O2"}, {79,20}, "", 20))~", Text("KX_GAS_LK_CHECK_SUM; Tolerance>10%.")},
        // A composition that is no gas is the check's own finding.
        {R"~(KX_GAS_LK_Check({"CH4";"C2H6";"N2"}, {90;-5;15}, "mol%", 1))~",
         Text("KX_GAS_LK_CHECK; Fraction C2H6 smaller than 0.")},
        {R"~(KX_GAS_LK_Check({"N2","O2"}, {0,0}, "", 1))~", Text("KX_GAS_LK_CHECK; Sum of Fractions is 0.")},
    };
    // Cp1252 drops the lead byte C2 of the UTF-8 degree sign and keeps B0, its Windows-1252 code.
    // The label stays in UTF-8 so that a failure prints readably.
    for (const FormulaCase& c : cases) ExpectAnswer(host.Evaluate(Cp1252(c.formula)), c.expected, c.formula);
}

}  // namespace
}  // namespace kx::test
