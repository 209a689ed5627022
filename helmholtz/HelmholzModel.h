// A fluid's reduced Helmholtz energy as data: the tables of its ideal-gas
// and residual parts.
//
// A fluid file (fluids/<Fluid>_FE.cpp) holds its constants, its term tables
// and one model that names them, and hands constants and model to
// THelmholzFluid; its class adds only the formulas of its own (auxiliary
// saturation equations, transport):
//
//   constexpr TPolynomialTerm Polynomial[] = {{0.7238548, 1, 0.5}, ...};
//   constexpr TExponentialTerm Exponential[] = {{-0.2873571, 1, 4, 1}, ...};
//   constexpr TTauPowerTerm IdealPowers[] = {{11.47434, 1.0 / 3}, ...};
//   constexpr THelmholzModel Model{
//       .Ideal = {.Lead = {.a1 = -15.81502, .a2 = 4.255726}, .LogTau = {-1}, .TauPowers = IdealPowers},
//       .Residual = {.Polynomial = Polynomial, .Exponential = Exponential},
//   };
#pragma once

#include "IdealTermKinds.h"
#include "ResidualTermKinds.h"

namespace kx {

struct THelmholzModel {
    TIdealPart Ideal;
    TResidualPart Residual;
};

}  // namespace kx
