// Hydrogen (unit KX_H2_FE_Lib_Root) in three variants, para, normal and
// ortho, by the fundamental equations of Leachman, Jacobsen, Penoncello and
// Lemmon (2009), with auxiliary saturation equations.  The variants share
// their formulas and differ in their numbers.
#pragma once

#include "GlobalFluidObject.h"
#include "HelmholzFluidObject.h"

namespace kx {

// The numbers of a variant's auxiliary saturation equations.
struct THydrogenAuxiliaries {
    // Pse: a1 theta + a2 theta^1.5 + a3 theta^e3 + a4 theta^e4.
    double a1, a2, a3, e3, a4, e4;
    // tse: c3 x^3 + c2 x^2 + c1 x + c0, x = ln(p/Pcr).
    double c3, c2, c1, c0;
    // Switch temperature of the densities, K: up to it in theta, above it
    // quadratic in T.
    double Tb;
    double e0, e1, e2;      // dsle up to Tb: Dcr (e0 + e1 theta + e2 theta^0.5)
    double q2, q1, q0;      // dsle above Tb
    double g3, g2, g1, g0;  // dsve up to Tb: Dcr exp(g3 theta^3 + g2 theta^2 + g1 theta + g0)
    double r2, r1, r0;      // dsve above Tb
};

class THydrogenFluid : public THelmholzFluid {
public:
    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;

protected:
    THydrogenFluid(const THelmholzConstants& Constants, const THelmholzModel& Model,
                   const THydrogenAuxiliaries& Auxiliaries, TBuildVariant Variant);

private:
    const THydrogenAuxiliaries& aux_;
};

class TH2p_FE final : public THydrogenFluid {
public:
    explicit TH2p_FE(TBuildVariant Variant);
};

class TH2_FE final : public THydrogenFluid {
public:
    explicit TH2_FE(TBuildVariant Variant);
};

class TH2o_FE final : public THydrogenFluid {
public:
    explicit TH2o_FE(TBuildVariant Variant);
};

inline const TH2_FE& H2_FE_Fluid() { return GlobalFluid<TH2_FE>(); }
inline const TH2p_FE& H2p_FE_Fluid() { return GlobalFluid<TH2p_FE>(); }
inline const TH2o_FE& H2o_FE_Fluid() { return GlobalFluid<TH2o_FE>(); }

}  // namespace kx
