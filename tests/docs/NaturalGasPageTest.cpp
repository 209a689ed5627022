// The figures docs/natural-gas.md prints for its gas rich in CO2 are the
// library's calls rounded once, and NIST's entropy that it quotes beside
// the library's is answered as it says.  The gas is read from the page.
#include "DocsPage.h"
#include "KX_NG_ISO1_400.h"
#include "KX_NG_ISO1_Types.h"
#include "RoundedOnce.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>

namespace {

using kx::test::RoundedOnce;

struct Answer {
    double Value;
    std::int32_t Code;
    std::string Message;
};

using F = double (*)(double, double, const double*, KX_ShortString*, int32_t, int32_t*);

Answer Call(F f, double P, double X, const KX_NG_ISO1_Comp Comp)
{
    KX_ShortString m{};
    std::int32_t code = -1;
    const double v = f(P, X, Comp, &m, 255, &code);
    return {v, code, std::string(m.Text, m.Length)};
}

// The amounts of Text ("CH4 71.2, CO2 20, ... and N2 0.1") by the names of
// the library's components.
void ReadGas(const std::string& Text, KX_NG_ISO1_Comp Comp)
{
    std::fill(Comp, Comp + KX_NG_ISO1_COMP_COUNT, 0.0);
    const std::regex amount(R"(([0-9A-Za-z]+) ([0-9.]+))");
    for (auto it = std::sregex_iterator(Text.begin(), Text.end(), amount); it != std::sregex_iterator(); ++it) {
        const auto& names = kx::ng::NG_ISO1_Comp_Names;
        const auto name = std::find(names.begin(), names.end(), (*it)[1].str());
        ASSERT_NE(name, names.end()) << (*it)[1];
        Comp[name - names.begin()] = std::stod((*it)[2]);
    }
}

TEST(NaturalGasPage, TheGasRichInCarbonDioxideAsPrinted)
{
    const std::string section =
        kx::test::PageSection(KX_DOCS_DIR "/natural-gas.md", "## ISO 20765-1: the density");
    const std::string gas = "CH4 71.2, CO2 20, C2H6 6, C3H8 1.5, 2mC4H10 0.3, C4H10 0.5, 2mC5H12 0.1, C5H12 0.2, "
                            "C6H14 0.1 and N2 0.1";
    ASSERT_NE(section.find(gas), std::string::npos) << "the page no longer prints the gas";
    KX_NG_ISO1_Comp comp;
    ReadGas(gas, comp);

    constexpr double Nist = 1.66422451797;  // kJ/(kg K), NIST's AGA8 code
    const Answer d = Call(KX_NG_ISO1_DPT_, 0.014, -23.15, comp);
    const Answer s = Call(KX_NG_ISO1_SPT_, 0.01, -23.15, comp);
    const Answer t = Call(KX_NG_ISO1_TPS_, 0.01, Nist, comp);
    for (const Answer& a : {d, s, t}) ASSERT_EQ(a.Code, 0) << a.Message;

    struct Figure {
        const char* Text;
        const char* Number;  // within Text
        double Value;
    };
    const Figure figures[] = {
        {"at 0.014 bar and -23.15 °C: 0.0158193098 kg/m3", "0.0158193098", d.Value},
        {"at 0.01 bar and -23.15 °C that gas has the entropy 1.66422489 kJ/(kg K) by this library (`SPT`)",
         "1.66422489", s.Value},
        {"and 1.66422451797 kJ/(kg K) by NIST's AGA8 code, 3.7e-7 lower", "1.66422451797", Nist},
        {"and 1.66422451797 kJ/(kg K) by NIST's AGA8 code, 3.7e-7 lower", "3.7e-7", s.Value - Nist},
        {"`TPS` answers NIST's value with -23.15 °C, the end of the range", "-23.15", t.Value},
    };
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.Text);
        EXPECT_NE(section.find(f.Text), std::string::npos) << "the page no longer prints this";
        ASSERT_NE(std::string(f.Text).find(f.Number), std::string::npos);
        EXPECT_TRUE(RoundedOnce(f.Value, f.Number));
    }
}

}  // namespace
