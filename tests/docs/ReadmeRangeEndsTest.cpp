// Every range end that the README's ranges table prints belongs to the
// range, unless it says "below" or "above": called with the number as
// printed, the function answers.  Each
// case names the text it checks, which must stand in that table, and reads
// its number from that text, so that the table and the test cannot part.
// The same holds for the bounds that the pages on water and on the error
// codes print.
#include "DocsPage.h"
#include "KX_Ar_FE_400.h"
#include "KX_CO2_FE_400.h"
#include "KX_FG_PTC_400.h"
#include "KX_GAS_LK_400.h"
#include "KX_H2_FE_400.h"
#include "KX_N2_FE_400.h"
#include "KX_NG_ISO1_400.h"
#include "KX_NH3_FE_400.h"
#include "KX_O2_FE_400.h"
#include "KX_R1234yf_FE_400.h"
#include "KX_R1234zeE_FE_400.h"
#include "KX_R123_FE_400.h"
#include "KX_R134a_FE_400.h"
#include "KX_R152a_FE_400.h"
#include "KX_R22_FE_400.h"
#include "KX_R32_FE_400.h"
#include "KX_RFRGRNT_WE_400.h"
#include "KX_WS_IF97_400.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// What a call leaves behind, without the property it computed: the tests ask whether the number is
// answered (code 0), not what the answer is. The message serves only to explain a failure.
struct Answer {
    std::int32_t Code;
    std::string Message;
};

using Call = std::function<Answer(double)>;

// One row of the tables below. The two trailing members have defaults, so a plain inclusive end
// gives three values only. Initialisation goes by position: a row with a Step has to write
// OwnCodes out first, as in {..., false, -1e-9}.
struct RangeEnd {
    const char* Text;    // as the README prints it
    // Has to be a piece of Text, spelled the same way, and readable by std::stod.
    // ExpectEndsAsPrinted checks the first and passes the parsed value to At, so changing a bound
    // means changing both strings.
    const char* Number;  // the number within Text
    // The other inputs are fixed when the row is built and must lie inside the range themselves,
    // or the call is refused for their sake. They matter where one bound depends on another: for
    // water 2000 °C is asked at 99.999 bar, but 800 °C at 100 bar.
    Call At;             // the call with the number in place
    // SGERG-88 and AGA NX-19 refuse some inputs inside their ranges with a
    // code of their own (bulk data that contradict each other, a state
    // outside the correction regions): there what counts is that no range
    // check refuses the number.
    bool OwnCodes = false;
    // An end the table prints as "below" or "above": refused itself, and
    // answered one Step into the range.
    double Step = 0;
};

using kx::test::PageSection;

// The range table and the paragraphs below it.
std::string ReadmeRanges() { return PageSection(KX_README_PATH, "## Libraries and their ranges"); }

using F1 = double (*)(double, KX_ShortString*, int32_t, int32_t*);
using F2 = double (*)(double, double, KX_ShortString*, int32_t, int32_t*);

// The one place where a library call becomes an Answer. f gets a fresh message and code and binds
// all other arguments itself, which lets functions with quite different parameter lists share the
// same handling.
template <class F>
Answer Run(F f)
{
    KX_ShortString m{};
    // Not 0, so that a function that never writes its code cannot pass for one that answered.
    std::int32_t code = -1;
    f(&m, &code);
    // The message is taken by its Length, as a KX_ShortString carries its own count and the text
    // is not read up to a terminator.
    return {code, std::string(m.Text, m.Length)};
}

// Functions of two inputs with the number as the first (the pressure of a
// (P, T) function) or as the second (its temperature).
Call AtP(F2 f, double Second)
{
    // The outer lambda copies f and Second because the Call is stored in a static table and
    // outlives this function. The inner one may capture by reference, since Run calls it before
    // returning. The builders below follow the same pattern.
    return [=](double P) { return Run([&](KX_ShortString* m, int32_t* c) { f(P, Second, m, 255, c); }); };
}
// Mirror of AtP: the number goes second and First is held. The choice between the two goes by
// argument position, not by quantity, so the temperature end of a (T, X) function such as
// KX_WS_IF97_HTX_ is built with AtP.
Call AtT(F2 f, double First)
{
    return [=](double T) { return Run([&](KX_ShortString* m, int32_t* c) { f(First, T, m, 255, c); }); };
}
// For the saturation functions of a single input, where no second value has to be chosen: PsatT
// and STT take the number as a temperature, TsatP as a pressure.
Call Of1(F1 f)
{
    return [=](double X) { return Run([&](KX_ShortString* m, int32_t* c) { f(X, m, 255, c); }); };
}

// Compositions in mole per cent.
std::vector<double> NaturalGas()
{
    // The vector starts with a zero for each component of the library and the entries are set by
    // the library's own index constants. The four amounts add up to 100; keep that sum when
    // changing one of them.
    std::vector<double> c(KX_NG_ISO1_COMP_COUNT, 0.0);
    c[KX_NG_ISO1_CH4] = 90;
    c[KX_NG_ISO1_C2H6] = 6;
    c[KX_NG_ISO1_N2] = 2;
    c[KX_NG_ISO1_CO2] = 2;
    return c;
}
std::vector<double> LeeKesler(int Component)
{
    std::vector<double> c(KX_GAS_LK_COMP_COUNT, 0.0);
    // A pure gas, so the whole 100 per cent goes to the one component; Component is used as an
    // index unchecked and must be one of the KX_GAS_LK_ constants.
    c[Component] = 100;
    return c;
}
std::vector<double> FlueGas()
{
    // Sized for the KX_FG_VDI_ indices, which differ from those of the other two libraries. 74 + 4
    // + 10 + 12 gives 100.
    std::vector<double> c(KX_FG_VDI_COMP_COUNT, 0.0);
    c[KX_FG_VDI_N2] = 74;
    c[KX_FG_VDI_O2] = 4;
    c[KX_FG_VDI_H2O] = 10;
    c[KX_FG_VDI_CO2] = 12;
    return c;
}

Call NgAtP(double T)
{
    // The composition is built within the call and lives until Run has returned, so c.data() stays
    // valid while the library reads it. Only T is kept in the Call.
    return [=](double P) {
        const std::vector<double> c = NaturalGas();
        return Run([&](KX_ShortString* m, int32_t* k) { KX_NG_ISO1_DPT_(P, T, c.data(), m, 255, k); });
    };
}
// Same function and gas as NgAtP with the roles exchanged: P is held, and the number becomes the
// temperature.
Call NgAtT(double P)
{
    return [=](double T) {
        const std::vector<double> c = NaturalGas();
        return Run([&](KX_ShortString* m, int32_t* k) { KX_NG_ISO1_DPT_(P, T, c.data(), m, 255, k); });
    };
}
// Covers both ends of the viscosity range with one builder: Pressure says which input the number
// replaces, and Other is the value of the remaining one.
Call NgViscosity(bool Pressure, double Other)
{
    return [=](double X) {
        const std::vector<double> c = NaturalGas();
        // NgViscosity(false, 10) called with -20 gives P = 10 and T = -20; NgViscosity(true, 20)
        // called with 100 gives P = 100 and T = 20.
        const double P = Pressure ? X : Other, T = Pressure ? Other : X;
        return Run([&](KX_ShortString* m, int32_t* k) { KX_NG_ISO1_DVPT_(P, T, c.data(), m, 255, k); });
    };
}
// SGERG-88 and AGA NX-19 from a typical gas's bulk data, one input replaced.
Call Sgerg(int Input)
{
    return [=](double X) {
        // In the order of the function's arguments, so Input is an index from 0 to 5: pressure,
        // temperature, Hs, d, CO2, H2 as the rows use them. Sgerg(1) called with -10 runs the
        // function on 50, -10, 40.7, 0.6, 1.5, 0. The array is new in each call, so a replaced
        // input does not carry over to the next row.
        double a[6] = {50, 10, 40.7, 0.6, 1.5, 0};
        a[Input] = X;
        return Run([&](KX_ShortString* m, int32_t* k) { KX_NG_SGERGA_ZPT_(a[0], a[1], a[2], a[3], a[4], a[5], m, 255, k); });
    };
}
Call Nx19(int Input)
{
    return [=](double X) {
        // The indices are not those of Sgerg: there is no Hs here, so the relative density is 2
        // instead of 3, and CO2 and N2 are 3 and 4. An index carried over from Sgerg would put the
        // number into another input.
        double a[5] = {50, 10, 0.6, 1.5, 1};
        a[Input] = X;
        return Run([&](KX_ShortString* m, int32_t* k) { KX_NG_AGANX19_ZPT_(a[0], a[1], a[2], a[3], a[4], m, 255, k); });
    };
}
// The component is left to the caller because the two ends are asked of different gases: -175 of
// KX_GAS_LK_CH4 and 1200 of KX_GAS_LK_C3H8.
Call LkHAtT(int Component, double P)
{
    return [=](double T) {
        const std::vector<double> c = LeeKesler(Component);
        return Run([&](KX_ShortString* m, int32_t* k) { KX_GAS_LK_HPT_(P, T, c.data(), m, 255, k); });
    };
}
Call FgAtT(double P)
{
    return [=](double T) {
        const std::vector<double> c = FlueGas();
        // The third argument is the reference temperature, held at 25, well within its own range
        // of -0.1 to 50.1, so that a refusal can only concern T or the rest of the state.
        return Run([&](KX_ShortString* m, int32_t* k) { KX_FG_PTC_HPT_(P, T, 25, c.data(), 1, m, 255, k); });
    };
}
Call FgAtP(double T)
{
    return [=](double P) {
        const std::vector<double> c = FlueGas();
        // Passes 0 after the composition where FgAtT and FgRef pass 1. The pressure end 0 is thus
        // checked with that argument at 0 only.
        return Run([&](KX_ShortString* m, int32_t* k) { KX_FG_PTC_HPT_(P, T, 25, c.data(), 0, m, 255, k); });
    };
}
Call FgRef()
{
    return [=](double TRef) {
        const std::vector<double> c = FlueGas();
        // Here the state is held at 1 and 100 and the number takes the place of the 25 that the
        // other two flue-gas builders pass.
        return Run([&](KX_ShortString* m, int32_t* k) { KX_FG_PTC_HPT_(1, 100, TRef, c.data(), 1, m, 255, k); });
    };
}

// The rows of the README table. A Text is compared with the section after PageSection has made
// each run of blanks one blank, so it must hold single blanks, but may run over a line break of
// the page. It also carries enough of its surroundings, such as the leading bar or the word
// "liquid", to tell one cell from others with similar numbers.
const std::vector<RangeEnd>& Ends()
{
    // Built on the first call and kept to the end of the program, so the reference returned stays
    // valid. A negative Step goes with an upper end printed as "below": 126.85 must be refused and
    // 126.85 - 1e-9 answered. A positive one goes with a lower end: 5.7068605e-8 + 1e-15 is
    // 5.7068606e-8, the very number that the row before it expects to be answered.
    static const std::vector<RangeEnd> ends = {
        // Water.
        {"| 0 to 800;", "0", AtT(KX_WS_IF97_DPT_, 1)},
        {"| 0 to 800;", "800", AtT(KX_WS_IF97_DPT_, 1)},
        {"to 2000 below 100 bar", "2000", AtT(KX_WS_IF97_DPT_, 99.999)},
        {"| above 0 to 1000 | 100 bar", "1000", AtP(KX_WS_IF97_DPT_, 20)},
        {"100 bar itself only to 800", "800", AtT(KX_WS_IF97_DPT_, 100)},
        {"`PsatT` 0.01 to 373.946", "0.01", Of1(KX_WS_IF97_PsatT_)},
        {"(T, X) from 0.01", "0.01", AtP(KX_WS_IF97_HTX_, 0.5)},
        {"`PsatT` 0.01 to 373.946", "373.946", Of1(KX_WS_IF97_PsatT_)},
        {"(P, X) from 0.00611213", "0.00611213", AtP(KX_WS_IF97_HPX_, 0.5)},
        {"and below code 1) to 220.64", "220.64", Of1(KX_WS_IF97_TsatP_)},
        {"`TsatP` 5.7068606e-8", "5.7068606e-8", Of1(KX_WS_IF97_TsatP_)},
        {"5.7068605e-8 and below code 1", "5.7068605e-8", Of1(KX_WS_IF97_TsatP_), false, 1e-15},
        {"transport to 800", "800", AtT(KX_WS_IF97_DVPT_, 1)},
        // Ammonia.
        {"| -77.65 to 446.85", "-77.65", AtT(KX_NH3_FE_DPT_, 1)},
        {"| -77.65 to 446.85", "446.85", AtT(KX_NH3_FE_DPT_, 1)},
        {"| 0.0609 to 10000", "0.0609", AtP(KX_NH3_FE_DPT_, 20)},
        {"| 0.0609 to 10000", "10000", AtP(KX_NH3_FE_DPT_, 446.85)},
        {"(so 2830.89", "2830.89", AtP(KX_NH3_FE_DPT_, -77.65)},
        {"viscosities 0.0609", "0.0609", AtP(KX_NH3_FE_DVPT_, 20)},
        {"viscosities 0.0609 to 500", "500", AtP(KX_NH3_FE_DVPT_, 20)},
        {"to 406.85", "406.85", AtT(KX_NH3_FE_DVPT_, 1.01325)},
        {"326.85 °C above", "326.85", AtT(KX_NH3_FE_DVPT_, 2)},
        // The refrigerants by fundamental equations.
        {"| -157.42 to 251.85", "-157.42", AtT(KX_R22_FE_DPT_, 1)},
        {"| -157.42 to 251.85", "251.85", AtT(KX_R22_FE_DPT_, 1)},
        {"| 3.68e-6 to 2000", "3.68e-6", AtP(KX_R22_FE_DPT_, 20)},
        {"| 3.68e-6 to 2000", "2000", AtP(KX_R22_FE_DPT_, 20)},
        {"| -136.81 to 161.85", "-136.81", AtT(KX_R32_FE_DPT_, 1)},
        {"| -136.81 to 161.85", "161.85", AtT(KX_R32_FE_DPT_, 1)},
        {"| 0.00048 to 700", "0.00048", AtP(KX_R32_FE_DPT_, 20)},
        {"| 0.00048 to 700", "700", AtP(KX_R32_FE_DPT_, 20)},
        {"from 57.826", "57.826", AtP(KX_R32_FE_DPT_, -109)},
        {"the temperature starts at -109", "-109", AtT(KX_R32_FE_DPT_, 700)},
        {"| -107.15 to 251.85", "-107.15", AtT(KX_R123_FE_DPT_, 1)},
        {"| -107.15 to 251.85", "251.85", AtT(KX_R123_FE_DPT_, 1)},
        {"| 4.203e-5 to 400", "4.203e-5", AtP(KX_R123_FE_DPT_, 20)},
        {"| 4.203e-5 to 400", "400", AtP(KX_R123_FE_DPT_, 20)},
        {"(so 32.11", "32.11", AtP(KX_R123_FE_DPT_, -107.15)},
        {"| -103.3 to 181.85", "-103.3", AtT(KX_R134a_FE_DPT_, 1)},
        {"| -103.3 to 181.85", "181.85", AtT(KX_R134a_FE_DPT_, 1)},
        {"| 0.00389564 to 700", "0.00389564", AtP(KX_R134a_FE_DPT_, 20)},
        {"| 0.00389564 to 700", "700", AtP(KX_R134a_FE_DPT_, 20)},
        {"| -118.5 to 161.85", "-118.5", AtT(KX_R152a_FE_DPT_, 1)},
        {"| -118.5 to 161.85", "161.85", AtT(KX_R152a_FE_DPT_, 1)},
        {"| 0.00065991 to 300", "0.00065991", AtP(KX_R152a_FE_DPT_, 20)},
        {"| 0.00065991 to 300", "300", AtP(KX_R152a_FE_DPT_, 20)},
        {"| -53.15 to 136.85", "-53.15", AtT(KX_R1234yf_FE_DPT_, 1)},
        {"| -53.15 to 136.85", "136.85", AtT(KX_R1234yf_FE_DPT_, 1)},
        {"| 0.31508 to 300", "0.31508", AtP(KX_R1234yf_FE_DPT_, 20)},
        {"| 0.31508 to 300", "300", AtP(KX_R1234yf_FE_DPT_, 20)},
        {"| -104.53 to 146.85", "-104.53", AtT(KX_R1234zeE_FE_DPT_, 1)},
        {"| -104.53 to 146.85", "146.85", AtT(KX_R1234zeE_FE_DPT_, 1)},
        {"| 0.0021858 to 1000", "0.0021858", AtP(KX_R1234zeE_FE_DPT_, 20)},
        {"| 0.0021858 to 1000", "1000", AtP(KX_R1234zeE_FE_DPT_, 20)},
        // The gases by fundamental equations.
        {"| -209.999 to 726.85", "-209.999", AtT(KX_N2_FE_DPT_, 1)},
        {"| -209.999 to 726.85", "726.85", AtT(KX_N2_FE_DPT_, 1)},
        {"| 0.12523 to 22000", "0.12523", AtP(KX_N2_FE_DPT_, 20)},
        {"| 0.12523 to 22000", "22000", AtP(KX_N2_FE_DPT_, 20)},
        {"transport -203.15", "-203.15", AtT(KX_N2_FE_TCPT_, 1)},
        {"transport -203.15 to 726.85", "726.85", AtT(KX_N2_FE_TCPT_, 1)},
        {"726.85 °C, to 1000", "1000", AtP(KX_N2_FE_TCPT_, 20)},
        {"| -218.789 to 26.85", "-218.789", AtT(KX_O2_FE_DPT_, 1)},
        {"| -218.789 to 26.85", "26.85", AtT(KX_O2_FE_DPT_, 1)},
        {"| 0.0014633 to 800", "0.0014633", AtP(KX_O2_FE_DPT_, 20)},
        {"| 0.0014633 to 800", "800", AtP(KX_O2_FE_DPT_, 20)},
        {"| -189.3442 to 426.85", "-189.3442", AtT(KX_Ar_FE_DPT_, 1)},
        {"| -189.3442 to 426.85", "426.85", AtT(KX_Ar_FE_DPT_, 1)},
        {"| above 0 to 10000 |", "10000", AtP(KX_Ar_FE_DPT_, 20)},
        {"| -56.558 to 826.85", "-56.558", AtT(KX_CO2_FE_DPT_, 10)},
        {"| -56.558 to 826.85", "826.85", AtT(KX_CO2_FE_DPT_, 10)},
        {"| 0.01 to 8000", "0.01", AtP(KX_CO2_FE_DPT_, 20)},
        {"| 0.01 to 8000", "8000", AtP(KX_CO2_FE_DPT_, 20)},
        {"| -259.193 /", "-259.193", AtT(KX_H2_FE_DPT_, 1)},
        {"/ -259.347 /", "-259.347", AtT(KX_H2p_FE_DPT_, 1)},
        {"/ -259.142 to", "-259.142", AtT(KX_H2o_FE_DPT_, 1)},
        {"-259.142 to 726.85", "726.85", AtT(KX_H2_FE_DPT_, 1)},
        {"-259.142 to 726.85", "726.85", AtT(KX_H2p_FE_DPT_, 1)},
        {"-259.142 to 726.85", "726.85", AtT(KX_H2o_FE_DPT_, 1)},
        {"| 0.0736 /", "0.0736", AtP(KX_H2_FE_DPT_, 20)},
        {"/ 0.07041 /", "0.07041", AtP(KX_H2p_FE_DPT_, 20)},
        {"/ 0.07461 to", "0.07461", AtP(KX_H2o_FE_DPT_, 20)},
        {"0.07461 to 20000", "20000", AtP(KX_H2_FE_DPT_, 20)},
        {"0.07461 to 20000", "20000", AtP(KX_H2p_FE_DPT_, 20)},
        {"0.07461 to 20000", "20000", AtP(KX_H2o_FE_DPT_, 20)},
        // The WE refrigerants: the liquid's lowest pressure (DPT), the
        // vapour's (SPT) and that of the wet states ((P, X)).
        {"liquid -77.65", "-77.65", AtT(KX_NH3_WE_DPT_, 1)},
        {"liquid -77.65 to below 126.85", "126.85", AtT(KX_NH3_WE_DPT_, 200), false, -1e-9},
        {"vapour -73.15 to 176.85", "-73.15", AtT(KX_NH3_WE_SPT_, 0.0866)},
        {"vapour -73.15 to 176.85", "176.85", AtT(KX_NH3_WE_SPT_, 1)},
        {"| 0.0609422 (", "0.0609422", AtP(KX_NH3_WE_DPT_, 20)},
        {"(`SPT` 0.0865155", "0.0865155", AtP(KX_NH3_WE_SPT_, 20)},
        {"wet 0.0865161", "0.0865161", AtP(KX_NH3_WE_HPX_, 1)},
        {"0.0865161) to 60", "60", AtP(KX_NH3_WE_SPT_, 150)},
        {"liquid -103.15", "-103.15", AtT(KX_R22_WE_DPT_, 1)},
        {"liquid -103.15 to below 91.85", "91.85", AtT(KX_R22_WE_DPT_, 200), false, -1e-9},
        {"vapour -83.15 to 176.85", "-83.15", AtT(KX_R22_WE_SPT_, 0.08195)},
        {"| 0.0148305 (", "0.0148305", AtP(KX_R22_WE_DPT_, 20)},
        {"(`SPT` 0.0819429", "0.0819429", AtP(KX_R22_WE_SPT_, 20)},
        {"wet 0.0819432", "0.0819432", AtP(KX_R22_WE_HPX_, 1)},
        {"0.0819432) to 35", "35", AtP(KX_R22_WE_SPT_, 150)},
        {"liquid -88.15", "-88.15", AtT(KX_R134a_WE_DPT_, 1)},
        {"liquid -88.15 to below 99.85", "99.85", AtT(KX_R134a_WE_DPT_, 200), false, -1e-9},
        {"vapour -78.15 to 181.85", "-78.15", AtT(KX_R134a_WE_SPT_, 0.0429)},
        {"vapour -78.15 to 181.85", "181.85", AtT(KX_R134a_WE_SPT_, 1)},
        {"| 0.0182374 (", "0.0182374", AtP(KX_R134a_WE_DPT_, 20)},
        {"(`SPT` 0.0428706", "0.0428706", AtP(KX_R134a_WE_SPT_, 20)},
        {"wet 0.0428709", "0.0428709", AtP(KX_R134a_WE_HPX_, 1)},
        {"liquid -73.15 to below 176.85", "176.85", AtT(KX_R123_WE_DPT_, 200), false, -1e-9},
        {"vapour -73.15 to 206.85", "206.85", AtT(KX_R123_WE_SPT_, 1)},
        {"| 0.00249024 to 30", "0.00249024", AtP(KX_R123_WE_SPT_, 20)},
        {"| 0.00249024 to 30", "0.00249024", AtP(KX_R123_WE_HPX_, 1)},
        {"liquid -83.15 to below 109.85", "109.85", AtT(KX_R152a_WE_DPT_, 200), false, -1e-9},
        {"vapour -83.15 to 161.85", "161.85", AtT(KX_R152a_WE_SPT_, 1)},
        {"| 0.0277964 to 35", "0.0277964", AtP(KX_R152a_WE_SPT_, 20)},
        {"| 0.0277964 to 35", "0.0277964", AtP(KX_R152a_WE_HPX_, 1)},
        // Natural gas.
        {"| -23.15 to 76.85", "-23.15", NgAtT(10)},
        {"| -23.15 to 76.85", "76.85", NgAtT(10)},
        {"| above 0 to 300 |", "300", NgAtP(20)},
        {"viscosity -20 to 40", "-20", NgViscosity(false, 10)},
        {"viscosity -20 to 40", "40", NgViscosity(false, 10)},
        {"above 0 to 100 bar", "100", NgViscosity(true, 20)},
        {"| -10 to 65", "-10", Sgerg(1), true},
        {"| -10 to 65", "65", Sgerg(1), true},
        {"| above 0 to 120", "120", Sgerg(0), true},
        {"Hs 20 to 48", "20", Sgerg(2), true},
        {"Hs 20 to 48", "48", Sgerg(2), true},
        {"d 0.55 to 0.9", "0.55", Sgerg(3), true},
        {"d 0.55 to 0.9", "0.9", Sgerg(3), true},
        {"CO2 0 to 30", "0", Sgerg(4), true},
        {"CO2 0 to 30", "30", Sgerg(4), true},
        {"H2 0 to 10", "0", Sgerg(5), true},
        {"H2 0 to 10", "10", Sgerg(5), true},
        {"| -40 to 115", "-40", Nx19(1), true},
        {"| -40 to 115", "115", Nx19(1), true},
        {"| 1 to 350", "1", Nx19(0), true},
        {"| 1 to 350", "350", Nx19(0), true},
        {"relative density 0.554 to 1", "0.554", Nx19(2), true},
        {"relative density 0.554 to 1", "1", Nx19(2), true},
        {"CO2 and N2 0 to 15", "0", Nx19(3), true},
        {"CO2 and N2 0 to 15", "15", Nx19(3), true},
        {"CO2 and N2 0 to 15", "0", Nx19(4), true},
        {"CO2 and N2 0 to 15", "15", Nx19(4), true},
        // Lee-Kesler's fixed ends of h (methane is cold enough at -175 °C,
        // propane hot enough at 1200 °C) and flue gas.
        {"also -175 to 1200", "-175", LkHAtT(KX_GAS_LK_CH4, 1)},
        {"also -175 to 1200", "1200", LkHAtT(KX_GAS_LK_C3H8, 1)},
        {"| -73.15 to 5726.85", "-73.15", FgAtT(1)},
        {"| -73.15 to 5726.85", "5726.85", FgAtT(1)},
        {"reference temperature -0.1 to 50.1", "-0.1", FgRef()},
        {"reference temperature -0.1 to 50.1", "50.1", FgRef()},
        {"| 0 (`HPT`, `TPH`", "0", FgAtP(100)},
    };
    return ends;
}

// docs/water.md, its ranges.
const std::vector<RangeEnd>& WaterPageEnds()
{
    // The wording is that of the water page, so a bound that the README prints too needs its own
    // row here. "up to below 0.00611213" has no Step although it says "below": the span described
    // stops short of the number, and the number itself must be answered.
    static const std::vector<RangeEnd> ends = {
        {"pressure above 0 up to 1000 bar(a)", "1000", AtP(KX_WS_IF97_DPT_, 20)},
        {"temperature 0 to 800 °C", "0", AtT(KX_WS_IF97_DPT_, 1)},
        {"temperature 0 to 800 °C", "800", AtT(KX_WS_IF97_DPT_, 1)},
        {"up to 2000 °C (region 5) below 100 bar", "2000", AtT(KX_WS_IF97_DPT_, 99.999)},
        {"stop at 800 °C at every pressure", "800", AtT(KX_WS_IF97_TCPT_, 1)},
        {"`PsatT` and `STT` take 0.01 °C", "0.01", Of1(KX_WS_IF97_PsatT_)},
        {"`PsatT` and `STT` take 0.01 °C", "0.01", Of1(KX_WS_IF97_STT_)},
        {"(the triple point as typed) to 373.946 °C", "373.946", Of1(KX_WS_IF97_PsatT_)},
        {"(the triple point as typed) to 373.946 °C", "373.946", Of1(KX_WS_IF97_STT_)},
        {"`XTH` and `XTS` take 0.01 °C", "0.01", AtP(KX_WS_IF97_HTX_, 0.5)},
        {"take the pressure 0.00611213 bar(a)", "0.00611213", AtP(KX_WS_IF97_HPX_, 0.5)},
        {"up to below 0.00611213 bar(a)", "0.00611213", AtP(KX_WS_IF97_DPX_, 1)},
        {"above 0 up to 220.64 bar(a)", "220.64", Of1(KX_WS_IF97_TsatP_)},
        {"5.7068606e-8 bar(a) is answered", "5.7068606e-8", Of1(KX_WS_IF97_TsatP_)},
        {"5.7068605e-8 bar(a) and every pressure below", "5.7068605e-8", Of1(KX_WS_IF97_TsatP_), false, 1e-15},
    };
    return ends;
}

// docs/error-codes.md, the table of every code.
const std::vector<RangeEnd>& ErrorCodesPageEnds()
{
    // Only the bounds that the code table states as numbers to be tried. The last two rows check
    // both sides of one boundary, 1e-15 bar apart: the lower number refused, the upper one
    // answered.
    static const std::vector<RangeEnd> ends = {
        {"up to below 0.00611213 bar(a)", "0.00611213", AtP(KX_WS_IF97_HPX_, 0)},
        {"between 5.7068605e-8 bar(a) (refused)", "5.7068605e-8", Of1(KX_WS_IF97_TsatP_), false, 1e-15},
        {"and 5.7068606e-8 bar(a) (answered", "5.7068606e-8", Of1(KX_WS_IF97_TsatP_)},
    };
    return ends;
}

// The codes of the range checks: 2 to 11 and those of SGERG-88's and AGA
// NX-19's bulk data.
bool RangeCode(std::int32_t Code)
{
    // Both spans include their ends: 2, 11, 140 and 150 are range codes, 0, 12 and 139 are not. It
    // is asked only for rows with OwnCodes, so a range check that gets a code outside these spans
    // has to be added here, or those rows no longer notice its refusal.
    return (Code >= 2 && Code <= 11) || (Code >= 140 && Code <= 150);
}

// Shared by the three tests. For each row it looks for the text in the section, takes the number
// from the row and makes the call, then judges the code by one of three rules: refused at the end
// and answered beside it, not refused by a range check, or plainly answered.
void ExpectEndsAsPrinted(const std::string& ranges, const std::vector<RangeEnd>& ends)
{
    // PageSection gives an empty text when the heading is missing or the page cannot be read.
    // Stopping here reports that once instead of once per row.
    ASSERT_FALSE(ranges.empty());
    for (const RangeEnd& end : ends) {
        // The number is part of the trace because rows share a text: "| 0 to 800;" stands once for
        // 0 and once for 800.
        SCOPED_TRACE(std::string(end.Text) + " [" + end.Number + "]");
        const std::string text = end.Text;
        // Does not stop the row: where the page was reworded, the bound is still tried against the
        // library, and the remaining rows are run as well.
        EXPECT_NE(ranges.find(text), std::string::npos) << "the README's ranges no longer print this";
        // A number outside its own text is a mistake in the row, not in the page, and ends the
        // whole run: the call would then check something that the text does not print.
        ASSERT_NE(text.find(end.Number), std::string::npos);
        const double number = std::stod(end.Number);
        // An end that does not belong to the range needs two calls, since a refusal alone would
        // also come from a range that stops much earlier. The answer one Step inside pins the
        // bound from the other side.
        if (end.Step != 0) {
            EXPECT_NE(end.At(number).Code, 0) << "the end itself is answered";
            // The sign of Step gives the direction into the range, so the same sum serves lower
            // and upper ends.
            const Answer inside = end.At(number + end.Step);
            EXPECT_EQ(inside.Code, 0) << inside.Message;
            // Skips the checks below, which would ask for an answer at the end that has just been
            // required to be refused.
            continue;
        }
        const Answer answer = end.At(number);
        // With OwnCodes both an answer and a refusal for other reasons pass; 0 for CO2 in Sgerg(4)
        // may give any code but a range code. All other rows must give 0.
        if (end.OwnCodes) EXPECT_FALSE(RangeCode(answer.Code)) << answer.Code << " " << answer.Message;
        else EXPECT_EQ(answer.Code, 0) << answer.Message;
    }
}

TEST(ReadmeRangeEnds, EveryPrintedEndIsInItsRange) { ExpectEndsAsPrinted(ReadmeRanges(), Ends()); }

TEST(DocsPageRangeEnds, WaterBoundsAreAcceptedAsPrinted)
{
    // KX_DOCS_DIR is joined to the file name as adjacent string literals, so the build has to
    // define it as a quoted text. The section ends at the next "## " heading; bounds printed
    // further down the page are not found.
    ExpectEndsAsPrinted(PageSection(KX_DOCS_DIR "/water.md", "## Ranges"), WaterPageEnds());
}

TEST(DocsPageRangeEnds, ErrorCodeBoundsAreAcceptedAsPrinted)
{
    // Takes the section that the test of code 69 reads as well, so renaming this heading breaks
    // both.
    ExpectEndsAsPrinted(PageSection(KX_DOCS_DIR "/error-codes.md", "## Every code"), ErrorCodesPageEnds());
}

}  // namespace
