// The exports expanded from a list with typed arguments, on a stand-in gas
// library: arguments in order and converted by kind, only the Doubles
// checked for finiteness, Boolean and byte results, a text result.
#include "KX_FlatArguments.h"

#include "HostileInputs.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace {

using TComp = std::array<double, 3>;

// Three doubles are read with no length to go by, so an array passed as Comp must hold at least
// three amounts. The tests pad theirs with zeros for this reason.
TComp Load(const double* Comp) { return {Comp[0], Comp[1], Comp[2]}; }
std::string_view TextOf(const KX_ShortString* Text) { return kx::ToStringView(*Text); }

namespace standin {

// Tells the order and kind of its arguments apart.
double HPT(double P, double T, std::string_view Unit, const TComp& Comp, std::int32_t Flag, bool On, std::string&,
           std::int32_t&)
{
    // Each argument has its own weight, so a swapped or dropped one changes the sum. P = 2, T = 3,
    // "C", a third amount of 3 and Flag = 4 give 2000 + 3 + 0.5 + 300 + 40 = 2343.5, and On adds
    // 0.25. These values are exact in binary, so the tests can compare with ==.
    return 1000 * P + T + 100 * Comp[2] + (Unit == "C" ? 0.5 : 0.0) + 10 * Flag + (On ? 0.25 : 0.0);
}
bool CheckSum(const TComp& Comp, double Tolerance, std::string&, std::int32_t&)
{
    // A NaN amount makes the sum NaN and the comparison false, without an error code.
    return Comp[0] + Comp[1] + Comp[2] <= Tolerance;
}
// A density or a compressibility factor of the composition's first amount.
double DPT(double, double, const TComp& Comp, std::string&, std::int32_t&) { return Comp[0]; }
double ZPT(double, double, const TComp& Comp, std::string&, std::int32_t&) { return Comp[0]; }
std::string Check(const TComp& Comp, std::string& msg, std::int32_t& code)
{
    if (Comp[0] < 0) {
        msg = "KX_Code_GAS_Check; negative";
        code = 2;
    }
    // Returned after an error too, so that a test can tell whether the export drops the text when
    // the code is not 0.
    return "fine";
}

}  // namespace standin

}  // namespace

#define KX_FLAT_TARGET(Lib, Name) standin::Name
#define KX_FLAT_COMP_ARG(Comp) Load(Comp)
#define KX_FLAT_TEXT_ARG(Text) TextOf(Text)
#define KX_Code_GAS_FUNCTIONS(Lib, F)                                                                     \
    F(Lib, HPT, Double, Enthalpy, (Double, AbsolutePressure, P), (Double, Temperature, T),                \
      (Text, const KX_ShortString*, Unit), (Comp, const double*, Comp), (Flag, int32_t, Flag),            \
      (Bool, uint32_t, On))                                                                               \
    F(Lib, CheckSum, Byte, Undefined, (Comp, const double*, Comp), (Double, Undefined, Tolerance))        \
    F(Lib, Check, Text, Undefined, (Comp, const double*, Comp))                                          \
    F(Lib, DPT, Double, Density, (Double, AbsolutePressure, P), (Double, Temperature, T),                 \
      (Comp, const double*, Comp))                                                                        \
    F(Lib, ZPT, Double, Compressibility, (Double, AbsolutePressure, P), (Double, Temperature, T),         \
      (Comp, const double*, Comp))

extern "C" {
double KX_Code_GAS_HPT_(double P, double T, const KX_ShortString* Unit, const double* Comp, int32_t Flag,
                        uint32_t On, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
uint8_t KX_Code_GAS_CheckSum_(const double* Comp, double Tolerance, KX_ShortString* ErrorMsg, int32_t MaxLen,
                              int32_t* ErrorCode);
// A text result comes back through the leading pointer, so the function itself returns void.
void KX_Code_GAS_Check_(KX_ShortString* Result, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen,
                        int32_t* ErrorCode);
double KX_Code_GAS_DPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen,
                        int32_t* ErrorCode);
double KX_Code_GAS_ZPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen,
                        int32_t* ErrorCode);
}
KX_FLAT_TYPED_DEFINITIONS(KX_Code_GAS_FUNCTIONS, Code_GAS)

namespace {

using kx::test::Text;

KX_ShortString MakeText(std::string_view Text)
{
    KX_ShortString s{};
    kx::CopyToShortString(&s, Text, 255);
    return s;
}

constexpr double Comp[] = {1, 2, 3};
const KX_ShortString C = MakeText("C");

TEST(FlatArgumentDefinitions, ForwardEachKindInOrder)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    // Starts at a value no call here reports, so a later 0 must have been written by the export.
    std::int32_t code = -1;
    // Only the low byte of a Boolean counts: 0x100 is false.
    EXPECT_EQ(KX_Code_GAS_HPT_(2, 3, &C, Comp, 4, 0x100, &msg, 255, &code), 2000 + 3 + 300 + 0.5 + 40);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(msg.Length, 0);
    EXPECT_EQ(KX_Code_GAS_HPT_(2, 3, &C, Comp, 4, 0x101, &msg, 255, &code), 2343.75);
    EXPECT_EQ(KX_Code_GAS_CheckSum_(Comp, 6, &msg, 255, &code), 1);
    // The amounts add up to 6, so 6 passes and 5 does not. The false answer is a result, not an
    // error, and the code stays 0.
    EXPECT_EQ(KX_Code_GAS_CheckSum_(Comp, 5, &msg, 255, &code), 0);
    EXPECT_EQ(code, 0);
}

TEST(FlatArgumentDefinitions, FrameChecksTheDoublesAlone)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    std::int32_t code = -1;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(KX_Code_GAS_HPT_(2, nan, &C, Comp, 0, 0, &msg, 255, &code), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Text(msg), "KX_Code_GAS_HPT; Unknown error.");
    // A NaN in the composition is the property function's to judge.
    const double withNan[] = {nan, 0, 0};
    EXPECT_EQ(KX_Code_GAS_CheckSum_(withNan, 5, &msg, 255, &code), 0);
    // A refused call would return 0 as well; the code tells the two apart.
    EXPECT_EQ(code, 0);
}

TEST(FlatArgumentDefinitions, TextResultOnlyOnSuccess)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    KX_ShortString result = kx::test::DirtyBuffer();
    std::int32_t code = -1;
    KX_Code_GAS_Check_(&result, Comp, &msg, 255, &code);
    EXPECT_EQ(Text(result), "fine");
    EXPECT_EQ(code, 0);
    const double negative[] = {-1, 0, 0};
    KX_Code_GAS_Check_(&result, negative, &msg, 255, &code);
    EXPECT_EQ(Text(result), "");
    EXPECT_EQ(code, 2);
    EXPECT_EQ(Text(msg), "KX_Code_GAS_Check; negative");
}

// A density at or below 0 is no answer, whatever the model let through; a
// compressibility factor is not checked.
TEST(FlatArgumentDefinitions, ResultsOfPositiveQuantitiesAboveZero)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    std::int32_t code = -1;
    for (const double rho : {0.0, -0.0, -28.0}) {
        const double comp[] = {rho, 0, 0};
        EXPECT_EQ(KX_Code_GAS_DPT_(1, 2, comp, &msg, 255, &code), 0);
        EXPECT_EQ(code, 70);
        EXPECT_EQ(Text(msg), "KX_Code_GAS_DPT; Density not >0.");
        // The code still holds 70 from the density call, so the 0 expected next also shows that a
        // success resets it.
        EXPECT_EQ(KX_Code_GAS_ZPT_(1, 2, comp, &msg, 255, &code), rho);
        EXPECT_EQ(code, 0);
    }
    // A tiny positive density passes: the limit is 0 itself, with no tolerance around it.
    const double positive[] = {1e-300, 0, 0};
    EXPECT_EQ(KX_Code_GAS_DPT_(1, 2, positive, &msg, 255, &code), 1e-300);
    EXPECT_EQ(code, 0);
}

}  // namespace
