// The Economics family: net present value, value-investment ratio and
// internal rate of return of yearly cash flows against an investment.
#include "FunctionRecord.h"
#include "KX_Export.h"
#include "RangeConversion.h"
#include "ResultLayer.h"

#include <cmath>

namespace kx::addin {

namespace {

// Discounts a range of cash flows and turns the sum into worksheet results. Two functions go
// through DiscountedResult, which checks the scalars, reads the range and hands the sum to a small
// lambda; the third searches for the rate at which the sum equals CAPEX. A failure travels as text
// in Msg, and the 0.0 returned with it is only a filler.
constexpr ArgumentHelpLines RateHelp = Help("is the array with cash flows.", "is the initial CAPEX.",
                                            "is discount rate.");

// The type text follows the exported signature, result first: Q is an xlOper12 pointer, B a
// double. KX_ECO_IRR takes no rate and so has one B fewer.
constexpr FunctionRecord Records[] = {
    {"KX_ECO_NPV", "QQBB!", "R,CAPEX,i", 10501, "This function calculates the NPV of an investment.", RateHelp},
    {"KX_ECO_VIR", "QQBB!", "R,CAPEX,i", 10503, "This function calculates the VIR of an investment.", RateHelp},
    {"KX_ECO_IRR", "QQB!", "R,CAPEX", 10505, "This function calculates the IRR of an investment.",
     Help("is the array with cash flows.", "is the initial CAPEX.")},
};

// S(r) = sum of CF t / (1 + r/100)^t, t from 1, in extended precision.
double DiscountedSum(const TD1Array& CashFlows, double Rate)
{
    const long double base = 1.0L + static_cast<long double>(Rate) / 100.0L;
    double sum = 0.0;
    // Index 0 is discounted by one full year: 110 and 121 at 10 % give 110/1.1 + 121/1.21 = 200.
    // An empty array gives 0.
    for (std::int32_t t = 1; t <= CashFlows.Count(); ++t)
        sum += static_cast<double>(CashFlows.GetValue(t - 1) / std::pow(base, static_cast<long double>(t)));
    return sum;
}

bool ReadCashFlows(xlOper12* Range, TD1Array& CashFlows, std::string_view Name, std::string& Msg)
{
    // Success is read from Msg alone, so Msg must be empty on entry.
    ConvertExcelRangeTo_1DArray(Range, CashFlows, Name, Msg, MaxMsgLen);
    return Msg.empty();
}

// Bisection for S(r) = CAPEX between 0 and 100 %, to 0.001 %.
double InternalRate(const TD1Array& CashFlows, double Capex, std::string_view Name, std::string& Msg)
{
    const auto f = [&](double r) { return DiscountedSum(CashFlows, r) - Capex; };
    double lo = 0.0, hi = 100.0;
    double fLo = f(lo);
    const double fHi = f(hi);
    // The ends must differ strictly in sign; the negated test also turns away NaN.
    if (!(fLo * fHi < 0.0)) {
        SetMessage(Msg, Name, "No solution.");
        return 0.0;
    }
    int j = 0;
    do {
        const double mid = (lo + hi) / 2.0;
        const double fMid = f(mid);
        if (fMid == 0.0) return mid;
        // A sign change between lo and mid keeps the lower half. With CAPEX 100 and one flow of
        // 110, mid 50 gives -26.7 against f(0) = 10, so hi becomes 50.
        if (fMid * fLo <= 0.0) {
            hi = mid;
        } else {
            lo = mid;
            fLo = fMid;
        }
        ++j;
    } while (!(std::fabs(lo - hi) < 0.001) && j <= 100);
    if (j <= 100) return (lo + hi) / 2.0;
    SetMessage(Msg, Name, "No solution.");
    return 0.0;
}

// The rate check, then Extra's check, then Combine(S(i)) of the cash flows
// in R.
template <class Extra, class Combine>
xlOper12* DiscountedResult(std::string_view Name, xlOper12* R, double i, Extra extra, Combine combine)
{
    return NumberResult(Name, [&](std::string& Msg) {
        // A rate of -100 makes the base zero, so it is refused before any division, and its
        // message takes precedence over that of extra.
        if (i == -100.0) SetMessage(Msg, Name, "Error i=-100.");
        else extra(Msg);
        if (!Msg.empty()) return 0.0;
        TD1Array cashFlows;
        if (!ReadCashFlows(R, cashFlows, Name, Msg)) return 0.0;
        return combine(DiscountedSum(cashFlows, i));
    });
}

}  // namespace

std::span<const FunctionRecord> EconomicsRecords() { return Records; }

}  // namespace kx::addin

using namespace kx::addin;

KX_EXPORT xlOper12* KX_ECO_NPV(xlOper12* R, double CAPEX, double i)
{
    return DiscountedResult("KX_ECO_NPV", R, i, [](std::string&) {}, [&](double S) { return S - CAPEX; });
}

KX_EXPORT xlOper12* KX_ECO_VIR(xlOper12* R, double CAPEX, double i)
{
    constexpr std::string_view Name = "KX_ECO_VIR";
    // Runs before the range is read, so the division below never meets a zero CAPEX.
    const auto capexCheck = [&](std::string& Msg) {
        if (CAPEX == 0.0) SetMessage(Msg, Name, "Error CAPEX=0.");
    };
    return DiscountedResult(Name, R, i, capexCheck, [&](double S) { return S / CAPEX; });
}

KX_EXPORT xlOper12* KX_ECO_IRR(xlOper12* R, double CAPEX)
{
    constexpr std::string_view Name = "KX_ECO_IRR";
    return NumberResult(Name, [&](std::string& Msg) {
        kx::TD1Array cashFlows;
        if (!ReadCashFlows(R, cashFlows, Name, Msg)) return 0.0;
        return InternalRate(cashFlows, CAPEX, Name, Msg);
    });
}
