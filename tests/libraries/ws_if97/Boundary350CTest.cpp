// Water at 350 C (623.15 K) from 165.3 bar up, where an isobar passes from
// region 1 to region 3.  The two regions' equations do not quite meet
// there: at some pressures region 3's h and s lie a little above region 1's
// (values between them belong to no state), at others a little below (the
// values between them belong to a state of each region, a few millikelvin
// either side of 350 C).  The (P, h) and (P, s) functions answer the state
// a value came from, the region-1 one where both regions have it, and for a
// value that no state has the boundary state of the region whose value is
// nearer.  The independent check is the round trip through the (P, T)
// functions, which other tests verify against the IAPWS tables.
#include "WsIf97Exports.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Ok(kx::test::Fn2 f, double a, double b)
{
    KX_ShortString msg;
    int32_t code;
    const double r = f(a, b, &msg, 255, &code);
    EXPECT_EQ(code, 0) << a << ", " << b;
    return r;
}

constexpr double Boundary = 350.0;                  // C
constexpr double AboveBoundary = Boundary + 1e-12;  // region 3's first states

// The temperature to 1e-6 K.  The inverses stop within 1e-3 J/kg and
// 1e-6 J/(kg K); the other properties follow from the temperature, with cp
// up to 10.2 kJ/(kg K) and the volume's relative change up to 0.02 per K
// here.
constexpr double Kelvin = 1e-6;
constexpr double EnthalpyStop = 1e-6, EntropyStop = 1e-9;  // kJ/kg, kJ/(kg K)
constexpr double Enthalpy = 1.2e-5, Entropy = 2e-8, RelativeVolume = 1e-7;
// The widest overlap of the two regions' values: 3.5 mK in h, 4.4 mK in s.
constexpr double Overlap = 5e-3;  // K

// One of the two inverses: the temperature from P and y, y from P and T,
// the other property z from P and y and from P and T, and the functions of
// volume and vapour fraction from P and y.
struct Inverse {
    const char* name;
    kx::test::Fn2 T, y, z, zPT, v, d, x;
    double stop, zTolerance;
};

const Inverse FromEnthalpy{"(P, h)",         KX_WS_IF97_TPH_, KX_WS_IF97_HPT_, KX_WS_IF97_SPH_,
                           KX_WS_IF97_SPT_,  KX_WS_IF97_VPH_, KX_WS_IF97_DPH_, KX_WS_IF97_XPH_,
                           EnthalpyStop,     Entropy};
const Inverse FromEntropy{"(P, s)",         KX_WS_IF97_TPS_, KX_WS_IF97_SPT_, KX_WS_IF97_HPS_,
                          KX_WS_IF97_HPT_,  KX_WS_IF97_VPS_, KX_WS_IF97_DPS_, KX_WS_IF97_XPS_,
                          EntropyStop,      Enthalpy};

// Every function of (P, y) answers the liquid state at T.
void ExpectStateAt(const Inverse& f, double P, double y, double T)
{
    const double v = Ok(KX_WS_IF97_VPT_, P, T);
    EXPECT_NEAR(Ok(f.z, P, y), Ok(f.zPT, P, T), f.zTolerance);
    EXPECT_NEAR(Ok(f.v, P, y), v, RelativeVolume * v);
    EXPECT_NEAR(Ok(f.d, P, y), 1 / v, RelativeVolume / v);
    EXPECT_EQ(Ok(f.x, P, y), 0.0);
}

// The state at P and t through one inverse: back to t, or, for a region-3
// state whose value region 1 also has, to that region-1 state.
void ExpectRoundTrip(const Inverse& f, double P, double t)
{
    SCOPED_TRACE(testing::Message() << f.name << " at " << P << " bar, " << t << " C");
    const double y = Ok(f.y, P, t), T = Ok(f.T, P, y);
    EXPECT_NEAR(Ok(f.y, P, T), y, f.stop) << "answered a state of another value: " << T << " C";
    if (t > Boundary && !(y > Ok(f.y, P, Boundary))) {
        EXPECT_LE(T, Boundary);
        EXPECT_GT(T, t - Overlap);
        ExpectStateAt(f, P, y, T);
    } else {
        EXPECT_NEAR(T, t, Kelvin);
        ExpectStateAt(f, P, y, t);
    }
}

}  // namespace

TEST(WsIf97Boundary350C, StatesNextToTheBoundaryRoundTrip)
{
    // 166, 200 and 500 bar: region 3's h and s lie above region 1's;
    // 1000 bar: below.
    for (double P : {166.0, 200.0, 500.0, 1000.0})
        for (double dT : {-1e-3, -1e-6, -1e-9, 0.0, 1e-9, 1e-6, 1e-3})
            for (const Inverse* f : {&FromEnthalpy, &FromEntropy}) ExpectRoundTrip(*f, P, Boundary + dT);
}

TEST(WsIf97Boundary350C, EveryStateWithinAMillikelvinRoundTrips)
{
    // Pressures on both sides of where the regions' steps change sign (near
    // 201, 205, 322, 336, 520, 535, 801, 828, 972 and 986 bar).
    for (double P : {165.3, 180.0, 203.0, 210.0, 250.0, 330.0, 400.0, 530.0, 650.0, 815.0, 900.0, 980.0})
        for (int k = -50; k <= 50; ++k)
            for (const Inverse* f : {&FromEnthalpy, &FromEntropy}) ExpectRoundTrip(*f, P, Boundary + k * 2e-5);
}

// A value that no state has, between region 1's and region 3's at 350 C
// where region 3's is the higher: the boundary state of the nearer region.
TEST(WsIf97Boundary350C, ValuesBetweenTheRegionsAreTheNearerBoundaryState)
{
    // Pressures where region 3's h and s are both the higher.
    for (double P : {165.3, 166.0, 200.0, 400.0, 500.0, 900.0}) {
        for (const Inverse* f : {&FromEnthalpy, &FromEntropy}) {
            const double y1 = Ok(f->y, P, Boundary), y3 = Ok(f->y, P, AboveBoundary);
            ASSERT_GT(y3, y1) << f->name << " at " << P << " bar";
            for (double share : {0.1, 0.4, 0.6, 0.9}) {
                SCOPED_TRACE(testing::Message() << f->name << " at " << P << " bar, " << share << " of the way");
                const double y = y1 + share * (y3 - y1);
                EXPECT_NEAR(Ok(f->T, P, y), Boundary, 1e-9);
                ExpectStateAt(*f, P, y, share < 0.5 ? Boundary : AboveBoundary);
            }
        }
    }
}

TEST(WsIf97Boundary350C, EntropyOfLiquidJustBelowTheBoundaryAt166Bar)
{
    // SPT(166, 349.999999999)
    const double T = Ok(KX_WS_IF97_TPS_, 166, 3.7770116710950474);
    EXPECT_NEAR(T, 349.999999999, Kelvin);
    EXPECT_NEAR(Ok(KX_WS_IF97_SPT_, 166, T), 3.7770116710950474, EntropyStop);
}
