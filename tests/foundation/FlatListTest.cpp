// The exports expanded from a function list, on a stand-in fluid: arguments
// in order, results and messages as the method leaves them, and the frame
// around every call.
#include "KX_FlatList.h"

#include "HostileInputs.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

// Has no TCPT, which the list below passes through N2; the export for it must therefore compile
// without such a method and report the property as unavailable.
class TStandIn {
public:
    double MM(std::string&, std::int32_t&) const { return 17.03026; }
    // Gives the frame three outcomes to handle: above 100 a failure with its own text and code 3,
    // below -300 an infinite value with neither text nor code set, and otherwise 2 * T.
    double PsatT(double T, std::string& msg, std::int32_t& code) const
    {
        if (T > 100) {
            msg = "KX_Code_FE_PsatT; too hot";
            code = 3;
            return 0;
        }
        return T < -300 ? std::numeric_limits<double>::infinity() : 2 * T;
    }
    // Tells the order of its inputs apart.
    double HPT(double P, double T, std::string&, std::int32_t&) const { return 1000 * P + T; }
};

bool Exists = true;

// Exists is tested on each call, after the static is built, so a test can make the object vanish
// and come back although the fluid itself is constructed once.
const TStandIn& StandIn()
{
    static const TStandIn fluid;
    if (!Exists) throw std::logic_error("no global object");
    return fluid;
}

}  // namespace

// Must be defined before KX_FLAT_DEFINITIONS is expanded below. StandIn() becomes part of the call
// made by an export, so its throw has to be caught by the frame around that call.
#define KX_FLAT_TARGET(Lib, Name) StandIn().Name
#define KX_Code_FE_FUNCTIONS(Lib, F0, F1, F2, N2)                                           \
    F0(Lib, MM, MolarMass) F1(Lib, PsatT, AbsolutePressure, Temperature, T)                 \
    F2(Lib, HPT, Enthalpy, AbsolutePressure, P, Temperature, T)                             \
    N2(Lib, TCPT, ThermalConductivity, AbsolutePressure, P, Temperature, T)

extern "C" {
double KX_Code_FE_MM_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_Code_FE_PsatT_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_Code_FE_HPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_Code_FE_TCPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
}
KX_FLAT_DEFINITIONS(KX_Code_FE_FUNCTIONS, Code_FE)

namespace {

using kx::test::Text;

TEST(FlatListDefinitions, ForwardInputsInOrderAndReportAsTheMethod)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    std::int32_t code = -1;
    EXPECT_EQ(KX_Code_FE_MM_(&msg, 255, &code), 17.03026);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(msg.Length, 0);
    // 1000 * 2 + 3 = 2003; with P and T exchanged the result would be 3002.
    EXPECT_EQ(KX_Code_FE_HPT_(2, 3, &msg, 255, &code), 2003);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(KX_Code_FE_PsatT_(101, &msg, 255, &code), 0);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(Text(msg), "KX_Code_FE_PsatT; too hot");
    // A MaxLen of 10 keeps the ten characters of "KX_Code_FE" and drops the rest of the method's
    // own text.
    KX_Code_FE_PsatT_(101, &msg, 10, &code);
    EXPECT_EQ(Text(msg), "KX_Code_FE");
}

TEST(FlatListDefinitions, FramedByTheCodeText)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    std::int32_t code = -1;
    // -400 is below -300, so the method returns infinity and reports nothing itself; the 0, the
    // code 1 and the text all come from the frame.
    EXPECT_EQ(KX_Code_FE_PsatT_(-400, &msg, 255, &code), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Text(msg), "KX_Code_FE_PsatT; Unknown error.");
    EXPECT_EQ(KX_Code_FE_TCPT_(1, 20, &msg, 255, &code), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Text(msg), "KX_Code_FE_TCPT; Property not available for this fluid.");
    // No global object: reported, not thrown.
    Exists = false;
    EXPECT_EQ(KX_Code_FE_HPT_(2, 3, &msg, 255, &code), 0);
    // Put back before the checks, because Exists is shared by the tests here and StandIn() would
    // go on throwing while it is false.
    Exists = true;
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Text(msg), "KX_Code_FE_HPT; Unknown error.");
}

}  // namespace
