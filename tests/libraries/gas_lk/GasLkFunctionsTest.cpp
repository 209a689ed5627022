// The exported functions: values against the component tables and real-gas
// data, messages byte for byte, codes, and the inverse functions.
#include "GasLkTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace kx::test;

TEST(GasLkConstants, MethaneAndSingleComponents)
{
    const TComposition ch4 = Methane();
    struct Case { TConstExport f; double expected, tolerance; };
    const Case cases[] = {{KX_GAS_LK_MM_, 16.043, 1e-12},
                          {KX_GAS_LK_R_, 8.31451 / 16.043, 1e-14},
                          {KX_GAS_LK_Tc_, 190.58 - 273.15, 1e-10},
                          {KX_GAS_LK_Pc_, 46.04, 1e-12}};
    for (const auto& c : cases) {
        for (const TComposition& comp : {ch4, Gas({{CH4, 50}})}) {
            const TAnswer a = Call(c.f, comp);
            EXPECT_EQ(a.Code, 0);
            EXPECT_EQ(a.Message, "");
            EXPECT_NEAR(a.Value, c.expected, c.tolerance);
        }
    }
    EXPECT_NEAR(Call(KX_GAS_LK_Tc_, Gas({{N2, 100}})).Value, 126.25 - 273.15, 1e-10);
    EXPECT_NEAR(Call(KX_GAS_LK_Pc_, Gas({{N2, 100}})).Value, 33.99, 1e-12);
}

TEST(GasLkConstants, EmptyCompositionFails)
{
    struct Case { TConstExport f; const char* message; };
    const Case cases[] = {{KX_GAS_LK_MM_, "KX_GAS_LK_MM; Sum of Fractions is 0."},
                          {KX_GAS_LK_R_, "KX_GAS_LK_R; Sum of Fractions is 0."},
                          {KX_GAS_LK_Pc_, "KX_GAS_LK_Pc; Sum of Fractions is 0."},
                          {KX_GAS_LK_Tc_, "KX_GAS_LK_Tc; Sum of Fractions is 0."}};
    for (const auto& c : cases) {
        const TAnswer a = Call(c.f, TComposition{});
        EXPECT_EQ(a.Value, 0);
        EXPECT_EQ(a.Code, 139);
        EXPECT_EQ(a.Message, c.message);
        // An amount that is not a number is no amount, not an empty gas.
        const TAnswer n = Call(c.f, Gas({{CH4, NAN}}));
        EXPECT_EQ(n.Code, 18);
        EXPECT_EQ(n.Message, std::string(c.message).replace(a.Message.find("Sum"), std::string::npos,
                                                            "Fraction CH4 is not a number."));
        EXPECT_EQ(n.Value, 0);
    }
}

TEST(GasLkProperties, MethaneCompressibility)
{
    // Methane (GERG-2008 / NIST): Z = 0.9128 at 20 degC and 50 bar, 0.9976 at
    // 0 degC and 1.01325 bar.  The Lee-Kesler method is good to about 0.1 %
    // here.  The second state starts from the liquid-like volume.
    // The method's own figures, about 0.913 and 0.998, hold to half a unit
    // of their last digit.
    struct Case { double P, t, Z, ZMethod; };
    const Case cases[] = {{50, 20, 0.9128, 0.913}, {1.01325, 0, 0.9976, 0.998}};
    for (const auto& c : cases) {
        const TAnswer a = Call(KX_GAS_LK_ZPT_, c.P, c.t, Methane());
        EXPECT_EQ(a.Code, 0) << a.Message;
        EXPECT_NEAR(a.Value, c.Z, 0.001) << c.P << " " << c.t;
        EXPECT_NEAR(a.Value, c.ZMethod, 0.0005) << c.P << " " << c.t;
        // Density and volume follow from Z with the specific gas constant.
        const double rho = 100 * c.P / (a.Value * 8.31451 / 16.043 * (c.t + 273.15));
        EXPECT_NEAR(Call(KX_GAS_LK_DPT_, c.P, c.t, Methane()).Value, rho, 1e-12 * rho);
        EXPECT_NEAR(Call(KX_GAS_LK_VPT_, c.P, c.t, Methane()).Value, 1 / rho, 1e-12 / rho);
    }
}

// Pure carbon monoxide against NIST's AGA8 (DETAIL) code: Z = 0.976711 at
// 50 bar and 0 degC, 0.883576 at 100 bar and -50 degC.  Lee-Kesler with
// CO's acentric factor 0.0497 comes within 0.25 %; the critical volume
// 0.093 in its place put Z 0.5 to 1.3 % high.
TEST(GasLkProperties, CarbonMonoxideCompressibility)
{
    struct Case { double P, t, Z; };
    const Case cases[] = {{50, 0, 0.976711}, {100, -50, 0.883576}};
    for (const auto& c : cases) {
        const TAnswer a = Call(KX_GAS_LK_ZPT_, c.P, c.t, Gas({{CO, 100}}));
        EXPECT_EQ(a.Code, 0) << a.Message;
        EXPECT_NEAR(a.Value, c.Z, 0.0025 * c.Z) << c.P << " bar " << c.t << " degC";
    }
}

TEST(GasLkProperties, MethaneCaloricAndTransportValues)
{
    // Methane at 20 degC and 1.01325 bar, nearly ideal: cp 2.226 kJ/(kg K),
    // kappa 1.306 (NIST); dynamic viscosity 11.07 uPa s, which the
    // dilute-gas method (Chung's collision integral without his shape
    // factor) meets within 5 %.
    const TComposition ch4 = Methane();
    EXPECT_NEAR(Call(KX_GAS_LK_CpPT_, 1.01325, 20, ch4).Value, 2.226, 0.02);
    EXPECT_NEAR(Call(KX_GAS_LK_KPT_, 1.01325, 20, ch4).Value, 1.306, 0.01);
    EXPECT_NEAR(Call(KX_GAS_LK_DVPT_, 1.01325, 20, ch4).Value, 11.07e-6, 0.05 * 11.07e-6);
    // cp - cv of a nearly ideal gas is R.
    const double cp = Call(KX_GAS_LK_CpPT_, 0.01, 20, ch4).Value;
    const double cv = Call(KX_GAS_LK_CvPT_, 0.01, 20, ch4).Value;
    EXPECT_NEAR(cp - cv, 8.31451 / 16.043, 1e-4);
    // Kinematic viscosity is the dynamic one over the density.
    const double mu = Call(KX_GAS_LK_DVPT_, 30, 50, ch4).Value;
    const double rho = Call(KX_GAS_LK_DPT_, 30, 50, ch4).Value;
    EXPECT_NEAR(Call(KX_GAS_LK_KVPT_, 30, 50, ch4).Value, mu / rho, 1e-15);
}

// Heavy liquid-like mixtures far outside the method: where the interpolation
// between the two fluids gives a heat capacity that no state has, the
// functions refuse and say so; every value they return is positive.
TEST(GasLkProperties, NoNonPositiveValues)
{
    enum : int { C12H26 = 19, CH3SH = 27, C2H5OH = 40 };
    struct Case { TPTExport f; TComposition comp; double P, t; const char* message; };
    const TComposition dodecane = Gas({{CH4, 5}, {C12H26, 85}, {C2H5OH, 10}});
    // A liquid-like state at Tr 0.38, where the interpolated cv is negative.
    const TComposition thiol = Gas({{CH4, 70}, {CH3SH, 30}});
    const char* noCv = "No state of the Lee-Kesler equation here: the isochoric heat capacity is not positive.";
    const Case cases[] = {{KX_GAS_LK_CvPT_, thiol, 1, -170, "KX_GAS_LK_CvPT; "},
                          {KX_GAS_LK_KPT_, thiol, 1, -170, "KX_GAS_LK_KPT; "}};
    for (const auto& c : cases) {
        const TAnswer a = Call(c.f, c.P, c.t, c.comp);
        EXPECT_EQ(a.Value, 0);
        EXPECT_EQ(a.Code, 1) << c.message;
        EXPECT_EQ(a.Message, std::string(c.message) + noCv);
    }
    for (const TComposition& comp : {dodecane, thiol, Gas({{CH4, 50}, {C12H26, 50}}), NaturalGas()})
        for (double P = 0.01; P < 900; P *= 4)
            for (double t = -170; t <= 480; t += 15)
                for (TPTExport f : {KX_GAS_LK_ZPT_, KX_GAS_LK_CpPT_, KX_GAS_LK_CvPT_, KX_GAS_LK_KPT_}) {
                    const TAnswer a = Call(f, P, t, comp);
                    if (a.Code == 0) {
                        EXPECT_GT(a.Value, 0) << P << " bar, " << t;
                    }
                }
}

TEST(GasLkProperties, ReferenceStateIsZero)
{
    const TComposition mix = Gas({{CH4, 80}, {C2H6, 15}, {N2, 5}});
    for (TPTExport f : {KX_GAS_LK_HPT_, KX_GAS_LK_SPT_}) {
        const TAnswer a = Call(f, 0.006112, 0.01, mix);
        EXPECT_EQ(a.Code, 0) << a.Message;
        EXPECT_NEAR(a.Value, 0, 1e-10);
    }
}

TEST(GasLkProperties, RangeMessages)
{
    // 100 % CH4: 0.3 and 4 Tc, 20 Pc; the ideal-gas parts from -175 to 1200 degC.
    const std::string low = "Temperature lower than minimum value of -215.976 \xB0" "C.";
    const std::string high = "Temperature higher than maximum value of 489.170 \xB0" "C.";
    const std::string pZero = "Pressure lower than or equal to minimum value of 0.000 bar(a).";
    const std::string pHigh = "Pressure higher than maximum value of 920.800 bar(a).";
    struct Fn { const char* name; TPTExport f; };
    const Fn all[] = {{"ZPT", KX_GAS_LK_ZPT_}, {"DPT", KX_GAS_LK_DPT_},   {"VPT", KX_GAS_LK_VPT_},
                      {"HPT", KX_GAS_LK_HPT_}, {"SPT", KX_GAS_LK_SPT_},   {"CpPT", KX_GAS_LK_CpPT_},
                      {"CvPT", KX_GAS_LK_CvPT_}, {"KPT", KX_GAS_LK_KPT_}};
    struct Case { double P, t; std::int32_t code; const std::string& text; };
    const Case cases[] = {{10, -216, 2, low}, {0, -216, 2, low},     {10, 490, 3, high},
                          {0, 20, 4, pZero},  {-1, 20, 4, pZero},    {921, 20, 5, pHigh},
                          {NAN, 20, 4, pZero}, {10, NAN, 2, low}};
    for (const auto& fn : all) {
        const std::string head = std::string("KX_GAS_LK_") + fn.name + "; ";
        for (const auto& c : cases) {
            const TAnswer a = Call(fn.f, c.P, c.t, Methane());
            EXPECT_EQ(a.Code, c.code) << fn.name << " " << c.P << " " << c.t;
            EXPECT_EQ(a.Message, head + c.text);
            EXPECT_EQ(a.Value, 0);
        }
    }
    EXPECT_EQ(Call(KX_GAS_LK_ZPT_, 10, -216, Methane()).Message,
              "KX_GAS_LK_ZPT; Temperature lower than minimum value of -215.976 \xB0" "C.");
}

TEST(GasLkProperties, IdealGasWindow)
{
    // -200 degC is inside the range of methane's equation but below the
    // heat-capacity polynomials: Z is computed, h, s, cp, cv and kappa are not.
    EXPECT_EQ(Call(KX_GAS_LK_ZPT_, 1, -200, Methane()).Code, 0);
    for (TPTExport f : {KX_GAS_LK_HPT_, KX_GAS_LK_SPT_, KX_GAS_LK_CpPT_, KX_GAS_LK_CvPT_, KX_GAS_LK_KPT_}) {
        const TAnswer a = Call(f, 1, -200, Methane());
        EXPECT_EQ(a.Code, 2);
        EXPECT_NE(a.Message.find("; Temperature lower than minimum value of -175.000 \xB0" "C."), std::string::npos)
            << a.Message;
    }
    // n-decane reaches 2197 degC by its equation, the polynomials 1200 degC.
    const TComposition decane = Gas({{C10H22, 100}});
    EXPECT_EQ(Call(KX_GAS_LK_CpPT_, 1, 1200, decane).Code, 0);
    const TAnswer a = Call(KX_GAS_LK_HPT_, 1, 1200.001, decane);
    EXPECT_EQ(a.Code, 3);
    EXPECT_EQ(a.Message, "KX_GAS_LK_HPT; Temperature higher than maximum value of 1200.000 \xB0" "C.");
}

TEST(GasLkProperties, Viscosity)
{
    TComposition h2 = Gas({{CH4, 75}, {H2, 25}});
    EXPECT_EQ(Call(KX_GAS_LK_DVPT_, 10, 20, h2).Code, 0);
    // 25.0001 % hydrogen fails before any range check.
    h2[H2] = 25.0001;
    for (double P : {10.0, 0.0, std::nan("")}) {
        const TAnswer a = Call(KX_GAS_LK_DVPT_, P, -1000, h2);
        EXPECT_EQ(a.Code, 148);
        EXPECT_EQ(a.Message, "KX_GAS_LK_DVPT; H2 larger than 25 mol%.");
        const TAnswer k = Call(KX_GAS_LK_KVPT_, P, -1000, h2);
        EXPECT_EQ(k.Code, 148);
        EXPECT_EQ(k.Message, "KX_GAS_LK_KVPT; H2 larger than 25 mol%.");
    }
    // Chart range for methane: 1 to 3 Tc, up to 7 Pc.
    struct Case { double P, t; std::int32_t code; const char* message; };
    const Case cases[] = {
        {10, -83, 2, "KX_GAS_LK_DVPT; Temperature lower than minimum value of -82.570 \xB0" "C."},
        {10, 299, 3, "KX_GAS_LK_DVPT; Temperature higher than maximum value of 298.590 \xB0" "C."},
        {0, 20, 4, "KX_GAS_LK_DVPT; Pressure lower than or equal to minimum value of 0.000 bar(a)."},
        {323, 20, 5, "KX_GAS_LK_DVPT; Pressure higher than maximum value of 322.280 bar(a)."},
        // Tr 1.02 and Pr 2.5: a corner of the chart cell has no data.
        {2.5 * 46.04, 1.02 * 190.58 - 273.15, 1, "KX_GAS_LK_DVPT; No data in the viscosity chart for this state."}};
    for (const auto& c : cases) {
        const TAnswer a = Call(KX_GAS_LK_DVPT_, c.P, c.t, Methane());
        EXPECT_EQ(a.Code, c.code);
        EXPECT_EQ(a.Message, c.message);
        EXPECT_EQ(a.Value, 0);
    }
    const TAnswer k = Call(KX_GAS_LK_KVPT_, 2.5 * 46.04, 1.02 * 190.58 - 273.15, Methane());
    EXPECT_EQ(k.Code, 1);
    EXPECT_EQ(k.Message, "KX_GAS_LK_KVPT; No data in the viscosity chart for this state.");
    // The edges of the chart itself: Tr exactly 3 and Pr exactly 7 (and
    // Tr exactly 1) are inside it.
    for (const auto& [P, t] : {std::pair{7 * 46.04, 3 * 190.58 - 273.15}, {7 * 46.04, 2 * 190.58 - 273.15},
                               {0.5 * 46.04, 190.58 - 273.15}}) {
        const TAnswer a = Call(KX_GAS_LK_DVPT_, P, t, Methane());
        EXPECT_EQ(a.Code, 0) << a.Message;
        EXPECT_GT(a.Value, 0);
    }
}

TEST(GasLkInverse, RoundTrips)
{
    // Away from the jump between the liquid-like and the gas root below Tc.
    struct State { double P, t; };
    const State states[] = {{0.01, -170}, {1, -150}, {1, 0},     {1, 400},  {20, -50}, {50, 20},
                            {80, -60},    {200, -100}, {200, 100}, {800, 0}, {800, 450}, {5, 1150}};
    for (const TComposition& comp : {Methane(), NaturalGas()}) {
        for (const auto& s : states) {
            const TAnswer h = Call(KX_GAS_LK_HPT_, s.P, s.t, comp);
            const TAnswer sv = Call(KX_GAS_LK_SPT_, s.P, s.t, comp);
            if (h.Code != 0) continue;  // outside the range of this gas
            const TAnswer t1 = Call(KX_GAS_LK_TPH_, s.P, h.Value, comp);
            EXPECT_EQ(t1.Code, 0) << t1.Message;
            // |dh| < 1e-5 kJ/kg: with cp above 1 kJ/(kg K), 1e-5 K.
            EXPECT_NEAR(t1.Value, s.t, 1e-4) << s.P << " " << s.t;
            const TAnswer t2 = Call(KX_GAS_LK_TPS_, s.P, sv.Value, comp);
            EXPECT_EQ(t2.Code, 0) << t2.Message;
            // |ds| < 1e-6 kJ/(kg K): dT = T ds / cp.
            EXPECT_NEAR(t2.Value, s.t, 1e-3) << s.P << " " << s.t;
            const TAnswer h2 = Call(KX_GAS_LK_HPS_, s.P, sv.Value, comp);
            EXPECT_EQ(h2.Code, 0) << h2.Message;
            EXPECT_NEAR(h2.Value, h.Value, 5e-3) << s.P << " " << s.t;
        }
    }
}

// Just above the pseudo-critical temperature (natural gas: 200.4 K, 47 bar)
// at 0.6 to 0.95 Pc the gas has a value at every temperature: Z rises with
// the temperature, and the inverse functions find it again.
TEST(GasLkInverse, RoundTripsJustAboveThePseudoCriticalTemperature)
{
    const TComposition ng = NaturalGas();
    const double Tc = Call(KX_GAS_LK_Tc_, ng).Value, Pc = Call(KX_GAS_LK_Pc_, ng).Value;
    for (const double Pr : {0.6, 0.67, 0.75, 0.85, 0.95}) {
        double previous = 0;
        for (double t = Tc + 0.05; t < Tc + 4; t += 0.25) {
            const double P = Pr * Pc;
            const TAnswer z = Call(KX_GAS_LK_ZPT_, P, t, ng);
            ASSERT_EQ(z.Code, 0) << z.Message << " P " << P << " t " << t;
            EXPECT_GT(z.Value, previous) << P << " " << t;
            previous = z.Value;
            const TAnswer h = Call(KX_GAS_LK_HPT_, P, t, ng);
            const TAnswer s = Call(KX_GAS_LK_SPT_, P, t, ng);
            ASSERT_EQ(h.Code + s.Code, 0) << h.Message << s.Message;
            const TAnswer th = Call(KX_GAS_LK_TPH_, P, h.Value, ng);
            const TAnswer ts = Call(KX_GAS_LK_TPS_, P, s.Value, ng);
            EXPECT_EQ(th.Code + ts.Code, 0) << th.Message << ts.Message << " P " << P << " t " << t;
            // As in RoundTrips: 1e-5 kJ/kg and 1e-6 kJ/(kg K) with cp above
            // 1 kJ/(kg K).
            EXPECT_NEAR(th.Value, t, 1e-4) << P << " " << t;
            EXPECT_NEAR(ts.Value, t, 1e-3) << P << " " << t;
        }
    }
}

TEST(GasLkInverse, Failures)
{
    const TComposition ch4 = Methane();
    // Outside the bracket: codes 8 to 11 with the limits of the bracket.
    struct Case { TPTExport f; double y; std::int32_t code; const char* head; };
    const Case cases[] = {{KX_GAS_LK_TPH_, -1e4, 8, "KX_GAS_LK_TPH; Enthalpy lower than minimum value of "},
                          {KX_GAS_LK_TPH_, 1e4, 9, "KX_GAS_LK_TPH; Enthalpy higher than maximum value of "},
                          {KX_GAS_LK_TPS_, -100, 10, "KX_GAS_LK_TPS; Entropy lower than minimum value of "},
                          {KX_GAS_LK_TPS_, 100, 11, "KX_GAS_LK_TPS; Entropy higher than maximum value of "},
                          {KX_GAS_LK_HPS_, 100, 11, "KX_GAS_LK_HPS; Entropy higher than maximum value of "}};
    for (const auto& c : cases) {
        const TAnswer a = Call(c.f, 10, c.y, ch4);
        EXPECT_EQ(a.Code, c.code);
        EXPECT_EQ(a.Message.rfind(c.head, 0), 0u) << a.Message;
        EXPECT_EQ(a.Value, 0);
    }
    // The enthalpy limit is h at the low end of the range (-175 degC for
    // methane), where HPT still answers.
    const double hLow = Call(KX_GAS_LK_HPT_, 10, -175, ch4).Value;
    const double hInside = Call(KX_GAS_LK_HPT_, 10, -174.95, ch4).Value;
    EXPECT_NEAR(Call(KX_GAS_LK_TPH_, 10, hInside, ch4).Value, -174.95, 1e-4);
    EXPECT_EQ(Call(KX_GAS_LK_TPH_, 10, hLow + 1e-3, ch4).Code, 0);
    const TAnswer below = Call(KX_GAS_LK_TPH_, 10, hLow - 1e-3, ch4);
    char hLowText[32];
    std::snprintf(hLowText, sizeof hLowText, "%.3f", hLow);
    EXPECT_EQ(below.Code, 8);
    const std::string head = std::string("KX_GAS_LK_TPH; Enthalpy lower than minimum value of ") + hLowText;
    EXPECT_EQ(below.Message.rfind(head, 0), 0u)
        << below.Message;
    EXPECT_EQ(Call(KX_GAS_LK_TPH_, 0, 0, ch4).Message,
              "KX_GAS_LK_TPH; Pressure lower than or equal to minimum value of 0.000 bar(a).");

    // The bracket of helium lies below the ideal-gas window: the message of
    // the enthalpy call comes with the prefix of TPH in front.
    const TAnswer he = Call(KX_GAS_LK_TPH_, 1, 0, Gas({{He, 100}}));
    EXPECT_EQ(he.Code, 3);
    EXPECT_EQ(he.Message.rfind("KX_GAS_LK_TPH; KX_GAS_LK_HPT; Temperature higher than maximum value of ", 0), 0u)
        << he.Message;

    // Between the liquid-like and the gas root of this gas at 20 bar no
    // temperature has the enthalpy (or entropy) asked for.
    const TComposition ng = NaturalGas();
    const double hLiquid = Call(KX_GAS_LK_HPT_, 20, -102, ng).Value;
    const double hGas = Call(KX_GAS_LK_HPT_, 20, -98, ng).Value;
    ASSERT_GT(hGas - hLiquid, 100);  // the jump
    const TAnswer nc = Call(KX_GAS_LK_TPH_, 20, (hLiquid + hGas) / 2, ng);
    EXPECT_EQ(nc.Code, 1);
    EXPECT_EQ(nc.Message, "KX_GAS_LK_TPH; No convergence.");
    const double sLiquid = Call(KX_GAS_LK_SPT_, 20, -102, ng).Value;
    const double sGas = Call(KX_GAS_LK_SPT_, 20, -98, ng).Value;
    const TAnswer ns = Call(KX_GAS_LK_TPS_, 20, (sLiquid + sGas) / 2, ng);
    EXPECT_EQ(ns.Code, 1);
    EXPECT_EQ(ns.Message, "KX_GAS_LK_TPS; No convergence.");
    const TAnswer nh = Call(KX_GAS_LK_HPS_, 20, (sLiquid + sGas) / 2, ng);
    EXPECT_EQ(nh.Code, 1);
    EXPECT_EQ(nh.Message, "KX_GAS_LK_HPS; No convergence.");
    EXPECT_EQ(nh.Value, 0);
}

// Convert_Comp and CheckSum take texts and change the caller's array.
struct TConversion {
    TComposition Comp;
    std::int32_t Code;
    std::string Message;
};

TConversion Convert(TComposition comp, const std::string& type, std::int32_t maxLen = 255)
{
    const KX_ShortString t = Short(type), prefix = Short("KX_GAS_LK_ZPT; ");
    KX_ShortString msg = DirtyBuffer();
    std::int32_t code = -1;
    KX_GAS_LK_Convert_Comp_(comp.data(), &t, &prefix, &msg, maxLen, &code);
    return {comp, code, Text(msg)};
}

TEST(GasLkComposition, Conversion)
{
    const TComposition raw = Gas({{CH4, 45}, {N2, 45}});  // sums to 90
    for (const std::string type : {"", "mol%", " MOL% "}) {
        const TConversion r = Convert(raw, type);
        EXPECT_EQ(r.Code, 0) << type;
        EXPECT_EQ(r.Message, "");
        EXPECT_NEAR(r.Comp[CH4], 50, 1e-12);
        EXPECT_NEAR(r.Comp[N2], 50, 1e-12);
    }
    // By mass: moles in the ratio (50/16.043) : (50/28.0135).
    const TConversion m = Convert(Gas({{CH4, 50}, {N2, 50}}), "mass%");
    const double nCH4 = 1 / 16.043, nN2 = 1 / 28.0135;
    EXPECT_NEAR(m.Comp[CH4], 100 * nCH4 / (nCH4 + nN2), 1e-12);
    EXPECT_NEAR(m.Comp[N2], 100 * nN2 / (nCH4 + nN2), 1e-12);
    // By volume: real-gas molar volumes through Z0.
    const TConversion v = Convert(Gas({{CH4, 50}, {N2, 50}}), " vol% ");
    const double vCH4 = 1 / 0.9976, vN2 = 1 / 0.9995;
    EXPECT_NEAR(v.Comp[CH4], 100 * vCH4 / (vCH4 + vN2), 1e-12);
    // A single component stays at 100.
    for (const std::string type : {"mass%", "vol%"}) {
        const TConversion one = Convert(Gas({{C3H8, 100}}), type);
        EXPECT_NEAR(one.Comp[C3H8], 100, 1e-12);
    }
}

TEST(GasLkComposition, ConversionFailuresLeaveTheArray)
{
    struct Case { TComposition comp; const char* type; std::int32_t code; const char* message; };
    const Case cases[] = {
        {Gas({{CH4, 100}}), "ppm", 17, "KX_GAS_LK_ZPT; PPM is not a valid fraction type."},
        {Gas({{CH4, 100}}), " ", 17, "KX_GAS_LK_ZPT;  is not a valid fraction type."},
        {Gas({{CH4, -1}, {C2H6, 120}}), "mol%", 18, "KX_GAS_LK_ZPT; Fraction CH4 smaller than 0."},
        {Gas({{C2H6, 120}}), "mol%", 18, "KX_GAS_LK_ZPT; Fraction C2H6 larger than 100."},
        {Gas({{55, -0.5}}), "mol%", 18, "KX_GAS_LK_ZPT; Fraction C2H2 smaller than 0."},
        {TComposition{}, "mass%", 139, "KX_GAS_LK_ZPT; Sum of Fractions is 0."},
        {Gas({{CH4, NAN}}), "mol%", 18, "KX_GAS_LK_ZPT; Fraction CH4 is not a number."}};
    for (const auto& c : cases) {
        const TConversion r = Convert(c.comp, c.type);
        EXPECT_EQ(r.Code, c.code) << c.message;
        EXPECT_EQ(r.Message, c.message);
        for (int i = 0; i < kx::gas_lk::CompCount; ++i)
            if (!std::isnan(c.comp[i])) {
                EXPECT_EQ(r.Comp[i], c.comp[i]) << i;
            }
    }
    // Cut to MaxLen.
    EXPECT_EQ(Convert(Gas({{CH4, 100}}), "ppm", 10).Message, "KX_GAS_LK_");
}

TEST(GasLkComposition, CheckSum)
{
    struct Case { double sum, tolerance; bool ok; std::int32_t code; const char* message; };
    const Case cases[] = {{100, 0, true, 0, ""},
                          {100 + 1e-9, 0, false, 0, ""},  // tolerance raised to 1e-10 only
                          {99.95, 0.1, true, 0, ""},
                          {99.95, 0.01, false, 0, ""},
                          {90, 10, false, 0, ""},  // strictly within
                          {91, 10, true, 0, ""},
                          {100, 10.0001, false, 138, "KX_GAS_LK_CHECK_SUM; Tolerance>10%."},
                          {100, -0.1, false, 137, "KX_GAS_LK_CHECK_SUM; Tolerance<0%."},
                          {100, NAN, false, 1, "KX_GAS_LK_CHECK_SUM; Unknown Error."}};
    for (const auto& c : cases) {
        const TComposition comp = Gas({{CH4, c.sum}});
        KX_ShortString msg = DirtyBuffer();
        std::int32_t code = -1;
        EXPECT_EQ(KX_GAS_LK_CheckSum_(comp.data(), c.tolerance, &msg, 255, &code), c.ok) << c.sum << " " << c.tolerance;
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(Text(msg), c.message);
    }
}

// Acetonitrile burnt as a gas, CH3CN(g) + 2.75 O2 -> 2 CO2 + 1.5 H2O(l) +
// 0.5 N2, from the enthalpies of formation at 25 degC: CH3CN(g) 74.04 kJ/mol
// (NIST Chemistry WebBook), CO2 -393.51 and H2O(l) -285.83 (CODATA):
//   HHV = 2 x 393.51 + 1.5 x 285.83 + 74.04 = 1289.805 kJ/mol,
//   / 41.053 kg/kmol = 31418.0 kJ/kg;
//   LHV = 1289.805 - 1.5 x 43.99 (water's enthalpy of vaporization at
//   25 degC, 2441.7 kJ/kg x 18.015) = 1223.82 kJ/mol = 29810.7 kJ/kg.
// The tolerance, 0.05 %, covers the +-0.37 kJ/mol of the enthalpy of
// formation.  The liquid's values (1256.4 kJ/mol) are 2.6 % lower.
TEST(GasLkHeatingValues, AcetonitrileAsAGas)
{
    const KX_ShortString unit = Short(DegC);
    struct Case { double (*f)(double, const KX_ShortString*, const double*, KX_ShortString*, std::int32_t, std::int32_t*);
                  double perKg; };
    for (const Case& c : {Case{KX_GAS_LK_HHV_, 31418.0}, Case{KX_GAS_LK_LHV_, 29810.7}}) {
        KX_ShortString msg = DirtyBuffer();
        std::int32_t code = -1;
        EXPECT_NEAR(c.f(25, &unit, Gas({{C2H3N, 100}}).data(), &msg, 255, &code), c.perKg, 5e-4 * c.perKg);
        EXPECT_EQ(code, 0);
    }
}

TEST(GasLkHeatingValues, ReferenceTemperatureWindows)
{
    // Methane: LHV 802.69 and HHV 891.56 kJ/mol at 15 degC (ISO 6976 table
    // values of the component table) over M = 16.043.
    using THv = double (*)(double, const KX_ShortString*, const double*, KX_ShortString*, std::int32_t, std::int32_t*);
    struct Case { THv f; const char* name; double tRef; std::string unit; double perMol; };
    const Case cases[] = {{KX_GAS_LK_LHV_, "LHV", 15, DegC, 802.69},      {KX_GAS_LK_LHV_, "LHV", 15.0005, DegC, 802.69},
                          {KX_GAS_LK_LHV_, "LHV", 0, "", 802.82},        {KX_GAS_LK_LHV_, "LHV", 24.9995, "\xB0" "c", 802.6},
                          {KX_GAS_LK_HHV_, "HHV", 15, DegC, 891.56},     {KX_GAS_LK_HHV_, "HHV", 25, "", 890.63},
                          {KX_GAS_LK_HHV_, "HHV", -0.0005, DegC, 892.97}, {KX_GAS_LK_LHV_, "LHV", 20, DegC, 0},
                          {KX_GAS_LK_LHV_, "LHV", 15.001, DegC, 0},      {KX_GAS_LK_HHV_, "HHV", 15, "K", 0},
                          {KX_GAS_LK_HHV_, "HHV", 288.15, "K", 0},       {KX_GAS_LK_LHV_, "LHV", NAN, DegC, 0}};
    for (const auto& c : cases) {
        const KX_ShortString unit = Short(c.unit);
        KX_ShortString msg = DirtyBuffer();
        std::int32_t code = -1;
        const double v = c.f(c.tRef, &unit, Methane().data(), &msg, 255, &code);
        if (c.perMol > 0) {
            EXPECT_EQ(code, 0) << c.name << " " << c.tRef;
            EXPECT_NEAR(v, c.perMol / 16.043 * 1000, 1e-9) << c.name << " " << c.tRef;
        } else {
            EXPECT_EQ(code, 69) << c.name << " " << c.tRef;
            EXPECT_EQ(Text(msg), std::string("KX_GAS_LK_") + c.name + "; No valid reference temperature.");
            EXPECT_EQ(v, 0);
        }
    }
    // Amounts that do not add up to 100 are scaled: 50 % methane is methane.
    // An empty gas is refused before the reference temperature is read.
    const KX_ShortString unit = Short(DegC);
    KX_ShortString msg;
    std::int32_t code = -1;
    EXPECT_NEAR(KX_GAS_LK_LHV_(15, &unit, Gas({{CH4, 50}}).data(), &msg, 255, &code), 802.69 / 16.043 * 1000, 1e-9);
    EXPECT_EQ(KX_GAS_LK_HHV_(7, &unit, TComposition{}.data(), &msg, 255, &code), 0);
    EXPECT_EQ(code, 139);
    EXPECT_EQ(KX_GAS_LK_HHV_(15, &unit, TComposition{}.data(), &msg, 255, &code), 0);
    EXPECT_EQ(code, 139);
    EXPECT_EQ(Text(msg), "KX_GAS_LK_HHV; Sum of Fractions is 0.");
}

}  // namespace
