// The IAPWS-IF97 family through our host: the wrappers against the library
// called directly, against the release's verification values and against
// the unit factors by definition (1 psi = 6894.757 Pa, T(K) = T(°C) +
// 273.15, 1 BTU/lb = 2.326 kJ/kg).
#include "AddInFixture.h"
#include "KX_WS_IF97_400.h"

namespace kx::test {
namespace {

using WsIf97Family = AddInTest;

// Formulas are written in UTF-8 here; the sheet holds Windows-1252 texts
// and answers.
std::string Cp1252(const std::string& Formula)
{
    std::string out;
    for (char c : Formula)
        if (c != '\xC2') out += c;
    return out;
}

double Library(double (*f)(double, double, KX_ShortString*, std::int32_t, std::int32_t*), double a, double b)
{
    KX_ShortString msg{};
    std::int32_t code = 0;
    const double v = f(a, b, &msg, 255, &code);
    EXPECT_EQ(code, 0);
    return v;
}

TEST_F(WsIf97Family, AnswersAsTheLibraryInTheUnitsAsked)
{
    const double psi = 6894.757e-5;  // bar
    const double h = Library(KX_WS_IF97_HPT_, 10, 300);
    const double x = Library(KX_WS_IF97_XPH_, 1, 2000);
    const std::vector<FormulaCase> cases = {
        {R"~(KX_WS_IF97_HPT(10, 300, "bar(a)", "°C", "kJ/kg"))~", Number(h, 0)},
        {R"~(KX_WS_IF97_HPT(10, 300, "", "", ""))~", Number(h, 0)},
        {"KX_WS_IF97_HPT(" + std::to_string(10 / psi) + R"~(, 573.15, "psi(a)", "K", "BTU/lb"))~",
         Number(h / 2.326, 1e-6 * h)},
        {R"~(KX_WS_IF97_XPH(1, 2000, "bar(a)", "kJ/kg", "Dec [%]"))~", Number(100 * x, 1e-12)},
        {R"~(KX_WS_IF97_HTX(100, 50, "°C", "Dec [%]", "kJ/kg"))~", Number(Library(KX_WS_IF97_HTX_, 100, 0.5), 0)},
        // Verification values of the release, Tables 5 and 15: h(3 MPa, 300 K)
        // = 115.331273 kJ/kg, h(0.0035 MPa, 300 K) = 2549.91145 kJ/kg.
        {R"~(KX_WS_IF97_HPT(30, 300, "bar(a)", "K", "kJ/kg"))~", Number(115.331273, 1e-6)},
        {"KX_WS_IF97_HPT(" + std::to_string(0.035 / psi) + R"~(, 300, "psi(a)", "K", ""))~", Number(2549.91145, 1e-4)},
        // Constants: 647.096 K, 22.064 MPa, 611.213 Pa, 18.015257 kg/kmol.
        {R"~(KX_WS_IF97_Tc("K"))~", Number(647.096, 1e-9)},
        {R"~(KX_WS_IF97_Pc("psi(a)"))~", Number(220.64 / psi, 1e-6 * 220.64 / psi)},
        {R"~(KX_WS_IF97_Pt(""))~", Number(0.00611213, 1e-15)},
        {R"~(KX_WS_IF97_MM("lb/kmol"))~", Number(18.015257 / 0.45359237, 1e-5 * 18.015257 / 0.45359237)},
        {R"~(KX_WS_IF97_KPT(10, 300, "bar(a)", "°C"))~", Number(Library(KX_WS_IF97_KPT_, 10, 300), 0)},
        {R"~(KX_WS_IF97_KPT(145.0377, 300, "psi(a)", ""))~", Number(Library(KX_WS_IF97_KPT_, 145.0377 * psi, 300), 1e-8)},
        // Unit checks: in argument order, exact text, quantity 2 only.
        {R"~(KX_WS_IF97_HPT(10, 300, "bar(g)", "°C", "kJ/kg"))~",
         Text("KX_WS_IF97_HPT; bar(g) is not a valid  unit for Absolute Pressure.")},
        {R"~(KX_WS_IF97_HPT(10, 300, "bar(A)", "°C", "kJ/kg"))~",
         Text("KX_WS_IF97_HPT; bar(A) is not a valid  unit for Absolute Pressure.")},
        {R"~(KX_WS_IF97_HPT(10, 300, "bar(a)", "kJ/kg", "kJ/kg"))~",
         Text("KX_WS_IF97_HPT; kJ/kg is not a valid  unit for Temperature.")},
        {R"~(KX_WS_IF97_TPH(10, 2000, "°C", "bar(a)", "kJ/kg"))~",
         Text("KX_WS_IF97_TPH; \xB0" "C is not a valid  unit for Absolute Pressure.")},
        {R"~(KX_WS_IF97_HPX(1, 0.5, "bar(a)", "-", "m3/kg"))~",
         Text("KX_WS_IF97_HPX; m3/kg is not a valid  unit for Enthalpy.")},
        // A saturated state answers on its own side: s'' at 1 bar gives h'',
        // h'' gives s'' (s'' = 7.3588066410693544 kJ/kgK, h'' =
        // 2674.9496408321461 kJ/kg from the library's (p, x) functions), to
        // the inversion's 1e-9; the liquid's h' and s' are 417 and 1.30.
        {R"~(KX_WS_IF97_HPS(1, 7.3588066410693544, "", "", ""))~", Number(Library(KX_WS_IF97_HPX_, 1, 1), 1e-9 * 2675)},
        {R"~(KX_WS_IF97_SPH(1, 2674.9496408321461, "", "", ""))~", Number(Library(KX_WS_IF97_SPX_, 1, 1), 1e-9 * 7.36)},
        // The library's messages pass through.
        {R"~(KX_WS_IF97_HPT(0, 300, "", "", ""))~",
         Text("KX_WS_IF97_HPT; Pressure lower than or equal to minimum value of 0.000 bar(a).")},
        {R"~(KX_WS_IF97_XTH(400, 2000, "", "", ""))~",
         Text("KX_WS_IF97_XTH; Temperature higher than maximum value of 373.946 \xB0" "C.")},
    };
    for (const FormulaCase& c : cases) ExpectAnswer(host.Evaluate(Cp1252(c.formula)), c.expected, c.formula);
}

}  // namespace
}  // namespace kx::test
