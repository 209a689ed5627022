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
        {R"~(KX_NG_ISO2_DPT({"co2","CH4"}, {2,98}, "", 50, 20, "", "", ""))~",
         Text("KX_NG_ISO2_DPT; This property library is not part of this system.")},
        // The composition functions are real.
        {R"~(KX_NG_ISO2_Check({"co2","CH4"}, {2,97}, "", 0.5))~", Text("SUM")},
        {R"~(KX_NG_ISO2_Check({"co2","CH4"}, {2,98}, "", 0.5))~", Text("VALID")},
        {R"~(KX_NG_ISO2_Check({"co2","CH4"}, {2,98}, "", 20))~", Text("KX_NG_ISO2_CHECK_SUM; Tolerance>10%.")},
        {R"~(KX_NG_ISO2_MM({"co2","CH4"}, {2,98}, "xyz", ""))~", Text("KX_NG_ISO2_MM; XYZ is not a valid fraction type.")},
        {R"~(KX_FG_VDI_HPT({"N2","O2"}, {79,21}, "", 1, 100, TRUE, "", "", ""))~",
         Text("KX_FG_VDI_HPT; This property library is not part of this system.")},
        {R"~(KX_FG_VDI_HPS({"N2","O2"}, {79,21}, "", 1, 7, FALSE, "", "kJ/kg", ""))~",
         Text("KX_FG_VDI_HPS; kJ/kg is not a valid  unit for Entropy.")},
        {R"~(KX_SOL_NREL_AZ(8, 47, 45000, 1, TRUE, 69, 400, 1, 20, "", "", ""))~",
         Text("KX_SOL_NREL_AZ; This property library is not part of this system.")},
        {R"~(KX_SOL_NREL_EL(8, 47, 45000, 1, TRUE, 69, 400, 1, 20, "", "ft", ""))~",
         Text("KX_SOL_NREL_EL; ft is not a valid  unit for Absolute Pressure.")},
        {R"~(KX_VP1_WE_HPT(1, 200, "", "", ""))~", Text("KX_VP1_WE_HPT; This property library is not part of this system.")},
        {R"~(KX_VP1_WE_PrT(200, "K"))~", Text("KX_VP1_WE_PrT; This property library is not part of this system.")},
        // Unit checks come first.
        {R"~(KX_WS_IA95_HPT(10, 300, "bar(g)", "", ""))~",
         Text("KX_WS_IA95_HPT; bar(g) is not a valid  unit for Absolute Pressure.")},
    };
    for (const FormulaCase& c : cases) ExpectAnswer(host.Evaluate(Cp1252(c.formula)), c.expected, c.formula);
}

// The molar mass of the second natural-gas family is that of the first.
TEST_F(StandIns, NaturalGasCompositionFunctionsAreOurOwn)
{
    const sheet::Cell one = host.Evaluate(R"~(KX_NG_ISO1_MM({"co2","CH4"}, {2,98}, "mass%", ""))~");
    const sheet::Cell two = host.Evaluate(R"~(KX_NG_ISO2_MM({"co2","CH4"}, {2,98}, "mass%", ""))~");
    ASSERT_TRUE(one.IsNumber());
    ExpectAnswer(two, Number(one.number, 0), "KX_NG_ISO2_MM");
}

}  // namespace
}  // namespace kx::test
