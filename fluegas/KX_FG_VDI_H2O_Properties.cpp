/*
 * Splits the water calculations at the triple point: ice uses constants and short closed formulas,
 * liquid uses the IF97 functions. The condensing amount builds on the critical temperature and
 * then the saturation pressure, so an error in the latter ends it with 0. Apart from the critical
 * temperature, which is passed straight through, each calculation runs as a lambda inside
 * GuardedCall.
 */
#include "KX_FG_VDI_H2O_Properties.h"

#include "KX_Constants.h"
#include "KX_FG_Messages.h"
#include "KX_FlatCall.h"
#include "KX_WS_IF97_Properties.h"
#include "KX_Utils.h"
#include "MathUtils.h"

namespace kx::fg {

namespace {

constexpr std::string_view Library = "KX_FG_VDI";
constexpr std::string_view DegC = "\xB0" "C";

constexpr double TriplePointK = 273.16;  // reduces the temperature of the ice line

// Sublimation pressure: ln(p/pt) = a1 (1 - theta^-1.5) + a2 (1 - theta^-1.25),
// theta = T/Tt.
constexpr double TriplePointPressure = 0.00611657;  // bar
constexpr double SublimationA1 = -13.928169;
constexpr double SublimationA2 = 34.7078238;
constexpr double SublimationE1 = -1.5;
constexpr double SublimationE2 = -1.25;

// These limits are 190 K and 200 K, so the ice pressure reaches 10 degrees lower than the latent
// heat.
constexpr double LowestSublimationT = -83.15;  // °C
constexpr double LowestLatentHeatT = -73.15;   // °C

constexpr double IceVolume = 0.001;  // m3/kg

// Sublimation enthalpy as a straight line in theta, kJ/kmol.
constexpr double SublimationEnthalpyAtTriple = 51650.0;
constexpr double SublimationEnthalpySlope = -1150.0;

constexpr double MolarMassH2O = 18.01528;  // kg/kmol

}  // namespace

double TcH2O(std::string& Message, std::int32_t& Code)
{
    return ws_if97::Tc(Message, Code);
}

double pSatH2O(double T, std::string& Message, std::int32_t& Code)
{
    return GuardedCall("KX_FG_VDI_pSatH2O", UnknownErrorText, Message, Code,
                       [&](std::string& msg, std::int32_t& code) {
        // The lower limit below is tested for ice alone; from the triple point up, range errors
        // come from PsatT.
        if (T >= TriplePointTemperature) return ws_if97::PsatT(T, msg, code);
        if (RangeFails(kx::TLimit::Below, Library, "pSatH2O", T, LowestSublimationT, "Temperature", DegC,
                       ecTemperatureLow, msg, code))
            return 0.0;
        // Theta is a ratio of absolute temperatures; at theta = 1 both terms vanish and the result
        // is TriplePointPressure.
        const double theta = (T + T0) / TriplePointK;
        return TriplePointPressure * Exp(SublimationA1 * (1.0 - Power(theta, SublimationE1)) +
                                         SublimationA2 * (1.0 - Power(theta, SublimationE2)));
    });
}

double xlH2O(double P, double T, double yH2O, std::string& Message, std::int32_t& Code)
{
    return GuardedCall("KX_FG_VDI_xlH2O", UnknownErrorText, Message, Code,
                       [&](std::string& msg, std::int32_t& code) {
        if (T > TcH2O(msg, code)) return 0.0;  // no liquid above the critical point
        const double ps = pSatH2O(T, msg, code);
        if (!msg.empty()) {
            JoinMessage("KX_FG_VDI_xlH2O", msg);
            return 0.0;
        }
        // Condense until the vapour left has the saturation pressure.
        if (yH2O / 100.0 * P > ps) return yH2O - 100.0 * (1.0 - yH2O / 100.0) / (Divide(P, ps) - 1.0);
        return 0.0;
    });
}

double VslH2O(double T, std::string& Message, std::int32_t& Code)
{
    return GuardedCall("KX_FG_VDI_VslH2O", UnknownErrorText, Message, Code,
                       [&](std::string& msg, std::int32_t& code) {
        if (T <= TriplePointTemperature) return IceVolume;
        const double v = ws_if97::VTX(T, 0.0, msg, code);
        if (!msg.empty()) JoinMessage("KX_FG_VDI_VslH2O", msg);
        return v;
    });
}

double dHevapH2O(double T, std::string& Message, std::int32_t& Code)
{
    return GuardedCall("KX_FG_VDI_dHevapH2O", UnknownErrorText, Message, Code,
                       [&](std::string& msg, std::int32_t& code) {
        if (T > TcH2O(msg, code)) return 0.0;
        if (T < TriplePointTemperature) {
            if (RangeFails(kx::TLimit::Below, Library, "dHevapH2O", T, LowestLatentHeatT, "Temperature", DegC,
                           ecTemperatureLow, msg, code))
                return 0.0;
            // The slope is negative, so the value grows as ice gets colder: at 200 K theta is
            // 0.732 and the result about 51958 kJ/kmol.
            return SublimationEnthalpyAtTriple +
                   SublimationEnthalpySlope * ((T + T0) / TriplePointK - 1.0);
        }
        // Steam fraction 1 gives saturated vapour and 0 saturated liquid. Each message is tested
        // before going on, so a failed enthalpy never enters the difference.
        const double hVapour = ws_if97::HTX(T, 1.0, msg, code);
        if (!msg.empty()) return 0.0;
        const double hLiquid = ws_if97::HTX(T, 0.0, msg, code);
        if (!msg.empty()) return 0.0;
        return (hVapour - hLiquid) * MolarMassH2O;
    });
}

}  // namespace kx::fg
