// Temperature and vapour fraction from (p, h) and (p, s): the region comes
// from the boundary fits, the temperature from the backward equations, made
// exact inverses of the basic equations by a safeguarded Newton iteration
// where the library needs them.
#include "KX_WS_IF97_Lib_Root.h"

#include "IF97Internal.h"
#include "IF97Region3Start.h"
#include "MathUtils.h"

#include <algorithm>
#include <cmath>

namespace kx::if97 {

namespace {

constexpr double EnthalpyTolerance = 1e-3;  // J/kg
constexpr double EntropyTolerance = 1e-6;   // J/(kg K)
constexpr double TLowest = 273.15;
constexpr double TOutside = 173.15;  // marks a state outside the range
constexpr double T3Low = 622.52685;

double Clamp01(double x) { return std::min(std::max(x, 0.0), 1.0); }

// Region-3 states along the isobar p for an iteration in temperature: each
// volume starts from the last one moved along the isobar, so that one or two
// Newton steps find it in the bracket that v3_pT uses.
class Region3Isobar {
public:
    explicit Region3Isobar(double p) : p_(p) {}

    Region3IsobarState At(double T)
    {
        const double moved = v_ + dvdT_ * (T - T_);
        v_ = SolvedVolume(Region3Volume(p_, T, moved > 0.0 ? moved : v_));
        const auto state = Region3Isobar_vT(v_, T);
        T_ = T;
        dvdT_ = state.dvdT;
        return state;
    }
    ValueSlope HCp(double T)
    {
        const auto state = At(T);
        return {state.h, state.cp};
    }
    ValueSlope SCp(double T)
    {
        const auto state = At(T);
        return {state.s, state.cp / T};
    }

private:
    double p_, v_ = 0.0, T_ = 0.0, dvdT_ = 0.0;
};

// Enthalpy with cp at (p, T) from the region equation that a region flag
// selects (-1 by region, 0 liquid side, 1 vapour side); r3 serves region 3.
ValueSlope HCpByFlag(int flag, double p, double T, Region3Isobar& r3)
{
    int region;
    if (flag == 0)
        region = T <= IF97_T13 ? 1 : 3;
    else if (flag == 1)
        region = T > IF97_T25 ? 5 : (T <= IF97_T13 || p <= 16529200.0 || TB23_p(p) < T) ? 2 : 3;
    else
        region = Region_pT(p, T);
    switch (region) {
    case 1:
    case 4:
        return HCp1(p, T);
    case 2:
        return HCp2(p, T);
    case 3:
        return r3.HCp(T);
    case 5:
        return HCp5(p, T);
    default:
        RaiseArithmeticFault("state outside the formulation");
    }
}

double UpperRegion1(double p) { return p < IF97_pc ? 1.001 * Ts_p(p) : 624.0; }

// Region-3 saturated enthalpy or entropy at pressure p (phases at Ts_p).
struct SaturatedPair {
    double Ts, liquid, vapour;
};

SaturatedPair Region3Saturated(double p, double (*property)(double, double))
{
    const double Ts = Ts_p(p);
    const auto v = Region3SaturatedVolumes(Ts);
    return {Ts, property(v.liquid, Ts), property(v.vapour, Ts)};
}

// Temperature and vapour fraction of a (p, h) or (p, s) state, the region
// whose equation it was solved on (4: on or inside the saturation line, a
// state of the saturated phases), and the volume of a region-3 state found
// directly (0 for any other).
struct InverseState {
    double T, x;
    int region;
    double v = 0.0;
};

constexpr int RegionSaturated = 4;

// Within this of the saturation temperature the side of the saturation line
// comes from the region-3 saturated states, as the bracketed solve takes
// it; beyond, the temperature alone decides (the saturation equation and
// the equal-area states of the region-3 equation differ far less).
constexpr double SaturationMargin = 0.05;  // K
constexpr double rhoCritical = 322.0;      // kg/m3
// Within this of the region-1 boundary or the B23 line, T_ph compares h
// with the equations of regions 1 and 2 there, as its bracket does.
constexpr double BoundaryMargin = 0.5;  // K

// Whether y lies beyond the region-3 saturated state of its side at p.  So
// close to the critical point that the equation no longer separates the
// saturated phases, no two-phase range is left for y to fall in.
bool BeyondSaturated(double p, double y, bool liquid, double (*property)(double, double))
{
    try {
        const auto sat = Region3Saturated(p, property);
        return liquid ? y < sat.liquid : y > sat.vapour;
    } catch (const ArithmeticFault&) {
        return true;
    }
}

// The state found directly on the region-3 equation from (p, h) or (p, s),
// where it is certainly the one the bracketed solve below finds: a stable
// state inside that solve's bracket and, below the critical pressure, on
// the side of the saturation line that both its density and y belong to.
bool Region3Direct(bool (*direct)(double, double, Region3Point&), double (*property)(double, double), double p,
                   double y, InverseState& r)
{
    Region3Point point;
    if (!direct(p, y, point) || !point.stable) return false;
    if (!(point.T > T3Low && point.T < 1.001 * TB23_p(p))) return false;
    if (p >= IF97_pc) {
        r = {point.T, point.T > IF97_Tc ? 1.0 : 0.0, 3, point.v};
        return true;
    }
    const double Ts = Ts_p(p);
    const bool liquid = 1.0 / point.v > rhoCritical;
    if (liquid ? !(point.T < Ts) : !(point.T > Ts)) return false;
    if (std::fabs(point.T - Ts) < SaturationMargin && !BeyondSaturated(p, y, liquid, property)) return false;
    r = {point.T, liquid ? 0.0 : 1.0, 3, point.v};
    return true;
}

// Region-3 temperature and vapour fraction from h or s by the bracketed
// solve, on the liquid or vapour side of the saturation line: one
// equal-area solve serves the side and the fraction.  h or s up to the
// saturated values, and beyond them where no state of that phase on the
// isobar short of the saturation temperature reaches them, is a state of the
// saturated phases: the region-3 saturated phases at Ts_p(p) lie at the
// equal-area pressure, a little off p, so the isobar's own liquid (or
// vapour) may stop short of them.
template <ValueSlope (Region3Isobar::*F)(double)>
InverseState T3Bracketed(double p, double y, double (*property)(double, double), double tolerance)
{
    auto along = [r3 = Region3Isobar(p)](double T) mutable { return (r3.*F)(T); };
    // At the critical pressure itself there is no two-phase range either.
    if (p >= IF97_pc) {
        const double hi = 1.001 * TB23_p(p);
        const double T = RootOrFailureValue(SolveIsobarTemperature(along, T3Low, hi, 0.5 * (T3Low + hi), y, tolerance));
        return {T, T > IF97_Tc ? 1.0 : 0.0, 3};
    }
    const auto sat = Region3Saturated(p, property);
    const bool liquid = y < sat.liquid;
    if (!liquid && !(y > sat.vapour))
        return {sat.Ts, Clamp01((y - sat.liquid) / (sat.vapour - sat.liquid)), RegionSaturated};
    // The side's end, clear of the saturation temperature where the volume
    // has no side.
    const double end = liquid ? sat.Ts - 1e-8 : sat.Ts + 1e-8;
    const TRootResult T = liquid
        ? SolveIsobarTemperature(along, T3Low, end, sat.Ts - 1.0, y, tolerance)
        : SolveIsobarTemperature(along, end, 1.001 * TB23_p(p), sat.Ts + 1.0, y, tolerance);
    const double x = liquid ? 0.0 : 1.0;
    if (!T.Converged() && T.Status == TRootStatus::NoBracket && (along(end).Value < y) == liquid)
        return {sat.Ts, x, RegionSaturated};
    return {RootOrFailureValue(T), x, 3};
}

// Region-3 temperature and vapour fraction from h or s: directly where
// that finds the state, else by the bracketed solve.
template <ValueSlope (Region3Isobar::*F)(double)>
InverseState T3Solve(bool (*direct)(double, double, Region3Point&), double p, double y,
                     double (*property)(double, double), double tolerance)
{
    InverseState r;
    if (Region3Direct(direct, property, p, y, r)) return r;
    return T3Bracketed<F>(p, y, property, tolerance);
}

InverseState T3_phx(double p, double h)
{
    return T3Solve<&Region3Isobar::HCp>(Region3Point_ph, p, h, h3_vT, EnthalpyTolerance);
}
InverseState T3_psx(double p, double s)
{
    return T3Solve<&Region3Isobar::SCp>(Region3Point_ps, p, s, s3_vT, EntropyTolerance);
}

// Region 2: the backward equations made exact inverses of the basic
// equation; where the refinement finds no root the backward value stands.
// Above the value at 1073.15 K (region selection leaves there only values
// below region 5's, by rounding or the small step between the equations)
// the state is at 1073.15 K.
double Region2Lowest(double p)
{
    if (p >= IF97_p23) return TB23_p(p) - 1.0;
    return p >= 611.657 ? Ts_p(p) - 1.0 : TLowest;
}

double T2_ph_Exact(double p, double h)
{
    const double start = T2_ph(p, h);
    const TRootResult T = SolveIsobarTemperature([p](double t) { return HCp2(p, t); }, Region2Lowest(p), IF97_T25,
                                                 start, h, EnthalpyTolerance);
    if (T.Converged()) return T.Value;
    return h >= h2_pT(p, IF97_T25) ? IF97_T25 : start;
}

double T2_ps_Exact(double p, double s)
{
    const double start = T2_ps(p, s);
    const TRootResult T = SolveIsobarTemperature([p](double t) { return SCp2(p, t); }, Region2Lowest(p), IF97_T25,
                                                 start, s, EntropyTolerance);
    if (T.Converged()) return T.Value;
    return s >= s2_pT(p, IF97_T25) ? IF97_T25 : start;
}

}  // namespace

double MaxPressure() { return IF97_pMax; }

double T1_ph_Solve(double p, double h)
{
    return RootOrFailureValue(SolveIsobarTemperature([p](double T) { return HCp1(p, T); }, TLowest,
                                                     UpperRegion1(p), T1_ph(p, h), h, EnthalpyTolerance));
}

double T1_ps_Solve(double p, double s)
{
    return RootOrFailureValue(SolveIsobarTemperature([p](double T) { return SCp1(p, T); }, TLowest,
                                                     UpperRegion1(p), T1_ps(p, s), s, EntropyTolerance));
}

namespace {

// A region-5 temperature past the highest one by less than the solver's
// tolerance in h or s is that temperature: the state at the limit itself.
double Region5Temperature(double T) { return T > IF97_T5Max && T <= IF97_T5Max + 1e-6 ? IF97_T5Max : T; }

}  // namespace

double T5_ph(double p, double h)
{
    return Region5Temperature(RootOrFailureValue(
        SolveIsobarTemperature([p](double T) { return HCp5(p, T); }, 1073.0, 2273.3, 1600.0, h, EnthalpyTolerance)));
}

double T5_ps(double p, double s)
{
    return Region5Temperature(RootOrFailureValue(
        SolveIsobarTemperature([p](double T) { return SCp5(p, T); }, 1073.0, 2273.3, 1600.0, s, EntropyTolerance)));
}

double T3_ph(double p, double h) { return T3_phx(p, h).T; }
double T3_ps(double p, double s) { return T3_psx(p, s).T; }

double x3_ph(double p, double h) { return T3_phx(p, h).x; }
double x3_ps(double p, double s) { return T3_psx(p, s).x; }

namespace {

// Region 1 ends at 623.15 K (below IF97_p23 mostly sooner, at the
// saturation temperature), and from IF97_p23 up region 3 begins above it.
// A temperature solved past its region's end (by the solvers' tolerance,
// or for an h or s between the two regions' values there, which the
// region decision gives the nearer region) is that region's boundary state.
double Region1Side(double T) { return std::min(T, IF97_T13); }

InverseState Region3Side(double p, const InverseState& r)
{
    if (r.region == 3 && p > IF97_p23 && r.T > 0.0 && r.T <= IF97_T13) return {Boundary13Temperature(3), 0.0, 3};
    return r;
}

InverseState State_ph(double p, double h)
{
    switch (StateRegion_ph(p, h)) {
    case 1:
        return {Region1Side(T1_ph_Solve(p, h)), 0.0, 1};
    case 2:
        return {T2_ph_Exact(p, h), 1.0, 2};
    case 3:
        return Region3Side(p, T3_phx(p, h));
    case 4:
        return {Ts_p(p), x4_ph(p, h), RegionSaturated};
    case 5:
        return {T5_ph(p, h), 1.0, 5};
    default:
        return {TOutside, -1.0, RegionOutside};
    }
}

InverseState State_ps(double p, double s)
{
    switch (StateRegion_ps(p, s)) {
    case 1:
        return {Region1Side(T1_ps_Solve(p, s)), 0.0, 1};
    case 2:
        return {T2_ps_Exact(p, s), 1.0, 2};
    case 3:
        return Region3Side(p, T3_psx(p, s));
    case 4:
        return {Ts_p(p), x4_ps(p, s), RegionSaturated};
    case 5:
        return {T5_ps(p, s), 1.0, 5};
    default:
        return {TOutside, 0.0, RegionOutside};
    }
}

// A property from the equations the inversions solve on: regions 1 and 2
// and region 3 from a volume, the saturated phases for two-phase states,
// else the equation at (p, T) by region.
struct PropertyEquations {
    double (*region1)(double p, double T);
    double (*region2)(double p, double T);
    double (*region3)(double v, double T);
    double (*byRegion)(double p, double T);
    double (*saturated)(double p, double x);
};

// The property of a state, for the phase its vapour fraction names.  At the
// saturation line (p, T) alone could name the other phase (T within
// rounding of Ts_p(p)): there a state of region 1 or 2 takes its own
// region's equation, and a state of the saturated phases the saturated
// values.  A region-3 state found directly takes its volume where (p, T)
// lies in region 3 as well (one volume for the state and the property);
// any other (p, T) of region 3 keeps clear of the saturation temperature.
// A failed temperature gives 0 as the value at (p, T) does.
double PropertyOf(const InverseState& state, double p, const PropertyEquations& f)
{
    const double T = state.T;
    switch (state.region) {
    case 1:
    case 2:
        if (p < IF97_p23 && T > 0.0) return (state.region == 1 ? f.region1 : f.region2)(p, T);
        break;
    case 3:
        if (state.v > 0.0 && Region_pT(p, T) == 3) return f.region3(state.v, T);
        break;
    case RegionSaturated:
        return f.saturated(p, state.x);
    default:
        break;
    }
    return state.x == 0.0 || state.x == 1.0 ? f.byRegion(p, T) : f.saturated(p, state.x);
}

double VolumeOf(double v, double) { return v; }
double HByRegion(double p, double T) { return h_pT(-1, p, T); }

constexpr PropertyEquations Enthalpy{h1_pT, h2_pT, h3_vT, HByRegion, h_px};
constexpr PropertyEquations Entropy{s1_pT, s2_pT, s3_vT, s_pT, s_px};
constexpr PropertyEquations Volume{v1_pT, v2_pT, VolumeOf, v_pT, v_px};

}  // namespace

double T_ph_x(double p, double h, double& x)
{
    const auto state = State_ph(p, h);
    x = state.x;
    return state.T;
}

double T_ps_x(double p, double s, double& x)
{
    const auto state = State_ps(p, s);
    x = state.x;
    return state.T;
}

// The temperature of State_ps, without the vapour fraction of wet steam.
double T_ps(double p, double s)
{
    switch (StateRegion_ps(p, s)) {
    case 1:
        return Region1Side(T1_ps_Solve(p, s));
    case 2:
        return T2_ps_Exact(p, s);
    case 3:
        return Region3Side(p, T3_psx(p, s)).T;
    case 4:
        return Ts_p(p);
    case 5:
        return T5_ps(p, s);
    default:
        return TOutside;
    }
}

namespace {

// The saturated vapour's enthalpy stays below this at every pressure (its
// highest value is 2803285 J/kg, near 3.08 MPa).
constexpr double HAboveAnyVapour = 2.81e6;

// Which side of the saturation line at p < IF97_pc the enthalpy h lies on:
// 0 liquid, 1 vapour, -1 wet steam.  The saturated states are evaluated only
// as far as the decision needs them; one equal-area solve serves both phases
// of region 3.  From 16.53 MPa up, reach tells a state far from region 3,
// and h13 is region 1's enthalpy at 623.15 K for any other.
int SaturationSide(double p, double h, Region3Reach reach, double h13)
{
    if (h > HAboveAnyVapour || reach == Region3Reach::Region2) return 1;
    if (reach == Region3Reach::Region1) return 0;
    if (p >= IF97_p23) {
        // The region-3 saturated liquid lies above region 1's enthalpy at
        // 623.15 K at every such pressure (by 30 J/kg at the lowest), so
        // up to that enthalpy the state is liquid without the saturated
        // states.
        if (h <= h13) return 0;
        const auto sat = Region3Saturated(p, h3_vT);
        if (h <= sat.liquid) return 0;
        return h >= sat.liquid + (sat.vapour - sat.liquid) ? 1 : -1;
    }
    if (h <= h_px(p, 0.0)) return 0;
    return h >= h_px(p, 1.0) ? 1 : -1;
}

// Whether the region-3 temperature T of (p, h) lies inside region 3, with h
// between the values of regions 1 and 2 on the boundaries.
bool InsideRegion3(double p, double h, double T)
{
    const double T23 = TB23_p(p);
    if (!(T > IF97_T13 && T < T23)) return false;
    if (T < IF97_T13 + BoundaryMargin && !(h > h1_pT(p, IF97_T13))) return false;
    return T <= T23 - BoundaryMargin || h < h2_pT(p, T23);
}

// Where T_ph searches along the isobar: between lo and hi from start, with
// the equations a region flag selects.
struct IsobarSearch {
    int flag;
    double lo, hi, start;
};

// From the critical pressure up, the search narrowed to the region h lies
// in: below 623.15 K, above the B23 line, or between them with a start that
// interpolates between the ends' enthalpies (from the equations of regions
// 1 and 2), saving the region-3 evaluations of a far start.  A state that
// reach places far from region 3 needs neither enthalpy; for any other h13
// is region 1's.
void NarrowToRegion(double p, double h, Region3Reach reach, double h13, IsobarSearch& search)
{
    if (reach == Region3Reach::Region1) {
        search.hi = IF97_T13;
        return;
    }
    if (reach == Region3Reach::Region2) {
        search.lo = TB23_p(p);
        return;
    }
    if (h <= h13) {
        search.hi = IF97_T13;
        return;
    }
    const double T23 = TB23_p(p), h23 = h2_pT(p, T23);
    if (h >= h23) {
        search.lo = T23;
        return;
    }
    search.lo = IF97_T13;
    search.hi = T23;
    search.start = IF97_T13 + (T23 - IF97_T13) * (h - h13) / (h23 - h13);
}

}  // namespace

// Bracketed on one side of the saturation line by the saturated enthalpies.
double T_ph(double p, double h)
{
    if (!(p > 0.0) || p > MaxPressure()) return 0.0;
    // Above 1073.15 K the state can only be region 5, up to its 10 MPa; no
    // state of lower enthalpy reaches that temperature.  Between the values
    // of regions 2 and 5 at 1073.15 K, and above region 2's by no more than
    // the tolerance, the state is at that temperature.
    if (h >= IF97_hT25Above) {
        const double h25 = h2_pT(p, IF97_T25);
        if (h > h25) {
            if (h - h25 <= EnthalpyTolerance || (p <= IF97_p5Max && h < h5_pT(p, IF97_T25))) return IF97_T25;
            if (p > IF97_p5Max) return 0.0;
            const double T = T5_ph(p, h);
            return T > 0.0 ? T : 0.0;
        }
    }
    // From 16.53 MPa up, a region-3 state found directly, where h lies
    // between the values of regions 1 and 2 on the region's boundaries
    // (compared near them only); a state far from region 3 is not sought
    // there.
    const Region3Reach reach = p >= IF97_p23 ? Region3Reach_ph(p, h) : Region3Reach::Within;
    const bool near13 = p >= IF97_p23 && reach == Region3Reach::Within;
    double h13 = 0.0;  // region 1's enthalpy at 623.15 K, where near13
    if (near13) {
        InverseState r;
        if (Region3Direct(Region3Point_ph, h3_vT, p, h, r) && InsideRegion3(p, h, r.T)) return r.T;
        // h between the values of regions 1 and 3 at 623.15 K names a
        // boundary state; up to region 1's it is a region-1 state.
        h13 = h1_pT(p, IF97_T13);
        const Side13 side = Side13_ph(p, h, h13);
        if (side.between) return Boundary13Temperature(side.region);
    }
    IsobarSearch search{-1, TLowest, IF97_T25, 0.0};
    const bool sided = p >= IF97_Pt && p < IF97_pc;  // a side of the saturation line
    if (p < IF97_Pt) {
        search.flag = 1;  // vapour only, from 273.15 K
    } else if (sided) {
        search.flag = SaturationSide(p, h, reach, h13);
        if (search.flag == -1) return Ts_p(p);
        // In region 3 the side's end keeps clear of the saturation
        // temperature, where the volume has no side; a region-1 state next
        // to 623.15 K is sought in region 1 alone.
        const double clear = p >= IF97_p23 ? 1e-8 : 0.0;
        if (search.flag == 0)
            search.hi = near13 && h <= h13 ? IF97_T13 : Ts_p(p) - clear;
        else
            search.lo = Ts_p(p) + clear;
    }
    const int flag = search.flag;
    search.start = flag == 0 || (flag == -1 && h < 1.6e6) ? T1_ph(p, h) : T2_ph(p, h);
    if (flag == -1) NarrowToRegion(p, h, reach, h13, search);
    const auto along = [flag, p, r3 = Region3Isobar(p)](double t) mutable { return HCpByFlag(flag, p, t, r3); };
    const TRootResult T = SolveIsobarTemperature(along, search.lo, search.hi, search.start, h, EnthalpyTolerance);
    if (T.Converged()) return T.Value;
    // h beyond every state of its side short of the saturation temperature
    // is the saturated phase (in region 3 the saturated phases lie at the
    // equal-area pressure of Ts_p(p), a little off p).
    if (sided && T.Status == TRootStatus::NoBracket &&
        (flag == 0 ? h_pT(flag, p, search.hi) < h : h_pT(flag, p, search.lo) > h))
        return Ts_p(p);
    return 0.0;
}

double s_ph(double p, double h) { return PropertyOf(State_ph(p, h), p, Entropy); }
double v_ph(double p, double h) { return PropertyOf(State_ph(p, h), p, Volume); }
double h_ps(double p, double s) { return PropertyOf(State_ps(p, s), p, Enthalpy); }
double v_ps(double p, double s) { return PropertyOf(State_ps(p, s), p, Volume); }

double x_ph(double p, double h)
{
    switch (StateRegion_ph(p, h)) {
    case 2:
    case 5:
        return 1.0;
    case 3:
        return Clamp01(x3_ph(p, h));
    case 4:
        return Clamp01(x4_ph(p, h));
    default:
        return 0.0;
    }
}

double x_ps(double p, double s)
{
    switch (StateRegion_ps(p, s)) {
    case 2:
    case 5:
        return 1.0;
    case 3:
        return Clamp01(x3_ps(p, s));
    case 4:
        return Clamp01(x4_ps(p, s));
    default:
        return 0.0;
    }
}

// The range of h or s at T is the two-phase one: the saturated phases of
// region 4 or, from 623.15 K on, of region 3, as h_Tx and s_Tx take them.
double x_Th(double T, double h)
{
    if (T > IF97_Tc) return 1.0;
    return T < IF97_T13 ? x4_Th(T, h) : Clamp01(x3_Th(T, h));
}

double x_Ts(double T, double s)
{
    if (T > IF97_Tc) return 1.0;
    return T < IF97_T13 ? x4_Ts(T, s) : Clamp01(x3_Ts(T, s));
}

}  // namespace kx::if97
