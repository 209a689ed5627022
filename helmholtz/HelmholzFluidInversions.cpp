// Temperature and vapour fraction from pressure and enthalpy or entropy, the
// properties built on them, and the vapour fraction from temperature and
// enthalpy or entropy.
#include "HelmholzFluidObject.h"

#include "IsobarInversion.h"
#include "KX_Utils.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace kx {

namespace {

constexpr std::string_view DegC = "\xB0" "C";
// The temperature solve: Newton steps with the slope from the same density
// solve, kept inside the bracket, until a step of 1e-7 K (after which the
// error is of the order of its square) or a bracket 1e-8 K wide; either
// ends the solve only where the value lies within RelativeResidual of the
// target (of its size, or of R Tcr for an enthalpy and R for an entropy
// where those are larger).  Next to the critical point cp grows without
// bound, and a short step or a narrow bracket can hide a wide gap in the
// value.  A Newton step that does not halve the residual is followed by
// false position.  A value that jumps across the target (where the density
// solve passes from one root of the isotherm to another) leaves no root,
// and a last Newton step may pass such a jump: the result is the state the
// functions of pressure and temperature give, its value checked
// (THelmholzFluid::ResultState).
constexpr TBracketSolveSettings TemperatureSolve = [] {
    TBracketSolveSettings s;
    s.Rule = TStepRule::Newton;
    s.StepTolerance = 1e-7;
    s.WidthTolerance = 1e-8;
    s.Contraction = 0.5;
    s.MaxSteps = 200;
    return s;
}();
constexpr double RelativeResidual = 1e-8;

// What differs between the enthalpy and the entropy form of an inversion.
constexpr TIsobarInversion EnthalpyKind = EnthalpyInversion(TemperatureSolve);
constexpr TIsobarInversion EntropyKind = EntropyInversion(TemperatureSolve);

// The search of the result on the values of the functions of pressure and
// temperature themselves, where the temperature solve's value differs from
// theirs: false position, each step evaluated, to adjacent temperatures.
constexpr TBracketSolveSettings ResultSearch = [] {
    TBracketSolveSettings s;
    s.Rule = TStepRule::FalsePosition;
    s.MaxSteps = 200;
    return s;
}();
// Next to a critical point the value steps between adjacent temperatures
// (values of T + 273.15) by more than the tolerance, and rounding of the
// density on the nearly flat critical isotherm scatters it by a few such
// steps more: the temperature whose value is the input lies a few steps
// from where the values cross it (five at most on the critical isobars of
// every fluid).  The search looks this many steps to either side.
constexpr int RoundingSteps = 16;
// Next to the saturation temperature the density solve's root passes from
// one branch of the isotherm to the other and back over some hundred
// adjacent temperatures (its start, the saturated liquid, depends on the
// saturation pressure at T to its rounding): a search that keeps to one
// branch looks this many temperatures to either side for a state on it.
constexpr int BranchSteps = 8;
// Where a branch's states lie more sparsely than that, the last search
// walks this many temperatures.
constexpr int GapSteps = 1024;
// The most temperatures one inversion's searches evaluate: a value that no
// state has is refused after at most this many density solves (some 20
// microseconds each next to a critical point), where the searches above
// would take thousands.  The slowest answer found just below carbon
// dioxide's Pc takes some 340.
constexpr std::size_t SearchStates = 352;

double ValueOf(bool ByEntropy, const TStateTerms& State) { return ByEntropy ? State.Entropy() : State.Enthalpy(); }

// Narrows B to the point T with the value Value where it lies between B's
// ends on its side of Y, as a bracketed search does with every point it
// evaluates: so B follows the bracket the search ends with.
void Narrow(TBracket& B, double Y, double T, double Value)
{
    if (Value < Y && T > B.Lo) {
        B.Lo = T;
        B.YLo = Value;
    } else if (Value > Y && T < B.Hi) {
        B.Hi = T;
        B.YHi = Value;
    }
}

// Bounds of the certificate below: the largest relative move of the
// density from the solve's last state, and the share of the tolerance that
// its first-order terms may take.
constexpr double CertainDensityMove = 1e-6;
constexpr double CertainShare = 0.5;

// Whether the value of the state at temperature T and density D is certain
// to lie within Tol of Y, from the temperature solve's last state Last
// (the result is that state, or a Newton step of at most the solve's step
// tolerance from it), R the gas constant.  To first order the value at
// (T, D) is Last's moved along the isobar's tangent, plus (dValue / d ln D)_T
// times the density's departure from that tangent; where the two, together
// with Last's own miss, take at most half the tolerance, and the density
// moved by at most 1e-6 of itself over at most 1e-7 K, the terms of second
// order are smaller than the tolerance by orders.  Where the density left
// the tangent (it passed from one root of the isotherm to another, or
// rounding placed it elsewhere on a nearly flat critical isotherm) the
// certificate fails and the value itself decides.
bool ValueCertain(bool ByEntropy, const TSolvePoint& Last, double R, double Y, double Tol, double T, double D)
{
    const double dT = T - Last.T, lnD = std::log1p((D - Last.D) / Last.D);
    if (!(std::fabs(dT) <= TemperatureSolve.StepTolerance && std::fabs(lnD) <= CertainDensityMove)) return false;
    const double J = Last.Stiffness, C = Last.Coupling, Tk = Last.T + T0;
    // (d ln D / dT)_P = -C / (Tk J); (dh / d ln D)_T = R Tk (J - C),
    // (ds / d ln D)_T = -R C.
    const double departure = lnD + C / (Tk * J) * dT;
    const double dValue = ByEntropy ? R * C : R * Tk * (J - C);
    return std::fabs(Last.Value - Y + Last.Slope * dT) + std::fabs(dValue * departure) <= CertainShare * Tol;
}

}  // namespace

double THelmholzFluid::HPTFunction(double P, double T) const
{
    std::string msg;
    std::int32_t code = 0;
    const double D = DPT(P, T, msg, code);
    if (code != 0) RaiseArithmeticFault("no density at this temperature");
    return HDT(D, T);
}

double THelmholzFluid::SPTFunction(double P, double T) const
{
    std::string msg;
    std::int32_t code = 0;
    const double D = DPT(P, T, msg, code);
    if (code != 0) RaiseArithmeticFault("no density at this temperature");
    return SDT(D, T);
}

std::optional<THelmholzFluid::TInversionState> THelmholzFluid::ResultState(bool ByEntropy, std::string_view Name,
                                                                           double P, double Y, double Tol,
                                                                           const TTemperatureSolve& Solve,
                                                                           bool WithEnthalpy,
                                                                           TSearchedStates& Searched, double& T,
                                                                           std::string& ErrorMsg,
                                                                           std::int32_t& ErrorCode) const
{
    constexpr double None = std::numeric_limits<double>::quiet_NaN();
    if (Solve.Result.Converged()) {
        T = Solve.Result.Value;
        if (WithEnthalpy) {
            const std::optional<TPTState> state = StablePTState(Name, P, T, ErrorMsg, ErrorCode);
            if (state && std::fabs(ValueOf(ByEntropy, state->Terms) - Y) <= Tol)
                return TInversionState{state->D, state->Terms.Enthalpy()};
            if (state) return StateOfValue(ByEntropy, Name, P, Y, Tol, Solve, Searched, T, ErrorMsg, ErrorCode);
        } else if (const std::optional<double> D = StableDensity(Name, P, T, ErrorMsg, ErrorCode)) {
            if (ValueCertain(ByEntropy, Solve.Point, R_, Y, Tol, T, *D)
                || std::fabs((ByEntropy ? SDT(*D, T) : HDT(*D, T)) - Y) <= Tol)
                return TInversionState{*D, None};
            return StateOfValue(ByEntropy, Name, P, Y, Tol, Solve, Searched, T, ErrorMsg, ErrorCode);
        }
        // At an edge of the stable states cv (or dP/dD) is zero within its
        // rounding, and over a few numbers of T states that are and are not
        // stable alternate.  An end of the range there is a stable state,
        // and where its value is the input's within the tolerance it stands
        // for the one found.
        const TBracket& range = Solve.Range;
        const std::string refusal = ErrorMsg;
        const std::int32_t refusalCode = ErrorCode;
        const bool loFirst = std::fabs(Y - range.YLo) <= std::fabs(Y - range.YHi);
        for (const bool low : {loFirst, !loFirst}) {
            if (!(std::fabs(Y - (low ? range.YLo : range.YHi)) <= Tol)) continue;
            const double end = low ? range.Lo : range.Hi;
            if (const std::optional<double> D = StableDensity(Name, P, end, ErrorMsg, ErrorCode)) {
                T = end;
                return TInversionState{*D, WithEnthalpy ? HDT(*D, T) : None};
            }
        }
        ErrorMsg = refusal;
        ErrorCode = refusalCode;
        return std::nullopt;
    }
    return StateOfValue(ByEntropy, Name, P, Y, Tol, Solve, Searched, T, ErrorMsg, ErrorCode);
}

std::optional<THelmholzFluid::TInversionState> THelmholzFluid::StateOfValue(bool ByEntropy, std::string_view Name,
                                                                            double P, double Y, double Tol,
                                                                            const TTemperatureSolve& Solve,
                                                                            TSearchedStates& Searched, double& T,
                                                                            std::string& ErrorMsg,
                                                                            std::int32_t& ErrorCode,
                                                                            TIsothermBranch Branch) const
{
    std::optional<TPTState> state;
    // Each temperature's state is evaluated once: the searches below, and
    // the inversion's two searches, look at many temperatures more than once.
    auto stateAt = [&](double t) {
        T = t;
        const auto known =
            std::find_if(Searched.begin(), Searched.end(), [t](const auto& e) { return e.first == t; });
        if (known != Searched.end()) {
            state = known->second;
            return;
        }
        state.reset();
        if (Searched.size() == SearchStates) return;
        std::string msg;
        std::int32_t code = 0;
        state = StablePTState(Name, P, t, msg, code);
        Searched.emplace_back(t, state);
    };
    auto onBranch = [&] { return !(Branch.Split > 0) || (state->D > Branch.Split) == Branch.Liquid; };
    auto valueAt = [&](double t) -> TValueSlope {
        stateAt(t);
        if (state && !onBranch()) {
            // Next to the saturation temperature the density solve takes
            // the one root or the other from one temperature to the next:
            // the nearest state on the branch searched stands for this one.
            // Where there is none, the branch's saturated value (beyond Y on
            // the side of the other root) tells the side.
            const TPTState other = *state;
            double below = t, above = t;
            for (int k = 1; k <= BranchSteps; ++k) {
                below = NextDistinctTemperature(below, false);
                above = NextDistinctTemperature(above, true);
                for (const double u : {below, above}) {
                    stateAt(u);
                    if (state && onBranch()) return {ValueOf(ByEntropy, state->Terms)};
                }
            }
            state = other;
            T = t;
            return {Branch.Saturated};
        }
        return {state ? ValueOf(ByEntropy, state->Terms) : std::numeric_limits<double>::quiet_NaN()};
    };
    auto found = [&]() -> std::optional<TInversionState> {
        if (state && std::fabs(ValueOf(ByEntropy, state->Terms) - Y) <= Tol)
            return TInversionState{state->D, state->Terms.Enthalpy()};
        return std::nullopt;
    };
    // The values at the ends of the solve's last bracket as the functions
    // of pressure and temperature give them; where they bracket Y, the
    // search on those values to adjacent temperatures.
    TBracket last = Solve.Last;
    double yLo = valueAt(last.Lo).Value;
    if (const auto s = found()) return s;
    double yHi = valueAt(last.Hi).Value;
    if (const auto s = found()) return s;
    if (Branch.Split > 0) {
        // The branch's states may reach beyond the end at the saturation
        // temperature (a liquid's above it, a vapour's below): that end
        // moves out, by steps growing fourfold from 16 distinct
        // temperatures, until its value lies beyond Y or it meets the
        // range's end.
        const bool up = Branch.Liquid;
        double& end = up ? last.Hi : last.Lo;
        double& yEnd = up ? yHi : yLo;
        const double from = end;
        double step = 16 * (NextDistinctTemperature(from, true) - from);
        const double rangeEnd = up ? Solve.Range.Hi : Solve.Range.Lo;
        while (std::isfinite(yEnd) && (up ? yEnd < Y : yEnd > Y) && end != rangeEnd) {
            end = up ? Min2(from + step, rangeEnd) : Max2(from - step, rangeEnd);
            step *= 4;
            yEnd = valueAt(end).Value;
            if (const auto s = found()) return s;
        }
    }
    // Next to an equation's critical point the state at an end may be none
    // that is stable (dP/dD zero within its rounding) while one a few
    // numbers of T away has the value: the search around the ends below
    // then starts from the bracket itself.
    const bool valued = std::isfinite(yLo) && std::isfinite(yHi);
    TBracket closed{last.Lo, last.Hi, yLo, yHi};
    if (valued) {
        if (yLo < Y && Y < yHi) {
            TBracketSolveSettings search = ResultSearch;
            search.ValueTolerance = Tol;
            search.ResidualTolerance = Tol;
            const TRootResult root = SolveRisingInBracket(
                [&](double t) {
                    const TValueSlope v = valueAt(t);
                    Narrow(closed, Y, t, v.Value);
                    return v;
                },
                Y, closed, NoStart, search);
            if (root.Converged())
                if (const auto s = found()) return s;
        } else {
            // Both on one side of Y: around the end nearer to it.
            closed.Lo = closed.Hi = std::fabs(yLo - Y) < std::fabs(yHi - Y) ? last.Lo : last.Hi;
        }
    }
    // Where the values step across Y between adjacent temperatures, or
    // rounding scatters them about it, a temperature a few steps to either
    // side may have it.
    double below = closed.Lo, above = closed.Hi;
    for (int k = 1; k <= RoundingSteps; ++k) {
        below = NextDistinctTemperature(below, false);
        above = NextDistinctTemperature(above, true);
        for (const double t : {below, above}) {
            if (t < Solve.Range.Lo || t > Solve.Range.Hi) continue;
            valueAt(t);
            if (const auto s = found()) return s;
        }
    }
    if (valued && Branch.Split > 0) {
        // The branch's states may lie scattered among the other root's
        // over more temperatures than BranchSteps: each temperature
        // from the bracket on, in the branch's direction, until one of
        // the branch has a value beyond Y.
        const bool up = Branch.Liquid;
        double t = up ? closed.Lo : closed.Hi;
        for (int k = 0; k < GapSteps; ++k) {
            t = NextDistinctTemperature(t, up);
            if (t < Solve.Range.Lo || t > Solve.Range.Hi) break;
            stateAt(t);
            if (const auto s = found()) return s;
            if (state && onBranch() && (ValueOf(ByEntropy, state->Terms) > Y) == up) break;
        }
    }
    // No temperature near that of the input's value has it: the value
    // steps across it.
    SetNotStable(Name, ErrorMsg, ErrorCode);
    return std::nullopt;
}

double THelmholzFluid::InversionTolerance(bool ByEntropy, double Y) const
{
    return RelativeResidual * Max2(std::fabs(Y), ByEntropy ? R_ : R_ * (Tcr_ + dta));
}

double THelmholzFluid::NextDistinctTemperature(double T, bool Up) const
{
    const double toward = Up ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    const double tk = T + dta;
    // The density solve's start changes below Tc_ and above Tc_Max_.
    const bool belowTc = T < Tc_, aboveTcMax = T > Tc_Max_;
    double t = T;
    do t = std::nextafter(t, toward);
    while (t + dta == tk && (t < Tc_) == belowTc && (t > Tc_Max_) == aboveTcMax);
    return t;
}

void THelmholzFluid::InvertPH(bool ByEntropy, double P, double Y, double& X, double& T, double& D, double& Dl,
                              double& Dv, std::string& ErrorMsg, std::int32_t& ErrorCode, double ValueShift,
                              bool DecideAbovePc) const
{
    const std::string_view Name = ByEntropy ? "XTPS" : "XTPH";
    const TIsobarInversion& kind = ByEntropy ? EntropyKind : EnthalpyKind;
    // The ends take the equation's value at the state that HPT (SPT) finds
    // there, whether or not it is stable (Stable tells where given): the
    // bracket needs it, and a state that is not stable is never the result
    // (below).
    auto valuePT = [&](double t, bool* Stable = nullptr) {
        const std::optional<TPTState> state = StateInRange(ByEntropy ? "SPT" : "HPT", P, t, ErrorMsg, ErrorCode);
        if (!state) return 0.0;
        if (Stable != nullptr) *Stable = state->Terms.Stable();
        return Checked(ValueOf(ByEntropy, state->Terms));
    };
    auto valueDT = [&](double d, double t) { return ByEntropy ? SDT(d, t) : HDT(d, t); };
    // The tolerance of the temperature solve at a value y.
    auto tolerance = [&](double y) { return InversionTolerance(ByEntropy, y); };
    auto endFailed = [&] {
        if (ErrorCode == 0) return false;
        RewriteErrorMessage(ErrorMsg, ShortStringCapacity, Prefix(Name));
        ErrorCode = 1;
        return true;
    };

    X = T = D = Dl = Dv = 0;
    ErrorMsg.clear();
    ErrorCode = 0;
    try {
        if (RangeFailure(kx::TLimit::Below, Name, P, Pmin, "Pressure", "bar(a)", ecPressureLow, ErrorMsg, ErrorCode)
            || RangeFailure(kx::TLimit::Above, Name, P, Pmax, "Pressure", "bar(a)", ecPressureHigh, ErrorMsg, ErrorCode))
            return;

        // The saturation curve starts at the equation's pressure at Tt_,
        // which differs a little from Pt_: below it no saturation state
        // lies in range, from it up one does.
        const double triple = SaturationPressureRange().Lowest;
        // The ends of the range; each returns true when the call ends there
        // (the end not computable, or Y beyond it).
        double Th = Tmax, Yh = 0, Tl = Tmin(P), Yl = 0;
        double lowest = Tl;  // the range's lowest temperature, as the lower end sets it
        bool loStable = true;  // the state at the lower end
        // The range is that of the values at the states HPT (SPT) answers,
        // widened by the tolerance of the solve: a value that close beyond
        // an end answers that end's state.
        auto upperEnd = [&] {
            Yh = valuePT(Tmax);
            return endFailed()
                || RangeFailure(kx::TLimit::Above, Name, Y + ValueShift, Yh + tolerance(Yh) + ValueShift, kind.Quantity,
                                kind.Unit, kind.HighCode, ErrorMsg, ErrorCode);
        };
        // The stable intervals of an isobar that may hold states that are
        // none, coldest first; empty on any other.
        std::vector<TStableInterval> intervals;
        auto lowerEnd = [&] {
            std::optional<double> tCeiling;
            if (Dmax > 0 && P > Pmax_Dmax) {
                tCeiling = Tmin_Dmax(P);
                if (!tCeiling) {
                    SetUnknownError(Name, ErrorMsg, ErrorCode);
                    return true;
                }
            }
            double lowestValue = 0;
            // The lowest state lies on the density ceiling unless that is
            // colder than the lowest temperature (just above Pmax_Dmax).
            if (tCeiling && *tCeiling >= Tl) {
                Tl = *tCeiling;
                lowestValue = Yl = Checked(valueDT(Dmax, Tl));
            } else {
                lowestValue = Yl = valuePT(Tl, &loStable);
                if (endFailed()) return true;
                if (!loStable || MayHoldUnstableStates(P, Tl)) {
                    // Far above its range an equation's coldest states may
                    // be none of the fluid's (hydrogen at thousands of bar):
                    // the range holds the stable ones, which begin above Tl
                    // or form more than one interval, and the value may fall
                    // from one interval to the next.
                    intervals = StableIntervals(ByEntropy, P, Tl, Tmax);
                    if (intervals.empty()) {
                        SetNotStable(Name, ErrorMsg, ErrorCode);
                        return true;
                    }
                    Tl = intervals.front().Lo;
                    lowestValue = Yl = intervals.front().YLo;
                    for (const TStableInterval& i : intervals) lowestValue = Min2(lowestValue, i.YLo);
                }
                if (triple <= P && P < 2 * triple) {
                    // Near the triple point the saturated liquid may lie below.
                    const double Yx = ByEntropy ? SPX(P, 0, ErrorMsg, ErrorCode) : HPX(P, 0, ErrorMsg, ErrorCode);
                    if (endFailed()) return true;
                    lowestValue = Min2(lowestValue, Yx);
                }
            }
            lowest = Tl;
            return RangeFailure(kx::TLimit::Below, Name, Y + ValueShift, lowestValue - tolerance(lowestValue) + ValueShift,
                                kind.Quantity, kind.Unit, kind.LowCode, ErrorMsg, ErrorCode);
        };

        // Between the triple and the critical pressure the saturation state
        // decides the phase (above Pc too where DecideAbovePc asks; Pc
        // itself is decided below).  Away from the triple point (from twice
        // its pressure) the lowest state lies well below the saturated
        // liquid and the highest well above the saturated vapour: a liquid
        // needs only the lower end, a vapour only the upper one, a
        // two-phase state neither.  The range checks still come before a
        // failure of the saturation state.
        const bool twoPhasePressures = triple <= P && (P < Pc_ || (DecideAbovePc && P > Pc_));
        const bool endsOnDemand = twoPhasePressures && P >= 2 * triple;
        // From Pt_ up to the curve's end, where that lies higher, the
        // saturation temperature lies below Tt_: every state in range is
        // on its vapour side.
        const bool belowCurveEnd = Pt_ <= P && P < triple;
        if (!endsOnDemand && (upperEnd() || lowerEnd())) return;

        // The wet or saturated state at Ts where Y lies between the values
        // of the saturated densities Dl > Dv (true), else false.
        const auto wet = [&](double Ts, double YL, double YV) {
            if (!(YL <= Y && Y <= YV)) return false;
            X = Divide(Y - YL, YV - YL);
            if (X == 0 || X == 1) {
                // A saturated state: the one the functions of pressure and
                // temperature give at Ts; next to the critical point, where
                // that one is not stable (dP/dD zero within its rounding),
                // the saturated state itself.
                std::string msg;
                std::int32_t code = 0;
                D = StableDensity(Name, P, Ts, msg, code).value_or(X == 0 ? Dl : Dv);
            }
            T = Ts;
            return true;
        };
        // At Pc itself the saturation state of TsatP(Pc) takes only its own
        // values, those the functions of pressure and vapour fraction give
        // (two phases, or the equation's critical point where Pc lies above
        // its critical pressure); every other value is decided as above Pc.
        if (P == Pc_) {
            double Ts = 0, dl = 0, dv = 0;
            std::string msg;
            std::int32_t code = 0;
            Maxwell_Criterion_Ts(P, Ts, dl, dv, msg, code);
            if (code == 0 && dv > 0 && dl > dv) {
                const double savedL = Dl, savedV = Dv;
                Dl = dl;
                Dv = dv;
                if (wet(Ts, valueDT(dl, Ts), valueDT(dv, Ts))) return;
                Dl = savedL;
                Dv = savedV;
            } else if (code == 0 && dv > 0 && dl == dv && Y == valueDT(dl, Ts)) {
                X = 0;
                T = Ts;
                D = dl;
                return;
            }
        }

        bool decided = false;
        // The saturation temperature where the phase decision found one,
        // and the density there where that state is a critical point.
        std::optional<double> saturation;
        double critical = 0;
        if (twoPhasePressures) {
            double Ts = 0;
            Maxwell_Criterion_Ts(P, Ts, Dl, Dv, ErrorMsg, ErrorCode);
            if (ErrorCode != 0) {
                if (endsOnDemand) {
                    const std::string saturationMsg = ErrorMsg;
                    const std::int32_t saturationCode = ErrorCode;
                    ErrorMsg.clear();
                    ErrorCode = 0;
                    Dl = Dv = 0;
                    if (upperEnd() || lowerEnd()) return;
                    ErrorMsg = saturationMsg;
                    ErrorCode = saturationCode;
                }
                ErrorMsg = Prefix(Name) + "; " + ErrorMsg;
                return;
            }
            saturation = Ts;
            // Above Tc_Max_ the calculator's saturated densities are the
            // auxiliary equations': their enthalpies and entropies do not
            // bound the equation's stable liquid and vapour (they lie
            // inside the gap between them, or reach beyond it), so a lever
            // rule on them would answer only part of the wet states, with a
            // vapour fraction the equation does not give.  No wet state is
            // answered there (SetNearCriticalWet below).
            if (Ts > Tc_Max_) Dl = Dv = 0;
            // Two phases: above the equation's critical temperature (where
            // Tc_Max_ lies there) the state is its critical point, whose
            // one density tells no phase.
            if (Dl > Dv && Dv > 0) {
                const double YL = valueDT(Dl, Ts), YV = valueDT(Dv, Ts);
                if (wet(Ts, YL, YV)) return;
                const bool liquid = Y < YL;
                if (endsOnDemand && (liquid ? lowerEnd() : upperEnd())) {
                    Dl = Dv = 0;
                    return;
                }
                if (liquid) {
                    Th = Ts;
                    Yh = YL;
                    X = 0;
                } else {
                    Tl = Ts;
                    Yl = YV;
                    X = 1;
                }
                decided = true;
            } else {
                // No saturated densities (a library above Tc_Max_), or one.
                if (Dl == Dv) critical = Dl;
                Dl = Dv = 0;
                if (endsOnDemand && (upperEnd() || lowerEnd())) return;
            }
        }
        if (belowCurveEnd)
            X = 1;
        else if (!decided && !ByEntropy)
            X = Y < Hc_ ? 0 : 1;

        TBracket bracket{Tl, Th, Yl, Yh};
        const double tol = tolerance(Y);
        if (!intervals.empty() && !decided) {
            // The value rises along each interval; where two share it, the
            // colder state is the result.  Between their values it belongs
            // to no stable state.
            const auto holds = std::find_if(intervals.begin(), intervals.end(), [&](const TStableInterval& i) {
                return i.YLo - tol <= Y && Y <= i.YHi + tol;
            });
            if (holds == intervals.end()) {
                X = 0;
                SetNotStable(Name, ErrorMsg, ErrorCode);
                return;
            }
            bracket = {holds->Lo, holds->Hi, holds->YLo, holds->YHi};
        }

        TTemperatureSolve solved{TRootResult::Failure(TRootStatus::NoBracket), bracket, bracket, {}};
        if (Y <= bracket.YLo || Y >= bracket.YHi) {
            // An end's value, or one within the tolerance beyond it: that
            // end's state.
            const bool low = Y <= bracket.YLo;
            if (std::fabs(Y - (low ? bracket.YLo : bracket.YHi)) <= tol)
                solved.Result = TRootResult::Root(low ? bracket.Lo : bracket.Hi);
        } else {
            TBracketSolveSettings solve = kind.Solve;
            solve.ResidualTolerance = tol;
            TIsobarState nearby;  // the state of the last step, for the next one
            solved.Result = SolveRisingInBracket(
                [&](double t) {
                    const TValueSlope v = ValueAndSlopePT(ByEntropy, P, t, nearby, &solved.Point);
                    Narrow(solved.Last, Y, t, v.Value);
                    return v;
                },
                Y, bracket, NoStart, solve);
        }
        // A solve that ends between adjacent temperatures whose values
        // straddle Y, or at an end whose value lies on the other side of Y
        // than the one it was given, has its result searched below.
        if (solved.Result.Status == TRootStatus::Failed) {
            X = T = 0;
            SetUnknownError(Name, ErrorMsg, ErrorCode);
            return;
        }
        // The result is a state that the functions of pressure and
        // temperature answer, and only such a one.  Outside the two-phase
        // pressures the enthalpy tells an entropy's result liquid-like from
        // vapour-like.
        const bool byEnthalpy = !decided && !saturation && ByEntropy && !belowCurveEnd;
        TSearchedStates searched;
        std::optional<TInversionState> state =
            ResultState(ByEntropy, Name, P, Y, tol, solved, byEnthalpy, searched, T, ErrorMsg, ErrorCode);
        if (!state && decided) {
            // Next to the critical point the density solve gives states of
            // the phase found also beyond the saturation temperature (a
            // liquid above it, a vapour below), and either root over some
            // hundred temperatures about it: the whole isobar is searched
            // on the values of the states of that phase's branch.
            const TBracket whole{lowest, Tmax};
            const TBracket phase =
                X == 0 ? TBracket{solved.Last.Lo, *saturation} : TBracket{*saturation, solved.Last.Hi};
            const TTemperatureSolve overIsobar{solved.Result, whole, phase, {}};
            ErrorMsg.clear();
            ErrorCode = 0;
            state = StateOfValue(ByEntropy, Name, P, Y, tol, overIsobar, searched, T, ErrorMsg, ErrorCode,
                                 {X == 0, 0.5 * (Dl + Dv), X == 0 ? bracket.YHi : bracket.YLo});
        }
        if (!state && decided && std::fabs(Y - (X == 0 ? bracket.YHi : bracket.YLo)) <= tol) {
            // A value beyond the saturated liquid's (vapour's) by no more
            // than the tolerance, whose own state the searches do not find
            // next to Pc (the density solve's states there step across it):
            // the saturated state, as a value that close beyond an end of
            // the range answers that end.
            ErrorMsg.clear();
            ErrorCode = 0;
            T = *saturation;
            const double d = X == 0 ? Dl : Dv;
            state = TInversionState{d, HDT(d, T)};
        }
        if (!state && critical > 0 && std::fabs(Y - valueDT(critical, *saturation)) <= tol) {
            // Just below Pc a saturation state may be the equation's
            // critical point, whose value (that of HPX and SPX there) lies
            // where the density solve's states step across it: that state,
            // for its value and those within the tolerance of it.
            ErrorMsg.clear();
            ErrorCode = 0;
            T = *saturation;
            state = TInversionState{critical, HDT(critical, T)};
        }
        if (!state) {
            X = T = 0;
            // Every state between the stable liquid and vapour next to the
            // critical point is wet: the calculator says so with one text.
            if (variant_ == TBuildVariant::Calculator && saturation && *saturation > Tc_Max_)
                SetNearCriticalWet(Name, ErrorMsg, ErrorCode);
            return;
        }
        D = state->D;
        if (byEnthalpy) X = state->H < Hc_ ? 0 : 1;
        // Without saturated densities (a library next to the critical
        // point) the saturation temperature tells the side, as TsatP gives
        // it.
        if (saturation && !decided) X = T > *saturation ? 1 : 0;
    } catch (...) {
        X = T = 0;
        SetUnknownError(Name, ErrorMsg, ErrorCode);
    }
}

void THelmholzFluid::XTPH(double P, double H, double& X, double& T, double& Dl, double& Dv,
                          std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    double D = 0;
    InvertPH(false, P, H, X, T, D, Dl, Dv, ErrorMsg, ErrorCode);
}

void THelmholzFluid::XTPS(double P, double S, double& X, double& T, double& Dl, double& Dv,
                          std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    double D = 0;
    InvertPH(true, P, S, X, T, D, Dl, Dv, ErrorMsg, ErrorCode);
}

double THelmholzFluid::Inversion(bool ByEntropy, TInversionResult What, std::string_view Name, double P,
                                 double Y, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded(Name, ErrorMsg, ErrorCode, [&]() -> double {
        // An isobar whose hottest states' densities no normal double holds
        // is inverted raised (TinyPressure), where the entropies lie lower
        // by `shift`.
        const bool tiny = TinyPressure(P, Tmax);
        const double shift = tiny && ByEntropy ? TinyPressureEntropy() : 0;
        double X = 0, T = 0, D = 0, Dl = 0, Dv = 0;
        InvertPH(ByEntropy, RaisedPressure(P, tiny), Y - shift, X, T, D, Dl, Dv, ErrorMsg, ErrorCode, shift);
        if (ErrorCode != 0 && P > Pc_ && Tc_Max_ >= Tc_ && P <= SaturationEndPressures().Iterated) {
            // Just above Pc, where the equation's own curve (iterated up to
            // Tc) reaches beyond it (nitrogen's: the functions of pressure
            // and vapour fraction answer wet states there), the density
            // solve's states next to TsatP step from one root to the other:
            // a value whose state the search over the isobar does not find
            // is sought on the side the saturation state decides, as below
            // Pc.  The first refusal stands where that fails too.
            double x = 0, t = 0, d = 0, dl = 0, dv = 0;
            std::string msg;
            std::int32_t code = 0;
            InvertPH(ByEntropy, P, Y, x, t, d, dl, dv, msg, code, 0, true);
            if (code == 0 && msg.empty()) {
                std::tie(X, T, D, Dl, Dv) = std::tuple{x, t, d, dl, dv};
                ErrorMsg.clear();
                ErrorCode = 0;
            }
        }
        if (ErrorCode != 0 || !ErrorMsg.empty()) {
            RewriteErrorMessage(ErrorMsg, ShortStringCapacity, Prefix(Name));
            return 0;
        }
        if (What == TInversionResult::T) return T;
        if (What == TInversionResult::X) return X;
        if (tiny) {
            // A gas (no saturation state lies this low): the state that the
            // functions of pressure and temperature give at T.
            switch (What) {
            case TInversionResult::H: return PropertyPT(TSinglePhaseProperty::Enthalpy, Name, P, T, ErrorMsg, ErrorCode);
            case TInversionResult::S: return PropertyPT(TSinglePhaseProperty::Entropy, Name, P, T, ErrorMsg, ErrorCode);
            case TInversionResult::V: return VolumePT(Name, P, T, ErrorMsg, ErrorCode);
            default: return DensityPT(Name, P, T, ErrorMsg, ErrorCode);
            }
        }

        if ((X == 0 || X == 1) && D > 0) {
            // DPT's density at T.  The liquid is never less dense than the
            // saturated liquid, the vapour never denser than the saturated
            // vapour; but next to the critical point, where rounding places
            // DPT's state a little beyond the saturated density, the state
            // keeps its own density where the saturated one would take the
            // value beyond the tolerance.
            if (Dl > 0 && Dv > 0) {
                const double bounded = X == 0 ? Max2(D, Dl) : Min2(D, Dv);
                const auto valueAt = [&](double d) { return ByEntropy ? SDT(d, T) : HDT(d, T); };
                if (bounded != D && std::fabs(valueAt(bounded) - Y) <= InversionTolerance(ByEntropy, Y)) D = bounded;
            }
            switch (What) {
            case TInversionResult::H: return HDT(D, T);
            case TInversionResult::S: return SDT(D, T);
            case TInversionResult::V: return Divide(1, D);
            default: return D;
            }
        }
        if (Dl > Dv && Dv > 0 && 0 < X && X < 1) {
            // The two-phase state of the phase decision, as the (P, X)
            // functions give it.
            switch (What) {
            case TInversionResult::H: return SaturatedMixture(TSatProperty::Enthalpy, T, Dl, Dv, X);
            case TInversionResult::S: return SaturatedMixture(TSatProperty::Entropy, T, Dl, Dv, X);
            case TInversionResult::V: return SaturatedMixture(TSatProperty::Volume, T, Dl, Dv, X);
            default: return SaturatedMixture(TSatProperty::Density, T, Dl, Dv, X);
            }
        }
        SetUnknownError(Name, ErrorMsg, ErrorCode);
        return 0;
    });
}

double THelmholzFluid::TPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Inversion(false, TInversionResult::T, "TPH", P, H, ErrorMsg, ErrorCode);
}
double THelmholzFluid::XPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Inversion(false, TInversionResult::X, "XPH", P, H, ErrorMsg, ErrorCode);
}
double THelmholzFluid::SPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Inversion(false, TInversionResult::S, "SPH", P, H, ErrorMsg, ErrorCode);
}
double THelmholzFluid::VPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Inversion(false, TInversionResult::V, "VPH", P, H, ErrorMsg, ErrorCode);
}
double THelmholzFluid::DPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Inversion(false, TInversionResult::D, "DPH", P, H, ErrorMsg, ErrorCode);
}
double THelmholzFluid::TPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Inversion(true, TInversionResult::T, "TPS", P, S, ErrorMsg, ErrorCode);
}
double THelmholzFluid::XPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Inversion(true, TInversionResult::X, "XPS", P, S, ErrorMsg, ErrorCode);
}
double THelmholzFluid::HPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Inversion(true, TInversionResult::H, "HPS", P, S, ErrorMsg, ErrorCode);
}
double THelmholzFluid::VPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Inversion(true, TInversionResult::V, "VPS", P, S, ErrorMsg, ErrorCode);
}
double THelmholzFluid::DPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Inversion(true, TInversionResult::D, "DPS", P, S, ErrorMsg, ErrorCode);
}

double THelmholzFluid::VapourFractionAtT(bool ByEntropy, double T, double Y, std::string& ErrorMsg,
                                         std::int32_t& ErrorCode) const
{
    const std::string_view Name = ByEntropy ? "XTS" : "XTH";
    const TIsobarInversion& kind = ByEntropy ? EntropyKind : EnthalpyKind;
    const double margin = ByEntropy ? dS_XTS : dH_XTH;
    return Guarded(Name, ErrorMsg, ErrorCode, [&]() -> double {
        if (RangeFailure(kx::TLimit::Below, Name, T, Tt_, "Temperature", DegC, ecTemperatureLow, ErrorMsg, ErrorCode)
            || RangeFailure(kx::TLimit::Above, Name, T, Tc_, "Temperature", DegC, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return 0;
        double Ps = 0, Dl = 0, Dv = 0;
        Maxwell_Criterion_Ps(T, Ps, Dl, Dv, ErrorMsg, ErrorCode);
        if (ErrorCode != 0) {
            ErrorMsg = Prefix(Name) + "; " + ErrorMsg;
            return 0;
        }
        // Zero densities (a library above Tc_Max_) are no saturated states.
        if (!(Dl > 0 && Dv > 0)) RaiseArithmeticFault("no saturated densities");
        const double YL = ByEntropy ? SDT(Dl, T) : HDT(Dl, T);
        const double YV = ByEntropy ? SDT(Dv, T) : HDT(Dv, T);
        // A value beyond a saturated one by up to the fluid's margin is that
        // saturated state.  Next to Tc the two saturated values meet and the
        // margin would take in values farther beyond one of them than the
        // other lies (vapour fractions of -90 and more): there it shrinks to
        // the saturated range's own width.
        const double reach = Min2(margin, YV - YL);
        if (RangeFailure(kx::TLimit::Below, Name, Y, YL - reach, kind.Quantity, kind.Unit, kind.LowCode, ErrorMsg, ErrorCode)
            || RangeFailure(kx::TLimit::Above, Name, Y, YV + reach, kind.Quantity, kind.Unit, kind.HighCode, ErrorMsg,
                            ErrorCode))
            return 0;
        // Within a nanokelvin of Tc the state is the equation's critical
        // point (one density), whose value is answered as XPH answers it.
        if (!(YV > YL)) return 0;
        return std::clamp(Divide(Y - YL, YV - YL), 0.0, 1.0);
    });
}

double THelmholzFluid::XTH(double T, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return VapourFractionAtT(false, T, H, ErrorMsg, ErrorCode);
}

double THelmholzFluid::XTS(double T, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return VapourFractionAtT(true, T, S, ErrorMsg, ErrorCode);
}

}  // namespace kx
