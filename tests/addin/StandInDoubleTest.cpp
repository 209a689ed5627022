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

}  // namespace
}  // namespace kx::test
