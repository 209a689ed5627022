// The generated flat functions on a stand-in fluid whose function names
// spell it differently from its code text: arguments in order, results and
// messages as the method leaves them, and the frame around every call.
#include "HelmholzFlatDefinitions.h"

#include "HostileInputs.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

class TStandIn {
public:
    double MM(std::string&, std::int32_t&) const { return 17.03026; }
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

const TStandIn& StandIn()
{
    static const TStandIn fluid;
    if (!Exists) throw std::logic_error("no global object");
    return fluid;
}

}  // namespace

#define KX_FE_OBJECT_Spelled StandIn
#define KX_FE_CODE_Spelled "KX_Code_FE"
#define KX_Spelled_FE_FUNCTIONS(F0, F1, F2, U2) \
    F0(Spelled, MM) F1(Spelled, PsatT, T) F2(Spelled, HPT, P, T) U2(Spelled, TCPT, P, T)

extern "C" {
KX_FE_DECLARE_FUNCTIONS(KX_Spelled_FE_FUNCTIONS)
}
KX_FE_DEFINE_FUNCTIONS(KX_Spelled_FE_FUNCTIONS)

namespace {

using kx::test::Text;

TEST(HelmholzFlatDefinitions, ForwardInputsInOrderAndReportAsTheMethod)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    std::int32_t code = -1;
    EXPECT_EQ(KX_Spelled_FE_MM_(&msg, 255, &code), 17.03026);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(msg.Length, 0);
    EXPECT_EQ(KX_Spelled_FE_HPT_(2, 3, &msg, 255, &code), 2003);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(KX_Spelled_FE_PsatT_(101, &msg, 255, &code), 0);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(Text(msg), "KX_Code_FE_PsatT; too hot");
    KX_Spelled_FE_PsatT_(101, &msg, 10, &code);
    EXPECT_EQ(Text(msg), "KX_Code_FE");
}

TEST(HelmholzFlatDefinitions, FramedByTheCodeText)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    std::int32_t code = -1;
    EXPECT_EQ(KX_Spelled_FE_PsatT_(-400, &msg, 255, &code), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Text(msg), "KX_Code_FE_PsatT; Unknown error.");
    EXPECT_EQ(KX_Spelled_FE_TCPT_(1, 20, &msg, 255, &code), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Text(msg), "KX_Code_FE_TCPT; Property not available for this fluid.");
    // No global object: reported, not thrown.
    Exists = false;
    EXPECT_EQ(KX_Spelled_FE_HPT_(2, 3, &msg, 255, &code), 0);
    Exists = true;
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Text(msg), "KX_Code_FE_HPT; Unknown error.");
}

}  // namespace
