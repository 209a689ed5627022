/*
 * Interpolates in a table of pairs by choosing a window of neighbouring points and evaluating the
 * polynomial through them. The public interpolations run their work inside Guarded, which turns
 * exceptions into an error code, and call Prepare first, because the window searches and the
 * duplicate check rely on ascending x. Tables too small for a cubic or quadratic are handed down
 * to the next lower degree, ending at the linear form. The full Lagrange form uses every pair and
 * has no such fallback.
 */
#include "KX_1DTableObject.h"

#include "KX_Constants.h"
#include "KX_Utils.h"
#include "LinearMathObjects.h"
#include "MathUtils.h"

#include <cmath>
#include <exception>
#include <limits>
#include <utility>

namespace kx {

namespace {

constexpr std::string_view IdenticalXText = "; Identical x-values in interpolation table.";
constexpr std::string_view NoExtrapolationText = "; No extrapolation allowed.";
constexpr std::string_view UnknownErrorText = "; Unknown error.";

void SetMessage(std::string_view Caller, std::string_view Text, std::string& ErrorMsg, std::int32_t MaxLen)
{
    ErrorMsg.assign(Caller);
    ErrorMsg.append(Text);
    CutMessage(ErrorMsg, MaxLen);
}

// One factor of a Lagrange weight, (x - xa) / (xj - xa) applied to w in
// extended precision; a zero spacing is a fault.
long double WeightStep(long double w, double x, double xa, double xj)
{
    // One operand is widened before the subtraction, so the difference isn't first rounded to
    // double.
    const long double spacing = static_cast<long double>(xj) - xa;
    if (spacing == 0.0L) RaiseArithmeticFault("zero spacing in interpolation table");
    return (static_cast<long double>(x) - xa) * w / spacing;
}

}  // namespace

// Runs body with cleared outputs. A body refuses in one of two ways: it sets ErrorCode and its
// message itself, as Prepare does, or it throws and gets the unknown-error text. Calls to a lower
// degree are made outside Guarded, so that one call alone owns the outputs.
template <class Body>
double TD1Table::Guarded(std::string_view Caller, std::string& ErrorMsg, std::int32_t MaxLen,
                         std::int32_t& ErrorCode, Body&& body)
{
    ErrorMsg.clear();
    ErrorCode = 0;
    try {
        const double result = body();
        // Tested before Checked, so a refusal keeps its own code and message.
        if (ErrorCode != 0) return 0.0;
        return Checked(result);
    } catch (const std::exception&) {
        // An arithmetic fault, or a weight vector that cannot be built.
        SetMessage(Caller, UnknownErrorText, ErrorMsg, MaxLen);
        ErrorCode = ecUnknown;
        return 0.0;
    }
}

void TD1Table::xSort() noexcept
{
    // Bubble sort over neighbours: stable, and one pass on a sorted table.
    for (std::size_t last = pairs_.size(); last > 1; --last) {
        bool exchanged = false;
        for (std::size_t i = 1; i < last; ++i) {
            // Equal neighbours stay put, which keeps the sort stable. The negated test also
            // exchanges when either x is NaN; the loops still end because last shrinks on every
            // pass.
            if (!(pairs_[i].x >= pairs_[i - 1].x)) {
                std::swap(pairs_[i], pairs_[i - 1]);
                exchanged = true;
            }
        }
        if (!exchanged) break;
    }
}

double TD1Table::Getx(std::int32_t Index) const noexcept
{
    return Index >= 0 && Index < Count() ? pairs_[static_cast<std::size_t>(Index)].x : 0.0;
}

double TD1Table::Gety(std::int32_t Index) const noexcept
{
    return Index >= 0 && Index < Count() ? pairs_[static_cast<std::size_t>(Index)].y : 0.0;
}

double TD1Table::GetMaxx() const noexcept
{
    if (pairs_.empty()) return 0.0;
    // Scans all pairs, since they stay in insertion order until something sorts them.
    double m = pairs_.front().x;
    for (const TxyDataPair& p : pairs_)
        if (p.x > m) m = p.x;
    return m;
}

bool TD1Table::IdenticalXValues(std::string_view Caller, std::string& ErrorMsg, std::int32_t MaxLen,
                                std::int32_t& ErrorCode) const
{
    // Compares neighbours only, so equal values that lie apart are found only after xSort.
    for (std::size_t i = 1; i < pairs_.size(); ++i) {
        if (pairs_[i].x == pairs_[i - 1].x) {
            SetMessage(Caller, IdenticalXText, ErrorMsg, MaxLen);
            ErrorCode = tblIdenticalXValues;
            return true;
        }
    }
    return false;
}

bool TD1Table::Prepare(bool Extrapolate, std::string_view Caller, double x, std::string& ErrorMsg,
                       std::int32_t MaxLen, std::int32_t& ErrorCode)
{
    // Sorting must come first: it brings duplicates together and puts the smallest and largest x
    // at the ends. Duplicates are reported ahead of an x outside the table.
    xSort();
    if (IdenticalXValues(Caller, ErrorMsg, MaxLen, ErrorCode)) return false;
    // An undefined abscissa, asked for or in the table, has no place in the
    // order: no interval can be chosen for it.
    if (std::isnan(x)) RaiseArithmeticFault("undefined abscissa");
    for (const TxyDataPair& p : pairs_)
        if (std::isnan(p.x)) RaiseArithmeticFault("undefined abscissa in interpolation table");
    // In an empty table both ends read as 0, so any x other than 0 counts as outside.
    const bool outside = Getx(0) > x || Getx(Count() - 1) < x;
    if (outside && !Extrapolate) {
        SetMessage(Caller, NoExtrapolationText, ErrorMsg, MaxLen);
        ErrorCode = tblNoExtrapolation;
        return false;
    }
    return true;
}

double TD1Table::LagrangeThrough(std::size_t First, std::size_t Count, double x) const
{
    long double result = 0.0L;
    // Each weight is 1 at its own x and 0 at the other points of the window. For the pairs (0, 0),
    // (1, 1), (2, 4) at x = 3 the weights are 1, -3 and 3, giving 0 - 3 + 12 = 9.
    for (std::size_t j = First; j < First + Count; ++j) {
        long double w = 1.0L;
        for (std::size_t a = First; a < First + Count; ++a)
            if (a != j) w = WeightStep(w, x, pairs_[a].x, pairs_[j].x);
        // The weight is rounded to double before it is used, while the sum stays in long double.
        result += pairs_[j].y * static_cast<long double>(static_cast<double>(w));
    }
    return static_cast<double>(result);
}

double TD1Table::LinearInterpolation(bool Extrapolate, std::string_view Caller, double x, std::string& ErrorMsg,
                                     std::int32_t MaxLen, std::int32_t& ErrorCode)
{
    return Guarded(Caller, ErrorMsg, MaxLen, ErrorCode, [&]() -> double {
        // A single pair gives a constant for whatever x, even without Extrapolate, because this
        // precedes Prepare.
        if (pairs_.size() == 1) return pairs_[0].y;
        if (!Prepare(Extrapolate, Caller, x, ErrorMsg, MaxLen, ErrorCode)) return 0.0;
        const std::int32_t n = Count();
        std::int32_t i;
        if (Getx(0) > x) {
            i = 0;
        } else if (Getx(n - 1) < x) {
            // Above the table the line through the last two pairs is extended; below it, the line
            // through the first two.
            i = n - 2;
        } else {
            // Both ends of an interval count as inside, so an x equal to an inner table value
            // takes the interval on its left.
            i = 0;
            while (i <= n - 2 && !(Getx(i) <= x && x <= Getx(i + 1))) ++i;
            if (i > n - 2) return 0.0;  // only an empty table at x = 0 gets here
        }
        // Getx and Gety give 0 beyond an empty table: the zero spacing of
        // its end pairs is a fault.
        const long double x0 = Getx(i), y0 = Gety(i);
        const long double spacing = Getx(i + 1) - x0;
        if (spacing == 0.0L) RaiseArithmeticFault("zero spacing in interpolation table");
        return static_cast<double>(y0 + (Gety(i + 1) - y0) * (x - x0) / spacing);
    });
}

double TD1Table::QuadraticInterpolation(bool Extrapolate, std::string_view Caller, double x,
                                        std::string& ErrorMsg, std::int32_t MaxLen, std::int32_t& ErrorCode)
{
    if (pairs_.size() <= 2) return LinearInterpolation(Extrapolate, Caller, x, ErrorMsg, MaxLen, ErrorCode);
    return Guarded(Caller, ErrorMsg, MaxLen, ErrorCode, [&]() -> double {
        if (!Prepare(Extrapolate, Caller, x, ErrorMsg, MaxLen, ErrorCode)) return 0.0;
        // x lies in the first interval of its three points, except at the
        // upper end.
        const std::size_t n = pairs_.size();
        // For x values 0, 1, 2, 3, 4, an x of 1.5 uses the points 1, 2, 3, and 3.5 uses 2, 3, 4.
        // The scan runs only for x below pairs_[n - 2].x, so first stops at n - 3 at the latest
        // and the window stays within the table.
        std::size_t first = 0;
        if (x <= pairs_[0].x) {
            first = 0;
        } else if (x >= pairs_[n - 2].x) {
            first = n - 3;
        } else {
            while (!(pairs_[first].x <= x && x < pairs_[first + 1].x)) ++first;
        }
        return LagrangeThrough(first, 3, x);
    });
}

double TD1Table::CubicInterpolation(bool Extrapolate, std::string_view Caller, double x, std::string& ErrorMsg,
                                    std::int32_t MaxLen, std::int32_t& ErrorCode)
{
    if (pairs_.size() <= 3) return QuadraticInterpolation(Extrapolate, Caller, x, ErrorMsg, MaxLen, ErrorCode);
    return Guarded(Caller, ErrorMsg, MaxLen, ErrorCode, [&]() -> double {
        if (!Prepare(Extrapolate, Caller, x, ErrorMsg, MaxLen, ErrorCode)) return 0.0;
        const std::size_t n = pairs_.size();
        // Up to the third x the first four points serve; above it the window starts at the
        // interval holding x, but no later than n - 4. For x values 0 to 7, an x of 1.5 uses 0 to
        // 3, 2.5 uses 2 to 5, and 5.5 uses 4 to 7.
        std::size_t first = 2;
        if (x <= pairs_[2].x) {
            first = 0;
        } else if (x >= pairs_[n - 3].x) {
            first = n - 4;
        } else {
            while (!(pairs_[first].x <= x && x < pairs_[first + 1].x)) ++first;
        }
        return LagrangeThrough(first, 4, x);
    });
}

double TD1Table::LagrangeInterpolation(bool Extrapolate, std::string_view Caller, double x,
                                       std::string& ErrorMsg, std::int32_t MaxLen, std::int32_t& ErrorCode)
{
    return Guarded(Caller, ErrorMsg, MaxLen, ErrorCode, [&]() -> double {
        if (!Prepare(Extrapolate, Caller, x, ErrorMsg, MaxLen, ErrorCode)) return 0.0;
        // The vector is built with a 16-bit size; without this test the cast below would drop the
        // high bits of a larger count.
        if (pairs_.size() > std::numeric_limits<std::uint16_t>::max())
            RaiseArithmeticFault("table too large for the weight vector");
        const auto n = static_cast<std::uint16_t>(pairs_.size());
        TVector weights;
        weights.Initialize(n);
        std::uint16_t code = 0;
        // Vector elements count from 1 and pairs_ from 0, hence the - 1u. Unlike in
        // LagrangeThrough, the weight is rounded to double after each factor.
        for (std::uint16_t k = 1; k <= n; ++k) {
            double w = 1.0;
            for (std::uint16_t i = 1; i <= n; ++i)
                if (i != k) w = static_cast<double>(WeightStep(w, x, pairs_[i - 1u].x, pairs_[k - 1u].x));
            weights.SetElement(k, w, code);
        }
        double result = 0.0;
        // The running sum is also narrowed to double at each term, so the last digits can differ
        // from LagrangeThrough over the same points.
        for (std::uint16_t k = 1; k <= n; ++k)
            result = static_cast<double>(static_cast<long double>(pairs_[k - 1u].y) * weights.GetElement(k, code) +
                                         result);
        return result;
    });
}

}  // namespace kx
