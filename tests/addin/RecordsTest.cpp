// Registration records as the host receives them, byte for byte: trailing
// blanks and the texts' own spellings included.
#include "AddInFixture.h"
#include "xlConstants.h"

#include <algorithm>

namespace kx::test {
namespace {

// One expected registration, field by field as the host should hold it. The cases are samples,
// while the later tests go over the full list. The comparison is exact, so a wording in the
// add-in's records and its copy in this table have to be changed together.
struct RecordCase {
    std::string procedure;
    // Excel's type letters: first the result, then one per argument, and a closing ! for a
    // volatile function. KX_1D_Interpol has QBBQQDAD!, that is Q for the result, B for the two
    // numbers, Q for the two ranges, D for the texts and A for the true-or-false Extrapol.
    std::string typeText;
    std::string argumentText;
    std::string category;
    // The number that ends the help topic after the !, kept as text since it is appended to the
    // file name.
    std::string context;
    std::string functionHelp;
    std::vector<std::string> argumentHelp;
};

// \xB0 is the degree sign as a single byte in Latin-1 and Windows-1252. Where a C follows, the
// literal is split into "\xB0" "C", because a hex escape takes in as many hex digits as follow and
// C is one; unsplit, it would read as B0C, too large for a char. Before a full stop no split is
// needed.
const std::vector<RecordCase> Records = {
    {"KX_Unit_Conversion", "QBDD!", "Value,Original Unit,Target Unit", "KX General", "10001",
     "This function converts a Value from the Original to the Target Unit.",
     {"is the Value.", "is the Original Unit. ", "is the Target Unit."}},
    {"KX_Version_Number", "Q", "", "KX General", "10011",
     "This function return the Version Number of Kelvara yxx as a number.", {}},
    {"KX_Function_Count", "Q!", "", "KX General", "10016", "This function returns number of functions.", {}},
    {"KX_G_IEC", "QBBDD!", "Latitude,Height,H Unit,G Unit", "KX General", "10017",
     "This function calculates the gravity as function of latitude and height.",
     {"is the latitude in \xB0.", "is the height in H Unit.", "is the unit for height (default is m).",
      "is the unit for gravity (default is m/s2)."}},
    {"KX_NA", "QD!", "NA Unit", "KX General", "10020", "This function returns Avogadro number.",
     {"is the unit for NA (default is -/kmol)."}},
    {"KX_e", "QD!", "e Unit", "KX General", "10021", "This function returns elementarry charge.",
     {"is the unit for e (default is C)."}},
    {"KX_sigma", "QD!", "sigma Unit", "KX General", "10024", "This function returns Stefan-Boltzmann constant.",
     {"is the unit for sigma (default is kW/m2K4)."}},
    {"KX_WS_IF97_Pt", "QD!", "P Unit", "KX WS IF97", "11105", "This function returns the tripple pressure of water.",
     {"is the unit for pressure (default is bar(a)). "}},
    {"KX_WS_IF97_TsatP", "QBDD!", "P,P Unit,T Unit", "KX WS IF97", "11112",
     "This function calculates the saturation temperature of water as function of pressure.",
     {"is the pressure in P Unit.", "is the unit for pressure (default is bar(a)). ",
      "is the unit for temperature (default is \xB0" "C)."}},
    {"KX_WS_IF97_DPX", "QBBDDD!", "P,X,P Unit,X Unit,D Unit", "KX WS IF97", "11131",
     "This function calculates the density of saturated water vapour as function of pressure and vapour fraction.",
     {"is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a).",
      "is the unit for vapour fraction (default is -).", "is the unit for density (default is kg/m3). "}},
    {"KX_WS_IF97_HPT", "QBBDDD!", "P,T,P Unit,T Unit,H Unit", "KX WS IF97", "11143",
     "This function calculates the enthalpy of water as function of pressure and temperature.",
     {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).",
      "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg). "}},
    {"KX_WS_IF97_PrPT", "QBBDD!", "P,T,P Unit,T Unit", "KX WS IF97", "11195",
     "This function calculates the Prandtl Number of water as function of pressure and temperature.",
     {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).",
      "is the unit for temperature (default is \xB0" "C)."}},
    {"KX_NG_ISO1_LHV", "QQQDBDD!", "Components,Composition,Fraction Type,T Reference,T Unit,LHV Unit", "KX_NG_ISO1",
     "15113", "This function calculates the Lower Heating Value (LHV) of natural gas based on ISO 6976.",
     {"is the array with the components.", "is the array with the composition.",
      "is the fraction type (mol%, vol% or mass%).", "is the reference temperature in T Unit (default is 0.",
      "is the unit for temperature (default is \xB0" "C).", "is the unit for heating value (default is kJ/kg)."}},
    {"KX_NG_SGERG88B_ZPT", "QBBBBBBDDD!", "P,T,HHV,Dr,xN2,xH2,P Unit,T Unit,HHV Unit", "KX_NG_ISO1", "15191",
     "This function calculates the compressibility of natural gas based on SGERG88 (ISO 12213-3).",
     {"is the pressure in P Unit.", "is the temperature in T Unit.", "is the HHV in HHV Unit.",
      "is the relative density.", "is the N2 fraction.", "is the H2 fraction.",
      "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).",
      "is the unit for HHV (default is MJ/m3)."}},
    {"KX_GAS_LK_Tc", "QQQDD!", "Components,Composition,Fraction Type,Tc Unit", "KX_GAS_LK", "15216",
     "This function calculates the critical temperature of natural gas.",
     {"is the array with the components.", "is the array with the composition.",
      "is the fraction type (mol%, vol% or mass%).", "is the unit for temperature (default is \xB0" "C)). "}},
    {"KX_GAS_LK_KVPT", "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,KV Unit", "KX_GAS_LK",
     "15247", "This function calculates the kinematic viscosity of natural gas.",
     {"is the array with the components.", "is the array with the composition.",
      "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.",
      "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).",
      "is the unit for kinematic viscosity (default is m2/s). "}},
    {"KX_FG_PTC_HPS_V", "QQQDBBBDDDD!", "Components,Composition,Fraction Type,P,S,T_Ref,P Unit,S Unit,T Unit,H Unit",
     "KX FG PTC", "13235", "This function calculates the enthalpy of fluegas.",
     {"is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.",
      "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.",
      "is the reference temp in T Unit.", "is the unit for pressure (default is bar(a)).",
      "is the unit for entropy (default is kJ/kgK).", "is the unit for temperature (default is \xB0" "C). ",
      "is the unit for enthalpy (default is kJ/kg). "}},
    {"KX_FG_PTC_DPT_V", "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,D Unit", "KX FG PTC",
     "13222", "This function calculates the density volume of fluegas.",
     {"is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.",
      "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.",
      "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).",
      "is the unit for density volume (default is kg/m3). "}},
    {"KX_FG_Chiller_Q", "QBBBBQQBDDDDDD!",
     "M FG In,P FG In,T FG In,P FG Out,Components,Composition In,Setpoint,Control,Standard,M Unit,P Unit,T Unit,Q Unit",
     "KX Procedures", "10116", "This procedure calculates heat extracted from a flue gas chiller.",
     {"is the flue gas inlet flow in M Unit.", "is the flue gas inlet pressure in P Unit.",
      "is the flue gas inlet temperature in T Unit.", "is the flue gas outlet pressure in P Unit.",
      "are the flue gas components.", "is the flue gas inlet composition in mol%.",
      "is the setpoint for the chiller in appl unit.", "is the control mode.",
      "is the applied standard (default is VDI).", "is the unit for mass flow (default is kg/s).",
      "is the unit for pressure (default is bar(a)). ", "is the unit for temperature (default is \xB0" "C).",
      "is the unit for heat (default is kW)."}},
    {"KX_AIR_TwbTdbBRH", "QBBBDD!", "Tdb,B,RH,T Unit,B Unit", "KX Procedures", "10104",
     "This procedure calculates the wet bulb temperature.",
     {"is the dry bulb temp in T Unit.", "is the barometric press in B Unit.", "is the relative humidity in %.",
      "is the unit for temperature (default is \xB0" "C). ", "is the unit for pressure (default is bar(a))."}},
    {"KX_1D_Interpol", "QBBQQDAD!", "X,X_Ref,X-Array or XYTable,Y-Array or empty,Int_Type,Extrapol,Ref_Type",
     "KX Math", "10401", "This procedure performs a 1D interpolation.",
     {"is the X value.", "is the reference X value (not used by default).", "is the X-array or interpolation table.",
      "is the Y-array or empty.", "is the interpolation type (linear by default).",
      "states if extropolation is allowed (not by default).", "is the type of reference (NONE by default)."}},
    {"KX_1D_Pol", "QBBQD!", "X,X_Ref,Polynomial array,Ref_Type", "KX Math", "10402",
     "This procedure performs a 1D polynomial calculation.",
     {"is the X value.", "is the reference X value (not used by default).", "is the array of coefficients.",
      "is the type of reference (NONE by default)."}},
    {"KX_ECO_VIR", "QQBB!", "R,CAPEX,i", "KX Economics", "10503", "This function calculates the VIR of an investment.",
     {"is the array with cash flows.", "is the initial CAPEX.", "is discount rate."}},
    {"KX_ECO_IRR", "QQB!", "R,CAPEX", "KX Economics", "10505", "This function calculates the IRR of an investment.",
     {"is the array with cash flows.", "is the initial CAPEX."}},
};

using RegistrationRecords = AddInTest;

// Looks up each sample among the accepted registrations by procedure name and compares its cells.
// These follow the argument order of xlfRegister, counted from 0, so cell 5 is the macro type and
// cell 7 the shortcut text.
TEST_F(RegistrationRecords, SampleOfEachFamilyMatchesByteForByte)
{
    for (const RecordCase& c : Records) {
        const sheet::Registration* found = nullptr;
        // There is no break, so of two registrations with one name the later one is compared. The
        // pointer goes into the host's list, which must not change while it is in use.
        for (const auto& r : host.Registrations())
            if (r.Procedure() == c.procedure) found = &r;
        ASSERT_NE(found, nullptr) << c.procedure;
        const sheet::Registration& r = *found;
        EXPECT_EQ(r.TypeText(), c.typeText) << c.procedure;
        EXPECT_EQ(r.FunctionText(), c.procedure);
        EXPECT_EQ(r.ArgumentText(), c.argumentText) << c.procedure;
        ASSERT_EQ(r.cells.at(5).kind, sheet::Cell::Kind::Number);
        // Macro type 1 is a function the user can see in Excel's function list; 0 would hide it
        // and 2 would make it a command.
        EXPECT_EQ(r.cells.at(5).number, 1.0);
        EXPECT_EQ(r.Category(), c.category) << c.procedure;
        EXPECT_EQ(r.Text(7), "");
        const std::string topic = r.HelpTopic();
        const std::string suffix = "/Kelvasheet.chm!" + c.context;
        // The path in front of the suffix is left open: for KX_Unit_Conversion the last 21
        // characters must be /Kelvasheet.chm!10001. The size is tested first because the
        // subtraction is unsigned; with a shorter topic it would wrap round and compare would
        // throw std::out_of_range. Asking for a larger size also demands some path before the
        // slash.
        EXPECT_TRUE(topic.size() > suffix.size() && topic.compare(topic.size() - suffix.size(), suffix.size(), suffix) == 0)
            << topic;
        EXPECT_EQ(r.FunctionHelp(), c.functionHelp) << c.procedure;
        EXPECT_EQ(r.ArgumentHelp(), c.argumentHelp) << c.procedure;
    }
}

// Counts the accepted records by their category text, which must match exactly: some families are
// written with blanks and some with underscores, such as KX WS IF97 and KX_NG_ISO1. The category
// decides and not the procedure name, so KX_NG_SGERG88B_ZPT counts for KX_NG_ISO1.
TEST_F(RegistrationRecords, EachFamilyHasItsNumberOfRecordsInItsCategory)
{
    const std::vector<std::pair<std::string, std::size_t>> families = {
        {"KX General", 12}, {"KX WS IF97", 40}, {"KX WS IA95", 55}, {"KX SW EOS", 12}, {"KX SW IA08", 14}, {"KX SW MIT", 16}, {"KX_NG_ISO1", 28}, {"KX_NG_ISO2", 22}, {"KX_GAS_LK", 20},
        {"KX FG VDI", 19}, {"KX FG PTC", 19}, {"KX SOL NREL", 7}, {"KX VP1 WE", 24}, {"KX FLOW", 20}, {"KX Procedures", 15}, {"KX Math", 2}, {"KX Economics", 3}};
    std::size_t total = 0;
    for (const auto& [category, count] : families) {
        // begin() and end() come from separate calls, which works only if Registrations() hands
        // out the same list both times and not a copy.
        const auto n = std::count_if(host.Registrations().begin(), host.Registrations().end(),
                                     [&](const sheet::Registration& r) { return r.Category() == category; });
        EXPECT_EQ(static_cast<std::size_t>(n), count) << category;
        // Adds the expected count and not the one found, so a family with a wrong number is
        // reported above and does not disturb the sum below.
        total += count;
    }
    // The 824 records of the pure fluids and aqueous mixtures, every one of
    // them bound, are counted family by family in PureFluidFamiliesTest.
    EXPECT_EQ(total + 824, RegisteredCount);
    EXPECT_EQ(host.Registrations().size(), RegisteredCount);
}

// GAS_SP: 30 records right after GAS_LK, each refused by the host for want
// of a procedure, and the registration goes on with FG_PTC.
TEST_F(RegistrationRecords, GasSpRecordsAreOfferedAndKeepNoId)
{
    // Order of the offers, refused ones included. It is taken from the events, because those also
    // show the calls that ended with id 0.
    std::vector<std::string> order;
    std::size_t refused = 0;
    for (const sheet::HostEvent& e : host.Events()) {
        // Events of other calls would shift the positions checked below.
        if (e.xlfn != xl::xlfRegister) continue;
        order.push_back(e.procedure);
        // Searching backwards from position 0 can only match at the beginning, so this tests for
        // the prefix.
        if (e.procedure.rfind("KX_GAS_SP_", 0) == 0) {
            EXPECT_EQ(e.id, 0.0) << e.procedure;
            ++refused;
        }
    }
    EXPECT_EQ(refused, 30u);
    // Two names of another family also end with id 0. They lack the prefix and are therefore not
    // among the 30.
    for (const std::string name : {"KX_VP1_WE_VPS", "KX_VP1_WE_DPS"}) {
        const auto it = std::find_if(host.Events().begin(), host.Events().end(),
                                     [&](const sheet::HostEvent& e) { return e.procedure == name; });
        ASSERT_NE(it, host.Events().end()) << name;
        EXPECT_EQ(it->id, 0.0) << name;
    }
    EXPECT_EQ(order.size(), FunctionCount);
    // Position of the family's first record; its 30 records run from first to first + 29, with the
    // neighbours at first - 1 and first + 30. Should the name be missing, first is the size of the
    // list, and at() throws for first + 29 where [] would read past the end.
    const auto first = std::find(order.begin(), order.end(), "KX_GAS_SP_Check") - order.begin();
    EXPECT_EQ(order.at(first - 1), "KX_GAS_LK_KVPT");
    EXPECT_EQ(order.at(first + 29), "KX_GAS_SP_VOL_TO_MOLAR");
    EXPECT_EQ(order.at(first + 30), "KX_FG_VDI_MM");
    struct Lines {
        std::string name;
        std::size_t count;
    };
    // A registration call carries ten fixed arguments, from the module to the function help, and
    // then one per help line. KX_GAS_SP_TCPT has 8 lines and so 18 arguments.
    for (const Lines& l : {Lines{"KX_GAS_SP_MOLAR_TO_MASS", 3}, Lines{"KX_GAS_SP_TacdewP", 7},
                           Lines{"KX_GAS_SP_TCPT", 8}}) {
        const auto it = std::find_if(host.Events().begin(), host.Events().end(),
                                     [&](const sheet::HostEvent& e) { return e.procedure == l.name; });
        ASSERT_NE(it, host.Events().end());
        EXPECT_EQ(it->count, static_cast<std::int32_t>(10 + l.count)) << l.name;
    }
}

// Every record of a family: as many help lines as arguments, one type
// letter per argument after the result, and a help id of five digits.
TEST_F(RegistrationRecords, TypeTextsArgumentTextsAndHelpLinesAgree)
{
    for (const sheet::Registration& r : host.Registrations()) {
        const std::string args = r.ArgumentText();
        // Names are counted by their commas: Value,Original Unit,Target Unit has two and so three
        // names. The empty text needs its own case, as it would otherwise count as one name. An
        // argument name containing a comma would upset this count.
        const std::size_t count = args.empty() ? 0 : 1 + std::count(args.begin(), args.end(), ',');
        std::string type = r.TypeText();
        // The ! is no argument letter. Without it QBDD has four letters, one for the result and
        // three for the arguments.
        if (!type.empty() && type.back() == '!') type.pop_back();
        EXPECT_EQ(type.size(), count + 1) << r.Procedure();
        EXPECT_EQ(r.ArgumentHelp().size(), count) << r.Procedure();
        const std::string topic = r.HelpTopic();
        // The length from the last ! to the end: the sign itself and five characters, as in
        // !10001.
        EXPECT_EQ(topic.size() - topic.rfind('!'), 6u) << r.Procedure();
    }
}

TEST_F(RegistrationRecords, OnlyTheVersionNumberIsNotVolatile)
{
    for (const auto& r : host.Registrations()) {
        const std::string type = r.TypeText();
        // Both sides are booleans, so this checks two things at once: KX_Version_Number must lack
        // the !, and any other function must have it.
        EXPECT_EQ(type.back() == '!', r.Procedure() != "KX_Version_Number") << r.Procedure();
        // The result is an XLOPER12 throughout. That type can hold a number, a text or an array,
        // so a function can answer with a message in place of a value.
        EXPECT_EQ(type.front(), 'Q');
        // One help line per argument letter and per argument name.
        const std::size_t letters = type.size() - 1 - (type.back() == '!' ? 1 : 0);
        EXPECT_EQ(r.ArgumentHelp().size(), letters) << r.Procedure();
        const std::string names = r.ArgumentText();
        const std::size_t nameCount = names.empty() ? 0 : 1 + std::count(names.begin(), names.end(), ',');
        EXPECT_EQ(nameCount, letters) << r.Procedure();
    }
}

}  // namespace
}  // namespace kx::test
