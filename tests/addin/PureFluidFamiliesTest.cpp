// The families of pure fluids and aqueous mixtures through the host: their
// places in the function list, sample records byte for byte, values and
// messages.  Fluid constants from the fluids' published equations: ammonia
// Tc 405.51 K; R22 by correlation Pc 49.89 bar(a); carbon dioxide Tc
// 304.1282 K.
#include "AddInFixture.h"
#include "KxFeBound.h"
#include "xlConstants.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>

// Declared at global scope and left incomplete, since this file handles it only through a pointer
// to a raw byte buffer.
struct KX_ShortString;

namespace kx::test {
namespace {

using sheet::Cell;

// With a start position of 0, rfind can match only at the very beginning, so a long name is not
// searched through. An empty prefix would match every name.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The families in the order of their slots, by name prefix and count; the
// hydrogen builder's three variants follow each other.
struct Block {
    std::string prefix;
    std::size_t count;
};
// The order is part of the test, not just the counts. Each prefix keeps its closing underscore,
// which is what tells KX_H2_FE_ from KX_H2p_FE_ and KX_H2o_FE_. The counts add up to 824
// consecutive records, so adding a function to a family means raising its count here.
const std::vector<Block> Blocks = {
    {"KX_NH3_FE_", 38},    {"KX_R22_FE_", 36},      {"KX_R134a_FE_", 36},  {"KX_R123_FE_", 36},
    {"KX_R152a_FE_", 36},  {"KX_R1234yf_FE_", 36},  {"KX_R1234zeE_FE_", 36}, {"KX_R290_FE_", 36},
    {"KX_AqLiBr_FE_", 19}, {"KX_AqNH3_FE_", 8},     {"KX_R32_FE_", 36},    {"KX_NH3_WE_", 27},
    {"KX_R22_WE_", 27},    {"KX_R134a_WE_", 27},    {"KX_R123_WE_", 27},   {"KX_R152a_WE_", 27},
    {"KX_AqLiBr_WE_", 17}, {"KX_AqNH3_WE_", 60},    {"KX_N2_FE_", 39},     {"KX_O2_FE_", 37},
    {"KX_H2_FE_", 36},     {"KX_H2p_FE_", 36},      {"KX_H2o_FE_", 36},    {"KX_Ar_FE_", 36},
    {"KX_CO2_FE_", 39},
};

// True for a record of any family in the table; the slot test uses it to look just outside the
// run, and the help test to skip the other families.
bool Ours(const std::string& procedure)
{
    for (const Block& b : Blocks)
        if (StartsWith(procedure, b.prefix)) return true;
    return false;
}

using PureFluidFamilies = AddInTest;

TEST_F(PureFluidFamilies, EveryFamilyInItsSlotWithItsCount)
{
    // Every record is offered to the host, bound or not; in list order.
    std::vector<std::string> offered;
    // The event log holds the host's other calls too, so it is narrowed to the registration calls
    // before positions are counted.
    for (const sheet::HostEvent& e : host.Events())
        if (e.xlfn == xl::xlfRegister) offered.push_back(e.procedure);
    // The list's size serves as "not found": the loop stops as soon as first takes another value,
    // and the assertion after it fails if none did.
    std::size_t first = offered.size();
    for (std::size_t i = 0; i < offered.size() && first == offered.size(); ++i)
        if (StartsWith(offered[i], Blocks.front().prefix)) first = i;
    ASSERT_LT(first, offered.size());
    // The run may not start at the head of the list. This also makes the index first - 1 below
    // valid, as an unsigned 0 would wrap round.
    ASSERT_GT(first, 0u);
    EXPECT_FALSE(Ours(offered[first - 1])) << offered[first - 1];
    std::size_t at = first;
    // The position runs on from one family to the next without a new search. A record missing from
    // one family therefore shifts all the later ones, and the first mismatch points to the place.
    for (const Block& b : Blocks) {
        for (std::size_t k = 0; k < b.count; ++k, ++at) {
            // Fatal on purpose: a list that is too short must end the test before the next line
            // reads beyond it.
            ASSERT_LT(at, offered.size());
            EXPECT_TRUE(StartsWith(offered[at], b.prefix)) << b.prefix << " record " << k + 1 << ": " << offered[at];
        }
    }
    // The carbon dioxide family may be the last of the list, in which case there is no following
    // record to look at.
    if (at < offered.size()) {
        EXPECT_FALSE(Ours(offered[at])) << offered[at];
    }
    // The hydrogen builder: the 37th record para-hydrogen's first, the 73rd ortho-hydrogen's.
    std::size_t h2 = first;
    // Adds up the counts of the families ahead of hydrogen, 641 in all, so the checks below follow
    // the table when a count changes.
    for (const Block& b : Blocks) {
        if (b.prefix == "KX_H2_FE_") break;
        h2 += b.count;
    }
    // Each variant has 36 records, so offsets 36 and 72 open the second and third, and 107 = 3 *
    // 36 - 1 is the last one. The walk above has already proved that these positions exist.
    EXPECT_EQ(offered[h2 + 36], "KX_H2p_FE_MM");
    EXPECT_EQ(offered[h2 + 72], "KX_H2o_FE_MM");
    EXPECT_EQ(offered[h2 + 107], "KX_H2o_FE_WPT");
}

TEST_F(PureFluidFamilies, RegisteredRecordsCarryTheirFamilysCategory)
{
    // The three hydrogen prefixes share one category, spelled with underscores where the others
    // have blanks. Not every family of the slot table is listed.
    const std::vector<std::pair<std::string, std::string>> categories = {
        {"KX_NH3_FE_", "KX NH3 FE"},       {"KX_R290_FE_", "KX R290 FE"},   {"KX_NH3_WE_", "KX NH3 WE"},
        {"KX_R22_WE_", "KX R22 WE"},       {"KX_R134a_WE_", "KX R134a WE"}, {"KX_R123_WE_", "KX R123 WE"},
        {"KX_R152a_WE_", "KX R152a WE"},   {"KX_AqLiBr_FE_", "KX AqLiBr FE"}, {"KX_AqLiBr_WE_", "KX AqLiBr WE"},
        {"KX_AqNH3_FE_", "KX AqNH3 FE"},   {"KX_AqNH3_WE_", "KX AqNH3 WE"}, {"KX_H2_FE_", "KX_H2_FE"},
        {"KX_H2p_FE_", "KX_H2_FE"},        {"KX_H2o_FE_", "KX_H2_FE"},      {"KX_CO2_FE_", "KX CO2 FE"},
        {"KX_R32_FE_", "KX R32 FE"},       {"KX_N2_FE_", "KX N2 FE"},
    };
    std::size_t checked = 0;
    for (const sheet::Registration& r : host.Registrations()) {
        for (const auto& [prefix, category] : categories) {
            // No listed prefix is the beginning of another, so a record is compared with at most
            // one category and counted once.
            if (!StartsWith(r.Procedure(), prefix)) continue;
            EXPECT_EQ(r.Category(), category) << r.Procedure();
            ++checked;
        }
    }
    // Guards against a loop that matched nothing and so passed. The sum is 313: 38 for NH3 FE, 36
    // for R290 FE, 135 for the five WE fluids, and 19, 17, 8 and 60 for the mixtures. It is a
    // lower bound because the hydrogen, CO2, R32 and N2 records come on top when they are
    // registered.
    EXPECT_GE(checked, 38u + 36 + 5 * 27 + 19 + 17 + 8 + 60);
}

TEST_F(PureFluidFamilies, EveryRecordHasOneHelpLinePerArgument)
{
    for (const sheet::Registration& r : host.Registrations()) {
        if (!Ours(r.Procedure())) continue;
        const std::string args = r.ArgumentText();
        // Names are separated by commas, so their number is the commas plus one; empty text has to
        // be treated apart, as it would otherwise count as one name. "P,T,P Unit,T Unit,H Unit"
        // has 4 commas and 5 names, which goes with the 7 characters of "QBBDDD!".
        const std::size_t names = args.empty() ? 0 : 1 + std::count(args.begin(), args.end(), ',');
        EXPECT_EQ(r.ArgumentHelp().size(), names) << r.Procedure();
        // One argument letter per name: Q, then B or D per argument, then "!".
        EXPECT_EQ(r.TypeText().size(), names + 2) << r.Procedure();
    }
}

struct RecordCase {
    // The context is the number that ends the help topic after an exclamation mark; the test
    // compares only that ending and leaves the part before it open.
    std::string procedure, typeText, argumentText, context, functionHelp;
    std::vector<std::string> argumentHelp;
};

TEST_F(PureFluidFamilies, SampleRecordsMatchByteForByte)
{
    // The texts are compared exactly, closing blanks and spelling included, so do not tidy them
    // here alone. The degree sign stands in a literal of its own because the C after it is a
    // hexadecimal digit and would be read as part of the escape.
    const std::vector<RecordCase> cases = {
        {"KX_NH3_FE_HPT", "QBBDDD!", "P,T,P Unit,T Unit,H Unit", "20143",
         "This function calculates the enthalpy of NH3 as function of pressure and temperature.",
         {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).",
          "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg). "}},
        {"KX_NH3_FE_DTX", "QBBDDD!", "T,X,T Unit,X Unit,D Unit", "20121",
         "This function calculates the density of saturated NH3 vapour function of temperature and vapour fraction.",
         {"is the temperature in T Unit.", "is the vapour fraction in X Unit.",
          "is the unit for temperature (default is \xB0" "C).", "is the unit for vapour fraction (default is -).",
          "is the unit for density (default is kg/m3). "}},
        {"KX_NH3_FE_KVPT", "QBBDDD!", "P,T,P Unit,T Unit,KV Unit", "20178",
         "This function calculates the kinematic viscosity of NH3 as function of pressure and temperature.",
         {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).",
          "is the unit for temperature (default is \xB0" "C).",
          "is the unit for kinematic viscosity (default is m2/s). "}},
        {"KX_NH3_FE_DPX", "QBBDDD!", "P,X,P Unit,X Unit,D Unit", "20131",
         "This function calculates the density of saturated NH3 vapour function of pressure and vapour fraction.",
         {"is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a).",
          "is the unit for vapour fraction (default is -).", "is the unit for density (default is kg/m3). "}},
        {"KX_R290_FE_ZPT", "QBBDD!", "P,T,P Unit,T Unit", "21140",
         "This function calculates the compressibility of R290 as function of pressure and temperature.",
         {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).",
          "is the unit for temperature (default is \xB0" "C)."}},
        {"KX_R22_WE_PsatT", "QBDD!", "T,T Unit,P Unit", "12211",
         "This function calculates the saturation pressure of R22 as function of temperature.",
         {"is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).",
          "is the unit for pressure (default is bar(a)). "}},
        {"KX_R152a_WE_DPS", "QBBDDD!", "P,S,P Unit,S Unit,D Unit", "12565",
         "This function calculates the density of R152a as function of pressure and entropy.",
         {"is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).",
          "is the unit for entropy (default is kJ/kgK).", "is the unit for density (default is kg/m3). "}},
        {"KX_NH3_WE_VPT", "QBBDDD!", "P,T,P Unit,T Unit,V Unit", "12144",
         "This function calculates the specific volume of NH3 as function of pressure and temperature.",
         {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).",
          "is the unit for temperature (default is \xB0" "C).", "is the unit for volume (default is m3/kg). "}},
        {"KX_AqNH3_FE_F1DTX", "QBBBDDD!", "D,T,X,D Unit,T Unit,X Unit", "20815",
         "This function calculates the fugacity 1 of AqNH3 as function of density, temperature and fraction.",
         {"is the density in D Unit.", "is the temperature in T Unit.", "is the fraction in mol% or mass%.",
          "is the unit for density (default is kg/m3).", "is the unit for temperature (default is \xB0" "C).",
          "is the unit for fraction (default is mass%)."}},
        {"KX_AqLiBr_FE_XX", "QBDD!", "X,X Org Unit,X Target Unit", "20702",
         "This function converts the fraction of AqLiBr.",
         {"is the fraction in mol% or mass%.", "is the unit for orignal fraction (default is mol%).",
          "is the unit for target fraction (default is mass%)."}},
        {"KX_AqLiBr_FE_uwPTX", "QBBBDDDD!", "P,T,X,P Unit,T Unit,X Unit,u Unit", "20746",
         "This function calculates the chemical potential of water in AqLiBr as function of pressure, temparature and "
         "fraction.",
         {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the fraction in mol% or mass%.",
          "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).",
          "is the unit for fraction (default is mol%).", "is the unit for chem pot (default is kJ/kg). "}},
        {"KX_AqLiBr_FE_uLiBrPTX", "QBBBDDDD!", "P,T,X,P Unit,T Unit,X Unit,u Unit", "20747",
         "This function calculates the chemical potential of LiBr in AqLiBr as function of pressure, temparature and "
         "fraction.",
         {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the fraction in mol% or mass%.",
          "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).",
          "is the unit for fraction (default is mol%).", "is the unit for chem pot (default is kJ/kg). "}},
        {"KX_AqLiBr_WE_PrTX", "QBBDD!", "T,X,T Unit,X Unit", "12674",
         "This function calculates the Prandtl number of AqLiBr as function of temparature and fraction.",
         {"is the temperature in T Unit.", "is the fraction in mol% or mass%.",
          "is the unit for temperature (default is \xB0" "C).", "is the unit for fraction (default is mol%)."}},
        {"KX_AqNH3_WE_XvbPX", "QBBDDD!", "P,X,P Unit,X Unit,Xvb Unit", "12762",
         "This function calculates bubble point NH3 vapor fraction in of AqNH3 as function of pressure and fraction.",
         {"is the pressure in P Unit.", "is the fraction in X Unit.", "is the unit for pressure (default is bar(a)).",
          "is the unit for fraction (default is mass%).", "is the unit for NH3 vapor fraction (default is mass%)."}},
        {"KX_AqNH3_WE_uPTX_NH3_g", "QBBBDDDD!", "P,T,X,P Unit,T_unit,X Unit,u Unit", "12765",
         "This function calculates NH3 vapor chemical potential of AqNH3 as function of pressure,temperature and "
         "fraction.",
         {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the fraction in X Unit.",
          "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).",
          "is the unit for fraction (default is mass%).", "is the unit for chem pot (default is kJ/kg). "}},
        {"KX_AqNH3_WE_TmindX", "QBDD!", "X,X Unit,T_unit", "12794",
         "Returns minimum allowed temperature for dew point calculations.",
         {"is the fraction in mol% or mass%.", "is the unit for fraction (default is mass%).",
          "is the unit for temperature (default is \xB0" "C)."}},
    };
    for (const RecordCase& c : cases) {
        // Stays null when no record has the name; the assertion after the search then ends the
        // test before the pointer is used.
        const sheet::Registration* found = nullptr;
        for (const auto& r : host.Registrations())
            if (r.Procedure() == c.procedure) found = &r;
        ASSERT_NE(found, nullptr) << c.procedure;
        EXPECT_EQ(found->FunctionText(), c.procedure);
        EXPECT_EQ(found->TypeText(), c.typeText) << c.procedure;
        EXPECT_EQ(found->ArgumentText(), c.argumentText) << c.procedure;
        const std::string topic = found->HelpTopic();
        // For the context 20143 the last six characters must be "!20143". The size is tested
        // first, both to require some text before the mark and to keep the subtraction from
        // wrapping below 0 for a short topic.
        EXPECT_TRUE(topic.size() > c.context.size() + 1 &&
                    topic.substr(topic.size() - c.context.size() - 1) == "!" + c.context)
            << c.procedure << " " << topic;
        EXPECT_EQ(found->FunctionHelp(), c.functionHelp) << c.procedure;
        EXPECT_EQ(found->ArgumentHelp(), c.argumentHelp) << c.procedure;
    }
}

// The library's own function, called as the add-in calls it.
double LibraryHPT(double P, double T)
{
    // Any failure on the way (no library, no such function, a message) comes back as -1, which the
    // caller rules out by asking for a positive enthalpy.
    void* lib = dlopen(KX_NH3_LIB_PATH, RTLD_NOW);
    if (lib == nullptr) return -1;
    using Fn = double (*)(double, double, KX_ShortString*, std::int32_t, std::int32_t*);
    // dlsym returns an untyped pointer, so nothing checks this signature against the library; it
    // has to be kept in step by hand.
    auto fn = reinterpret_cast<Fn>(dlsym(lib, "KX_NH3_FE_HPT_"));
    // A counted string: the first byte is the length, followed by up to 255 characters, hence 256
    // bytes here and 255 in the call. Zeroed at the start, it reads as "no message" if the
    // function is missing and never called.
    unsigned char msg[256] = {};
    std::int32_t code = 0;
    const double h = fn != nullptr ? fn(P, T, reinterpret_cast<KX_ShortString*>(msg), 255, &code) : -1;
    dlclose(lib);
    // The enthalpy was copied out before the library was closed. It counts only if the message's
    // length byte is still 0.
    return msg[0] == 0 ? h : -1;
}

TEST_F(PureFluidFamilies, ValuesAndMessagesThroughTheSheet)
{
    const double hpt = LibraryHPT(10, 20);
    // Stops here if the reference call failed, so that -1 never becomes an expected value in the
    // table.
    ASSERT_GT(hpt, 0);
    const std::string deg = "\xB0";
    // The critical temperature shows the conversions: 405.51 K - 273.15 = 132.36 °C, and 132.36 *
    // 1.8 + 32 = 270.248 °F. An enthalpy at 10 bar must match the library exactly, while the same
    // state as 1000 kPa may differ by rounding. Unit names are case-sensitive, so Bar(a) is
    // refused. Rows between #if lines exist only when that fluid is bound in the build.
    const std::vector<FormulaCase> cases = {
        {"KX_NH3_FE_Tc(\"\")", Number(132.36, 1e-9)},
        {"KX_NH3_FE_Tc(\"K\")", Number(405.51, 1e-9)},
        {"KX_NH3_FE_Tc(\"" + deg + "F\")", Number(270.248, 1e-9)},
        {"KX_NH3_FE_MM(\"\")", Number(17.0305, 1e-12)},
        {"KX_NH3_FE_HPT(10, 20, \"bar(a)\", \"" + deg + "C\", \"kJ/kg\")", Number(hpt, 0)},
        {"KX_NH3_FE_HPT(1000, 20, \"kPa(a)\", \"\", \"\")", Number(hpt, 1e-9)},
        {"KX_NH3_FE_HPT(10, 20, \"Bar(a)\", \"" + deg + "C\", \"kJ/kg\")",
         Text("KX_NH3_FE_HPT; Bar(a) is not a valid  unit for Absolute Pressure.")},
        {"KX_NH3_FE_HPT(10, 20, \"bar\", \"\", \"\")",
         Text("KX_NH3_FE_HPT; bar is not a valid  unit for Absolute Pressure.")},
        {"KX_NH3_FE_XTH(20, 1000, \"kJ/kg\", \"\", \"\")",
         Text("KX_NH3_FE_XTH; kJ/kg is not a valid  unit for Temperature.")},
        {"KX_NH3_FE_Tc(\"kg/m3\")", Text("KX_NH3_FE_Tc; kg/m3 is not a valid  unit for Temperature.")},
        // Only the first bad unit; the output unit only when the inputs pass.
        {"KX_NH3_FE_HPT(10, 20, \"\", \"x\", \"y\")", Text("KX_NH3_FE_HPT; x is not a valid  unit for Temperature.")},
        {"KX_NH3_FE_HPT(10, 20, \"\", \"\", \"bar(a)\")",
         Text("KX_NH3_FE_HPT; bar(a) is not a valid  unit for Enthalpy.")},
        {"KX_R22_WE_Pc(\"\")", Number(49.89, 1e-12)},
        {"KX_NH3_WE_MM(\"\")", Number(17.0305, 1e-12)},
        {"KX_NH3_WE_DTX(0, 1.5, \"\", \"\", \"\")",
         Text("KX_NH3_WE_DTX; Vapour Fraction higher than maximum value of 1.000 -.")},
        {"KX_NH3_WE_PsatT(-80, \"\", \"\")",
         Text("KX_NH3_WE_PsatT; Temperature lower than minimum value of -77.650 " + deg + "C.")},
        {"KX_R290_FE_Tc(\"kg/m3\")", Text("KX_R290_FE_Tc; kg/m3 is not a valid  unit for Temperature.")},
        {"KX_R290_FE_HPT(10, 20, \"\", \"\", \"\")",
         Text("KX_R290_FE_HPT; This property library is not part of this system.")},
        {"KX_AqNH3_WE_XvbTX(20, 50, \"\", \"\", \"kg/m3\")",
         Text("KX_AqNH3_WE_XvbTX; KG/M3 is not a valid fraction type.")},
#if KX_FE_BIND_CO2
        {"KX_CO2_FE_Tc(\"K\")", Number(304.1282, 1e-9)},
#endif
#if KX_FE_BIND_R152a
        // Below R152a's saturation curve, which starts at -118.5 degC a
        // little above the published triple pressure 0.00065991 bar.
        {"KX_R152a_FE_TsatP(0.00066, \"\", \"\")",
         Text("KX_R152a_FE_TsatP; Pressure lower than minimum value of 0.001 bar(a).")},
        {"KX_R152a_FE_TsatP(0.066, \"kPa(a)\", \"\")",
         Text("KX_R152a_FE_TsatP; Pressure lower than minimum value of 0.001 bar(a).")},
#endif
#if KX_FE_BIND_R1234zeE
        {"KX_R1234zeE_FE_DPT(1100, 20, \"bar(a)\", \"" + deg + "C\", \"kg/m3\")",
         Text("KX_R1234ezE_FE_DPT; Pressure higher than maximum value of 1000.000 bar(a).")},
#endif
#if KX_FE_BIND_H2
        {"KX_H2_FE_DPT(0.072, -250, \"\", \"\", \"\")",
         Text("KX_H2_FE_DPT; Pressure lower than minimum value of 0.074 bar(a).")},
#endif
#if KX_FE_BIND_N2
        {"KX_N2_FE_DVPT(1500, 20, \"\", \"\", \"\")",
         Text("KX_N2_FE_DVPT; Pressure higher than maximum value of 1000.000 bar(a).")},
#endif
    };
    for (const FormulaCase& c : cases) ExpectAnswer(host.Evaluate(c.formula), c.expected, c.formula);
#if KX_FE_BIND_CO2
    // Carbon dioxide's transport properties are placeholders: their message, not a 0.
    for (const char* f : {"KX_CO2_FE_DVPT(10, 20, \"\", \"\", \"\")", "KX_CO2_FE_TCPT(10, 20, \"\", \"\", \"\")"}) {
        // Only a fragment of the message is required, so its remaining wording may change; a
        // numeric answer fails on the kind alone.
        const Cell answer = host.Evaluate(f);
        EXPECT_EQ(answer.kind, Cell::Kind::Text) << f;
        EXPECT_NE(answer.text.find("not available"), std::string::npos) << answer.text;
    }
#endif
#if KX_FE_BIND_H2
    // The same pressure and temperature that KX_H2_FE_DPT refuses in the table above must give a
    // number here, which shows that the variants keep separate lower limits.
    EXPECT_EQ(host.Evaluate("KX_H2p_FE_DPT(0.072, -250, \"\", \"\", \"\")").kind, Cell::Kind::Number);
#endif
}

// The saturation pressure at the triple temperature, in kPa(a) and back,
// takes TsatP to the triple temperature however the conversion rounds.
TEST_F(PureFluidFamilies, SaturationCurveColdEndInOtherUnits)
{
#if KX_FE_BIND_R152a
    // Each pass takes the pressure at -118.5 °C in one unit and feeds it back in that unit. The
    // end of the curve is the hard spot: a pressure rounded down by one last digit would already
    // lie below the permitted range.
    for (const std::string unit : {"kPa(a)", "bar(a)", "psi(a)"}) {
        const Cell P = host.Evaluate("KX_R152a_FE_PsatT(-118.5, \"\", \"" + unit + "\")");
        ASSERT_EQ(P.kind, Cell::Kind::Number) << unit << ": " << sheet::FormatCell(P);
        char text[40];
        // Seventeen digits keep the pressure's exact value in the formula, so what is tested is
        // the rounding of the unit conversion and not that of the printed text.
        std::snprintf(text, sizeof text, "%.17g", P.number);
        const std::string f = std::string("KX_R152a_FE_TsatP(") + text + ", \"" + unit + "\", \"\")";
        const Cell T = host.Evaluate(f);
        ASSERT_EQ(T.kind, Cell::Kind::Number) << f << " gave " << sheet::FormatCell(T);
        // One-sided as well as near: the answer may exceed the start of the curve by a rounding
        // error but may not fall below it.
        EXPECT_GE(T.number, -118.5) << f;
        EXPECT_NEAR(T.number, -118.5, 1e-9) << f;
    }
#endif
}

TEST_F(PureFluidFamilies, VapourFractionInPercentIsTheFractionTimesHundred)
{
    // Each entry is the open beginning of a formula; the lines below close it with the units, so
    // both calls share the same state.
    for (const std::string fn : {"KX_NH3_WE_XPH(5, 800", "KX_NH3_FE_XPH(5, 800", "KX_R134a_WE_XPH(3, 300"}) {
        const Cell fraction = host.Evaluate(fn + ", \"\", \"\", \"-\")");
        const Cell percent = host.Evaluate(fn + ", \"\", \"\", \"Dec [%]\")");
        ASSERT_EQ(fraction.kind, Cell::Kind::Number) << fn << sheet::FormatCell(fraction);
        ASSERT_EQ(percent.kind, Cell::Kind::Number) << fn;
        // Strictly between 0 and 1 makes sure that the state is two-phase. At a fraction of 0 the
        // comparison with 100 times the value would hold without proving anything.
        EXPECT_GT(fraction.number, 0.0) << fn;
        EXPECT_LT(fraction.number, 1.0) << fn;
        EXPECT_NEAR(percent.number, 100 * fraction.number, 1e-12) << fn;
        // 50 "Dec [%]" is the state of 0.5 "-".
        const std::string hpx = fn.substr(0, fn.find('(')).replace(fn.find("XPH") , 3, "HPX");
        // The name is derived from the entry, KX_NH3_WE_XPH becoming KX_NH3_WE_HPX, and tests the
        // percent unit as an input. Here the pressure is 5 for every fluid. Comparing the
        // formatted cells covers a message as well as a number: both calls have to end the same
        // way.
        EXPECT_EQ(sheet::FormatCell(host.Evaluate(hpx + "(5, 50, \"\", \"Dec [%]\", \"\")")),
                  sheet::FormatCell(host.Evaluate(hpx + "(5, 0.5, \"\", \"\", \"\")")));
    }
}

// Above ammonia's highest iterated saturation temperature (132.2 to 132.36
// degC, and pressures whose saturation temperature lies there) the saturated
// densities are 0: the two-phase functions answer with a message.
TEST_F(PureFluidFamilies, TwoPhaseFunctionsInTheNearCriticalBandGiveAMessage)
{
    // Temperatures from 132.21 to 132.35 °C, or a pressure of 113.5 bar, put each call inside the
    // band. The vapour fractions 0 and 1 are included because the pure liquid and vapour ends need
    // the saturated densities as well.
    const std::vector<std::string> formulas = {
        "KX_NH3_FE_DTX(132.3, 0.5, \"\", \"\", \"\")",  "KX_NH3_FE_VTX(132.3, 0.5, \"\", \"\", \"\")",
        "KX_NH3_FE_HTX(132.3, 0.5, \"\", \"\", \"\")",  "KX_NH3_FE_STX(132.3, 0.5, \"\", \"\", \"\")",
        "KX_NH3_FE_DTX(132.21, 0, \"\", \"\", \"\")",   "KX_NH3_FE_HTX(132.35, 1, \"\", \"\", \"\")",
        "KX_NH3_FE_DPX(113.5, 0.5, \"\", \"\", \"\")",  "KX_NH3_FE_VPX(113.5, 0.5, \"\", \"\", \"\")",
        "KX_NH3_FE_HPX(113.5, 0.5, \"\", \"\", \"\")",  "KX_NH3_FE_SPX(113.5, 0.5, \"\", \"\", \"\")",
        "KX_NH3_FE_XTH(132.3, 1000, \"\", \"\", \"\")", "KX_NH3_FE_XTS(132.3, 4, \"\", \"\", \"\")",
    };
    for (const std::string& f : formulas) {
        const Cell answer = host.Evaluate(f);
        // A number of any size fails, a 0 included, and the cell is printed to show what came back
        // instead of a message.
        EXPECT_EQ(answer.kind, Cell::Kind::Text) << f << " gave " << sheet::FormatCell(answer);
        // The message has to open with the name of the function that was called, cut from the
        // formula up to its bracket, as in "KX_NH3_FE_DTX; ". The rest of the wording is left
        // open.
        EXPECT_TRUE(StartsWith(answer.text, f.substr(0, f.find('(')) + "; ")) << answer.text;
    }
}

}  // namespace
}  // namespace kx::test
