#include "KX_NG_ISO_Visc.h"

#include "KX_Constants.h"
#include "KX_NG_ISO1_Properties.h"
#include "KX_Utils.h"
#include "MathUtils.h"

#include <array>

namespace kx::ng {

namespace {

// Critical data of the viscosity routine (its own molar masses).
struct TCriticalData {
    double M;       // kg/kmol
    double Tc;      // K
    double Pc;      // MPa
    double RhoC;    // kmol/m3
};

constexpr std::array<TCriticalData, NG_ISO1L_CompCount> CriticalData = {{
    {28.0134, 126.192, 3.3958, 11.1839},               // nitrogen
    {44.0095, 304.1282, 7.3773, 10.624978698},         // carbon dioxide
    {16.04246, 190.564, 4.5992, 10.139342719},         // methane
    {30.06904, 305.322, 4.8718, 6.87085454},           // ethane
    {44.09562, 369.825, 4.24661, 5.000043088},         // propane
    {58.1222, 425.125, 3.79053, 3.920016792},          // n-butane
    {58.1222, 407.817, 3.63729, 3.86014294},           // isobutane
    {72.14878, 469.7, 3.37098, 3.215577588},           // n-pentane
    {72.14878, 460.35, 3.37823, 3.271},                // isopentane
    {86.17536, 507.82, 3.04293, 2.705877875},          // n-hexane
    {100.20194, 540.13, 2.73107, 2.315324434},         // n-heptane
    {114.22852, 569.32, 2.49781, 2.056404127},         // n-octane
    {128.2551, 594.55, 2.28198, 1.81},                 // n-nonane
    {142.28168, 617.7, 2.10137, 1.64},                 // n-decane
    {2.01588, 33.19, 1.315, 14.94},                    // hydrogen
    {31.9988, 154.595, 5.03895, 13.63},                // oxygen
    {28.0101, 132.86, 3.49821, 10.85},                 // carbon monoxide
    {18.01528, 647.096, 22.064, 17.87371609},          // water
    {34.08088, 373.1, 8.99873, 10.19},                 // hydrogen sulphide
    {4.002602, 5.1953, 0.22746, 17.399},               // helium
    {39.948, 150.687, 4.85963, 13.407429659},          // argon
}};

constexpr double Atmosphere = 0.101325;  // MPa
constexpr std::int32_t InternalMaxLen = 255;

// The viscosity scale M^0.5 Tc^(-1/6) Pc^(2/3), Pc in atmospheres, in mPa s.
double ViscosityScale(double M, double Tc, double Pc)
{
    return 1e-4 * Sqrt(M) * Power(Tc, -1.0 / 6.0) * Power(Pc / Atmosphere, 2.0 / 3.0);
}

// The scale of every group, computed once at load.
const std::array<double, NG_ISO1L_CompCount> GroupScales = [] {
    std::array<double, NG_ISO1L_CompCount> s{};
    for (std::size_t i = 0; i < NG_ISO1L_CompCount; ++i)
        s[i] = ViscosityScale(CriticalData[i].M, CriticalData[i].Tc, CriticalData[i].Pc);
    return s;
}();

}  // namespace

double NG_DynamicViscosity(const TKX_NG_ISO1L_Comp& Comp21, double T, double Rho)
{
    double Mm = 0.0, Tpc = 0.0, Ppc = 0.0, Vpc = 0.0, sumWeighted = 0.0, sumWeights = 0.0;
    for (std::size_t i = 0; i < NG_ISO1L_CompCount; ++i) {
        const double x = Comp21[i] / 100.0;
        if (x == 0.0) continue;  // adds nothing to any sum
        const TCriticalData& c = CriticalData[i];
        Mm += x * c.M;
        Tpc += x * c.Tc;
        Ppc += x * c.Pc;
        Vpc += x / c.RhoC;
        const double Tr = (T + T0) / c.Tc;
        const double phi = Tr <= 1.5 ? 3.4 * Power(Tr, 0.94) : 1.778 * Power(4.58 * Tr - 1.67, 0.625);
        const double weight = x * Sqrt(c.M);
        sumWeighted += weight * phi * GroupScales[i];
        sumWeights += weight;
    }
    const double eta0 = Divide(sumWeighted, sumWeights);
    const double xi = ViscosityScale(Mm, Tpc, Ppc);
    const double rhor = Divide(Rho * Vpc, Mm);
    const double A = 1.023 + rhor * (0.23364 + rhor * (0.58533 + rhor * (-0.40758 + rhor * 0.093324)));
    const double A2 = A * A;
    return (eta0 + (A2 * A2 - 1.0) * xi) / 1000.0;
}

namespace {

// The dynamic viscosity as DVPT answers it, and the density it is
// evaluated at, which is DPT's; 0 where DPT refuses a density below the
// smallest normal double (code 4, some 1e-308 bar), at which the density
// terms add nothing to the viscosity of the dilute gas.
double ViscosityAndDensity(double P, double T, const TKX_NG_ISO1_Comp& Comp, double& Rho, std::string& Message,
                           std::int32_t& Code)
{
    return GuardedCall("KX_NG_ISO1_DVPT", "Unknown Error.", Message, Code, [&](std::string& msg, std::int32_t& code) {
        TKX_NG_ISO1_Comp scaled;
        TKX_NG_ISO1L_Comp comp21;
        if (NG_ReadLumped("KX_NG_ISO1_DVPT", Comp, scaled, comp21, msg, code) == nullptr) return 0.0;
        const std::string_view lib = NG_ISO1_Library;
        if (RangeFails(kx::TLimit::Below, lib, "DVPT", T, -20.0, "Temperature", DegreeCelsius, ecTemperatureLow, msg, code) ||
            RangeFails(kx::TLimit::Above, lib, "DVPT", T, 40.0, "Temperature", DegreeCelsius, ecTemperatureHigh, msg, code) ||
            RangeFails(kx::TLimit::BelowOrAt, lib, "DVPT", P, 0.0, "Pressure", "bar(a)", ecPressureLow, msg, code) ||
            RangeFails(kx::TLimit::Above, lib, "DVPT", P, 100.0, "Pressure", "bar(a)", ecPressureHigh, msg, code))
            return 0.0;
        Rho = NG_ISO1_PropertyPT(TNG_ISO1_Property::D, P, T, comp21, msg, code);
        if (code == ecPressureLow) {  // the pressure is above 0: the density's refusal
            msg.clear();
            code = 0;
        } else if (!msg.empty()) {
            RewriteErrorMessage(msg, InternalMaxLen, "KX_NG_ISO1_DVPT");
            return 0.0;
        }
        return NG_DynamicViscosity(comp21, T, Rho);
    });
}

}  // namespace

double NG_ISO1_DVPT(double P, double T, const TKX_NG_ISO1_Comp& Comp, std::string& Message, std::int32_t& Code)
{
    double rho = 0.0;
    return ViscosityAndDensity(P, T, Comp, rho, Message, Code);
}

double NG_ISO1_KVPT(double P, double T, const TKX_NG_ISO1_Comp& Comp, std::string& Message, std::int32_t& Code)
{
    return GuardedCall("KX_NG_ISO1_KVPT", "Unknown Error.", Message, Code, [&](std::string& msg, std::int32_t& code) {
        // Where the viscosity is answered, its density is DPT's at (P, T).
        double rho = 0.0;
        const double eta = ViscosityAndDensity(P, T, Comp, rho, msg, code);
        if (!msg.empty()) {
            RewriteErrorMessage(msg, InternalMaxLen, "KX_NG_ISO1_KVPT");
            return 0.0;
        }
        // A normal density keeps eta / rho below 1e304: no other refusal.
        if (rho == 0.0) {
            msg = "KX_NG_ISO1_KVPT; Density not representable: pressure too low.";
            code = ecPressureLow;
            return 0.0;
        }
        return eta / rho;
    });
}

}  // namespace kx::ng
