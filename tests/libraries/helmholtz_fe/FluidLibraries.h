// The fifteen Helmholtz fluid libraries as the tests of every fluid call
// them: the exports those tests take, with what each fluid's constants say
// of its range and of its saturation curve.
#pragma once

#include "KX_Ar_FE_400.h"
#include "KX_CO2_FE_400.h"
#include "KX_H2_FE_400.h"
#include "KX_N2_FE_400.h"
#include "KX_NH3_FE_400.h"
#include "KX_O2_FE_400.h"
#include "KX_R1234yf_FE_400.h"
#include "KX_R1234zeE_FE_400.h"
#include "KX_R123_FE_400.h"
#include "KX_R134a_FE_400.h"
#include "KX_R152a_FE_400.h"
#include "KX_R22_FE_400.h"
#include "KX_R32_FE_400.h"
#include "LibraryCalls.h"

#include <ostream>

namespace kx::test {

// How the auxiliary pressure just above the highest iterated temperature
// Tc_Max_ stands against the iterated one at Tc_Max_.
enum class TCurveStep { Meets, StepsUp, StepsDown };

struct FluidLibrary {
    const char* Name;  // as in the exports' names
    const char* Code;  // message prefix
    Fn0 MM, Tt, Tc, Pt, Pc;
    Fn1 PsatT, TsatP;
    Fn2 DTX, HTX, STX, HPX, SPX, HPT, SPT, TPH, TPS, HPS, XPH, XPS, XTH, XTS;
    double TcMax;      // Tc_Max_, °C
    TCurveStep Step;   // of the saturation curve at Tc_Max_
    double Pmax, Tmax;  // the range's highest pressure (bar) and temperature (°C)
};

inline void PrintTo(const FluidLibrary& f, std::ostream* os) { *os << f.Name; }

// Name, message prefix, Tc_Max_, the curve's step there, Pmax, Tmax.
#define KX_FE_LIBRARY_FLUIDS(X)                                  \
    X(NH3, "KX_NH3_FE", 132.2, StepsDown, 10000, 446.85)         \
    X(R22, "KX_R22_FE", 96, StepsDown, 2000, 251.85)             \
    X(R32, "KX_R32_FE", 77.9, StepsUp, 700, 161.85)              \
    X(R123, "KX_R123_FE", 182, StepsUp, 400, 251.85)             \
    X(R134a, "KX_R134a_FE", 100, StepsUp, 700, 181.85)           \
    X(R152a, "KX_R152a_FE", 113.17, StepsUp, 300, 161.85)        \
    X(N2, "KX_N2_FE", -146.958, Meets, 22000, 726.85)            \
    X(O2, "KX_O2_FE", -118.584, StepsUp, 800, 26.85)             \
    X(CO2, "KX_CO2_FE", 30.9782, Meets, 8000, 826.85)            \
    X(Ar, "KX_Ar_FE", -122.47, StepsDown, 10000, 426.85)         \
    X(H2, "KX_H2_FE", -241.005, StepsUp, 20000, 726.85)          \
    X(H2p, "KX_H2p_FE", -241.5, StepsUp, 20000, 726.85)          \
    X(H2o, "KX_H2o_FE", -241.005, StepsDown, 20000, 726.85)      \
    X(R1234yf, "KX_R1234yf_FE", 94.6999, StepsDown, 300, 136.85) \
    X(R1234zeE, "KX_R1234ezE_FE", 109.362, StepsUp, 1000, 146.85)

#define KX_FE_LIBRARY(F, CODE, TCMAX, STEP, PMAX, TMAX)                                                       \
    FluidLibrary{#F,                                                                                          \
                 CODE,                                                                                        \
                 KX_##F##_FE_MM_,                                                                             \
                 KX_##F##_FE_Tt_,                                                                             \
                 KX_##F##_FE_Tc_,                                                                             \
                 KX_##F##_FE_Pt_,                                                                             \
                 KX_##F##_FE_Pc_,                                                                             \
                 KX_##F##_FE_PsatT_,                                                                          \
                 KX_##F##_FE_TsatP_,                                                                          \
                 KX_##F##_FE_DTX_,                                                                            \
                 KX_##F##_FE_HTX_,                                                                            \
                 KX_##F##_FE_STX_,                                                                            \
                 KX_##F##_FE_HPX_,                                                                            \
                 KX_##F##_FE_SPX_,                                                                            \
                 KX_##F##_FE_HPT_,                                                                            \
                 KX_##F##_FE_SPT_,                                                                            \
                 KX_##F##_FE_TPH_,                                                                            \
                 KX_##F##_FE_TPS_,                                                                            \
                 KX_##F##_FE_HPS_,                                                                            \
                 KX_##F##_FE_XPH_,                                                                            \
                 KX_##F##_FE_XPS_,                                                                            \
                 KX_##F##_FE_XTH_,                                                                            \
                 KX_##F##_FE_XTS_,                                                                            \
                 TCMAX,                                                                                       \
                 TCurveStep::STEP,                                                                            \
                 PMAX,                                                                                        \
                 TMAX},

inline const FluidLibrary FluidLibraries[] = {KX_FE_LIBRARY_FLUIDS(KX_FE_LIBRARY)};

#undef KX_FE_LIBRARY

// What a function reports, after its name, of a state that the equation
// gives with cv or dP/dD not above zero, and of a value of no stable state.
inline constexpr const char* NotStableText = "No stable state (cv or dP/dD not above zero).";

// A function of two inputs of one fluid, with its name.
struct NamedFunction {
    Fn2 Function;
    const char* Name;
};

// The fluid F's functions of pressure and temperature, of pressure and
// enthalpy, and of pressure and entropy.
#define KX_PT_FUNCTIONS(F)                                                                               \
    {                                                                                                    \
        {KX_##F##_FE_DPT_, "DPT"}, {KX_##F##_FE_ZPT_, "ZPT"}, {KX_##F##_FE_VPT_, "VPT"},                 \
            {KX_##F##_FE_HPT_, "HPT"}, {KX_##F##_FE_SPT_, "SPT"}, {KX_##F##_FE_CpPT_, "CpPT"},           \
            {KX_##F##_FE_CvPT_, "CvPT"}, {KX_##F##_FE_KPT_, "KPT"}, {KX_##F##_FE_WPT_, "WPT"},           \
    }
#define KX_PH_FUNCTIONS(F)                                                                               \
    {                                                                                                    \
        {KX_##F##_FE_TPH_, "TPH"}, {KX_##F##_FE_DPH_, "DPH"}, {KX_##F##_FE_SPH_, "SPH"},                 \
            {KX_##F##_FE_VPH_, "VPH"}, {KX_##F##_FE_XPH_, "XPH"},                                        \
    }
#define KX_PS_FUNCTIONS(F)                                                                               \
    {                                                                                                    \
        {KX_##F##_FE_TPS_, "TPS"}, {KX_##F##_FE_DPS_, "DPS"}, {KX_##F##_FE_HPS_, "HPS"},                 \
            {KX_##F##_FE_VPS_, "VPS"}, {KX_##F##_FE_XPS_, "XPS"},                                        \
    }

}  // namespace kx::test
