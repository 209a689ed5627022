// The property functions declared in KX_GAS_LK_Properties.h (unit KX_GAS_LK_Lib).
#include "KX_GAS_LK_Properties.h"

#include "IsobarInversion.h"
#include "KX_GAS_LK_Bisection.h"
#include "KX_Composition.h"
#include "KX_Constants.h"
#include "KX_FlatCall.h"
#include "KX_Utils.h"
#include "MathUtils.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace kx::gas_lk {

namespace {

constexpr std::string_view Library = "KX_GAS_LK";
constexpr std::string_view DegC = "\xB0" "C";
constexpr std::string_view UnknownError = "Unknown Error.";
constexpr std::string_view NoState = "No state of the Lee-Kesler equation here: ";

std::string FullName(std::string_view Function)
{
    return std::string(Library).append("_").append(Function);
}

void Fail(std::string_view Function, std::string_view Text, TCode FailCode, TMessage& Message, TCode& Code)
{
    Message = FullName(Function).append("; ").append(Text);
    CutMessage(Message, 255);
    Code = FailCode;
}

// The frame of every property function (see kx::GuardedCall), under the
// name "KX_GAS_LK_" + Function.
template <class Body>
auto Guarded(std::string_view Function, std::string_view UnknownText, TMessage& Message, TCode& Code,
             Body&& body)
{
    return GuardedCall(TCallName(Library, Function), UnknownText, Message, Code, std::forward<Body>(body));
}

// ASCII upper case and the trimming of blanks and control characters, as
// fraction types and unit texts are compared.
std::string UpperTrimmed(std::string_view Text)
{
    std::size_t first = 0, last = Text.size();
    while (first < last && static_cast<unsigned char>(Text[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(Text[last - 1]) <= ' ') --last;
    std::string s(Text.substr(first, last - first));
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string Upper(std::string_view Text)
{
    std::string s(Text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Reads the composition of Function (KX_Composition.h): the amounts the
// function uses, Comp itself or Scaled; null where the function fails with
// code 18 or 139.  Sum receives the sum of the amounts used, LK_CompSum of
// them.
const TComposition* ReadGas(std::string_view Function, const TComposition& Comp, TComposition& Scaled,
                            double& Sum, TMessage& Message, TCode& Code)
{
    return ReadComposition(TCallName(Library, Function), Comp, CompNames, Scaled, Message, Code, Sum);
}

double Positive(double x)
{
    if (!(x > 0)) RaiseArithmeticFault("mixture value not positive");
    return x;
}

// A result of a tiny pressure that no double holds to full precision: a
// volume past the largest double, or a density below the smallest normal
// one.  Refused with the code of a pressure too low, as natural gas
// refuses such a volume.
double Representable(std::string_view Function, std::string_view Quantity, double x, TMessage& Message,
                     TCode& Code)
{
    if (std::isfinite(x) && x >= std::numeric_limits<double>::min()) return x;
    Fail(Function, std::string(Quantity).append(" not representable: pressure too low."), ecPressureLow, Message,
         Code);
    return 0;
}

bool TemperatureFails(std::string_view Function, double t, double Low, double High, TMessage& Message,
                      TCode& Code)
{
    return RangeFails(kx::TLimit::Below, Library, Function, t, Low, "Temperature", DegC, ecTemperatureLow, Message, Code)
        || RangeFails(kx::TLimit::Above, Library, Function, t, High, "Temperature", DegC, ecTemperatureHigh, Message, Code);
}

bool PressureFails(std::string_view Function, double P, double High, TMessage& Message, TCode& Code)
{
    return RangeFails(kx::TLimit::BelowOrAt, Library, Function, P, 0, "Pressure", "bar(a)", ecPressureLow, Message, Code)
        || RangeFails(kx::TLimit::Above, Library, Function, P, High, "Pressure", "bar(a)", ecPressureHigh, Message, Code);
}

// The range of the equation: 0.3 to 4 Tc_m and up to 20 Pc_m.
double tMinEquation(const TLKMixture& Mix) { return 0.3 * Mix.Tc - T0; }
double tMaxEquation(const TLKMixture& Mix) { return 4 * Mix.Tc - T0; }

bool PTRangeFails(std::string_view Function, const TLKMixture& Mix, double P, double t, bool NeedsIdealGas,
                  TMessage& Message, TCode& Code)
{
    return TemperatureFails(Function, t, tMinEquation(Mix), tMaxEquation(Mix), Message, Code)
        || PressureFails(Function, P, 20 * Mix.Pc, Message, Code)
        || (NeedsIdealGas && TemperatureFails(Function, t, tIdealMin, tIdealMax, Message, Code));
}

// A function of pressure and temperature: range checks, then Eval(Mix).
template <class Eval>
double PTFunction(std::string_view Function, bool NeedsIdealGas, double P, double t, const TComposition& Comp,
                  TMessage& Message, TCode& Code, Eval&& eval)
{
    return Guarded(Function, UnknownError, Message, Code, [&]() -> double {
        TComposition scaled;
        double sum = 0;
        const TComposition* read = ReadGas(Function, Comp, scaled, sum, Message, Code);
        if (read == nullptr) return 0;
        const TComposition& comp = *read;
        const TLKMixture mix = LK_Mixture(comp, sum);
        if (PTRangeFails(Function, mix, P, t, NeedsIdealGas, Message, Code)) return 0;
        try {
            return eval(mix);
        } catch (const TNoStateFault& fault) {
            Fail(Function, std::string(NoState).append(fault.what()).append("."), ecUnknown, Message, Code);
            return 0;
        }
    });
}

// The temperature at which a property rising with temperature along an
// isobar takes a given value: the inverse of HPT (enthalpy) or SPT (entropy).
struct TInverse {
    std::string_view Function;
    double (*Forward)(double, double, const TComposition&, TMessage&, TCode&);
    double (*Evaluate)(const TLKMixture&, const TLKReference&, double, double);
    TIsobarInversion Kind;
};

// One inversion along the isobar P of a mixture.
class TIsobarSolve {
public:
    TIsobarSolve(const TInverse& Inv, const TComposition& Comp, const TLKMixture& Mix, double P, TMessage& Message,
                 TCode& Code)
        : inv_(Inv), comp_(Comp), mix_(Mix), P_(P), message_(Message), code_(Code),
          tMin_(Max2(tMinEquation(Mix), tIdealMin)), tMax_(Min2(tMaxEquation(Mix), tIdealMax))
    {
    }

    double Solve(double Y)
    {
        // Bracket 0.1 K inside the temperatures where the forward function
        // is defined: the range of the equation and of the ideal-gas parts.
        TBracket b{tMin_ + 0.1, tMax_ - 0.1};
        b.YLo = Forward(b.Lo);
        if (code_ == 0) b.YHi = Forward(b.Hi);
        // The values beyond those ends, and isobars on which the forward
        // function does not answer at an end, take the whole range where it
        // answers.
        if (code_ != 0 || !(Y >= b.YLo && Y <= b.YHi)) [[unlikely]]
            return SolveOverAnsweredRange(Y);
        // False position with the Illinois modification: plain false
        // position stalls where one end lies across the jump between the
        // liquid-like and the gas root.  The states inside the bracket pass
        // every range check of the forward function, so it is evaluated
        // directly.
        ref_ = LK_ReferenceDepartures(mix_);
        const TRootResult r = Search(Y, b);
        if (r.Converged()) return r.Value;
        return SolveBySegments(Y, b, r.Status);
    }

private:
    // The forward function's value; on failure its message, behind the
    // inversion's name, and its code.
    double Forward(double t)
    {
        const double y = inv_.Forward(P_, t, comp_, message_, code_);
        if (code_ != 0 || !message_.empty()) {
            message_ = FullName(inv_.Function).append("; ").append(message_);
            CutMessage(message_, 254);
        }
        return y;
    }

    bool Answers(double t)
    {
        TMessage m;
        TCode c = 0;
        inv_.Forward(P_, t, comp_, m, c);
        return c == 0;
    }

    TValueSlope Evaluate(double t) const
    {
        try {
            return TValueSlope{Checked(inv_.Evaluate(mix_, ref_, t, P_))};
        } catch (...) {
            return TValueSlope{std::numeric_limits<double>::quiet_NaN()};
        }
    }

    // The root in B, the reference constant known.
    TRootResult Search(double Y, const TBracket& B) const
    {
        return SolveRisingInBracket([this](double t) { return Evaluate(t); }, Y, B, NoStart, inv_.Kind.Solve);
    }

    // The edge between a temperature where the forward function fails and
    // one where it answers, to the last bit: the answering side.
    double AnsweringEdge(double Failing, double Answering)
    {
        BisectToLastBit(Answering, Failing, [this](double t) { return Answers(t); });
        return Answering;
    }

    // The lowest and the highest temperature of the range at which the
    // forward function answers, looked for on a grid of the range and then
    // to the last bit; false where it answers nowhere on the grid.
    bool AnsweredRange(double& Lo, double& Hi)
    {
        constexpr int Points = 64;
        const auto at = [&](int k) { return k == Points ? tMax_ : tMin_ + (tMax_ - tMin_) * k / Points; };
        int first = 0, last = Points;
        while (first <= Points && !Answers(at(first))) ++first;
        if (first > Points) return false;
        while (!Answers(at(last))) --last;
        Lo = first == 0 ? tMin_ : AnsweringEdge(at(first - 1), at(first));
        Hi = last == Points ? tMax_ : AnsweringEdge(at(last + 1), at(last));
        return true;
    }

    // The whole range where the forward function answers, with its values
    // at the ends; false, with the forward function's failure at the low
    // end of the range, where it answers nowhere.
    bool AnsweredBracket(TBracket& B)
    {
        const auto ends = [&](double lo, double hi) {
            message_.clear();
            code_ = 0;
            B = {lo, hi};
            B.YLo = Forward(lo);
            if (code_ == 0) B.YHi = Forward(hi);
            return code_ == 0;
        };
        if (ends(tMin_, tMax_)) return true;
        double lo = 0, hi = 0;
        if (AnsweredRange(lo, hi)) return ends(lo, hi);
        message_.clear();
        code_ = 0;
        Forward(tMin_);
        return false;
    }

    [[gnu::cold]] double SolveOverAnsweredRange(double Y)
    {
        TBracket b{};
        if (!AnsweredBracket(b)) return 0;
        ref_ = LK_ReferenceDepartures(mix_);
        const bool within = b.YLo <= Y && Y <= b.YHi;
        const TRootResult r = !within || b.Lo == b.Hi ? TRootResult::Failure(TRootStatus::NoBracket) : Search(Y, b);
        if (r.Converged()) return r.Value;
        if (within) return SolveBySegments(Y, b, r.Status);
        // A value beyond the ends' can still lie past a jump down inside;
        // else it is out of range.
        double t = 0;
        if (std::isfinite(Y) && CanFall() && SearchSegments(Y, b, t)) return t;
        RangeFails(kx::TLimit::Below, Library, inv_.Function, Y, b.YLo, inv_.Kind.Quantity, inv_.Kind.Unit,
                   inv_.Kind.LowCode, message_, code_)
            || RangeFails(kx::TLimit::Above, Library, inv_.Function, Y, b.YHi, inv_.Kind.Quantity, inv_.Kind.Unit,
                          inv_.Kind.HighCode, message_, code_);
        return 0;
    }

    // Where the value does not rise with temperature all along the isobar
    // (each fluid jumps between its roots at its own temperature), the
    // search over the whole bracket can end inside a jump although another
    // temperature has the value: the bracket is cut into segments, each
    // falling one again at its drop, and every piece whose ends enclose the
    // value is searched in turn, from the coldest.
    [[gnu::cold]] double SolveBySegments(double Y, const TBracket& Whole, TRootStatus Status)
    {
        double t = 0;
        if (CanFall() && SearchSegments(Y, Whole, t)) return t;
        Fail(inv_.Function, Status == TRootStatus::Failed ? "Unknown error." : "No convergence.", ecUnknown, message_,
             code_);
        return 0;
    }

    // Whether the isobar can fall with temperature.  Each fluid's root
    // jumps from liquid to gas as the temperature rises, and its enthalpy
    // and entropy jump up; the mixture's fall only where a fluid's weight
    // in the interpolation is negative: the simple fluid's for omega above
    // the reference fluid's, the reference fluid's for omega below 0.
    bool CanFall() const { return mix_.omega < 0 || mix_.omega > OmegaReference; }

    // A rising piece whose search ends in a jump across the value, or whose
    // midpoint lies outside its ends' values, holds a jump up and one down,
    // with the value possibly on a branch between or past them: it is cut
    // again, down to Depth times.
    bool SearchSegments(double Y, const TBracket& Whole, double& t, int Depth = 2) const
    {
        constexpr int Segments = 64;
        double a = Whole.Lo, ya = Whole.YLo;
        for (int k = 1; k <= Segments; ++k) {
            const double b = k == Segments ? Whole.Hi : Whole.Lo + (Whole.Hi - Whole.Lo) * k / Segments;
            const double yb = k == Segments ? Whole.YHi : Evaluate(b).Value;
            const TBracket piece{a, b, ya, yb};
            if (ya > yb ? SearchAcrossDrop(Y, piece, t) : SearchRising(Y, piece, t, Depth)) return true;
            a = b;
            ya = yb;
        }
        return false;
    }

    bool SearchRising(double Y, const TBracket& B, double& t, int Depth) const
    {
        if (SearchPiece(Y, B, t)) return true;
        const bool encloses = B.YLo <= Y && Y <= B.YHi;
        return Depth > 0 && (encloses || !Monotone(B)) && SearchSegments(Y, B, t, Depth - 1);
    }

    bool Monotone(const TBracket& B) const
    {
        const double y = Evaluate(B.Lo + 0.5 * (B.Hi - B.Lo)).Value;
        return B.YLo <= y && y <= B.YHi;
    }

    bool SearchPiece(double Y, const TBracket& B, double& t) const
    {
        if (!(B.YLo <= Y && Y <= B.YHi)) return false;
        const TRootResult r = B.Lo < B.Hi ? Search(Y, B) : TRootResult::Root(B.Lo);
        t = r.Value;
        return r.Converged();
    }

    // A piece whose value falls from Lo to Hi: along branches that rise
    // with temperature, a jump down lies between any two points whose
    // values fall; it is narrowed to two neighbouring doubles, and the
    // rising pieces on both sides of it are searched.
    bool SearchAcrossDrop(double Y, const TBracket& B, double& t) const
    {
        double l = B.Lo, r = B.Hi, yl = B.YLo, yr = B.YHi;
        for (;;) {
            const double mid = 0.5 * (l + r);
            if (mid == l || mid == r) break;
            const double y = Evaluate(mid).Value;
            if (!std::isfinite(y)) return false;
            if (y > yr) {
                l = mid;
                yl = y;
            } else {
                r = mid;
                yr = y;
            }
        }
        return SearchPiece(Y, {B.Lo, l, B.YLo, yl}, t) || SearchPiece(Y, {r, B.Hi, yr, B.YHi}, t);
    }

    const TInverse& inv_;
    const TComposition& comp_;
    const TLKMixture& mix_;
    double P_;
    TLKReference ref_{};  // known once the bracket's ends answer
    TMessage& message_;
    TCode& code_;
    double tMin_, tMax_;
};

double SolveTemperature(const TInverse& Inv, double P, double Y, const TComposition& Comp, TMessage& Message,
                        TCode& Code)
{
    return Guarded(Inv.Function, UnknownError, Message, Code, [&]() -> double {
        TComposition scaled;
        double sum = 0;
        const TComposition* read = ReadGas(Inv.Function, Comp, scaled, sum, Message, Code);
        if (read == nullptr) return 0;
        const TComposition& comp = *read;
        const TLKMixture mix = LK_Mixture(comp, sum);
        if (PressureFails(Inv.Function, P, 20 * mix.Pc, Message, Code)) return 0;
        return TIsobarSolve(Inv, comp, mix, P, Message, Code).Solve(Y);
    });
}

// The result of an inner call: on failure its message takes Prefix in place
// of its own, its code stays.
bool InnerFails(std::string_view Prefix, TMessage& Message, TCode& Code)
{
    if (Code == 0 && Message.empty()) return false;
    RewriteErrorMessage(Message, 255, Prefix);
    return true;
}

double HeatingValue(std::string_view Function, const std::array<THeatingValueRow, CompCount>& Table,
                    double TRef, std::string_view TRefUnit, const TComposition& Comp, TMessage& Message,
                    TCode& Code)
{
    return Guarded(Function, UnknownError, Message, Code, [&]() -> double {
        TComposition scaled;
        double sum = 0;
        const TComposition* read = ReadGas(Function, Comp, scaled, sum, Message, Code);
        if (read == nullptr) return 0;
        const TComposition& comp = *read;
        int column = -1;
        if (TRefUnit.empty() || Upper(TRefUnit) == DegC) {
            if (TRef > -0.001 && TRef < 0.001) column = 0;
            else if (TRef > 14.999 && TRef < 15.001) column = 1;
            else if (TRef > 24.999 && TRef < 25.001) column = 2;
        }
        if (column < 0) {
            Fail(Function, "No valid reference temperature.", 69, Message, Code);
            return 0;
        }
        // Molar heating value of the amounts as read, kJ/mol.
        double q = 0;
        for (int i = 0; i < CompCount; ++i) q += Table[i][column] * comp[i] / 100;
        return Divide(q, Positive(LK_Mixture(comp, sum).M)) * 1000;
    });
}

}  // namespace

void Convert_Comp(TComposition& Comp, std::string_view FractionType, std::string_view Prefix,
                  TMessage& Message, TCode& Code)
{
    Message.clear();
    Code = 0;
    const auto fail = [&](std::string_view Text, TCode FailCode) {
        Message.assign(Prefix).append(Text);
        CutMessage(Message, 255);
        Code = FailCode;
    };
    try {
        const std::string type = UpperTrimmed(FractionType.empty() ? std::string_view("mol%") : FractionType);
        const bool mass = type == "MASS%";
        const bool volume = type == "VOL%";
        if (!mass && !volume && type != "MOL%") return fail(type + " is not a valid fraction type.", 17);
        std::string fault;
        double S = 0;  // LK_CompSum, finite: every amount is at most 100
        if (const TCode code = CompositionFault(Comp, CompNames, true, fault, S); code != 0)
            return fail(fault, code);

        // Converted on a copy: the caller's array changes only on success.
        TComposition c{};
        for (int i = 0; i < CompCount; ++i) c[i] = Comp[i] * 100 / S;
        if (mass || volume) {
            // Moles per unit mass or per unit volume of each component.
            const auto per = [&](int i) { return mass ? Components[i].M : Components[i].Z0; };
            double W = 0;
            for (int i = 0; i < CompCount; ++i) W += c[i] / 100 / per(i);
            for (int i = 0; i < CompCount; ++i) c[i] = c[i] / per(i) / W;
        }
        for (double v : c) Checked(v);
        Comp = c;
    } catch (...) {
        Message.clear();
        fail("Unknown error during fraction conversion.", ecUnknown);
    }
}

bool CheckSum(const TComposition& Comp, double Tolerance, TMessage& Message, TCode& Code)
{
    constexpr std::string_view Function = "CHECK_SUM";
    return Guarded(Function, UnknownError, Message, Code, [&]() -> bool {
        // The sum is the answer here: the amounts are tested, not scaled.
        const TCompositionTest test = TestComposition<true>(TCallName(Library, Function), Comp, CompNames, Message, Code);
        if (test.Fails) return false;
        if (Tolerance > 10) {
            Fail(Function, "Tolerance>10%.", 138, Message, Code);
            return false;
        }
        if (Tolerance < 0) {
            Fail(Function, "Tolerance<0%.", 137, Message, Code);
            return false;
        }
        if (std::isnan(Tolerance)) RaiseArithmeticFault("tolerance not a number");
        return std::fabs(100 - test.Sum) < Max2(Tolerance, 1e-10);
    });
}

namespace {

// A mixture constant.
template <class Value>
double MixtureConstant(std::string_view Function, const TComposition& Comp, TMessage& Message, TCode& Code,
                       Value&& value)
{
    return Guarded(Function, UnknownError, Message, Code, [&]() -> double {
        TComposition scaled;
        double sum = 0;
        const TComposition* read = ReadGas(Function, Comp, scaled, sum, Message, Code);
        if (read == nullptr) return 0;
        const TComposition& comp = *read;
        return value(LK_Mixture(comp, sum));
    });
}

}  // namespace

double MM(const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return MixtureConstant("MM", Comp, Message, Code, [](const TLKMixture& m) { return Positive(m.M); });
}

double R(const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return MixtureConstant("R", Comp, Message, Code, [](const TLKMixture& m) { return Positive(m.R); });
}

double Pc(const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return MixtureConstant("Pc", Comp, Message, Code, [](const TLKMixture& m) { return Positive(m.Pc); });
}

double Tc(const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return MixtureConstant("Tc", Comp, Message, Code, [](const TLKMixture& m) { return Positive(m.Tc) - T0; });
}

double LHV(double TRef, std::string_view TRefUnit, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return HeatingValue("LHV", LowerHeatingValues, TRef, TRefUnit, Comp, Message, Code);
}

double HHV(double TRef, std::string_view TRefUnit, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return HeatingValue("HHV", HigherHeatingValues, TRef, TRefUnit, Comp, Message, Code);
}

double ZPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return PTFunction("ZPT", false, P, t, Comp, Message, Code,
                      [&](const TLKMixture& m) { return LK_Compressibility(m, t, P); });
}

double DPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    // The factor 100 turns bar m3 into kJ.
    return PTFunction("DPT", false, P, t, Comp, Message, Code, [&](const TLKMixture& m) {
        return Representable("DPT", "Density", 100 * P / (LK_Compressibility(m, t, P) * m.R * (t + T0)), Message,
                             Code);
    });
}

double VPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return PTFunction("VPT", false, P, t, Comp, Message, Code, [&](const TLKMixture& m) {
        return Representable("VPT", "Specific volume", DivideInTurn(m.R * LK_Compressibility(m, t, P) * (t + T0), P, 100),
                             Message, Code);
    });
}

double HPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return PTFunction("HPT", true, P, t, Comp, Message, Code,
                      [&](const TLKMixture& m) { return LK_Enthalpy(m, t, P); });
}

double SPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return PTFunction("SPT", true, P, t, Comp, Message, Code,
                      [&](const TLKMixture& m) { return LK_Entropy(m, t, P); });
}

double CpPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return PTFunction("CpPT", true, P, t, Comp, Message, Code,
                      [&](const TLKMixture& m) { return LK_HeatCapacityP(m, t, P); });
}

double CvPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return PTFunction("CvPT", true, P, t, Comp, Message, Code,
                      [&](const TLKMixture& m) { return LK_HeatCapacityV(m, t, P); });
}

double KPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return PTFunction("KPT", true, P, t, Comp, Message, Code,
                      [&](const TLKMixture& m) { return LK_IsentropicExponent(m, t, P); });
}

namespace {

double EnthalpyAt(const TLKMixture& Mix, const TLKReference& Ref, double t, double P)
{
    return LK_Enthalpy(Mix, Ref, t, P);
}

double EntropyAt(const TLKMixture& Mix, const TLKReference& Ref, double t, double P)
{
    return LK_Entropy(Mix, Ref, t, P);
}

// False position (Illinois): the Newton and secant steps would cross the
// jump between the liquid-like and the gas root as readily.
constexpr TInverse TemperatureFromEnthalpy = {
    "TPH", &HPT, &EnthalpyAt, EnthalpyInversion(GasTemperatureSearch(TStepRule::FalsePosition, 0.00001, false))};
constexpr TInverse TemperatureFromEntropy = {
    "TPS", &SPT, &EntropyAt, EntropyInversion(GasTemperatureSearch(TStepRule::FalsePosition, 0.000001, true))};

}  // namespace

double TPH(double P, double H, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return SolveTemperature(TemperatureFromEnthalpy, P, H, Comp, Message, Code);
}

double TPS(double P, double S, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return SolveTemperature(TemperatureFromEntropy, P, S, Comp, Message, Code);
}

double HPS(double P, double S, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    return Guarded("HPS", "Unknown error.", Message, Code, [&]() -> double {
        const double t = TPS(P, S, Comp, Message, Code);
        if (InnerFails("KX_GAS_LK_HPS", Message, Code)) return 0;
        const double h = HPT(P, t, Comp, Message, Code);
        if (InnerFails("KX_GAS_LK_HPS", Message, Code)) return 0;
        return h;
    });
}

double DVPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    constexpr std::string_view Function = "DVPT";
    return Guarded(Function, UnknownError, Message, Code, [&]() -> double {
        TComposition scaled;
        double sum = 0;
        const TComposition* read = ReadGas(Function, Comp, scaled, sum, Message, Code);
        if (read == nullptr) return 0;
        const TComposition& comp = *read;
        // The dilute-gas method does not hold for much hydrogen.
        if (ShareAbove(comp[iH2], 25)) {
            Fail(Function, "H2 larger than 25 mol%.", 148, Message, Code);
            return 0;
        }
        const TLKMixture mix = LK_Mixture(comp, sum);
        // The range of the dense-gas chart: 1 to 3 Tc_m, up to 7 Pc_m.
        if (TemperatureFails(Function, t, mix.Tc - T0, 3 * mix.Tc - T0, Message, Code)
            || PressureFails(Function, P, 7 * mix.Pc, Message, Code))
            return 0;
        double mu = 0;
        if (!LK_Viscosity(mix, t, P, mu)) {
            Fail(Function, "No data in the viscosity chart for this state.", ecUnknown, Message, Code);
            return 0;
        }
        return mu;
    });
}

double KVPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code)
{
    constexpr std::string_view Function = "KVPT";
    return Guarded(Function, UnknownError, Message, Code, [&]() -> double {
        const double mu = DVPT(P, t, Comp, Message, Code);
        if (InnerFails("KX_GAS_LK_KVPT", Message, Code)) return 0;
        const double rho = DPT(P, t, Comp, Message, Code);
        if (InnerFails("KX_GAS_LK_KVPT", Message, Code)) return 0;
        if (!(rho > 0)) {
            Fail(Function, "Density not >0.", 70, Message, Code);
            return 0;
        }
        return mu / rho;
    });
}

}  // namespace kx::gas_lk
