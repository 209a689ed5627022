// The flow-metering family through the host, on a recording double of its
// library: this executable exports the 20 imports (their declarations come
// from the stand-in's header, so a signature that differs does not
// compile), the add-in binds to them, and each call leaves what it
// received.  Unit factors by definition, to 1e-6: 1 psi = 6894.757 Pa,
// 1 lb/ft3 = 0.45359237 / 0.3048^3 kg/m3; exactly T(K) = T(°C) + 273.15,
// T(°F) = 1.8 T(°C) + 32, so a coefficient per °F is 1.8 times smaller than
// per K.
#include "AddInFixture.h"
#include "GasFamilyTestSupport.h"
#include "KX_FLOW_400.h"
#include "xlConstants.h"

#include <algorithm>
#include <clocale>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// What one import received.
struct Received {
    // The import's own name with its trailing underscore, as the macros below turn it into a
    // string.
    std::string import;
    // Numbers, texts and table points go into separate lists. Each list keeps the order of the
    // parameters, but the position of a text relative to a number is not recorded.
    std::vector<double> numbers;
    std::vector<std::string> texts;
    std::vector<std::pair<double, double>> table;
    std::int32_t maxLen = 0;
    std::optional<std::int32_t> codeByValue;  // empty when a code address came
    // Set when the import was given an address for its error code and that address was not null.
    bool codeAddress = false;
};

// Grows by one entry per import call. The tests clear it before each formula, so its size
// afterwards tells whether and how often the library was reached.
std::vector<Received> Calls;

// How the double answers the next call.
struct Reply {
    // In the library's standard unit, so the worksheet shows it converted: 1000 kg/s becomes 3.6E6
    // in kg/h.
    double value = 1000.0;
    std::string text = "ANSWER";
    // Written to the message buffer on every call; empty means success.
    std::string message;
    // Makes the import throw instead of answering.
    bool raise = false;
};
// Not used up by a call: it holds for all following calls until a test changes it or the fixture
// resets it.
Reply NextReply;

// The overloads of Add sort an argument into its list by type, so the recording code needs no
// knowledge of the individual signatures.
void Add(Received& r, double v) { r.numbers.push_back(v); }
void Add(Received& r, const KX_ShortString* t) { r.texts.emplace_back(kx::ToStringView(*t)); }
// Copies the points while the import is running, so the test can compare them after the add-in is
// done with the table.
void Add(Received& r, KX_FLOW_Table t)
{
    for (std::int32_t i = 0; i < (*t)->Count(); ++i) r.table.emplace_back((*t)->Getx(i), (*t)->Gety(i));
}
// Which of the two overloads runs is settled by the type of the import's Code parameter. This is
// how a test can see whether a value or an address was passed.
void AddCode(Received& r, std::int32_t Code) { r.codeByValue = Code; }
void AddCode(Received& r, std::int32_t* Code)
{
    r.codeAddress = Code != nullptr;
    // Reports success through the address, where the caller may look for it.
    if (Code != nullptr) *Code = 0;
}

// The common body of all the doubles. It records the call first and answers afterwards, so a call
// that ends in an exception is still in Calls. Text is null for imports that return a number.
template <class Code, class... A>
double Answer(const char* Import, KX_ShortString* Text, KX_ShortString* Msg, std::int32_t MaxLen, Code code,
              A... args)
{
    // The reference stays valid because nothing else is appended to Calls before this function
    // returns.
    Received& r = Calls.emplace_back();
    r.import = Import;
    r.maxLen = MaxLen;
    // Kept apart from the other arguments, so that the error code does not turn up among the
    // recorded numbers.
    AddCode(r, code);
    (Add(r, args), ...);
    // Leaves before the message or the text is written, so the add-in has nothing but the
    // exception to go by.
    if (NextReply.raise) throw std::runtime_error("the double fails");
    // An empty message is copied as well, so text left in the buffer from before cannot be taken
    // for a failure.
    kx::CopyToShortString(Msg, NextReply.message, MaxLen);
    if (Text != nullptr) kx::CopyToShortString(Text, NextReply.text, 255);
    // The text imports return void, and their macro drops this value.
    return NextReply.value;
}

using Str = const KX_ShortString*;
using MsgBuf = KX_ShortString*;

}  // namespace

// The add-in binds to these functions in the running executable, so they need unmangled names and
// must be visible outside it.
#define KX_DOUBLE extern "C" __attribute__((visibility("default")))
// A parameter list contains commas, so it is passed to the macros in parentheses as one argument;
// this takes the parentheses off again.
#define KX_UNPAREN(...) __VA_ARGS__
// A double of an import that answers a number or a text: its parameters
// before the message triple, then the arguments it records.
#define KX_NUMBER_DOUBLE(Name, Parameters, ...)                                                \
    KX_DOUBLE double Name(KX_UNPAREN Parameters, MsgBuf Msg, int32_t MaxLen, int32_t Code)    \
    {                                                                                          \
        return Answer(#Name, nullptr, Msg, MaxLen, Code, __VA_ARGS__);                         \
    }
// Text results come back through a buffer that is the first parameter, ahead of the import's own
// ones.
#define KX_TEXT_DOUBLE(Name, Parameters, ...)                                                                     \
    KX_DOUBLE void Name(KX_ShortString* Text, KX_UNPAREN Parameters, MsgBuf Msg, int32_t MaxLen, int32_t Code)    \
    {                                                                                                             \
        Answer(#Name, Text, Msg, MaxLen, Code, __VA_ARGS__);                                                      \
    }
// The flow state of M_CAL, M and Check.
#define KX_FLOW_STATE_PARAMETERS                                                                            \
    double P, double T, double DP, double D, double DV, double K, double D20Pipe, double D20Dev, Str PipeMaterial, \
        Str DeviceMaterial
// The same names in the same order as the parameters above. This order is what the tests compare:
// eight numbers from P to D20Dev, then the two materials. A change to one list has to be made in
// the other.
#define KX_FLOW_STATE P, T, DP, D, DV, K, D20Pipe, D20Dev, PipeMaterial, DeviceMaterial

// These two go by three names: KX_FLOW_ABBR in the sheet, KX_FLOW_DEV_ABBR as the add-in's export,
// and this one as the library's import.
KX_TEXT_DOUBLE(KX_FLOW_Get_Device_Abbr_, (Str Device), Device)
KX_TEXT_DOUBLE(KX_FLOW_Get_Device_Descr_, (Str Device), Device)
KX_DOUBLE double KX_FLOW_ALPHA_(double T, Str Material, MsgBuf Msg, int32_t MaxLen, int32_t* Code)
{
    // Written out by hand because the macros declare Code by value, while this import takes its
    // address.
    return Answer("KX_FLOW_ALPHA_", nullptr, Msg, MaxLen, Code, T, Material);
}
// The sheet's order differs from the import's in several functions, C and C_MEAS among them. The
// lists here follow the import, so the numbers recorded are in library order.
KX_NUMBER_DOUBLE(KX_FLOW_D_TO_D20_, (double D, double T, Str Material), D, T, Material)
KX_NUMBER_DOUBLE(KX_FLOW_D20_TO_D_, (double D, double T, Str Material), D, T, Material)
KX_NUMBER_DOUBLE(KX_FLOW_BETA_, (Str Device, double T, double D20Pipe, double D20Dev, Str PipeMat, Str DeviceMat),
                 Device, T, D20Pipe, D20Dev, PipeMat, DeviceMat)
KX_NUMBER_DOUBLE(KX_FLOW_EPS_, (Str Device, double P, double DP, double K, double BETA), Device, P, DP, K, BETA)
KX_NUMBER_DOUBLE(KX_FLOW_Re_, (Str Device, double M, double DV, double DPipe, double DDev), Device, M, DV, DPipe, DDev)
KX_NUMBER_DOUBLE(KX_FLOW_Re_D_, (double M, double DV, double D), M, DV, D)
KX_NUMBER_DOUBLE(KX_FLOW_C_MEAS_, (Str Device, double M, double BETA, double EPS, double DDev, double D, double DP),
                 Device, M, BETA, EPS, DDev, D, DP)
KX_NUMBER_DOUBLE(KX_FLOW_C_CAL_, (double Re, KX_FLOW_Table Table), Re, Table)
KX_NUMBER_DOUBLE(KX_FLOW_C_, (Str Device, double BETA, double Re, double DPipe), Device, BETA, Re, DPipe)
KX_NUMBER_DOUBLE(KX_FLOW_M_CAL_, (Str Device, KX_FLOW_Table Table, KX_FLOW_STATE_PARAMETERS), Device, Table,
                 KX_FLOW_STATE)
KX_NUMBER_DOUBLE(KX_FLOW_M_, (Str Device, KX_FLOW_STATE_PARAMETERS), Device, KX_FLOW_STATE)
KX_TEXT_DOUBLE(KX_FLOW_Check_, (Str Device, KX_FLOW_STATE_PARAMETERS), Device, KX_FLOW_STATE)
KX_NUMBER_DOUBLE(KX_FLOW_PLOSS_, (Str Device, double C, double BETA, double DP), Device, C, BETA, DP)
KX_NUMBER_DOUBLE(KX_FLOW_DM_, (Str Device, double BETA, double DPipe, double Re, double K, double P, double DP),
                 Device, BETA, DPipe, Re, K, P, DP)
KX_NUMBER_DOUBLE(KX_FLOW_MVD_, (double V, double D), V, D)
KX_NUMBER_DOUBLE(KX_FLOW_LH_DIN_DT_, (double T, double Do, double To, Str Group), T, Do, To, Group)
KX_NUMBER_DOUBLE(KX_FLOW_LH_API_DPT_,
                 (double P, double T, double Pv, double Do, double Po, double To, double Pvo, Str Group, Str TUnit),
                 P, T, Pv, Do, Po, To, Pvo, Group, TUnit)

namespace kx::test {
namespace {

using sheet::Cell;

// Gives 0.06894757 bar, the library's pressure unit in these tests, so 100 psi(g) arrives as
// 6.894757.
constexpr double Psi = 6894.757e-5;                         // bar
constexpr double LbPerFt3 = 0.45359237 / (0.3048 * 0.3048 * 0.3048);  // kg/m3

class FlowFunctions : public AddInTest {
protected:
    void SetUp() override
    {
        // Loads and opens the add-in first; whatever it may have called meanwhile is then cleared,
        // and each test starts from an empty record and the default reply.
        AddInTest::SetUp();
        Calls.clear();
        NextReply = Reply{};
    }
    void TearDown() override
    {
        // Put back before the add-in is closed, so that a message or an exception set by the test
        // cannot affect the closing.
        NextReply = Reply{};
        AddInTest::TearDown();
    }
};

// One formula and what must reach the library for it. The numbers are in standard units and in the
// import's order, not the sheet's.
struct CallCase {
    std::string formula;
    std::string import;
    std::vector<double> numbers;
    std::vector<std::string> texts;
    Expected answer;
    // Has a default, so rows without a table can leave it out and are then checked to have passed
    // none.
    std::vector<std::pair<double, double>> table = {};
};

TEST_F(FlowFunctions, ArgumentsArriveInLibraryOrderAndStandardUnits)
{
    // The points in the order of the table's rows, Reynolds number first and coefficient second.
    const std::vector<std::pair<double, double>> calibration = {{1000, 0.6}, {10000, 0.605}, {100000, 0.61}};
    // In the M_CAL row 100 kPa(a) becomes 1 bar, 293.15 K 20 °C, 10 kPa 100 mbar, 0.018 cP 1.8E-5
    // Pa.s and 100 mm 0.1 m. The device material 1E-5 per °F is sent on as the text 1.8E-5 per K,
    // while Steel stays a name. In the MVD row 3.6 m3/h is 0.001 m3/s.
    const std::vector<CallCase> cases = {
        {R"~(KX_FLOW_ABBR("ISA 1932"))~", "KX_FLOW_Get_Device_Abbr_", {}, {"ISA 1932"}, Text("ANSWER")},
        {R"~(KX_FLOW_DESCR("V"))~", "KX_FLOW_Get_Device_Descr_", {}, {"V"}, Text("ANSWER")},
        // The material of ALPHA is a name only; the result in ALPHA Unit.
        {R"~(KX_FLOW_ALPHA(68, "1.2E-5", "°F", "1/°F"))~", "KX_FLOW_ALPHA_", {20}, {"1.2E-5"},
         Number(1000 / 1.8, 1e-9)},
        // D has no unit and the corrected diameter comes back as it is.
        {R"~(KX_FLOW_D_TO_D20(100, 293.15, "Steel", "K", ""))~", "KX_FLOW_D_TO_D20_", {100, 20}, {"Steel"},
         Number(1000, 0)},
        // A coefficient per °F reaches the library per K, in 15 digits.
        {R"~(KX_FLOW_D20_TO_D(100, 20, "1.2E-5", "", "1/°F"))~", "KX_FLOW_D20_TO_D_", {100, 20}, {"2.16E-5"},
         Number(1000, 0)},
        // Without ALPHA Unit the number is only written anew.
        {R"~(KX_FLOW_D20_TO_D(100, 20, "0.0000120", "", ""))~", "KX_FLOW_D20_TO_D_", {100, 20}, {"1.2E-5"},
         Number(1000, 0)},
        {R"~(KX_FLOW_D20_TO_D(100, 20, "  Steel 1.4571", "", "1/°F"))~", "KX_FLOW_D20_TO_D_", {100, 20},
         {"  Steel 1.4571"}, Number(1000, 0)},
        // The wrong decimal separator makes it a name.
        {R"~(KX_FLOW_D20_TO_D(100, 20, "1,2E-5", "", "1/°F"))~", "KX_FLOW_D20_TO_D_", {100, 20}, {"1,2E-5"},
         Number(1000, 0)},
        {R"~(KX_FLOW_BETA("ISA 1932", 68, 100, 50, "Steel", "0.00001", "°F", "1/°F"))~", "KX_FLOW_BETA_",
         {20, 100, 50}, {"ISA 1932", "Steel", "1.8E-5"}, Number(1000, 0)},
        {R"~(KX_FLOW_EPS("ISA 1932", 100, 10, 1.4, 0.5, "kPa(a)", "kPa"))~", "KX_FLOW_EPS_", {1, 100, 1.4, 0.5},
         {"ISA 1932"}, Number(1000, 0)},
        // Both diameters from the one D Unit.
        {R"~(KX_FLOW_Re("ISA 1932", 3600, 1, 100, 50, "kg/h", "cP", "mm"))~", "KX_FLOW_Re_", {1, 0.001, 0.1, 0.05},
         {"ISA 1932"}, Number(1000, 0)},
        {R"~(KX_FLOW_Re_D(1, 1, 100, "", "", "mm"))~", "KX_FLOW_Re_D_", {1, 1, 0.1}, {}, Number(1000, 0)},
        // The density before the pressure differential.
        {R"~(KX_FLOW_C_MEAS("V", 3600, 0.5, 0.99, 50, 1, 62.4, "kg/h", "mm", "bar", "lb/ft3"))~", "KX_FLOW_C_MEAS_",
         {1, 0.5, 0.99, 0.05, 62.4 * LbPerFt3, 1000}, {"V"}, Number(1000, 0)},
        {R"~(KX_FLOW_C_CAL(5000, {1000,0.6;10000,0.605;100000,0.61}))~", "KX_FLOW_C_CAL_", {5000}, {},
         Number(1000, 0), calibration},
        // The pipe diameter last.
        {R"~(KX_FLOW_C("ISA 1932", 200, 0.6, 100000, "mm"))~", "KX_FLOW_C_", {0.6, 100000, 0.2}, {"ISA 1932"},
         Number(1000, 0)},
        {R"~(KX_FLOW_M_CAL("ISA 1932", {1000,0.6;10000,0.605;100000,0.61}, 100, 293.15, 10, 1.2, 0.018, 1.4, 100, 50, "Steel", "1E-5", "kPa(a)", "K", "kPa", "", "cP", "mm", "1/°F", "kg/h"))~",
         "KX_FLOW_M_CAL_", {1, 20, 100, 1.2, 1.8e-5, 1.4, 0.1, 0.05}, {"ISA 1932", "Steel", "1.8E-5"},
         Number(3.6e6, 1e-6), calibration},
        {R"~(KX_FLOW_M("ISA 1932", 100, 293.15, 10, 1.2, 0.018, 1.4, 100, 50, "Steel", "1E-5", "kPa(a)", "K", "kPa", "", "cP", "mm", "1/°F", "kg/h"))~",
         "KX_FLOW_M_", {1, 20, 100, 1.2, 1.8e-5, 1.4, 0.1, 0.05}, {"ISA 1932", "Steel", "1.8E-5"},
         Number(3.6e6, 1e-6)},
        {R"~(KX_FLOW_Check("ISA 1932", 100, 293.15, 10, 1.2, 0.018, 1.4, 100, 50, "Steel", "1E-5", "kPa(a)", "K", "kPa", "", "cP", "mm", "1/°F"))~",
         "KX_FLOW_Check_", {1, 20, 100, 1.2, 1.8e-5, 1.4, 0.1, 0.05}, {"ISA 1932", "Steel", "1.8E-5"},
         Text("ANSWER")},
        // No unit arguments: nothing converted.
        {R"~(KX_FLOW_PLOSS("ISA 1932", 0.6, 0.5, 250))~", "KX_FLOW_PLOSS_", {0.6, 0.5, 250}, {"ISA 1932"},
         Number(1000, 0)},
        {R"~(KX_FLOW_DM("ISA 1932", 0.5, 100, 100000, 1.3, 200, 1, "mm", "kPa(a)", "bar"))~", "KX_FLOW_DM_",
         {0.5, 0.1, 100000, 1.3, 2, 1000}, {"ISA 1932"}, Number(1000, 0)},
        {R"~(KX_FLOW_MVD(3.6, 1000, "m3/h", "", "kg/h"))~", "KX_FLOW_MVD_", {0.001, 1000}, {}, Number(3.6e6, 1e-6)},
        {R"~(KX_FLOW_LH_DIN_DT(68, 800, 293.15, "B", "°F", "", "K", "lb/ft3"))~", "KX_FLOW_LH_DIN_DT_", {20, 800, 20},
         {"B"}, Number(1000 / LbPerFt3, 1e-4)},
        // Gauge pressures, all four from P Unit; the T Unit text passed last.
        {R"~(KX_FLOW_LH_API_DPT(100, 68, 50, 800, 200, 59, 25, "0.0005", "psi(g)", "°F", ""))~",
         "KX_FLOW_LH_API_DPT_", {100 * Psi, 20, 50 * Psi, 800, 200 * Psi, 15, 25 * Psi}, {"0.0005", "\xB0" "F"},
         Number(1000, 0)},
        {R"~(KX_FLOW_LH_API_DPT(1, 15, 0.5, 800, 2, 15, 0.25, "A", "bar(g)", "", "lb/ft3"))~",
         "KX_FLOW_LH_API_DPT_", {1, 15, 0.5, 800 * LbPerFt3, 2, 15, 0.25}, {"A", ""}, Number(1000 / LbPerFt3, 1e-4)},
    };
    for (const CallCase& c : cases) {
        // Makes the count below belong to this formula alone.
        Calls.clear();
        ExpectAnswer(host.Evaluate(Cp1252(c.formula)), c.answer, c.formula);
        // Exactly one call is allowed; the check must be fatal because the next line takes the
        // first entry.
        ASSERT_EQ(Calls.size(), 1u) << c.formula;
        const Received& r = Calls.front();
        EXPECT_EQ(r.import, c.import) << c.formula;
        ASSERT_EQ(r.numbers.size(), c.numbers.size()) << c.formula;
        // The tolerance is relative above 1 and absolute below it: 1000 mbar may be off by 1E-3, a
        // diameter of 0.05 m by 1E-6.
        for (std::size_t i = 0; i < r.numbers.size(); ++i)
            EXPECT_NEAR(r.numbers[i], c.numbers[i], 1e-6 * std::max(1.0, std::fabs(c.numbers[i])))
                << c.formula << " number " << i + 1;
        // Compared exactly, since a converted coefficient is passed on as text: its digits, the
        // exponent form and any leading blanks of a name must all agree.
        EXPECT_EQ(r.texts, c.texts) << c.formula;
        // The table has no unit, so its points must arrive unchanged to the last bit.
        EXPECT_EQ(r.table, c.table) << c.formula;
        // The longest message a short string can hold, as its length is kept in one byte.
        EXPECT_EQ(r.maxLen, 255) << c.formula;
        // The code by address for ALPHA alone, 0 by value for the others.
        if (c.import == "KX_FLOW_ALPHA_") {
            EXPECT_TRUE(r.codeAddress) << c.formula;
            EXPECT_FALSE(r.codeByValue.has_value()) << c.formula;
        } else {
            EXPECT_EQ(r.codeByValue, std::optional<std::int32_t>(0)) << c.formula;
        }
    }
    // Checked after the last row, so it covers all the calls above, those that passed a table
    // included.
    EXPECT_EQ(host.OpenAllocations(), 0u);
}

// Unit texts and tables the wrapper refuses: the first message in the
// order of the steps, and the library is not called.
TEST_F(FlowFunctions, RefusedArgumentsDoNotReachTheLibrary)
{
    // Where several texts are wrong, the row fixes which is named: of kg/m3, Pa and bar in the
    // second Re row it is the mass flow unit, the first of them. Unit texts are taken literally,
    // so the trailing blank in the C_MEAS row makes the unit invalid and shows up in the message.
    // The M_CAL row with m3/h shows that the result's unit, too, is checked before the library is
    // called.
    const std::vector<FormulaCase> cases = {
        {R"~(KX_FLOW_Re("ISA 1932", 1, 1, 100, 50, "", "Pa", "mm"))~",
         Text("KX_FLOW_Re; Pa is not a valid  unit for Dynamic Viscosity.")},
        {R"~(KX_FLOW_Re("ISA 1932", 1, 1, 100, 50, "kg/m3", "Pa", "bar"))~",
         Text("KX_FLOW_Re; kg/m3 is not a valid  unit for Mass Flow.")},
        {R"~(KX_FLOW_LH_API_DPT(1, 15, 0.5, 800, 2, 15, 0.25, "A", "bar(a)", "", ""))~",
         Text("KX_FLOW_LH_API_DPT; bar(a) is not a valid  unit for Gauge Pressure.")},
        {R"~(KX_FLOW_D_TO_D20(100, 20, "1E-5", "", "K"))~",
         Text("KX_FLOW_D_TO_D20; K is not a valid  unit for Thermal Expansion.")},
        {R"~(KX_FLOW_C_MEAS("V", 1, 0.5, 0.99, 50, 1, 999, "", "mm", "", "kg/m3 "))~",
         Text("KX_FLOW_C_MEAS; kg/m3  is not a valid  unit for Density.")},
        {R"~(KX_FLOW_MVD(1, 1000, "m3/s", "", "m3/s"))~", Text("KX_FLOW_MVD; m3/s is not a valid  unit for Mass Flow.")},
        // A text result shows the unit message.
        {R"~(KX_FLOW_Check("ISA 1932", 1, 20, 100, 1.2, 1.8e-5, 1.4, 0.1, 0.05, "Steel", "Steel", "bar(g)", "", "", "", "", "", ""))~",
         Text("KX_FLOW_Check; bar(g) is not a valid  unit for Absolute Pressure.")},
        // A table of three rows and three columns: the converter's message.
        {R"~(KX_FLOW_C_CAL(5000, {1,2,3;4,5,6;7,8,9}))~",
         Text("KX_FLOW_C_CAL; 1D-Table should have 2 rows or 2 colums.")},
        // The table is read before any unit is checked.
        {R"~(KX_FLOW_M_CAL("ISA 1932", {1,2,3;4,5,6;7,8,9}, 1, 20, 100, 1.2, 1.8e-5, 1.4, 0.1, 0.05, "Steel", "Steel", "bar(g)", "", "", "", "", "", "", ""))~",
         Text("KX_FLOW_M_CAL; 1D-Table should have 2 rows or 2 colums.")},
        {R"~(KX_FLOW_M_CAL("ISA 1932", {1000,0.6;100000,0.61}, 1, 20, 100, 1.2, 1.8e-5, 1.4, 0.1, 0.05, "Steel", "Steel", "", "", "", "", "", "", "", "m3/h"))~",
         Text("KX_FLOW_M_CAL; m3/h is not a valid  unit for Mass Flow.")},
        {R"~(KX_FLOW_M_CAL("ISA 1932", "C", 1, 20, 100, 1.2, 1.8e-5, 1.4, 0.1, 0.05, "Steel", "Steel", "", "", "", "", "", "", "", ""))~",
         Text("KX_FLOW_M_CAL; No 1D-Table range is selected.")},
    };
    for (const FormulaCase& c : cases) {
        Calls.clear();
        ExpectAnswer(host.Evaluate(Cp1252(c.formula)), c.expected, c.formula);
        // Besides showing the right message, the wrapper must have stopped before the import; a
        // check made after the call would fail here.
        EXPECT_TRUE(Calls.empty()) << c.formula;
        EXPECT_EQ(host.OpenAllocations(), 0u) << c.formula;
    }
}

// The library's message stands in place of its number or its text.
TEST_F(FlowFunctions, TheLibrarysMessageReplacesItsAnswer)
{
    // Only the message is set. The reply still carries 1000 and ANSWER, so either of them in the
    // cell would mean that the message was overlooked.
    NextReply.message = "KX_FLOW_Get_Device_Abbr; Unknown device.";
    ExpectAnswer(host.Evaluate(R"~(KX_FLOW_ABBR("XYZ"))~"), Text("KX_FLOW_Get_Device_Abbr; Unknown device."), "ABBR");
    NextReply.message = "KX_FLOW_Check; Pressure differential too high.";
    ExpectAnswer(host.Evaluate(
                     R"~(KX_FLOW_Check("ISA 1932", 1, 20, 100, 1.2, 1.8e-5, 1.4, 0.1, 0.05, "Steel", "Steel", "", "", "", "", "", "", ""))~"),
                 Text("KX_FLOW_Check; Pressure differential too high."), "Check");
    // The result unit is kg/h, but the message must come back as it is, without any conversion of
    // the 1000 that goes with it.
    NextReply.message = "KX_FLOW_MVD; Density below 0.";
    ExpectAnswer(host.Evaluate(R"~(KX_FLOW_MVD(1, -1, "", "", "kg/h"))~"), Text("KX_FLOW_MVD; Density below 0."),
                 "MVD");
    NextReply = Reply{};
    // An empty text without a message is a valid answer and must stay an empty cell text, not turn
    // into an error.
    NextReply.text.clear();
    ExpectAnswer(host.Evaluate(R"~(KX_FLOW_DESCR("XYZ"))~"), Text(""), "empty text");
}

// A fault inside the call: the export's name (not the sheet's) and
// "Unknown error.", with 0 or an empty text.
TEST_F(FlowFunctions, AFaultGivesTheExportsUnknownError)
{
    // Stays on for all four rows, which cover a text result, a number result and a call that holds
    // a table when the exception comes.
    NextReply.raise = true;
    const std::vector<FormulaCase> cases = {
        {R"~(KX_FLOW_ABBR("ISA 1932"))~", Text("KX_FLOW_DEV_ABBR; Unknown error.")},
        {R"~(KX_FLOW_DESCR("ISA 1932"))~", Text("KX_FLOW_DEV_DESCR; Unknown error.")},
        {R"~(KX_FLOW_Re("ISA 1932", 1, 1, 0.1, 0.05, "", "", ""))~", Text("KX_FLOW_Re; Unknown error.")},
        {R"~(KX_FLOW_C_CAL(5000, {1000,0.6;100000,0.61}))~", Text("KX_FLOW_C_CAL; Unknown error.")},
    };
    for (const FormulaCase& c : cases) ExpectAnswer(host.Evaluate(c.formula), c.expected, c.formula);
    // The exception cuts the calls short, so this shows that what they had allocated was released
    // on that path too.
    EXPECT_EQ(host.OpenAllocations(), 0u);
    // A library answer that is no finite number.
    NextReply = Reply{};
    // No message comes with it, so the wrapper has to notice by itself that the number cannot be
    // shown.
    NextReply.value = std::numeric_limits<double>::infinity();
    ExpectAnswer(host.Evaluate(R"~(KX_FLOW_PLOSS("ISA 1932", 0.6, 0.5, 250))~"), Text("KX_FLOW_PLOSS; Unknown error."),
                 "PLOSS");
}

// A value that is NaN, infinite or past the largest double in its standard
// unit is refused by name in every route (numbers, texts, material
// coefficients) and reaches no library; so is a result past it in its unit.
// 1E308 per °F is 1.8E308 per K; 1E308 lb/in3 is 2.77E312 kg/m3; 1.7E305
// kg/s is 6.1E308 kg/h.
TEST_F(FlowFunctions, ValuesPastTheDoubleRangeAreRefusedByName)
{
    // The texts nan and -inf count as numbers here, not as material names, and are therefore
    // refused. An empty ALPHA Unit is named in the message by the default, 1/K.
    const std::vector<FormulaCase> cases = {
        {R"~(KX_FLOW_D20_TO_D(100, 20, "1E308", "", "1/°F"))~",
         Text("KX_FLOW_D20_TO_D; Value in 1/\xB0" "F beyond the range of a double in the standard unit.")},
        {R"~(KX_FLOW_D20_TO_D(100, 20, "nan", "", ""))~", Text("KX_FLOW_D20_TO_D; Value in 1/K is not a number.")},
        {R"~(KX_FLOW_D20_TO_D(100, 20, "-inf", "", "1/°F"))~",
         Text("KX_FLOW_D20_TO_D; Value in 1/\xB0" "F is infinite.")},
        {R"~(KX_FLOW_Check("ISA 1932", 1, 20, 100, 1E308, 1.8e-5, 1.4, 0.1, 0.05, "Steel", "Steel", "", "", "", "lb/in3", "", "", ""))~",
         Text("KX_FLOW_Check; Value in lb/in3 beyond the range of a double in the standard unit.")},
    };
    for (const FormulaCase& c : cases) {
        Calls.clear();
        ExpectAnswer(host.Evaluate(Cp1252(c.formula)), c.expected, c.formula);
        EXPECT_TRUE(Calls.empty()) << c.formula;
        EXPECT_EQ(host.OpenAllocations(), 0u) << c.formula;
    }
    // Stands apart from the rows above because here the arguments are valid and the library is
    // called; it is the conversion of its answer, 1.7E305 times 3600, that leaves the range.
    NextReply.value = 1.7e305;
    ExpectAnswer(host.Evaluate(R"~(KX_FLOW_MVD(1, 1000, "", "", "kg/h"))~"),
                 Text("KX_FLOW_MVD; Result beyond the range of a double in kg/h."), "MVD in kg/h");
}

// In a locale with a decimal comma the material number is written with
// one, and a number with a point is a name.
TEST_F(FlowFunctions, MaterialNumbersFollowTheLocalesSeparator)
{
    // Copied into a string because the pointer setlocale returns may no longer hold this name
    // after the next call.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // A failed setlocale changes nothing, so there is nothing to restore before skipping.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    // Returns the material text as the import received it. The arguments go in as ready cells, so
    // no formula has to be read while the locale is changed.
    const auto call = [&](const std::string& material) {
        Calls.clear();
        host.Call("KX_FLOW_D20_TO_D", {Cell::Number(100), Cell::Number(20), Cell::Text(material), Cell::Text(""),
                                       Cell::Text("1/\xB0" "F")});
        return Calls.empty() || Calls.front().texts.empty() ? std::string("(not called)") : Calls.front().texts[0];
    };
    const std::string comma = call("1,2E-5");
    const std::string point = call("1.2E-5");
    const std::string small = call("0,0000001");
    // The locale belongs to the whole process, so it is put back before the checks, whatever their
    // outcome.
    std::setlocale(LC_NUMERIC, saved.c_str());
    // 1.2E-5 per °F times 1.8 is 2.16E-5 per K, written with a comma again. The text with a point
    // is a name in this locale and passes unchanged. 1E-7 becomes 1.8E-7, which shows the exponent
    // form replacing the leading zeros.
    EXPECT_EQ(comma, "2,16E-5");
    EXPECT_EQ(point, "1.2E-5");
    EXPECT_EQ(small, "1,8E-7");
}

// The records: 20 in "KX FLOW" right after VP1 and before the process
// family, the two device texts registered under their export names.
TEST_F(FlowFunctions, RecordsSitBetweenVp1AndTheProcessFamily)
{
    // Taken from the events, which keep the order in which the add-in registered its functions.
    std::vector<std::string> offered;
    for (const sheet::HostEvent& e : host.Events())
        if (e.xlfn == xl::xlfRegister) offered.push_back(e.procedure);
    const auto first = std::find(offered.begin(), offered.end(), "KX_FLOW_DEV_ABBR") - offered.begin();
    // If the first name is missing, first equals the size of the list and this stops the test
    // before anything is indexed.
    ASSERT_LT(static_cast<std::size_t>(first) + 20, offered.size());
    EXPECT_EQ(offered.at(first - 1), "KX_VP1_WE_PrT");
    // Searching backwards from position 0 can only match at the start, so this tests for the
    // prefix.
    for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(offered[first + i].rfind("KX_FLOW_", 0), 0u) << offered[first + i];
    EXPECT_EQ(offered.at(first + 19), "KX_FLOW_LH_API_DPT");
    EXPECT_EQ(offered.at(first + 20), "KX_AIRCOMP");
    const auto inFlow = std::count_if(host.Registrations().begin(), host.Registrations().end(),
                                      [](const sheet::Registration& r) { return r.Category() == "KX FLOW"; });
    // The twenty in sequence could still have a twenty-first elsewhere in the list; counting by
    // category rules that out.
    EXPECT_EQ(inFlow, 20);
}

// One registration as expected. The strings hold single bytes of the code page, with the degree
// sign as \xB0, whereas the argument help is in UTF-16 code units.
struct FlowRecord {
    std::string procedure, sheetName, typeText, argumentText, context, functionHelp;
    std::vector<std::u16string> argumentHelp;
};

// Head is taken by value and serves as the result, so the shared lists passed as Middle stay as
// they are for the next record.
std::vector<std::u16string> Join(std::vector<std::u16string> Head, const std::vector<std::u16string>& Middle,
                                 const std::vector<std::u16string>& Tail)
{
    Head.insert(Head.end(), Middle.begin(), Middle.end());
    Head.insert(Head.end(), Tail.begin(), Tail.end());
    return Head;
}

// The lines of the flow state that M_CAL, M and Check share.
const std::vector<std::u16string> StateHelp = {
    u"is the pressure in P Unit.", u"is the temperature in T Unit.", u"is the pressure differential in DP Unit.",
    u"is the density in D Unit.", u"is the dynamic viscosity in DV Unit.", u"is the isentropic exponent.",
    u"is the pipe diameter at 20 °C.", u"is the device diameter at 20 °C.",
    u"is the pipe material or mean coefficient of expansion.",
    u"is the device material or mean coefficient of expansion.", u"is the unit for pressure (default is bar(a)).",
    u"is the unit for temperature (default is °C).", u"is the unit for pressure differential (default is mbar).",
    u"is the unit for density (default is kg/m3).", u"is the unit for dynamic viscosity (default is Pa.s).",
    u"is the unit for diameter (default is m).", u"is the unit for coefficient of expansion (default is 1/K)."};
// Joined to the state lines for M_CAL and M but not for Check, whose result is a text without a
// unit. M_CAL thus gets 2 + 17 + 1 = 20 lines, one for each of its arguments.
const std::u16string MassFlowUnitHelp = u"is the unit for mass flow (default is kg/s).";

// Every record byte for byte; the help lines as the host receives them, in
// code units ("°" U+00B0, "α" U+03B1).
const std::vector<FlowRecord> Records = {
    {"KX_FLOW_DEV_ABBR", "KX_FLOW_ABBR", "QD!", "Device", "10314",
     "This function returns the abbreviation for the given device.", {u"is the device type."}},
    {"KX_FLOW_DEV_DESCR", "KX_FLOW_DESCR", "QD!", "Device", "10314",
     "This function returns the description for the given device.", {u"is the device type."}},
    {"KX_FLOW_ALPHA", "KX_FLOW_ALPHA", "QBDDD!", "T,Material,T Unit,ALPHA Unit", "10304",
     "This function returns the mean coefficient of expansion for a given material as function of temperature.",
     {u"is the temperature in T Unit.", u"is the material.", u"is the unit for temperature (default is °C).",
      u"is the unit for thermal expansion (default is 1/K)."}},
    {"KX_FLOW_D_TO_D20", "KX_FLOW_D_TO_D20", "QBBDDD!", "D,T,Material,T Unit,ALPHA Unit", "10305",
     "This function corrects the measured diameter at a given temperature to 20 \xB0" "C (68 \xB0" "F).",
     {u"is the diameter at temperature T.", u"is the temperature in T Unit.",
      u"is the material or mean coefficient of expansion.", u"is the unit for temperature (default is °C).",
      u"is the unit for coefficient of expansion (default is 1/K)."}},
    {"KX_FLOW_D20_TO_D", "KX_FLOW_D20_TO_D", "QBBDDD!", "D,T,Material,T Unit,ALPHA Unit", "10306",
     "This function corrects the diameter at 20 \xB0" "C (68 \xB0" "F) to a given temperature.",
     {u"is the diameter at 20 °C.", u"is the temperature in T Unit.",
      u"is the material or mean coefficient of expansion.", u"is the unit for temperature (default is °C).",
      u"is the unit for coefficient of expansion (default is 1/K)."}},
    {"KX_FLOW_BETA", "KX_FLOW_BETA", "QDBBBDDDD!",
     "Device,T,D20_PIPE,D20_DEV,Pipe Material,Device Material,T Unit,ALPHA Unit", "10307",
     "This function calculates the opening ratio BETA at temperature T.",
     {u"is the device type.", u"is the temperature in T Unit.", u"is the pipe diameter at 20 °C.",
      u"is the device diameter at 20 °C.", u"is the pipe material or mean coefficient of expansion.",
      u"is the device material or mean coefficient of expansion.", u"is the unit for temperature (default is °C).",
      u"is the unit for coefficient of expansion (default is 1/K)."}},
    {"KX_FLOW_EPS", "KX_FLOW_EPS", "QDBBBBDD!", "Device,P,DP,K,BETA,P Unit,DP Unit", "10311",
     "This function calculation the expansibility factor EPS.",
     {u"is the device type.", u"is the pressure in P Unit.", u"is the pressure differential in DP Unit.",
      u"is the isentropic exponent.", u"is the actual opening ratio BETA.",
      u"is the unit for pressure (default is bar(a)).", u"is the unit for pressure differential (default is mbar)."}},
    {"KX_FLOW_Re", "KX_FLOW_Re", "QDBBBBDDD!", "Device,M,DV,D_PIPE,D_DEV,M Unit,DV Unit,D Unit", "10308",
     "This function calculation the Reynolds number Re.",
     {u"is the device type.", u"is the mass flow in M Unit.", u"is the dynamic viscosity in DV Unit.",
      u"is the pipe diameter at actual temperature in D Unit.", u"is the device diameter at actual temperature in D Unit.",
      u"is the unit for mass flow (default is kg/s).", u"is the unit for dynamic viscosity (default is Pa.s).",
      u"is the unit for diameter (default is m)."}},
    {"KX_FLOW_Re_D", "KX_FLOW_Re_D", "QBBBDDD!", "M,DV,D,M Unit,DV Unit,D Unit", "10316",
     "This function calculation the Reynolds number Re.",
     {u"is the mass flow in M Unit.", u"is the dynamic viscosity in DV Unit.",
      u"is the diameter at actual temperature in D Unit.", u"is the unit for mass flow (default is kg/s).",
      u"is the unit for dynamic viscosity (default is Pa.s).", u"is the unit for diameter (default is m)."}},
    {"KX_FLOW_C_MEAS", "KX_FLOW_C_MEAS", "QDBBBBBBDDDD!",
     "Device,M,BETA,EPS,D_DEV,DP,D,M Unit,D_Dev Unit,DP Unit,D Unit", "10315",
     "This function calculates the discharge coefficient based on measurement.",
     {u"is the device type.", u"is the mass flow in M Unit.", u"is the opening ratio at actual temperature.",
      u"is the actual expansibility factor.", u"is the device diameter at actual temperature in D_Dev Unit.",
      u"is the pressure differential in DP Unit.", u"is the density in D Unit.",
      u"is the unit for mass flow (default is kg/s).", u"is the unit for device diameter (default is m).",
      u"is the unit for pressure differential (default is mbar).", u"is the unit for density (default is kg/m3)."}},
    {"KX_FLOW_C_CAL", "KX_FLOW_C_CAL", "QBQ!", "Re,C=f(Re)", "10310",
     "This function interpolates the discharge coefficient as function of Reynolds.",
     {u"is the Reynolds number.", u"is the table with discharge coefficient as function of Reynolds."}},
    {"KX_FLOW_C", "KX_FLOW_C", "QDBBBD!", "Device,D_PIPE,BETA,Re,D_Pipe Unit", "10309",
     "This function calculates the discharge coefficient as per standard.",
     {u"is the device type.", u"is the pipe diameter at actual temperature in D_PIPE Unit.",
      u"is the opening ratio at actual temperature.", u"is the Reynolds number.",
      u"is the unit for pipe diameter (default is m)."}},
    {"KX_FLOW_M_CAL", "KX_FLOW_M_CAL", "QDQBBBBBBBBDDDDDDDDDD!",
     "Device,C,P,T,DP,D,DV,K,D20_PIPE,D20_DEV,Pipe Material,Device Material,P Unit,T Unit,DP Unit,D Unit,DV Unit,D20 Unit,ALPHA Unit,M Unit",
     "10302", "This function calculates the flow with discharge coefficient obtained from calibration.",
     Join({u"is the device type.", u"is the discharge coefficient."}, StateHelp, {MassFlowUnitHelp})},
    {"KX_FLOW_M", "KX_FLOW_M", "QDBBBBBBBBDDDDDDDDDD!",
     "Device,P,T,DP,D,DV,K,D20_PIPE,D20_DEV,Pipe Material,Device Material,P Unit,T Unit,DP Unit,D Unit,DV Unit,D20 Unit,ALPHA Unit,M Unit",
     "10301", "This function calculates the flow with discharge coefficient as per standard.",
     Join({u"is the device type."}, StateHelp, {MassFlowUnitHelp})},
    {"KX_FLOW_Check", "KX_FLOW_Check", "QDBBBBBBBBDDDDDDDDD!",
     "Device,P,T,DP,D,DV,K,D20_PIPE,D20_DEV,Pipe Material,Device Material,P Unit,T Unit,DP Unit,D Unit,DV Unit,D20 Unit,ALPHA Unit",
     "10303", "This function checks the flow calculation as per standard.",
     Join({u"is the device type."}, StateHelp, {})},
    {"KX_FLOW_PLOSS", "KX_FLOW_PLOSS", "QDBBB!", "Device,C,BETA,DP", "10312",
     "This function calculates the irreversible pressure loss.",
     {u"is the device type.", u"is the actual discharge coefficient.", u"is the actual opening ratio BETA.",
      u"is the pressure differential."}},
    {"KX_FLOW_DM", "KX_FLOW_DM", "QDBBBBBBDDD!", "Device,BETA,D_PIPE,Re,K,P,DP,D_PIPE Unit,P Unit,DP Unit", "10313",
     "This function calculates relative uncertainty in %.",
     {u"is the device type.", u"is the actual opening ratio BETA.",
      u"is the pipe diameter at actual temperature in D_PIPE Unit.", u"is the Reynolds number.",
      u"is the isentropic exponent.", u"is the pressure in P Unit.", u"is the pressure differential in DP Unit.",
      u"is the unit for diameter (default is m).", u"is the unit for pressure (default is bar(a)).",
      u"is the unit for pressure differential (default is mbar)."}},
    {"KX_FLOW_MVD", "KX_FLOW_MVD", "QBBDDD!", "V,D,V Unit, D Unit,M Unit", "10317",
     "This function calculates the mass flow.",
     {u"is the volume flow in V Unit.", u"is the density in D Unit.", u"is the unit for volume flow (default is m3/s).",
      u"is the unit for density (default is kg/m3).", u"is the unit for mass flow (default is kg/s)."}},
    {"KX_FLOW_LH_DIN_DT", "KX_FLOW_LH_DIN_DT", "QBBBDDDDD!", "T,Do,To,Group,T Unit,Do Unit,To Unit,D Unit", "10319",
     "This function converts liquid hydrocarbon density.",
     {u"is the temperature in T Unit.", u"is the observed density in Do Unit.",
      u"is the observed temperature in To Unit.", u"is the hydrocarbon Group.",
      u"is the unit for temperature (default is °C).", u"is the unit for sample density (default is kg/m3).",
      u"is the unit for sample temperature (default is °C).",
      u"is the unit for calculated density (default is kg/m3)."}},
    {"KX_FLOW_LH_API_DPT", "KX_FLOW_LH_API_DPT", "QBBBBBBBDDDD!",
     "P,T,Pv,Do,Po,To,Pvo,Group/Alpha60_\xB0" "F,P Unit,T Unit,D Unit", "10320",
     "This function converts liquid hydrocarbon density.",
     {u"is the pressure in P Unit.", u"is the temperature in T Unit.", u"is the vapor pressure in P Unit.",
      u"is the observed density in D Unit.", u"is the observed pressure in P Unit.",
      u"is the observed temperature in T Unit.", u"is the vapor pressure at observed (p,t) in P Unit.",
      u"is the hydrocarbon Group or α60 in 1/T Unit.", u"is the unit for pressure (default is bar(g)).",
      u"is the unit for temperature (default is °C).", u"is the unit for density (default is kg/m3)."}},
};

// Compares by position, so the records must also come in the order of the table above; a function
// moved within the family fails here even if its texts are right.
TEST_F(FlowFunctions, EveryRecordAsTheHostReceivesIt)
{
    // The pointers lead into the host's own list, so nothing may be registered or removed while
    // they are in use.
    std::vector<const sheet::Registration*> flow;
    for (const sheet::Registration& r : host.Registrations())
        if (r.Category() == "KX FLOW") flow.push_back(&r);
    // Has to be fatal, as the loop indexes both lists by the same i.
    ASSERT_EQ(flow.size(), Records.size());
    for (std::size_t i = 0; i < Records.size(); ++i) {
        const FlowRecord& c = Records[i];
        const sheet::Registration& r = *flow[i];
        EXPECT_EQ(r.Procedure(), c.procedure);
        EXPECT_EQ(r.FunctionText(), c.sheetName) << c.procedure;
        EXPECT_EQ(r.TypeText(), c.typeText) << c.procedure;
        EXPECT_EQ(r.ArgumentText(), c.argumentText) << c.procedure;
        // The cells are the arguments of Excel's register call in their order; the sixth is the
        // macro type, where 1 stands for a worksheet function.
        EXPECT_EQ(r.cells.at(5).number, 1.0) << c.procedure;
        // The eighth argument is the shortcut key, which only commands use.
        EXPECT_EQ(r.Text(7), "") << c.procedure;
        const std::string topic = r.HelpTopic();
        // The last 21 characters are the 16 of "/Kelvasheet.chm!" and a five-digit context. The
        // folder before them depends on where the add-in lies and is left out of the comparison.
        EXPECT_EQ(topic.substr(topic.size() - 21), "/Kelvasheet.chm!" + c.context) << c.procedure;
        EXPECT_EQ(r.FunctionHelp(), c.functionHelp) << c.procedure;
        EXPECT_TRUE(r.WideArgumentHelp() == c.argumentHelp) << c.procedure;
        // Ten fixed cells come before the argument help, so KX_FLOW_ABBR with one line has 11
        // cells and KX_FLOW_M_CAL with 20 lines has 30. An extra empty cell at the end would be
        // caught here.
        EXPECT_EQ(r.cells.size(), 10 + c.argumentHelp.size()) << c.procedure;
    }
    // The spellings that are the system's own, spelled out.
    const sheet::Registration& mvd = *flow.at(17);
    // The eight characters after "V,D,V Unit," include the blank that follows the comma. It is
    // part of the registered text, so tidying it away would change what the host receives.
    EXPECT_EQ(mvd.ArgumentText().substr(11, 8), " D Unit,");
    const std::string api = flow.at(19)->ArgumentText();
    // The degree sign must be a single byte here; as UTF-8 it would take two, and the ten
    // characters would end before the F.
    EXPECT_EQ(api.substr(api.find("Alpha60_"), 10), std::string("Alpha60_\xB0" "F"));
    const std::u16string alpha = flow.at(19)->WideArgumentHelp().at(7);
    // Without a match the position plus 3 would wrap round to 2 and compare the wrong characters,
    // so the test stops here first.
    ASSERT_NE(alpha.find(u"or "), std::u16string::npos);
    // The Greek alpha has no place in the code page, so it can only arrive intact if the help line
    // goes to the host in wide characters.
    EXPECT_EQ(alpha.substr(alpha.find(u"or ") + 3, 3), (std::u16string{0x03B1, u'6', u'0'}));
    // Record 2 is KX_FLOW_ALPHA, whose third help line ends in the default unit °C; the degree
    // sign has to be the one code unit U+00B0.
    EXPECT_NE(flow.at(2)->WideArgumentHelp().at(2).find(std::u16string{0x00B0, u'C', u')'}), std::u16string::npos);
}

}  // namespace
}  // namespace kx::test
