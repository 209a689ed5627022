// The shipped stand-ins of the outside libraries: a sheet shows that the
// library is not part of this system, never a number.
#include "AddInFixture.h"
#include "GasFamilyTestSupport.h"

namespace kx::test {
namespace {

using StandIns = AddInTest;

TEST_F(StandIns, OneMemberOfEachFamilyShowsTheMessage)
{
    const std::vector<FormulaCase> cases = {
        {R"~(KX_WS_IA95_HPT(10, 300, "bar(a)", "°C", "kJ/kg"))~",
         Text("KX_WS_IA95_HPT; This property library is not part of this system.")},
        {R"~(KX_WS_IA95_Tc("K"))~", Text("KX_WS_IA95_Tc; This property library is not part of this system.")},
        {R"~(KX_WS_IA95_KPT(10, 300, "", ""))~", Text("KX_WS_IA95_KPT; This property library is not part of this system.")},
        {R"~(KX_SW_EOS_SaCoPT(40, 0, 15, "", "", ""))~",
         Text("KX_SW_EOS_SaCoPT; This property library is not part of this system.")},
        {R"~(KX_SW_IA08_STTSa(20, 35, "", "N/m"))~",
         Text("KX_SW_IA08_STTSa; This property library is not part of this system.")},
        {R"~(KX_SW_MIT_TbPSa(1, 35, "bar(a)", ""))~",
         Text("KX_SW_MIT_TbPSa; This property library is not part of this system.")},
        {R"~(KX_SW_MIT_STTSa(20, 35, "", "W/mK"))~",
         Text("KX_SW_MIT_STTSa; W/mK is not a valid  unit for Surface Tension.")},
        // Unit checks come first.
        {R"~(KX_WS_IA95_HPT(10, 300, "bar(g)", "", ""))~",
         Text("KX_WS_IA95_HPT; bar(g) is not a valid  unit for Absolute Pressure.")},
    };
    for (const FormulaCase& c : cases) ExpectAnswer(host.Evaluate(Cp1252(c.formula)), c.expected, c.formula);
}

}  // namespace
}  // namespace kx::test
