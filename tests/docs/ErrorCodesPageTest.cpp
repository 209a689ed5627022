// Code 69 on docs/error-codes.md: each unit text its row names as accepted
// gives the heating values of both libraries (°F natural gas's only), each
// it names as refused gives code 69, in both heating-value functions.
#include "DocsPage.h"
#include "KX_GAS_LK_400.h"
#include "KX_NG_ISO1_400.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using HeatingValue = double (*)(double, const KX_ShortString*, const double*, KX_ShortString*, int32_t, int32_t*);

// Ties a library's two heating-value functions to the composition both are called with. NaturalGas
// picks which of a UnitCase's two acceptance flags holds for this library.
struct Library {
    const char* Name;
    bool NaturalGas;
    HeatingValue Lower, Higher;
    std::vector<double> Methane;
};

std::vector<Library> Libraries()
{
    // The functions take a bare pointer without a length, so each vector is sized by its own
    // library's component count; 100 for methane and 0 elsewhere makes the pure gas.
    std::vector<double> ng(KX_NG_ISO1_COMP_COUNT, 0.0), lk(KX_GAS_LK_COMP_COUNT, 0.0);
    ng[KX_NG_ISO1_CH4] = 100;
    lk[KX_GAS_LK_CH4] = 100;
    return {{"natural gas", true, KX_NG_ISO1_LHV_, KX_NG_ISO1_HHV_, ng},
            {"Lee-Kesler", false, KX_GAS_LK_LHV_, KX_GAS_LK_HHV_, lk}};
}

std::int32_t Code(HeatingValue f, double TRef, const std::string& Unit, const std::vector<double>& Comp)
{
    KX_ShortString unit{}, m{};
    // Length counts bytes, not characters: 0xB0 "C" has 2, the UTF-8 form C2 B0 43 has 3, the
    // empty text 0. No terminator is copied, and Unit must fit into Text.
    unit.Length = static_cast<unsigned char>(Unit.size());
    std::memcpy(unit.Text, Unit.data(), Unit.size());
    // Neither 0 nor 69, so a function that leaves the code unwritten fails both expectations.
    std::int32_t code = -1;
    f(TRef, &unit, Comp.data(), &m, 255, &code);
    return code;
}

struct UnitCase {
    const char* Text;  // as the row prints it
    std::string Unit;  // the bytes
    double TRef;       // a column of the unit's scale
    bool NaturalGas, LeeKesler;  // accepted by
};

TEST(ErrorCodesPage, ReferenceTemperatureUnitsAsRowSixtyNineNamesThem)
{
    const std::string table = kx::test::PageSection(KX_DOCS_DIR "/error-codes.md", "## Every code");
    const std::size_t row = table.find("| 69 |");
    ASSERT_NE(row, std::string::npos);
    // Cuts the table down to this one row, so that a text printed in another code's row does not
    // count.
    const std::string text = table.substr(row, table.find("| 70 |") - row);
    // The literals are split after \xB0 because C, c, F and f are hexadecimal digits: written
    // together, the escape would swallow the letter.
    const UnitCase cases[] = {
        {"°C as the two bytes 0xB0 \"C\"", "\xB0" "C", 25, true, true},
        {"0xB0 \"c\" too", "\xB0" "c", 25, true, true},
        {"the empty text (read as °C)", "", 15, true, true},
        {"for natural gas only, °F as 0xB0 \"F\"", "\xB0" "F", 60, true, false},
        {"(or 0xB0 \"f\")", "\xB0" "f", 60, true, false},
        {"\"C\" alone", "C", 25, false, false},
        {"\"°C\" typed in UTF-8 (C2 B0 43)", "\xC2\xB0" "C", 25, false, false},
        {"\"K\"", "K", 298.15, false, false},
        {"a unit with a blank", "\xB0" "C ", 25, false, false},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_NE(text.find(c.Text), std::string::npos) << "row 69 no longer prints this";
        for (const Library& lib : Libraries()) {
            SCOPED_TRACE(lib.Name);
            const bool accepted = lib.NaturalGas ? c.NaturalGas : c.LeeKesler;
            // Lower and higher must agree on the unit: 0xB0 "F" at 60 expects 0 twice from natural
            // gas and 69 twice from Lee-Kesler.
            for (const HeatingValue f : {lib.Lower, lib.Higher})
                EXPECT_EQ(Code(f, c.TRef, c.Unit, lib.Methane), accepted ? 0 : 69);
        }
    }
}

}  // namespace
