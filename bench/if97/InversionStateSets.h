// State sets for the inversions from (p, h), (p, s), (T, h) and (T, s): a
// thousand states in one band of one region each, as a sheet that sweeps a
// process would ask for them, so that no branch predictor or cache learns a
// single state.  The states are spread over the band by a two-dimensional
// low-discrepancy sequence (deterministic, the same in every build), and
// their h and s come from the library's own (p, T) and (p, x) functions.
#pragma once

#include "KX_WS_IF97_400.h"

#include <cmath>
#include <string>
#include <vector>

namespace kx::bench {

// One input pair of an inversion in the exports' units: bar(a) or Celsius,
// then kJ/kg or kJ/kgK.
struct InputPair {
    double a, b;
};

struct InversionSet {
    std::string label;
    std::vector<InputPair> ph, ps;  // (P, H) and (P, S) of the same states
    std::vector<InputPair> th, ts;  // (T, H) and (T, S), wet steam only
};

namespace detail {

inline double Call(double (*f)(double, double, KX_ShortString*, int32_t, int32_t*), double a, double b)
{
    KX_ShortString msg;
    int32_t code;
    const double r = f(a, b, &msg, 255, &code);
    return code == 0 ? r : NAN;
}

inline double SaturationTemperature(double P)
{
    KX_ShortString msg;
    int32_t code;
    return KX_WS_IF97_TsatP_(P, &msg, 255, &code) + 273.15;
}

// Temperature of the boundary between regions 2 and 3 (IAPWS-IF97 eq. 6)
// at P bar, in K.
inline double B23Temperature(double P)
{
    return 572.54459862746 + std::sqrt((P / 10 - 13.91883977887) / 1.0192970039326e-3);
}

// The R2 sequence: the fractions of i/g and i/g^2, g the plastic number.
inline double R2(int i, int axis)
{
    constexpr double g = 1.32471795724474602596;
    const double alpha = axis == 0 ? 1 / g : 1 / (g * g);
    const double u = 0.5 + alpha * i;
    return u - std::floor(u);
}

// A pressure in [lo, hi] bar: uniform in ln p where the band spans more
// than a decade.
inline double Pressure(double lo, double hi, double u)
{
    return hi > 10 * lo ? lo * std::exp(u * std::log(hi / lo)) : lo + u * (hi - lo);
}

}  // namespace detail

inline constexpr int StatesPerSet = 1000;

// A band in pressure (bar) and temperature (K, its ends functions of P);
// Keep(P, T) drops states that belong elsewhere.
template <class Lo, class Hi, class Keep>
InversionSet SinglePhaseSet(std::string label, double pLo, double pHi, Lo tLo, Hi tHi, Keep keep)
{
    InversionSet set{std::move(label), {}, {}, {}, {}};
    for (int i = 0; static_cast<int>(set.ph.size()) < StatesPerSet && i < 100 * StatesPerSet; ++i) {
        const double P = detail::Pressure(pLo, pHi, detail::R2(i, 0));
        const double T = tLo(P) + detail::R2(i, 1) * (tHi(P) - tLo(P));
        if (!keep(P, T)) continue;
        const double t = T - 273.15;
        const double h = detail::Call(KX_WS_IF97_HPT_, P, t), s = detail::Call(KX_WS_IF97_SPT_, P, t);
        if (!std::isfinite(h) || !std::isfinite(s)) continue;
        set.ph.push_back({P, h});
        set.ps.push_back({P, s});
    }
    return set;
}

template <class Lo, class Hi>
InversionSet SinglePhaseSet(std::string label, double pLo, double pHi, Lo tLo, Hi tHi)
{
    return SinglePhaseSet(std::move(label), pLo, pHi, tLo, tHi, [](double, double) { return true; });
}

// Wet steam from pLo to pHi bar, vapour fractions 0.02 to 0.98; the same
// states also from their saturation temperatures.
inline InversionSet WetSet(std::string label, double pLo, double pHi)
{
    InversionSet set{std::move(label), {}, {}, {}, {}};
    for (int i = 0; i < StatesPerSet; ++i) {
        const double P = detail::Pressure(pLo, pHi, detail::R2(i, 0)), x = 0.02 + 0.96 * detail::R2(i, 1);
        const double h = detail::Call(KX_WS_IF97_HPX_, P, x), s = detail::Call(KX_WS_IF97_SPX_, P, x);
        const double t = detail::SaturationTemperature(P) - 273.15;
        set.ph.push_back({P, h});
        set.ps.push_back({P, s});
        set.th.push_back({t, detail::Call(KX_WS_IF97_HTX_, t, x)});
        set.ts.push_back({t, detail::Call(KX_WS_IF97_STX_, t, x)});
    }
    return set;
}

inline double Density(double P, double T)
{
    return detail::Call(KX_WS_IF97_DPT_, P, T - 273.15);
}

// Every set: region 1 at high pressure in bands of 50 K and at low
// pressure, region 2 on both sides of the region-3 pressures, region 3
// liquid and vapour, wet steam, region 5, and bands a kelvin wide along the
// boundaries (saturation, 623.15 K, B23, 1073.15 K).
inline std::vector<InversionSet> InversionSets()
{
    using detail::B23Temperature;
    using detail::SaturationTemperature;
    const auto at = [](double T) { return [T](double) { return T; }; };
    std::vector<InversionSet> sets;
    for (double T = 280; T < 620; T += 50) {
        const double top = std::fmin(T + 50, 620);
        sets.push_back(SinglePhaseSet("region1_200-1000bar/" + std::to_string(int(T)) + "-" +
                                          std::to_string(int(top)) + "K",
                                      200, 1000, at(T), at(top)));
    }
    sets.push_back(SinglePhaseSet("region1_1-160bar/280K-Ts", 1, 160, at(280),
                                  [](double P) { return SaturationTemperature(P) - 1; }));
    sets.push_back(SinglePhaseSet("region2_0.1-160bar/Ts-1073K", 0.1, 160,
                                  [](double P) { return SaturationTemperature(P) + 1; }, at(1073)));
    sets.push_back(SinglePhaseSet("region2_200-1000bar/B23-1073K", 200, 1000,
                                  [](double P) { return B23Temperature(P) + 1; }, at(1073)));
    const auto region3 = [](double P, double T) { return T > 623.15 && T < B23Temperature(P); };
    sets.push_back(SinglePhaseSet("region3liquid_166-1000bar", 166, 1000, at(623.15), B23Temperature,
                                  [&](double P, double T) { return region3(P, T) && Density(P, T) > 322; }));
    sets.push_back(SinglePhaseSet("region3vapour_166-1000bar", 166, 1000, at(623.15), B23Temperature,
                                  [&](double P, double T) { return region3(P, T) && Density(P, T) < 322; }));
    sets.push_back(WetSet("wet_0.01-200bar", 0.01, 200));
    sets.push_back(SinglePhaseSet("region5_0.1-99bar", 0.1, 99, at(1074), at(2273)));
    sets.push_back(SinglePhaseSet("near_saturation_liquid_0.1-160bar", 0.1, 160,
                                  [](double P) { return SaturationTemperature(P) - 1; },
                                  [](double P) { return SaturationTemperature(P) - 0.001; }));
    sets.push_back(SinglePhaseSet("near_saturation_vapour_0.1-160bar", 0.1, 160,
                                  [](double P) { return SaturationTemperature(P) + 0.001; },
                                  [](double P) { return SaturationTemperature(P) + 1; }));
    sets.push_back(SinglePhaseSet("near_623K_170-1000bar", 170, 1000, at(622.65), at(623.65),
                                  [](double P, double T) { return P > 221 || T < SaturationTemperature(P); }));
    sets.push_back(SinglePhaseSet("near_B23_170-1000bar", 170, 1000,
                                  [](double P) { return B23Temperature(P) - 0.5; },
                                  [](double P) { return B23Temperature(P) + 0.5; }));
    sets.push_back(SinglePhaseSet("near_1073K_0.1-1000bar", 0.1, 1000, at(1072.65), at(1073.65),
                                  [](double P, double T) { return P < 100 || T <= 1073.15; }));
    return sets;
}

}  // namespace kx::bench
