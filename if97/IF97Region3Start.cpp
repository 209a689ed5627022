// Region-3 states from (p, h) and (p, s) by Newton steps on the basic
// equation in (rho, T), started from a table of exact states.
//
// The table holds, on a grid of isobars from the 623.15 K saturation
// pressure to 100 MPa, the exact states at equally spaced values of h (or s)
// between its value on the region-1 boundary (623.15 K) and on the B23
// boundary.  It is built by continuation along each isobar with the same
// Newton steps, so a query costs one bilinear interpolation and, from a
// start within a few mK, two or three evaluations of the equation.
// Between p and h (or s) and rho and T the map stays regular up to the
// critical point: its Jacobian is (dp/drho) cp (or cp/T), finite where
// both factors are not.
#include "IF97Region3Start.h"

#include "IF97Internal.h"
#include "KX_WS_IF97_Lib_Root.h"
#include "MathUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kx::if97 {

namespace {

constexpr double pLow = IF97_p23, pHigh = IF97_pMax;
constexpr int Isobars = 84;  // intervals of about 1 MPa
constexpr int Steps = 48;    // intervals along an isobar
constexpr double pStep = (pHigh - pLow) / Isobars;

// The iteration stops once a step is below this (relative): it has then
// converged quadratically to rounding.
constexpr double StepTolerance = 1e-9;
constexpr int Iterations = 8;
// How far beyond the ends of the isobars, in steps along them, a state may
// lie and still be sought here: every region-3 state from 622.52685 K to
// 1.001 TB23(p), the most a caller accepts, lies within 0.8 steps of them
// (the ends interpolated between isobars included), so a state beyond two
// steps is a region-1 or region-2 state and costs no iteration.
constexpr double Reach = 2.0;
// A state of the iteration outside these is no region-3 state.
constexpr double RhoMin = 20.0, RhoMax = 1000.0, TMin = 500.0, TMax = 1200.0;

// h or s and its slopes in a Region3Slopes, and its value on the boundaries.
struct Property {
    double Region3Slopes::*y;
    double Region3Slopes::*y_rho;
    double Region3Slopes::*y_T;
    double (*region1)(double p, double T);
    double (*region2)(double p, double T);
    double (*region3)(double v, double T);
};
constexpr Property Enthalpy{&Region3Slopes::h, &Region3Slopes::h_rho, &Region3Slopes::h_T, h1_pT, h2_pT, h3_vT};
constexpr Property Entropy{&Region3Slopes::s, &Region3Slopes::s_rho, &Region3Slopes::s_T, s1_pT, s2_pT, s3_vT};

struct Node {
    double rho, T;
};

// Newton steps on p3(rho, T) = p, y3(rho, T) = y from node.
bool Converge(double p, double y, const Property& f, Node& node, bool& stable)
{
    for (int i = 0; i < Iterations; ++i) {
        if (!(node.rho > RhoMin && node.rho < RhoMax && node.T > TMin && node.T < TMax)) return false;
        const Region3Slopes d = Region3Slopes_rhoT(node.rho, node.T);
        const double dp = d.p - p, dy = d.*f.y - y;
        const double y_rho = d.*f.y_rho, y_T = d.*f.y_T;
        const double det = d.p_rho * y_T - d.p_T * y_rho;
        const double dRho = (dy * d.p_T - dp * y_T) / det;
        const double dT = (dp * y_rho - dy * d.p_rho) / det;
        node.rho += dRho;
        node.T += dT;
        if (std::fabs(dRho) <= StepTolerance * node.rho && std::fabs(dT) <= StepTolerance * node.T) {
            stable = d.p_rho > 0.0;
            return true;
        }
    }
    return false;
}

// From the state node at yFrom to the one at yTo on the isobar p, in
// smaller steps where one step does not converge.
bool Continue(double p, double yFrom, double yTo, const Property& f, Node& node, int depth = 0)
{
    Node trial = node;
    bool stable;
    if (Converge(p, yTo, f, trial, stable)) {
        node = trial;
        return true;
    }
    if (depth == 8) return false;
    const double yMid = 0.5 * (yFrom + yTo);
    return Continue(p, yFrom, yMid, f, node, depth + 1) && Continue(p, yMid, yTo, f, node, depth + 1);
}

class Table {
public:
    // A table that cannot be built leaves every state to the caller's
    // bracketed solve.
    explicit Table(const Property& f)
    {
        try {
            for (int i = 0; i <= Isobars; ++i) BuildIsobar(f, i);
            usable_ = true;
        } catch (const ArithmeticFault&) {
            usable_ = false;
        }
    }

    // Whether the table holds the isobar p.
    bool Covers(double p) const { return usable_ && p >= pLow && p <= pHigh; }

    // Where (p, y) lies: the isobar interval i, the weight wp of its upper
    // isobar, and the position b along the interpolated isobar in steps (0
    // at 623.15 K, Steps at the B23 boundary; beyond them outside).
    struct Place {
        int i;
        double wp, b;
    };
    Place Locate(double p, double y) const
    {
        const double a = std::min(std::max((p - pLow) / pStep, 0.0), static_cast<double>(Isobars));
        const int i = std::min(static_cast<int>(a), Isobars - 1);
        const double wp = a - i;
        const double yLo = yLo_[i] + wp * (yLo_[i + 1] - yLo_[i]);
        const double yHi = yHi_[i] + wp * (yHi_[i + 1] - yHi_[i]);
        return {i, wp, (y - yLo) / (yHi - yLo) * Steps};
    }

    Node Start(const Place& at) const
    {
        const int i = at.i;
        const double wp = at.wp, b = std::min(std::max(at.b, 0.0), static_cast<double>(Steps));
        const int j = std::min(static_cast<int>(b), Steps - 1);
        const double wy = b - j;
        const auto mix = [wp, wy](const Node& n00, const Node& n01, const Node& n10, const Node& n11, double Node::*m) {
            const double lower = n00.*m + wy * (n01.*m - n00.*m), upper = n10.*m + wy * (n11.*m - n10.*m);
            return lower + wp * (upper - lower);
        };
        const Node &n00 = At(i, j), &n01 = At(i, j + 1), &n10 = At(i + 1, j), &n11 = At(i + 1, j + 1);
        return {mix(n00, n01, n10, n11, &Node::rho), mix(n00, n01, n10, n11, &Node::T)};
    }

private:
    const Node& At(int i, int j) const { return nodes_[i * (Steps + 1) + j]; }
    Node& At(int i, int j) { return nodes_[i * (Steps + 1) + j]; }

    // The isobar's states, continued from its ends: upwards from 623.15 K
    // and, below the critical pressure, downwards from the B23 boundary,
    // each branch as far as the saturation line.  A node in the two-phase
    // range takes the saturated state nearer to it.
    void BuildIsobar(const Property& f, int i)
    {
        const double p = pLow + i * pStep, T23 = TB23_p(p);
        const double yLo = f.region1(p, IF97_T13), yHi = f.region2(p, T23);
        yLo_[i] = yLo;
        yHi_[i] = yHi;
        const auto y = [yLo, yHi](int j) { return yLo + (yHi - yLo) * j / Steps; };
        double yLiquid = HUGE_VAL, yVapour = HUGE_VAL;
        Node liquid{}, vapour{};
        if (p < IF97_pc) {
            const double Ts = Ts_p(p);
            const auto v = Region3SaturatedVolumes(Ts);
            liquid = {1.0 / v.liquid, Ts};
            vapour = {1.0 / v.vapour, Ts};
            yLiquid = f.region3(v.liquid, Ts);
            yVapour = f.region3(v.vapour, Ts);
        }
        Node node{1.0 / SolvedVolume(Region3Volume(p, IF97_T13 - 0.5, 0.0)), IF97_T13 - 0.5};
        double yLast = f.region3(1.0 / node.rho, node.T);
        int j = 0;
        for (; j <= Steps && y(j) < yLiquid; ++j) {
            if (!Continue(p, yLast, y(j), f, node)) node = At(i, std::max(j - 1, 0));
            At(i, j) = node;
            yLast = y(j);
        }
        if (j > Steps) return;
        node = {1.0 / SolvedVolume(Region3Volume(p, T23, 0.0)), T23};
        yLast = f.region3(1.0 / node.rho, node.T);
        int k = Steps;
        for (; k >= j && y(k) > yVapour; --k) {
            if (!Continue(p, yLast, y(k), f, node)) node = At(i, std::min(k + 1, Steps));
            At(i, k) = node;
            yLast = y(k);
        }
        for (int m = j; m <= k; ++m) At(i, m) = y(m) - yLiquid < yVapour - y(m) ? liquid : vapour;
    }

    std::array<Node, (Isobars + 1) * (Steps + 1)> nodes_{};
    std::array<double, Isobars + 1> yLo_{}, yHi_{};
    bool usable_ = false;
};

const Table& EnthalpyTable()
{
    static const Table table(Enthalpy);
    return table;
}

const Table& EntropyTable()
{
    static const Table table(Entropy);
    return table;
}

// Where a state at position b along the isobars lies against region 3.
Region3Reach ReachAt(double b)
{
    if (b <= -Reach) return Region3Reach::Region1;
    if (b >= Steps + Reach) return Region3Reach::Region2;
    return Region3Reach::Within;
}

Region3Reach ReachOf(const Table& table, double p, double y)
{
    return table.Covers(p) ? ReachAt(table.Locate(p, y).b) : Region3Reach::Within;
}

bool Solve(const Table& table, const Property& f, double p, double y, Region3Point& point)
{
    if (!table.Covers(p) || !std::isfinite(y)) return false;
    const auto place = table.Locate(p, y);
    if (ReachAt(place.b) != Region3Reach::Within) return false;
    Node node = table.Start(place);
    bool stable = false;
    if (!Converge(p, y, f, node, stable)) return false;
    point = {1.0 / node.rho, node.T, stable};
    return true;
}

}  // namespace

bool Region3Point_ph(double p, double h, Region3Point& point) { return Solve(EnthalpyTable(), Enthalpy, p, h, point); }
bool Region3Point_ps(double p, double s, Region3Point& point) { return Solve(EntropyTable(), Entropy, p, s, point); }

Region3Reach Region3Reach_ph(double p, double h) { return ReachOf(EnthalpyTable(), p, h); }

}  // namespace kx::if97
