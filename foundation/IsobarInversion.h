// What the enthalpy and the entropy form of an inversion along an isobar
// (the temperature from P and H or from P and S) differ in: the quantity of
// their range messages with its codes, and the temperature solve's stopping
// rule and interpolation scale.
#pragma once

#include "BracketedSolver.h"
#include "KX_Constants.h"

#include <cstdint>
#include <string_view>

namespace kx {

struct TIsobarInversion {
    std::string_view Quantity, Unit;
    std::int32_t LowCode, HighCode;
    TBracketSolveSettings Solve;
};

constexpr TIsobarInversion EnthalpyInversion(const TBracketSolveSettings& Solve)
{
    return {"Enthalpy", "kJ/kg", ecEnthalpyLow, ecEnthalpyHigh, Solve};
}

constexpr TIsobarInversion EntropyInversion(const TBracketSolveSettings& Solve)
{
    return {"Entropy", "kJ/kgK", ecEntropyLow, ecEntropyHigh, Solve};
}

// The searches of the gas libraries over a temperature window in °C: the
// value within Tolerance in at most 100 steps, interpolated in the
// temperature or, for the entropy, in the logarithm of the absolute
// temperature.
constexpr TBracketSolveSettings GasTemperatureSearch(TStepRule Rule, double Tolerance, bool Logarithmic)
{
    TBracketSolveSettings s;
    s.Rule = Rule;
    s.ValueTolerance = Tolerance;
    s.MaxSteps = 100;
    s.Logarithmic = Logarithmic;
    s.LogOffset = T0;
    return s;
}

}  // namespace kx
