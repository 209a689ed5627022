// One Lee-Kesler fluid's equation of state along an isotherm: its
// coefficients at a reduced temperature and Z at a reduced volume.
#pragma once

#include "KX_GAS_LK_Constants.h"
#include "MathUtils.h"

#include <cmath>

namespace kx::gas_lk {

struct TIsotherm {
    const TLKFluid& F;
    double Tr;
    double B, C, D;
    double E3;  // c4 / Tr^3

    TIsotherm(const TLKFluid& Fluid, double TrIn) : F(Fluid), Tr(TrIn)
    {
        const double i1 = Divide(1.0, Tr);
        const double i2 = i1 * i1;
        const double i3 = i2 * i1;
        B = F.b1 - F.b2 * i1 - F.b3 * i2 - F.b4 * i3;
        C = F.c1 - F.c2 * i1 + F.c3 * i3;
        D = F.d1 + F.d2 * i1;
        E3 = F.c4 * i3;
    }

    // Pr Vr / Tr by the equation of state.
    double Z(double Vr) const
    {
        const double i1 = Divide(1.0, Vr);
        const double i2 = i1 * i1;
        const double i5 = i2 * i2 * i1;
        const double g = F.gamma * i2;
        return Checked(1.0 + B * i1 + C * i2 + D * i5 + E3 * i2 * (F.beta + g) * std::exp(-g));
    }

    // The reduced pressure at Vr.
    double Pr(double Vr) const { return Tr * Z(Vr) / Vr; }
};

}  // namespace kx::gas_lk
