// Wet states next to the critical point, as the calculator computes them.
// Above Tc_Max_ the fluid's saturation state is not iterated, and the
// auxiliary equations' saturated states lie inside the equation's own gap
// between its liquid and vapour (or reach beyond it): a lever rule on them
// answered only part of the enthalpies and entropies between the liquid and
// the vapour, with a vapour fraction the equation does not give.  Every
// such state is refused with one text; the liquid and vapour states on
// either side are answered as the functions of pressure and temperature
// give them, with the vapour fraction 0 or 1 by the side of the saturation
// temperature on which they lie.
#include "HelmholzFluidObjects.h"
#include "KX_Libraries_Object.h"
#include "KX_Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace kx::calc;

const std::string NearCriticalWet =
    "Two-phase state next to the critical point: the equation's saturation state is not known there.";

struct TCall {
    double Value = 0;
    std::int32_t Code = 0;
    std::string Message;
};

// A function of the calculator's registry, by its library and short name.
class TRegistered {
public:
    TRegistered(std::string_view Library, std::string_view ShortName)
    {
        for (const TBinding& b : LibraryBindings(Library))
            if (b.ShortName == ShortName) function_ = b.Function;
    }
    TCall operator()(double X1, double X2 = 0) const
    {
        KX_ShortString message{};
        TCall call;
        if (const auto* f = std::get_if<PBinaryFunction>(&function_))
            call.Value = (*f)(X1, X2, &message, 255, &call.Code);
        else if (const auto* g = std::get_if<PUnaryFunction>(&function_))
            call.Value = (*g)(X1, &message, 255, &call.Code);
        else
            ADD_FAILURE() << "no such function";
        call.Message = std::string(kx::ToStringView(message));
        return call;
    }

private:
    TFunctionPtr function_;
};

struct TFluidCase {
    const char* Library;
    const kx::THelmholzFluid& (*Fluid)();
};

template <class F>
const kx::THelmholzFluid& Fluid()
{
    return kx::GlobalFluid<F>();
}

// The fluids are the calculator's (PropertyPanelTest.cpp creates them).
class CriticalWetStates : public testing::TestWithParam<TFluidCase> {};

// The vapour fraction and temperature functions of one kind: enthalpy or
// entropy.
struct TKind {
    const char* T;      // TPH, TPS
    const char* X;      // XPH, XPS
    const char* Value;  // HPT, SPT
    const char* Wet;    // HPX, SPX
};
constexpr TKind Kinds[] = {{"TPH", "XPH", "HPT", "HPX"}, {"TPS", "XPS", "SPT", "SPX"}};

// On isobars across the band of pressures whose saturation temperature
// lies above Tc_Max_, the values from the liquid 0.5 K below the saturation
// temperature to the vapour 0.5 K above it: the refused ones form one run,
// each with the one text; the ones on either side are answered, each a
// state whose value is the input's, with X 0 or 1 by the side of the
// saturation temperature.  The auxiliary saturated states (HPX, SPX) are
// refused or lie among the answered states.  The functions of pressure and
// temperature, sampled every 0.5 mK, give no value inside the refused run.
TEST_P(CriticalWetStates, AreAllRefusedWithOneText)
{
    const TFluidCase& fluid = GetParam();
    const kx::THelmholzFluid& f = fluid.Fluid();
    const TRegistered psatT(fluid.Library, "PsatT"), tsatP(fluid.Library, "TsatP");
    const double lowest = psatT(f.Tc_Max_).Value;  // the pressure at Tc_Max_
    ASSERT_GT(f.Pc_, lowest);
    for (const double share : {0.02, 0.25, 0.5, 0.75, 0.98}) {
        const double P = lowest + share * (f.Pc_ - lowest);
        const TCall ts = tsatP(P);
        ASSERT_EQ(ts.Code, 0) << ts.Message;
        ASSERT_GT(ts.Value, f.Tc_Max_);
        for (const TKind& kind : Kinds) {
            SCOPED_TRACE(testing::Message() << fluid.Library << " " << kind.T << " P=" << P << " Ts=" << ts.Value);
            const TRegistered toT(fluid.Library, kind.T), toX(fluid.Library, kind.X),
                value(fluid.Library, kind.Value), wet(fluid.Library, kind.Wet);
            const TCall low = value(P, ts.Value - 0.5), high = value(P, ts.Value + 0.5);
            ASSERT_EQ(low.Code + high.Code, 0) << low.Message << high.Message;
            constexpr int Steps = 400;
            std::vector<double> refused;
            double lastLiquid = -HUGE_VAL, firstVapour = HUGE_VAL;
            for (int i = 0; i <= Steps; ++i) {
                const double y = low.Value + (high.Value - low.Value) * i / Steps;
                const TCall t = toT(P, y), x = toX(P, y);
                EXPECT_EQ(t.Code, x.Code) << y;
                if (t.Code != 0) {
                    EXPECT_EQ(t.Code, 1) << y;
                    EXPECT_EQ(t.Message, std::string(fluid.Library) + "_" + kind.T + "; " + NearCriticalWet) << y;
                    EXPECT_EQ(x.Message, std::string(fluid.Library) + "_" + kind.X + "; " + NearCriticalWet) << y;
                    EXPECT_TRUE(refused.empty() || refused.back() == low.Value + (high.Value - low.Value) * (i - 1) / Steps)
                        << "answered values between refused ones, up to " << y;
                    refused.push_back(y);
                    continue;
                }
                // The side of the saturation temperature tells the phase.
                EXPECT_EQ(x.Value, t.Value > ts.Value ? 1 : 0) << y;
                const TCall back = value(P, t.Value);
                EXPECT_NEAR(back.Value, y, 1e-8 * std::fabs(y) + 1e-6) << y;
                if (refused.empty())
                    lastLiquid = y;
                else
                    firstVapour = std::fmin(firstVapour, y);
            }
            ASSERT_FALSE(refused.empty());
            // The calculator's saturated states from the auxiliary equations
            // lie in the refused run or in the stable states beside it.
            EXPECT_LT(lastLiquid, refused.front());
            EXPECT_GT(firstVapour, refused.back());
            EXPECT_LT(firstVapour, HUGE_VAL);
            for (const double X : {0.0, 0.5, 1.0}) {
                const double y = wet(P, X).Value;
                if (lastLiquid < y && y < firstVapour) continue;
                EXPECT_EQ(toT(P, y).Code, 0) << "X=" << X << ": " << y;
            }
            // No stable state's value lies inside the refused run.
            for (int i = 0; i <= 2000; ++i) {
                const TCall v = value(P, ts.Value - 0.5 + 1.0 * i / 2000);
                if (v.Code != 0) continue;
                EXPECT_FALSE(refused.front() < v.Value && v.Value < refused.back())
                    << "T=" << ts.Value - 0.5 + 1.0 * i / 2000 << " gives " << v.Value;
            }
        }
    }
}

// The states: R134a at 40.5 bar(a), 383 to 396 kJ/kg, all refused
// alike (389 and 390 were answered at 100.95 C, XPH 0.54372 for 389); the
// liquid at 382 and the vapour at 397 kJ/kg are answered.
TEST(CriticalWetStatesOfR134a, At40Point5Bar)
{
    const TRegistered tph("KX_R134a_FE", "TPH"), xph("KX_R134a_FE", "XPH");
    for (int h = 383; h <= 396; ++h) {
        EXPECT_EQ(tph(40.5, h).Message, "KX_R134a_FE_TPH; " + NearCriticalWet) << h;
        EXPECT_EQ(xph(40.5, h).Message, "KX_R134a_FE_XPH; " + NearCriticalWet) << h;
    }
    EXPECT_EQ(xph(40.5, 382).Code, 0);
    EXPECT_EQ(xph(40.5, 382).Value, 0);
    EXPECT_EQ(xph(40.5, 397).Code, 0);
    EXPECT_EQ(xph(40.5, 397).Value, 1);
}

INSTANTIATE_TEST_SUITE_P(Fluids, CriticalWetStates,
                         testing::Values(TFluidCase{"KX_R134a_FE", &Fluid<kx::TR134a_FE>},
                                         TFluidCase{"KX_R123_FE", &Fluid<kx::TR123_FE>},
                                         TFluidCase{"KX_H2_FE", &Fluid<kx::TH2_FE>},
                                         TFluidCase{"KX_H2p_FE", &Fluid<kx::TH2p_FE>},
                                         TFluidCase{"KX_H2o_FE", &Fluid<kx::TH2o_FE>}),
                         [](const testing::TestParamInfo<TFluidCase>& Info) {
                             std::string name = Info.param.Library;
                             return name.substr(3, name.size() - 6);
                         });

}  // namespace
