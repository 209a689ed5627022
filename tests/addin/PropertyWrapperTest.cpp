// The generated wrapper of a property function, on a stand-in import: an
// "enthalpy" of 1000 P + T (P in bar(a), T in °C) that refuses T below 0.
// Unit factors from their definitions: 1 psi = 6894.757 Pa, T(K) = T(°C) +
// 273.15, 1 BTU/lb = 2.326 kJ/kg.
#include "PropertyWrapper.h"
#include "SheetHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <variant>

namespace {

double StandIn_HPT_(double P, double T, KX_ShortString* Msg, std::int32_t MaxLen, std::int32_t* Code)
{
    if (std::isnan(P)) throw std::runtime_error("stand-in fault");
    if (T < 0) {
        kx::CopyToShortString(Msg, "StandIn_HPT; Temperature lower than minimum value of 0.000 \xB0" "C.", MaxLen);
        *Code = 11;
        return 0;
    }
    kx::CopyToShortString(Msg, "", MaxLen);
    return 1000 * P + T;
}

// A heat rate passed through unchanged, in kJ/kWh.
double StandIn_HR_(double HeatRate, KX_ShortString* Msg, std::int32_t MaxLen, std::int32_t*)
{
    kx::CopyToShortString(Msg, "", MaxLen);
    return HeatRate;
}

}  // namespace

KX_UNIT_FUNCTION_2(StandIn_HPT, StandIn_HPT_, 2, 31, 4)
KX_UNIT_FUNCTION_1(StandIn_HR, StandIn_HR_, 10, 10)

namespace kx::test {
namespace {

std::vector<unsigned char> Counted(const std::string& s)
{
    std::vector<unsigned char> c(s.size() + 1);
    c[0] = static_cast<unsigned char>(s.size());
    std::copy(s.begin(), s.end(), c.begin() + 1);
    return c;
}

TEST(PropertyWrapper, ChecksConvertsCallsAndConvertsBack)
{
    struct Case {
        double p, t;
        std::string pUnit, tUnit, hUnit;
        std::variant<double, std::string> expected;
    };
    const double psi = 6894.757e-5;  // bar
    const std::vector<Case> cases = {
        {2, 30, "", "", "", 2030.0},
        {1, 300, "psi(a)", "K", "", 1000 * psi + 300 - 273.15},
        {2, 30, "bar(a)", "\xB0" "C", "BTU/lb", 2030 / 2.326},
        {2, 30, "bar(g)", "K", "", std::string("StandIn_HPT; bar(g) is not a valid  unit for Absolute Pressure.")},
        {2, 30, "", "", "bar(a)", std::string("StandIn_HPT; bar(a) is not a valid  unit for Enthalpy.")},
        // Only the first bad unit, in argument order, is reported.
        {2, 30, "bar(A)", "C", "x", std::string("StandIn_HPT; bar(A) is not a valid  unit for Absolute Pressure.")},
        {2, 30, "", "C", "x", std::string("StandIn_HPT; C is not a valid  unit for Temperature.")},
        {2, -1, "", "", "", std::string("StandIn_HPT; Temperature lower than minimum value of 0.000 \xB0" "C.")},
        {NAN, 30, "", "", "", std::string("StandIn_HPT; Unknown error.")},
        {1e308, 1e308, "", "", "", std::string("StandIn_HPT; Unknown error.")},
        // A conversion past the largest double is refused, not read as 0
        // (1e308 MPa is 1e309 bar; 1.7e308 kJ/kg is 5.7e310 ft of head).
        {1e308, 30, "MPa(a)", "", "",
         std::string("StandIn_HPT; Value in MPa(a) beyond the range of a double in the standard unit.")},
        {1.7e305, 30, "", "", "ft (Head)", std::string("StandIn_HPT; Result beyond the range of a double in ft (Head).")},
        // A value that is no number in a unit is named as such, in the base
        // unit too.
        {NAN, 30, "psi(a)", "", "", std::string("StandIn_HPT; Value in psi(a) is not a number.")},
        {NAN, 30, "bar(a)", "", "", std::string("StandIn_HPT; Value in bar(a) is not a number.")},
        {2, -INFINITY, "", "K", "", std::string("StandIn_HPT; Value in K is infinite.")},
    };
    sheet::SheetHost host;
    for (const Case& c : cases) {
        const auto p = Counted(c.pUnit), t = Counted(c.tUnit), h = Counted(c.hUnit);
        const sheet::Cell answer = host.Read(StandIn_HPT(c.p, c.t, p.data(), t.data(), h.data()));
        if (const double* v = std::get_if<double>(&c.expected)) {
            ASSERT_TRUE(answer.IsNumber()) << answer.text;
            EXPECT_NEAR(answer.number, *v, 2e-7 * std::fabs(*v)) << c.pUnit << c.tUnit << c.hUnit;
        } else {
            EXPECT_EQ(answer.text, std::get<std::string>(c.expected));
        }
    }
}

// A worksheet argument or result in the reciprocal unit eff% (efficiency
// = 3600 kJ/kWh / heat rate) converts both ways, and 0 or a negative value
// is refused by name rather than passed on as 0.
TEST(PropertyWrapper, ReciprocalUnitRefusesZeroAndBelow)
{
    const std::string refused = "StandIn_HR; eff% is a reciprocal unit: 0 and negative values have no conversion.";
    struct Case {
        double value;
        std::string unit, resultUnit;
        std::variant<double, std::string> expected;
    };
    const std::vector<Case> cases = {
        {36, "eff%", "", 10000.0},      {10000, "", "eff%", 36.0},    {40, "eff%", "eff%", 40.0},
        {0, "eff%", "", refused},       {-36, "eff%", "", refused},   {0, "kJ/kWh", "eff%", refused},
        {-10000, "", "eff%", refused},  {-3600, "", "BTU/kWh", -3600 / 1.05505585262},
        // No NaN is "0 or below", and 360000 / inf would be a heat rate nobody gave.
        {NAN, "eff%", "", std::string("StandIn_HR; Value in eff% is not a number.")},
        {INFINITY, "eff%", "", std::string("StandIn_HR; Value in eff% is infinite.")},
        // A library's infinity is its own fault, whatever the result unit.
        {INFINITY, "", "eff%", std::string("StandIn_HR; Unknown error.")},
    };
    sheet::SheetHost host;
    for (const Case& c : cases) {
        const auto u = Counted(c.unit), r = Counted(c.resultUnit);
        const sheet::Cell answer = host.Read(StandIn_HR(c.value, u.data(), r.data()));
        if (const double* v = std::get_if<double>(&c.expected)) {
            ASSERT_TRUE(answer.IsNumber()) << answer.text;
            EXPECT_NEAR(answer.number, *v, 2e-7 * std::fabs(*v)) << c.value << " " << c.unit << " " << c.resultUnit;
        } else {
            EXPECT_EQ(answer.text, std::get<std::string>(c.expected)) << c.value << " " << c.unit;
        }
    }
}

}  // namespace
}  // namespace kx::test
