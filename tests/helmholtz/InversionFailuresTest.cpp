// Failures deep inside the (P, H) and (P, S) inversions end the calling
// method with code 1: a lowest temperature on the density ceiling that
// cannot be found, and a density that cannot be solved while the
// temperature is iterated.
#include "NH3_FE.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kx::TBuildVariant;
using kx::TNH3_FE;

// Ammonia as it is, with the parts a test replaces forwarded.
class TForwardingNH3 : public kx::THelmholzFluid {
public:
    TForwardingNH3() : THelmholzFluid(inner_, inner_.Model(), TBuildVariant::Calculator) {}
    double Pse(double t) const override { return inner_.Pse(t); }
    double tse(double p) const override { return inner_.tse(p); }
    double dsle(double t) const override { return inner_.dsle(t); }
    double dsve(double t) const override { return inner_.dsve(t); }
    std::optional<double> Tmin_Dmax(double P) const override { return inner_.Tmin_Dmax(P); }

protected:
    static inline const TNH3_FE inner_{TBuildVariant::Calculator};
};

// No temperature on the density ceiling.
class TNoCeilingTemperatureNH3 final : public TForwardingNH3 {
public:
    std::optional<double> Tmin_Dmax(double) const override { return std::nullopt; }
};

// The residual part faults between about -60 and 400 Celsius (0.6 < tau
// < 1.9), so every density between the ends of the temperature bracket
// (-77.65 and 446.85 Celsius) fails, on every path of the residual part.
class TFaultingResidualNH3 final : public TForwardingNH3 {
public:
    kx::THelmholzTerms Residual(double d, double t) const override
    {
        Check(t);
        return inner_.Residual(d, t);
    }
    kx::TDeltaTerms ResidualAtTau(const kx::TTauFactors& Factors, double d) const override
    {
        Check(Factors.Tau);
        return inner_.ResidualAtTau(Factors, d);
    }
    kx::TDeltaTerms ResidualAtTauWithTauTau(const kx::TTauFactors& Factors, double d, double& TauTau) const override
    {
        Check(Factors.Tau);
        return inner_.ResidualAtTauWithTauTau(Factors, d, TauTau);
    }
    kx::THelmholzTerms FullResidualAtTau(const kx::TTauFactors& Factors, double d) const override
    {
        Check(Factors.Tau);
        return inner_.FullResidualAtTau(Factors, d);
    }

private:
    static void Check(double t)
    {
        if (t > 0.6 && t < 1.9) throw kx::ArithmeticFault("residual part not available");
    }
};

using Method = double (kx::THelmholzFluid::*)(double, double, std::string&, std::int32_t&) const;

struct MethodCase {
    const char* name;
    Method method;
    bool byEntropy;
};

const MethodCase Inversions[] = {
    {"TPH", &kx::THelmholzFluid::TPH, false}, {"XPH", &kx::THelmholzFluid::XPH, false},
    {"SPH", &kx::THelmholzFluid::SPH, false}, {"VPH", &kx::THelmholzFluid::VPH, false},
    {"DPH", &kx::THelmholzFluid::DPH, false}, {"TPS", &kx::THelmholzFluid::TPS, true},
    {"XPS", &kx::THelmholzFluid::XPS, true},  {"HPS", &kx::THelmholzFluid::HPS, true},
    {"VPS", &kx::THelmholzFluid::VPS, true},  {"DPS", &kx::THelmholzFluid::DPS, true},
};

// Every inversion at (P, the enthalpy or entropy of the real fluid at P and
// T) fails with code 1 and its own unknown-error message.
void ExpectEveryInversionFails(const kx::THelmholzFluid& f, double P, double T)
{
    const TNH3_FE real(TBuildVariant::Calculator);
    std::string msg;
    std::int32_t code = 0;
    const double H = real.HPT(P, T, msg, code), S = real.SPT(P, T, msg, code);
    ASSERT_EQ(code, 0) << msg;
    for (const auto& c : Inversions) {
        const double v = (f.*c.method)(P, c.byEntropy ? S : H, msg, code);
        EXPECT_EQ(v, 0.0) << c.name;
        EXPECT_EQ(code, 1) << c.name;
        EXPECT_EQ(msg, std::string("KX_NH3_FE_") + c.name + "; Unknown error.");
    }
}

}  // namespace

TEST(NH3InversionFailures, NoTemperatureOnTheDensityCeiling)
{
    const TNoCeilingTemperatureNH3 f;
    // Above Pmax_Dmax = 2830.89 bar the ceiling sets the lowest temperature.
    ExpectEveryInversionFails(f, 5000, 100);
    // Below it the ceiling plays no part.
    std::string msg;
    std::int32_t code = 0;
    const double H = f.HPT(2000, 100, msg, code);
    EXPECT_NEAR(f.TPH(2000, H, msg, code), 100, 1e-5);
    EXPECT_EQ(code, 0) << msg;
}

TEST(NH3InversionFailures, NoDensityInsideTheTemperatureSolve)
{
    const TFaultingResidualNH3 f;
    // Supercritical: no saturation state, only the solve between the ends.
    ExpectEveryInversionFails(f, 150, 100);
    // The ends themselves still compute.
    std::string msg;
    std::int32_t code = 0;
    EXPECT_GT(f.HPT(150, f.Tmax, msg, code), 0);
    EXPECT_EQ(code, 0) << msg;
}
