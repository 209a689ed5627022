// The shipped stand-ins of the outside libraries: a sheet shows that the
// library is not part of this system, never a number.
#include "AddInFixture.h"
#include "GasFamilyTestSupport.h"
#include "KX_FLOW_400.h"

namespace kx::test {
namespace {

using StandIns = AddInTest;

TEST_F(StandIns, OneMemberOfEachFamilyShowsTheMessage)
{
    // The composition rows turn on the sum of the fractions: 2 + 97 = 99 misses 100 by 1, more
    // than the tolerance of 0.5, and gives SUM, whereas 2 + 98 = 100 gives VALID. A tolerance of
    // 20 is refused before the sum matters, although that sum is exact. Texts are matched in full,
    // double space in "valid  unit" included.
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
        {R"~(KX_AIR_TwbTdbBRH(20, 1, 50, "", ""))~",
         Text("KX_AIR_TwbTdbBRH; This property library is not part of this system.")},
        {R"~(KX_AIR_RHTdbTdew(20, 10, "bar(a)"))~", Text("KX_AIR_RHTdbTdew; bar(a) is not a valid  unit for Temperature.")},
        {R"~(KX_NGO2_AIRFLOW({"N2","O2"}, {79,21}, 1, {"CH4"}, {100}, 0, 3, FALSE, "", "", ""))~",
         Text("KX_NGO2_AIRFLOW; This property library is not part of this system.")},
        {R"~(KX_NGO2_AIRFLOW({"N2","O2"}, {79,21}, 1, {"CH4"}, {100}, 0, 3, FALSE, "", "", "bar(a)"))~",
         Text("KX_NGO2_AIRFLOW; bar(a) is not a valid  unit for Mass Flow.")},
        // The chiller: only T_OUT reaches the library, whatever its case.
        {R"~(KX_FG_Chiller_T_Out(10, 1, 150, 0.98, {"N2","O2","H2O","CO2"}, {70,5,15,10}, 40, "t_out", "", "", "", "", ""))~",
         Text("KX_FG_Chiller_T_OUT; This property library is not part of this system.")},
        {R"~(KX_FG_Chiller_T_Out(10, 1, 150, 0.98, {"N2","O2","H2O","CO2"}, {70,5,15,10}, 40, "Tdew_out", "", "", "", "", ""))~",
         Text("KX_FG_Chiller_T_Out; TDEW_OUT control not implemented yet")},
        {R"~(KX_FG_Chiller_M_Out(10, 1, 150, 0.98, {"N2","O2","H2O","CO2"}, {70,5,15,10}, 40, "T_IN", "", "", "", "", ""))~",
         Text("KX_FG_Chiller_M_Out; Undefined Control.")},
        {R"~(KX_FG_Chiller_M_Out(10, 1, 150, 0.98, {"N2","O2","H2O","CO2"}, {70,5,15,10}, 40, "T_OUT", "ISO", "", "", "", ""))~",
         Text("KX_FG_Chiller_M_Out; Invalid Standard.")},
        {R"~(KX_FG_Chiller_M_Out(10, 1, 150, 0.98, {"N2","O2","H2O","CO2"}, {70,5,15,10}, 40, "T_OUT", "ptc", "", "", "", ""))~",
         Text("KX_FG_Chiller_T_OUT; This property library is not part of this system.")},
        // The Q Unit is checked for the exact control "Q" only, and always by the heat.
        {R"~(KX_FG_Chiller_M_Out(10, 1, 150, 0.98, {"N2","O2","H2O","CO2"}, {70,5,15,10}, 40, "Q", "", "", "", "", "bar(a)"))~",
         Text("KX_FG_Chiller_M_Out; bar(a) is not a valid  unit for Heat Flow.")},
        {R"~(KX_FG_Chiller_M_Out(10, 1, 150, 0.98, {"N2","O2","H2O","CO2"}, {70,5,15,10}, 40, "q", "", "", "", "", "bar(a)"))~",
         Text("KX_FG_Chiller_M_Out; Q control not implemented yet")},
        {R"~(KX_FG_Chiller_Q(10, 1, 150, 0.98, {"N2","O2","H2O","CO2"}, {70,5,15,10}, 40, "T_OUT", "", "", "", "", "bar(a)"))~",
         Text("KX_FG_Chiller_Q; bar(a) is not a valid  unit for Heat Flow.")},
        // Flow metering: numbers and texts alike.
        {R"~(KX_FLOW_Re("ISA 1932", 1, 0.001, 100, 50, "", "", "mm"))~",
         Text("KX_FLOW_Re; This property library is not part of this system.")},
        {R"~(KX_FLOW_ABBR("ISA 1932"))~", Text("KX_FLOW_Get_Device_Abbr; This property library is not part of this system.")},
        {R"~(KX_FLOW_ALPHA(20, "Steel", "", "1/°F"))~", Text("KX_FLOW_ALPHA; This property library is not part of this system.")},
        {R"~(KX_FLOW_C_CAL(5000, {1000,0.6;100000,0.61}))~",
         Text("KX_FLOW_C_CAL; This property library is not part of this system.")},
        // Unit checks come first.
        {R"~(KX_WS_IA95_HPT(10, 300, "bar(g)", "", ""))~",
         Text("KX_WS_IA95_HPT; bar(g) is not a valid  unit for Absolute Pressure.")},
    };
    // The degree sign is two bytes in this UTF-8 source but one in Windows-1252, so units such as
    // "°C" and "1/°F" have to be converted before the host sees them.
    for (const FormulaCase& c : cases) ExpectAnswer(host.Evaluate(Cp1252(c.formula)), c.expected, c.formula);
}

// A composition result keeps its shape and shows the message in every cell.
TEST_F(StandIns, CompositionResultsShowTheMessageInEveryCell)
{
    // An array answer needs its shape and the text of its cells checked, which a single expected
    // cell cannot express.
    struct Case {
        std::string formula;
        // Shape of the answer, not of the input: KX_AIRCOMP with three names gives 1 by 3 with
        // TRUE and 3 by 1 with FALSE. The burner's two columns follow its last name list,
        // {"N2","CO2"}.
        std::int32_t rows, columns;
        // Only the beginning of each cell's text, so a row may stop where the rest is of no
        // interest: "KX_NGBURNER_MB; " fixes the name alone.
        std::string message;
    };
    // The spelling of the name differs with the point of refusal and is part of the expectation:
    // the unknown component XX is reported under KX_NGBURNER_MB, the wrong flow unit under
    // KX_NG_BURNER_MB.
    const std::vector<Case> cases = {
        {R"~(KX_AIRCOMP(1, 20, 50, {"N2","O2","H2O"}, TRUE, "", "", "bar(a)"))~", 1, 3,
         "KX_AIRCOMP; bar(a) is not a valid  unit for Temperature."},
        {R"~(KX_AIRCOMP(1, 20, 50, {"N2","O2","H2O"}, FALSE, "", "", ""))~", 3, 1,
         "KX_Air_Comp; This property library is not part of this system."},
        {R"~(KX_NGBurner_MB(10, {"N2","O2"}, {79,21}, 1, {"CH4","XX"}, {99,1}, 0, {"N2","CO2"}, TRUE, "", "", ""))~", 1,
         2, "KX_NGBURNER_MB; "},
        {R"~(KX_NGBurner_MB(10, {"N2","O2"}, {79,21}, 1, {"CH4"}, {100}, 0, {"N2","CO2"}, TRUE, "", "bar(a)", ""))~", 1,
         2, "KX_NG_BURNER_MB; bar(a) is not a valid  unit for Mass Flow."},
        {R"~(KX_FG_Chiller_X_Out(10, 1, 150, 0.98, {"N2","O2","XX"}, {70,5,25}, 40, "T_OUT", "", "", "", "", ""))~",
         3, 1, "KX_FG_Chiller_X_Out; XX"},
        // Always one column, whatever the input ranges.
        {R"~(KX_FG_Chiller_X_Out(10, 1, 150, 0.98, {"N2","O2","H2O","CO2"}, {70,5,15,10}, 40, "RH_Out", "", "", "", "", ""))~",
         4, 1, "KX_FG_Chiller_X_Out; RH_OUT control not implemented yet"},
    };
    for (const Case& c : cases) {
        // These formulas are plain ASCII, so they need no conversion to Windows-1252.
        const sheet::Cell answer = host.Evaluate(c.formula);
        // Rows, columns and cells are only worth reading on an array; any other kind ends the test
        // here, and the remaining cases do not run.
        ASSERT_EQ(answer.kind, sheet::Cell::Kind::Array) << c.formula;
        EXPECT_EQ(answer.rows, c.rows) << c.formula;
        EXPECT_EQ(answer.columns, c.columns) << c.formula;
        for (const sheet::Cell& cell : answer.cells) {
            // A number in even one cell would pass for a computed fraction, so every cell has to
            // be text.
            ASSERT_TRUE(cell.IsText()) << c.formula;
            // A cell shorter than the expected beginning is no special case: substr then returns
            // the whole text, and the comparison fails.
            EXPECT_EQ(cell.text.substr(0, c.message.size()), c.message) << c.formula;
        }
    }
}

// The flow-metering stand-in called directly: a text function carries the
// message in its text as well; the code comes back only where its address
// is given.
TEST(FlowStandIn, TextsAndNumbersCarryTheMessage)
{
    const std::string expected = "KX_FLOW_Check; This property library is not part of this system.";
    KX_ShortString text{}, msg{}, device{}, material{};
    KX_FLOW_Check_(&text, &device, 1, 20, 100, 1, 1e-5, 1.4, 0.1, 0.05, &material, &material, &msg, 255, 0);
    EXPECT_EQ(ToStringView(text), expected);
    EXPECT_EQ(ToStringView(msg), expected);
    kx::TD1Table table;
    // The function takes the address of a table pointer, so the pointer needs a variable of its
    // own.
    kx::TD1Table* ref = &table;
    // The limit of 19 is chosen to cut the message: "KX_FLOW_C_CAL; " takes 15 characters and
    // "This" the other 4.
    EXPECT_EQ(KX_FLOW_C_CAL_(5000, &ref, &msg, 19, 0), 0.0);
    // msg still held the longer text of the previous call, so an exact match also shows that its
    // length was set anew and nothing old trails behind.
    EXPECT_EQ(ToStringView(msg), "KX_FLOW_C_CAL; This");
    // Starts at 0 so that the 1 expected below can only come from the call.
    std::int32_t code = 0;
    EXPECT_EQ(KX_FLOW_ALPHA_(20, &material, &msg, 255, &code), 0.0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(ToStringView(msg), "KX_FLOW_ALPHA; This property library is not part of this system.");
}

// The molar mass of the second natural-gas family is that of the first.
TEST_F(StandIns, NaturalGasCompositionFunctionsAreOurOwn)
{
    const sheet::Cell one = host.Evaluate(R"~(KX_NG_ISO1_MM({"co2","CH4"}, {2,98}, "mass%", ""))~");
    const sheet::Cell two = host.Evaluate(R"~(KX_NG_ISO2_MM({"co2","CH4"}, {2,98}, "mass%", ""))~");
    // The first family's answer serves as the reference, so it must be a number before its value
    // is read.
    ASSERT_TRUE(one.IsNumber());
    // The tolerance of 0 demands the identical double. The test ties the two families together and
    // does not judge the molar mass itself.
    ExpectAnswer(two, Number(one.number, 0), "KX_NG_ISO2_MM");
}

}  // namespace
}  // namespace kx::test
