// The aqueous-mixture worksheet functions on a double of their libraries
// that records its arguments: argument order, conversions, fraction types
// and the order of the checks.  Unit factors from their definitions:
// 1 lb/ft3 = 0.45359237 kg / 0.3048^3 m3, 1 BTU/lb = 2.326 kJ/kg, 1 bar = 100 kPa,
// T(K) = T(degC) + 273.15; the quantity table's factors carry six or seven
// digits, so converted values agree within 2e-7.
#include "AqueousCall.h"
#include "AqueousFamilies.h"
#include "AqueousRecordingDouble.h"
#include "SheetHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <variant>

// The worksheet functions by their type letters.
#define KX_AQ_DECLARE_QBDD(Name) KX_EXPORT xlOper12* Name(double, const unsigned char*, const unsigned char*);
// The letters in a macro's name spell the signature: Q is the returned xlOper12*, each B a double
// and each D a counted text, so QBBDD takes two numbers and two texts. The shape macros further
// down must give the same counts.
#define KX_AQ_DECLARE_QBBDD(Name) \
    KX_EXPORT xlOper12* Name(double, double, const unsigned char*, const unsigned char*);
#define KX_AQ_DECLARE_QBBDDD(Name) \
    KX_EXPORT xlOper12* Name(double, double, const unsigned char*, const unsigned char*, const unsigned char*);
#define KX_AQ_DECLARE_QBBBDDD(Name)                                                                  \
    KX_EXPORT xlOper12* Name(double, double, double, const unsigned char*, const unsigned char*,    \
                             const unsigned char*);
#define KX_AQ_DECLARE_QBBBDDDD(Name)                                                                 \
    KX_EXPORT xlOper12* Name(double, double, double, const unsigned char*, const unsigned char*,    \
                             const unsigned char*, const unsigned char*);
// Pasting the row's Type onto the prefix selects one of the macros above. A type that has none
// leaves a declaration without a return type, and the build stops.
#define KX_AQ_DECLARE(Fam, Code, Type, ...) KX_AQ_DECLARE_##Type(KX_##Fam##_##Code)
// Rows is the name of a macro: it is handed the per-row macro and the family, and applies the one
// to each of its rows.
#define KX_AQ_DECLARES(Fam, Rows) Rows(KX_AQ_DECLARE, Fam)
// Expanded outside any namespace, so the names declared are the global ones whose addresses the
// invoker table takes.
KX_AQ_FAMILIES(KX_AQ_DECLARES)

namespace kx::test {
namespace {

using Counted = std::vector<unsigned char>;

// Builds the length byte followed by the characters, without a terminator. The length must fit one
// byte, so 255 characters is the limit; an empty text becomes the single byte 0, not an empty
// buffer.
Counted ToCounted(const std::string& s)
{
    Counted c(s.size() + 1);
    c[0] = static_cast<unsigned char>(s.size());
    std::copy(s.begin(), s.end(), c.begin() + 1);
    return c;
}

using Invoker = std::function<xlOper12*(const std::vector<double>&, const std::vector<Counted>&)>;

// Gives functions of different shapes one call signature, with NB numbers and ND texts as the
// counts taken from the row's type.
template <std::size_t NB, std::size_t ND, class Fn>
Invoker MakeInvoker(Fn fn)
{
    return [fn](const std::vector<double>& n, const std::vector<Counted>& t) {
        // The two index packs unfold the vectors into separate arguments: for 2 and 3 the call is
        // fn(n[0], n[1], t[0], t[1], t[2]). Too few values throw through at(); surplus ones are
        // ignored, which the last test relies on.
        return [&]<std::size_t... I, std::size_t... J>(std::index_sequence<I...>, std::index_sequence<J...>) {
            return fn(n.at(I)..., t.at(J).data()...);
        }(std::make_index_sequence<NB>{}, std::make_index_sequence<ND>{});
    };
}
// Each shape expands to both template arguments of MakeInvoker, the number of B letters and then
// of D letters.
#define KX_AQ_SHAPE_QBDD 1, 2
#define KX_AQ_SHAPE_QBBDD 2, 2
#define KX_AQ_SHAPE_QBBDDD 2, 3
#define KX_AQ_SHAPE_QBBBDDD 3, 3
#define KX_AQ_SHAPE_QBBBDDDD 3, 4
#define KX_AQ_INVOKER(Fam, Code, Type, ...) {"KX_" #Fam "_" #Code, MakeInvoker<KX_AQ_SHAPE_##Type>(&KX_##Fam##_##Code)},
#define KX_AQ_INVOKERS(Fam, Rows) Rows(KX_AQ_INVOKER, Fam)
// Keyed by worksheet name. Two rows with the same name would collapse into one entry, which the
// size check in the last test would reveal.
const std::map<std::string, Invoker> Functions = {KX_AQ_FAMILIES(KX_AQ_INVOKERS)};

struct Case {
    std::string function;
    std::vector<double> numbers;
    std::vector<std::string> texts;
    // A double is the expected number in the result unit asked for; a string is the message
    // expected instead of one.
    std::variant<double, std::string> answer;
    // What the library received; none when it must not be called.
    std::optional<std::pair<std::vector<double>, std::vector<std::string>>> received;
};

constexpr double LbPerFt3 = 0.45359237 / (0.3048 * 0.3048 * 0.3048);  // kg/m3

TEST(AqueousFamilies, ArgumentsFractionTypesAndCheckOrder)
{
    using Received = std::pair<std::vector<double>, std::vector<std::string>>;
    // The literal is split because C is a hexadecimal digit and would otherwise be read as part of
    // the \xB0 escape.
    const std::string T = "\xB0" "C";
    // Unconverted answers are the double's fixed Reply of 7.5; in kPa(a) it becomes 750. Several
    // rows hold two bad texts to show which is named first: KX_AqNH3_FE_DPTX names the density
    // unit before the fraction type, KX_AqNH3_WE_DPTX the other way round. With an empty fraction
    // text the AqLiBr rows pass on MOL% and the AqNH3 rows MASS%.
    const std::vector<Case> cases = {
        {"KX_AqLiBr_FE_DTX", {20, 50}, {"", "", ""}, 7.5, Received{{20, 50}, {"MOL%"}}},
        {"KX_AqLiBr_FE_DTX", {293.15, 50}, {"K", " Mass% ", "lb/ft3"}, 7.5 / LbPerFt3, Received{{20, 50}, {"MASS%"}}},
        {"KX_AqLiBr_FE_DTX", {20, -5}, {T, "MOL%", "kg/m3"}, 7.5, Received{{20, -5}, {"MOL%"}}},
        {"KX_AqLiBr_FE_DTX", {20, 50}, {"", "ppm", ""}, "KX_AqLiBr_FE_DTX; PPM is not a valid fraction type.", {}},
        {"KX_AqLiBr_FE_DTX", {20, 50}, {"", "   ", ""}, "KX_AqLiBr_FE_DTX;  is not a valid fraction type.", {}},
        {"KX_AqLiBr_FE_DTX", {20, 50}, {"C", "ppm", ""}, "KX_AqLiBr_FE_DTX; C is not a valid  unit for Temperature.", {}},
        {"KX_AqLiBr_FE_DTX", {20, 50}, {"", "ppm", "x"}, "KX_AqLiBr_FE_DTX; x is not a valid  unit for Density.", {}},
        {"KX_AqLiBr_FE_TPHX", {1, 100, 50}, {"", "", "ppm", "x"}, "KX_AqLiBr_FE_TPHX; PPM is not a valid fraction type.",
         {}},
        {"KX_AqLiBr_FE_TPHX", {100, 100, 50}, {"kPa(a)", "", "", "K"}, 7.5 + 273.15, Received{{1, 100, 50}, {"MOL%"}}},
        {"KX_AqLiBr_FE_XcrT", {293.15}, {"K", "mass%"}, 7.5, Received{{20}, {"MASS%"}}},
        {"KX_AqLiBr_FE_XX", {50}, {"", ""}, 7.5, Received{{50}, {"MOL%", "MASS%"}}},
        {"KX_AqLiBr_WE_XX", {50}, {"", ""}, 7.5, Received{{50}, {"MOL%", "MASS%"}}},
        {"KX_AqLiBr_WE_PrTX", {20, 50}, {"", ""}, 7.5, Received{{20, 50}, {"MOL%"}}},
        {"KX_AqLiBr_WE_THX", {100, 50}, {"", "mass%", "K"}, 7.5 + 273.15, Received{{100, 50}, {"MASS%"}}},
        {"KX_AqNH3_FE_XX", {50}, {"", ""}, 7.5, Received{{50}, {"MASS%", "MOL%"}}},
        {"KX_AqNH3_WE_XX", {50}, {"", ""}, 7.5, Received{{50}, {"MASS%", "MOL%"}}},
        {"KX_AqNH3_FE_DPTX", {100, 20, 50}, {"kPa(a)", "", "", ""}, 7.5, Received{{1, 20, 50}, {"MASS%"}}},
        {"KX_AqNH3_FE_DPTX", {1, 20, 50}, {"", "", "ppm", "bar(a)"},
         "KX_AqNH3_FE_DPTX; bar(a) is not a valid  unit for Density.", {}},
        {"KX_AqNH3_WE_DPTX", {1, 20, 50}, {"", "", "ppm", "bar(a)"}, "KX_AqNH3_WE_DPTX; PPM is not a valid fraction type.",
         {}},
        {"KX_AqNH3_FE_F1DTX", {1, 20, 50}, {"lb/ft3", "", ""}, 7.5, Received{{LbPerFt3, 20, 50}, {"MASS%"}}},
        {"KX_AqNH3_FE_PDTX", {1, 20, 50}, {"", "", "ppm", "x"},
         "KX_AqNH3_FE_PDTX; x is not a valid  unit for Absolute Pressure.", {}},
        {"KX_AqNH3_WE_YPTX", {1, 20, 50}, {"", "", "", ""}, 7.5, Received{{1, 20, 50}, {"MASS%", "MASS%"}}},
        {"KX_AqNH3_WE_XlPTX", {1, 20, 50}, {"", "", "mol%", " MOL% "}, 7.5, Received{{1, 20, 50}, {"MOL%", "MOL%"}}},
        {"KX_AqNH3_WE_XvbTX", {20, 50}, {"", "", "kg/m3"}, "KX_AqNH3_WE_XvbTX; KG/M3 is not a valid fraction type.", {}},
        {"KX_AqNH3_WE_TsatP_NH3", {100}, {"kPa(a)", "K"}, 7.5 + 273.15, Received{{1}, {}}},
        {"KX_AqNH3_WE_PmaxbX", {50}, {"mol%", "kPa(a)"}, 750.0, Received{{50}, {"MOL%"}}},
        {"KX_AqNH3_WE_uPTX_H2O_l", {1, 20, 50}, {"", "", "", "kJ/kg"}, 7.5, Received{{1, 20, 50}, {"MASS%"}}},
        {"KX_AqNH3_WE_uPTX_H2O_l", {1, 20, 50}, {"", "", "", "bar(a)"},
         "KX_AqNH3_WE_uPTX_H2O_l; bar(a) is not a valid  unit for Enthalpy.", {}},
        {"KX_AqNH3_WE_TPHX", {1, 100, 50}, {"", "BTU/lb", "", ""}, 7.5, Received{{1, 232.6, 50}, {"MASS%"}}},
    };
    sheet::SheetHost host;
    for (const Case& c : cases) {
        const std::string where = c.function + " " + std::to_string(&c - cases.data());
        std::vector<Counted> texts;
        for (const std::string& t : c.texts) texts.push_back(ToCounted(t));
        // Fraction types arrive trimmed and in capitals, " Mass% " as MASS%, so this copy shows
        // whether that was done in the caller's own buffer.
        const std::vector<Counted> before = texts;
        const int callsBefore = Calls;
        const sheet::Cell answer = host.Read(Functions.at(c.function)(c.numbers, texts));
        EXPECT_EQ(texts, before) << where << ": the caller's texts stay as they were";
        if (const double* v = std::get_if<double>(&c.answer)) {
            ASSERT_TRUE(answer.IsNumber()) << where << " gave " << answer.text;
            EXPECT_NEAR(answer.number, *v, 2e-7 * std::fabs(*v)) << where;
        } else {
            EXPECT_EQ(answer.text, std::get<std::string>(c.answer)) << where;
        }
        if (!c.received) {
            EXPECT_EQ(Calls, callsBefore) << where << ": the library must not be called";
            continue;
        }
        ASSERT_EQ(Calls, callsBefore + 1) << where;
        EXPECT_EQ(LastCall.function, c.function + "_");
        // The sizes must agree before the loop, which indexes both vectors.
        ASSERT_EQ(LastCall.numbers.size(), c.received->first.size()) << where;
        for (std::size_t i = 0; i < LastCall.numbers.size(); ++i)
            EXPECT_NEAR(LastCall.numbers[i], c.received->first[i], 2e-7 * std::fabs(c.received->first[i])) << where;
        EXPECT_EQ(LastCall.fractions, c.received->second) << where;
        EXPECT_EQ(LastCall.maxLen, 255) << where;
    }
}

TEST(AqueousFamilies, TheLibrarysMessageWinsOverItsNumber)
{
    sheet::SheetHost host;
    // The double still returns 7.5 along with this message and error code 1, so the text can only
    // appear if the wrapper looks at the failure first.
    FailWith = "KX_AqLiBr_FE_DTX; Temperature higher than maximum value of 200.000 \xB0" "C.";
    const std::vector<Counted> texts = {ToCounted(""), ToCounted(""), ToCounted("")};
    const sheet::Cell answer = host.Read(Functions.at("KX_AqLiBr_FE_DTX")({20, 50}, texts));
    // FailWith is shared by all tests in the program and has to be emptied before the next one
    // calls a function.
    FailWith.clear();
    EXPECT_EQ(answer.text, "KX_AqLiBr_FE_DTX; Temperature higher than maximum value of 200.000 \xB0" "C.");
}

TEST(AqueousFamilies, EveryFunctionReachesItsOwnLibraryFunction)
{
    sheet::SheetHost host;
    for (const auto& [name, invoke] : Functions) {
        // Three numbers and four texts satisfy the widest type, QBBBDDDD. Empty texts choose the
        // default units and fraction types, so no check stops the call.
        const sheet::Cell answer = host.Read(invoke({1, 2, 3}, std::vector<Counted>(4, ToCounted(""))));
        EXPECT_TRUE(answer.IsNumber()) << name << " " << answer.text;
        EXPECT_EQ(LastCall.function, name + "_");
    }
    // One term for each of the four families, 104 in all; a row added to a family must be counted
    // here too.
    EXPECT_EQ(Functions.size(), 19u + 17 + 8 + 60);
}

}  // namespace
}  // namespace kx::test
