// The wrappers of families whose library is not part of this system, on
// recording doubles: this executable exports the imports, so the add-in
// binds to them ahead of the shipped stand-ins and each call leaves the
// values and texts it received.  Unit factors by definition: 1 psi =
// 6894.757 Pa, T(K) = T(°C) + 273.15, 1 BTU/lb = 2.326 kJ/kg.
#include "AddInFixture.h"
#include "GasFamilyTestSupport.h"

#include <vector>

namespace {

std::vector<double> Received;

double Record(std::initializer_list<double> Values, KX_ShortString* Msg, std::int32_t MaxLen, std::int32_t* Code)
{
    Received.assign(Values);
    kx::CopyToShortString(Msg, "", MaxLen);
    *Code = 0;
    return 1000.0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) double KX_WS_IA95_HPX_(double P, double X, KX_ShortString* Msg,
                                                                         std::int32_t MaxLen, std::int32_t* Code)
{
    return Record({P, X}, Msg, MaxLen, Code);
}

extern "C" __attribute__((visibility("default"))) double KX_WS_IA95_HTXmelt_(double T, double X, KX_ShortString* Msg,
                                                                             std::int32_t MaxLen, std::int32_t* Code)
{
    return Record({T, X}, Msg, MaxLen, Code);
}

extern "C" __attribute__((visibility("default"))) double KX_SW_EOS_DPTSa_(double P, double T, double Sa,
                                                                          KX_ShortString* Msg, std::int32_t MaxLen,
                                                                          std::int32_t* Code)
{
    return Record({P, T, Sa}, Msg, MaxLen, Code);
}

extern "C" __attribute__((visibility("default"))) double KX_SW_IA08_PosmPTSa_(double P, double T, double Sa,
                                                                              KX_ShortString* Msg, std::int32_t MaxLen,
                                                                              std::int32_t* Code)
{
    return Record({P, T, Sa}, Msg, MaxLen, Code);
}

extern "C" __attribute__((visibility("default"))) double KX_AIR_TwbTdbBRH_(double Tdb, double B, double RH,
                                                                           KX_ShortString* Msg, std::int32_t MaxLen,
                                                                           std::int32_t* Code)
{
    return Record({Tdb, B, RH}, Msg, MaxLen, Code);
}

extern "C" __attribute__((visibility("default"))) double KX_AIR_AHTdbBRH_(double Tdb, double B, double RH,
                                                                          KX_ShortString* Msg, std::int32_t MaxLen,
                                                                          std::int32_t* Code)
{
    return Record({Tdb, B, RH}, Msg, MaxLen, Code);
}

// The chiller: flows, pressures and temperatures, then the inlet composition,
// then the setpoint and the standard's length; every output is 1000.
extern "C" __attribute__((visibility("default"))) void KX_FG_Chiller_T_OUT_(
    double M, double P, double T, double POut, const double* CompIn, double Setpoint, const KX_ShortString* Standard,
    double* CompOut, double* MOut, double* TOut, double* Q, KX_ShortString* Msg, std::int32_t MaxLen, std::int32_t* Code)
{
    const std::string standard(kx::ToStringView(*Standard));
    Record({M, P, T, POut, CompIn[0], CompIn[1], CompIn[4], CompIn[5], Setpoint, standard == "PTC" ? 1.0 : 0.0}, Msg,
           MaxLen, Code);
    for (int i = 0; i < 8; ++i) CompOut[i] = 1000.0;
    *MOut = *TOut = *Q = 1000.0;
}

extern "C" __attribute__((visibility("default"))) double KX_SW_MIT_PbTSa_(double T, double Sa, KX_ShortString* Msg,
                                                                          std::int32_t MaxLen, std::int32_t* Code)
{
    return Record({T, Sa}, Msg, MaxLen, Code);
}

extern "C" __attribute__((visibility("default"))) double KX_SOL_NREL_IN_(double Lon, double Lat, double Time,
                                                                         double Zone, std::int32_t Saving, double Dt,
                                                                         double H, double P, double T, double Slope,
                                                                         double Azimuth, KX_ShortString* Msg,
                                                                         std::int32_t MaxLen, std::int32_t* Code)
{
    return Record({Lon, Lat, Time, Zone, static_cast<double>(Saving), Dt, H, P, T, Slope, Azimuth}, Msg, MaxLen, Code);
}

namespace kx::test {
namespace {

using StandInDoubles = AddInTest;

TEST_F(StandInDoubles, ArgumentsArriveInLibraryOrderAndStandardUnits)
{
    const double psi = 6894.757e-5;  // bar
    struct Case {
        std::string formula;
        std::vector<double> received;
        Expected answer;
    };
    const std::vector<Case> cases = {
        {R"~(KX_WS_IA95_HPX(2, 0.5, "bar(a)", "-", "kJ/kg"))~", {2, 0.5}, Number(1000, 0)},
        {R"~(KX_WS_IA95_HPX(100, 50, "psi(a)", "Dec [%]", "BTU/lb"))~", {100 * psi, 0.5}, Number(1000 / 2.326, 1e-6 * 1000 / 2.326)},
        {R"~(KX_WS_IA95_HTXmelt(273.15, 25, "K", "Dec [%]", ""))~", {0, 0.25}, Number(1000, 0)},
        // Solar: only height, pressure and temperature are converted; the
        // daylight-saving Boolean arrives as its low byte; no result conversion.
        {R"~(KX_SOL_NREL_IN(8, 47, 45000, 1, TRUE, 69, 1000, 100, 293.15, 30, 180, "ft", "kPa(a)", "K"))~",
         {8, 47, 45000, 1, 1, 69, 304.8, 1, 20, 30, 180}, Number(1000, 0)},
        // Seawater: gauge pressure stays gauge, the salinity passes as entered.
        {R"~(KX_SW_EOS_DPTSa(100, 293.15, 35, "psi(g)", "K", "kg/m3"))~", {100 * psi, 20, 35}, Number(1000, 0)},
        {R"~(KX_SW_EOS_DPTSa(1, 20, 35, "", "", ""))~", {1, 20, 35}, Number(1000, 0)},
        {R"~(KX_SW_IA08_PosmPTSa(100, 20, 35, "kPa(g)", ""))~", {1, 20, 35}, Number(1000 * 100, 1e-6 * 1000 * 100)},
        {R"~(KX_SW_MIT_PbTSa(20, 35, "°C", "psi(a)"))~", {20, 35}, Number(1000 / psi, 1e-6 * 1000 / psi)},
        // Humid air: temperatures and the barometric pressure converted, the
        // humidity as typed; a temperature result converted back, the others not.
        {R"~(KX_AIR_TwbTdbBRH(293.15, 100, 50, "K", "kPa(a)"))~", {20, 1, 50}, Number(1273.15, 1e-9)},
        {R"~(KX_AIR_AHTdbBRH(68, 100, 60, "°F", "psi(a)"))~", {20, 100 * psi, 60}, Number(1000, 0)},
        // The chiller: the setpoint is a temperature; "ptc" arrives upper-cased.
        {R"~(KX_FG_Chiller_T_Out(36, 100, 293.15, 50, {"H2O","N2","O2","CO2"}, {15,70,5,10}, 313.15, "t_out", "ptc", "kg/h", "kPa(a)", "K", ""))~",
         {0.01, 1, 20, 0.5, 70, 5, 15, 10, 40, 1}, Number(1273.15, 1e-9)},
    };
    for (const Case& c : cases) {
        Received.clear();
        ExpectAnswer(host.Evaluate(Cp1252(c.formula)), c.answer, c.formula);
        ASSERT_EQ(Received.size(), c.received.size()) << c.formula;
        for (std::size_t i = 0; i < Received.size(); ++i)
            EXPECT_NEAR(Received[i], c.received[i], 1e-6 * std::max(1.0, std::fabs(c.received[i]))) << c.formula;
    }
    // A refused unit does not reach the library.
    Received.clear();
    ExpectAnswer(host.Evaluate(Cp1252(R"~(KX_WS_IA95_HPX(2, 0.5, "bar(a)", "-", "m3/kg"))~")),
                 Text("KX_WS_IA95_HPX; m3/kg is not a valid  unit for Enthalpy."), "HPX m3/kg");
    ExpectAnswer(host.Evaluate(Cp1252(R"~(KX_WS_IA95_HTXmelt(0, 0.5, "", "bar(a)", ""))~")),
                 Text("KX_WS_IA95_HTXmelt; bar(a) is not a valid  unit for Vapour Fraction."), "HTXmelt bar(a)");
    ExpectAnswer(host.Evaluate(Cp1252(R"~(KX_SW_EOS_DPTSa(1, 20, 35, "bar(a)", "", ""))~")),
                 Text("KX_SW_EOS_DPTSa; bar(a) is not a valid  unit for Gauge Pressure."), "DPTSa bar(a)");
    ExpectAnswer(host.Evaluate(Cp1252(R"~(KX_SW_MIT_PbTSa(20, 35, "", "bar(g)"))~")),
                 Text("KX_SW_MIT_PbTSa; bar(g) is not a valid  unit for Absolute Pressure."), "PbTSa bar(g)");
    EXPECT_TRUE(Received.empty());
}

// A value past the largest double in its standard unit (1e308 MPa is 1e309
// bar) is refused by name in every family's route, before the library.
TEST_F(StandInDoubles, ValuesPastTheDoubleRangeAreRefusedByName)
{
    const std::string beyond = "Value in MPa(a) beyond the range of a double in the standard unit.";
    const std::vector<FormulaCase> cases = {
        {R"~(KX_WS_IA95_HPX(1e308, 0.5, "MPa(a)", "", ""))~", Text("KX_WS_IA95_HPX; " + beyond)},
        {R"~(KX_SW_EOS_DPTSa(1e308, 20, 35, "MPa(g)", "", ""))~",
         Text("KX_SW_EOS_DPTSa; Value in MPa(g) beyond the range of a double in the standard unit.")},
        {R"~(KX_AIR_AHTdbBRH(68, 1e308, 60, "°F", "MPa(a)"))~", Text("KX_AIR_AHTdbBRH; " + beyond)},
        {R"~(KX_SOL_NREL_IN(8, 47, 45000, 1, TRUE, 69, 1000, 1e308, 293.15, 30, 180, "ft", "MPa(a)", "K"))~",
         Text("KX_SOL_NREL_IN; " + beyond)},
        {R"~(KX_FG_Chiller_T_Out(36, 1e308, 293.15, 50, {"H2O","N2","O2","CO2"}, {15,70,5,10}, 313.15, "t_out", "ptc", "kg/h", "MPa(a)", "K", ""))~",
         Text("KX_FG_Chiller_T_Out; " + beyond)},
    };
    for (const FormulaCase& c : cases) {
        Received.clear();
        ExpectAnswer(host.Evaluate(Cp1252(c.formula)), c.expected, c.formula);
        EXPECT_TRUE(Received.empty()) << c.formula;
    }
}

}  // namespace
}  // namespace kx::test
