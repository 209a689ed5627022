// The process family: 15 worksheet functions over KX_Procs_400, which is not
// part of this system.  Eight humid-air functions follow the common unit
// steps; the air composition, the natural-gas burner and the flue-gas
// chiller read compositions from ranges and answer one number or a
// flue-gas composition laid out by its Components range.
#include "FamilyExpansion.h"
#include "KX_FG_VDI_Types.h"
#include "KX_NG_ISO1_Types.h"
#include "KX_Procs_400.h"
#include "RangeConversion.h"

#include <algorithm>
#include <array>
#include <cctype>

// Calculates humid-air properties, air composition, a natural-gas burner and a flue-gas chiller
// for Excel worksheets. The table yields only the records; the functions are defined further down,
// partly through small macros. Those that take or return a composition run in a fixed order:
// ranges and unit texts are read and checked, the inputs are converted to standard units, the
// library is called and its message is taken over. The message string steers this path: empty
// means success, while any text keeps the library from being called and travels on with the
// result.
#define KX_PROC_FAMILY(F) \
    F(BY_HAND, KX_AIRCOMP, (), "QBBBQADDD!", "P,T,RH,Components,Return as Row,Standard,P Unit,T Unit", 10101, \
      "This procedure calculates the air composition.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the relative humidity in %.", "are the components returned (N2,O2,Ar,Ne,H2O,CO2).", "if 0 then column (default) is returned, otherwise row.", "is the applied standard (default is ISO 2533).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(BY_HAND, KX_AIR_TwbTdbBRH, (), "QBBBDD!", "Tdb,B,RH,T Unit,B Unit", 10104, \
      "This procedure calculates the wet bulb temperature.", \
      ("is the dry bulb temp in T Unit.", "is the barometric press in B Unit.", "is the relative humidity in %.", "is the unit for temperature (default is \xB0" "C). ", "is the unit for pressure (default is bar(a)).")) \
    F(BY_HAND, KX_AIR_RHTdbTdew, (), "QBBD!", "Tdb,Tdew,T Unit", 10111, \
      "This procedure calculates the relative humdity.", \
      ("is the dry bulb temp in T Unit.", "is the dew point temp in T Unit.", "is the unit for temperature (default is \xB0" "C). ")) \
    F(BY_HAND, KX_AIR_RHTdbTwbB, (), "QBBBDD!", "Tdb,Twb,B,T Unit,B Unit", 10105, \
      "This procedure calculates the relative humdity.", \
      ("is the dry bulb temp in T Unit.", "is the wet bulb temp in T Unit.", "is the barometric press in B Unit.", "is the unit for temperature (default is \xB0" "C). ", "is the unit for pressure (default is bar(a)).")) \
    F(BY_HAND, KX_AIR_AHTdbTwbB, (), "QBBBDD!", "Tdb,Twb,B,T Unit,B Unit", 10108, \
      "This procedure calculates the absolute humdity.", \
      ("is the dry bulb temp in T Unit.", "is the wet bulb temp in T Unit.", "is the barometric press in B Unit.", "is the unit for temperature (default is \xB0" "C). ", "is the unit for pressure (default is bar(a)).")) \
    F(BY_HAND, KX_AIR_MRTdbTwbB, (), "QBBBDD!", "Tdb,Twb,B,T Unit,B Unit", 10109, \
      "This procedure calculates the mixing ratio.", \
      ("is the dry bulb temp in T Unit.", "is the wet bulb temp in T Unit.", "is the barometric press in B Unit.", "is the unit for temperature (default is \xB0" "C). ", "is the unit for pressure (default is bar(a)).")) \
    F(BY_HAND, KX_AIR_AHTdbBRH, (), "QBBBDD!", "Tdb,B,RH,T Unit,B Unit", 10106, \
      "This procedure calculates the absolute humidity.", \
      ("is the dry bulb temp in T Unit.", "is the barometric press in B Unit.", "is the relative humidity in %.", "is the unit for temperature (default is \xB0" "C). ", "is the unit for pressure (default is bar(a)).")) \
    F(BY_HAND, KX_AIR_MRTdbBRH, (), "QBBBDD!", "Tdb,B,RH,T Unit,B Unit", 10110, \
      "This procedure calculates the mixing ratio.", \
      ("is the dry bulb temp in T Unit.", "is the barometric press in B Unit.", "is the relative humidity in %.", "is the unit for temperature (default is \xB0" "C). ", "is the unit for pressure (default is bar(a)).")) \
    F(BY_HAND, KX_AIR_TdewTdbBRH, (), "QBBBDD!", "Tdb,B,RH,T Unit,B Unit", 10107, \
      "This procedure calculates the dew point temperature.", \
      ("is the dry bulb temp in T Unit.", "is the barometric press in B Unit.", "is the relative humidity in %.", "is the unit for temperature (default is \xB0" "C). ", "is the unit for pressure (default is bar(a)).")) \
    F(BY_HAND, KX_NGBurner_MB, (), "QBQQBQQBQADDD!", "M Air,Air Components,Air Composition,M NG,NG Components,NG Composition,M WS,FG Components,Return as Row,M Air Unit,M NG Unit,M WS Unit", 10102, \
      "This procedure calculates combustion gas composition for a natural gas (NG) burner.", \
      ("is the air flow in M Air Unit.", "are the air components.", "is the air composition in mol%.", "is the NG flow in M Gas Unit.", "are the NG components.", "is the NG composition in mol%.", "is the water/steam injection flow in M WS Unit.", "are the components returned.", "if 0 then column (default) is returned, otherwise row.", "is the unit for air flow (default is kg/s).", "is the unit for NG flow (default is kg/s). ", "is the unit for WS flow (default is kg/s).")) \
    F(BY_HAND, KX_NGO2_AIRFLOW, (), "QQQBQQBBADDD!", "Air Components,Air Composition,M NG,NG Components,NG Composition,M WS,O2,O2 Method,M NG Unit,M WS Unit,M Air Unit", 10103, \
      "This procedure calculates air flow for a natural gas (NG) burner on residual oxygen.", \
      ("are the air components.", "is the air composition in mol%.", "is the NG flow in M Gas Unit.", "are the NG components.", "is the NG composition in mol%.", "is the water/steam injection flow in M WS Unit.", "is the measured O2 in mol% or vol%.", "if 0 then O2 is measured dry, otherwise wet.", "is the unit for NG flow (default is kg/s). ", "is the unit for WS flow (default is kg/s).", "is the unit for air flow (default is kg/s).")) \
    F(BY_HAND, KX_FG_Chiller_X_Out, (), "QBBBBQQBDDDDDD!", "M FG In,P FG In,T FG In,P FG Out,Components,Composition In,Setpoint,Control,Standard,M Unit,P Unit,T Unit,Q Unit", 10113, \
      "This procedure calculates composition out of a flue gas chiller.", \
      ("is the flue gas inlet flow in M Unit.", "is the flue gas inlet pressure in P Unit.", "is the flue gas inlet temperature in T Unit.", "is the flue gas outlet pressure in P Unit.", "are the flue gas components.", "is the flue gas inlet composition in mol%.", "is the setpoint for the chiller in appl unit.", "is the control mode.", "is the applied standard (default is VDI).", "is the unit for mass flow (default is kg/s).", "is the unit for pressure (default is bar(a)). ", "is the unit for temperature (default is \xB0" "C).", "is the unit for heat (default is kW).")) \
    F(BY_HAND, KX_FG_Chiller_M_Out, (), "QBBBBQQBDDDDDD!", "M FG In,P FG In,T FG In,P FG Out,Components,Composition In,Setpoint,Control,Standard,M Unit,P Unit,T Unit,Q Unit", 10114, \
      "This procedure calculates the outlet flow of a flue gas chiller.", \
      ("is the flue gas inlet flow in M Unit.", "is the flue gas inlet pressure in P Unit.", "is the flue gas inlet temperature in T Unit.", "is the flue gas outlet pressure in P Unit.", "are the flue gas components.", "is the flue gas inlet composition in mol%.", "is the setpoint for the chiller in appl unit.", "is the control mode.", "is the applied standard (default is VDI).", "is the unit for mass flow (default is kg/s).", "is the unit for pressure (default is bar(a)). ", "is the unit for temperature (default is \xB0" "C).", "is the unit for heat (default is kW).")) \
    F(BY_HAND, KX_FG_Chiller_T_Out, (), "QBBBBQQBDDDDDD!", "M FG In,P FG In,T FG In,P FG Out,Components,Composition In,Setpoint,Control,Standard,M Unit,P Unit,T Unit,Q Unit", 10115, \
      "This procedure calculates the outlet temperature of a flue gas chiller.", \
      ("is the flue gas inlet flow in M Unit.", "is the flue gas inlet pressure in P Unit.", "is the flue gas inlet temperature in T Unit.", "is the flue gas outlet pressure in P Unit.", "are the flue gas components.", "is the flue gas inlet composition in mol%.", "is the setpoint for the chiller in appl unit.", "is the control mode.", "is the applied standard (default is VDI).", "is the unit for mass flow (default is kg/s).", "is the unit for pressure (default is bar(a)). ", "is the unit for temperature (default is \xB0" "C).", "is the unit for heat (default is kW).")) \
    F(BY_HAND, KX_FG_Chiller_Q, (), "QBBBBQQBDDDDDD!", "M FG In,P FG In,T FG In,P FG Out,Components,Composition In,Setpoint,Control,Standard,M Unit,P Unit,T Unit,Q Unit", 10116, \
      "This procedure calculates heat extracted from a flue gas chiller.", \
      ("is the flue gas inlet flow in M Unit.", "is the flue gas inlet pressure in P Unit.", "is the flue gas inlet temperature in T Unit.", "is the flue gas outlet pressure in P Unit.", "are the flue gas components.", "is the flue gas inlet composition in mol%.", "is the setpoint for the chiller in appl unit.", "is the control mode.", "is the applied standard (default is VDI).", "is the unit for mass flow (default is kg/s).", "is the unit for pressure (default is bar(a)). ", "is the unit for temperature (default is \xB0" "C).", "is the unit for heat (default is kW)."))


namespace kx::addin {

namespace {

// Every row is marked BY_HAND with an empty code list, and no KX_FAMILY_WRAPPER expansion follows.
// A new row therefore needs its own exported function below, with parameters in the order of the
// type string. For KX_AIRCOMP, "QBBBQADDD!" reads as a Q returned, three doubles, the Components
// range, an A for the Boolean Return as Row and three counted strings.
constexpr FunctionRecord Records[] = {KX_PROC_FAMILY(KX_FAMILY_RECORD)};

// Quantity codes tell which kind of value a unit text measures; the ISO 20765-2 table uses 2 and
// 31 in the same way for its P and T units. QNone goes with a null unit, for a value that has
// none, such as relative humidity.
constexpr std::int32_t QAbsolutePressure = 2, QTemperature = 31, QMassFlow = 14, QHeatFlow = 8, QNone = 0;

// Works on its own copy, so the caller keeps the text as typed; RunChiller uses both forms of the
// control. A control typed as t_out becomes T_OUT.
std::string Upper(std::string Text)
{
    // The inner cast is needed because std::toupper is undefined for negative values other than
    // EOF. Where char is signed, a byte such as 0xB0 would otherwise arrive as -80.
    for (char& c : Text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Text;
}

// Runs Body(Msg, LibMsg, Code) and takes the library's message; an exception
// becomes Name + "; Unknown error.".
template <class Body>
void Guarded(std::string_view Name, std::string& Msg, Body&& body) noexcept
{
    // The body is called without arguments and works on what its lambda captured by reference; it
    // calls TakeMessage itself. Exceptions must end here, because the callers are exported
    // functions entered from Excel. This function is noexcept, so anything that got past the
    // handlers would terminate the process.
    try {
        body();
    } catch (const TRefusedValue& refusal) {
        SetRefusal(Msg, Name, refusal);
    } catch (...) {
        try {
            SetMessage(Msg, Name, "Unknown error.");
        } catch (...) {
            // Building the longer message can itself fail for lack of memory, so the last resort
            // leaves out the name. At 14 characters the text fits the internal buffer of the
            // common std::string implementations and needs no allocation.
            Msg = "Unknown error.";
        }
    }
}

// Replaces Msg outright. That loses nothing, because each caller returns early unless Msg is
// empty. When the library reports nothing, Msg stays empty, which the callers read as success.
void TakeMessage(const KX_ShortString& LibMsg, std::string& Msg) { Msg.assign(ToStringView(LibMsg)); }

// Air and natural-gas compositions from their ranges, both headed by Prefix
// (the name and "; ").
void BurnerCompositions(xlOper12* AirComponents, xlOper12* AirComposition, xlOper12* NgComponents,
                        xlOper12* NgComposition, TKX_FG_VDI_Comp& Air, kx::ng::TKX_NG_ISO1_Comp& Ng,
                        std::string_view Prefix, std::string& Msg)
{
    ConvertExcelRangeTo_KX_FG_VDI_Comp(AirComponents, AirComposition, std::span<double, 8>(Air), Prefix, Msg,
                                       MaxMsgLen);
    // Natural gas is read only when the air ranges went through, so the message about the first
    // bad range is the one that stays.
    if (Msg.empty())
        ConvertExcelRangeTo_KX_NG_ISO1_Comp(NgComponents, NgComposition, std::span<double, 58>(Ng), Prefix, Msg,
                                            MaxMsgLen);
}

// The zeros matter when a run stops at a check: KX_FG_Chiller_X_Out passes Comp on even then. The
// three numbers are in standard units; conversion to the sheet's units is left to the Value
// expressions at the end.
struct ChillerOutputs {
    TKX_FG_VDI_Comp Comp{};
    double MassFlow = 0.0, Temperature = 0.0, Heat = 0.0;
};

// The order M, P, T, Q matters because callers fill the struct with a plain brace list of four
// texts. Swapping two members would compile and exchange the units.
struct ChillerUnits {
    std::string M, P, T, Q;
};

// One chiller calculation: inputs checked, controls validated, the library
// called for "T_OUT".  Msg is set on any failure.
void RunChiller(std::string_view Name, bool AlwaysCheckQ, double MIn, double PIn, double TIn, double POut,
                xlOper12* Components, xlOper12* CompositionIn, double Setpoint, const unsigned char* ControlText,
                const unsigned char* StandardText, const ChillerUnits& U, ChillerOutputs& Out, std::string& Msg)
{
    TKX_FG_VDI_Comp in{};
    ConvertExcelRangeTo_KX_FG_VDI_Comp(Components, CompositionIn, std::span<double, 8>(in), std::string(Name) + "; ", Msg,
                                       MaxMsgLen);
    const std::string typedControl = ArgText(ControlText);
    CheckUnit(U.M, QMassFlow, Name, Msg, MaxMsgLen);
    CheckUnit(U.P, QAbsolutePressure, Name, Msg, MaxMsgLen);
    CheckUnit(U.T, QTemperature, Name, Msg, MaxMsgLen);
    // The Q unit matters only where a heat is converted. KX_FG_Chiller_Q sets AlwaysCheckQ because
    // its result is in that unit; the other three pass false, so with T_OUT a wrong text in their
    // Q Unit does not stop them.
    if (AlwaysCheckQ || typedControl == "Q") CheckUnit(U.Q, QHeatFlow, Name, Msg, MaxMsgLen);
    const std::string control = Upper(typedControl);
    static constexpr std::array<std::string_view, 5> Controls{"T_OUT", "TDEW_OUT", "TWB_OUT", "RH_OUT", "Q"};
    // An empty control gets no default, unlike the standard below, and ends in this message
    // because it is not in the list. The Msg.empty() test keeps an earlier range or unit message
    // from being overwritten.
    if (Msg.empty() && std::find(Controls.begin(), Controls.end(), control) == Controls.end())
        SetMessage(Msg, Name, "Undefined Control.");
    std::string standard = Upper(ArgText(StandardText));
    // The default is filled in before the check, so an empty text passes as VDI. The comparison is
    // in upper case, so ptc is accepted as PTC.
    if (standard.empty()) standard = "VDI";
    if (Msg.empty() && standard != "VDI" && standard != "PTC") SetMessage(Msg, Name, "Invalid Standard.");
    if (!Msg.empty()) return;
    if (control != "T_OUT") return SetMessage(Msg, Name, control + " control not implemented yet");
    // The local variable named std does not disturb the std:: that follows, because a name in
    // front of :: is looked up only among namespaces, types and templates.
    KX_ShortString std{}, libMsg{};
    CopyToShortString(&std, standard, MaxMsgLen);
    std::int32_t code = 0;
    // Only T_OUT gets this far, so the setpoint is an outlet temperature and is converted with the
    // T unit, like the inlet temperature. The library writes straight into Out.
    KX_FG_Chiller_T_OUT_(ConvertToStandardUnit(U.M, MIn), ConvertToStandardUnit(U.P, PIn),
                         ConvertToStandardUnit(U.T, TIn), ConvertToStandardUnit(U.P, POut), in,
                         ConvertToStandardUnit(U.T, Setpoint), &std, Out.Comp, &Out.MassFlow, &Out.Temperature,
                         &Out.Heat, &libMsg, MaxMsgLen, &code);
    TakeMessage(libMsg, Msg);
}

}  // namespace

std::span<const FunctionRecord> ProcRecords() { return Records; }

}  // namespace kx::addin

using namespace kx::addin;

// Humid air: (inputs, their units), the result in ResultUnit when it has one.
#define KX_AIR_WRAPPER(Name, N, Args, Values, Units, Quantities, ResultUnit, ResultQuantity)               \
    KX_EXPORT xlOper12* Name Args                                                                         \
    {                                                                                                     \
        return PropertyCall<N>(                                                                           \
            #Name, [](auto... v) { return Name##_(v...); }, {KX_UNPAREN Values}, {KX_UNPAREN Units},       \
            {KX_UNPAREN Quantities}, ResultUnit, ResultQuantity);                                         \
    }
// Inputs, units and quantities are three lists matched by position: Tdb with TUnit, B with BUnit,
// and RH with nullptr and QNone, as a percentage has no unit to convert. ResultUnit may be the
// name of a parameter, since it is substituted into the body where TUnit is in scope.
#define KX_AIR_B_RH(Name, ResultUnit, ResultQuantity)                                                       \
    KX_AIR_WRAPPER(Name, 3, (double Tdb, double B, double RH, const unsigned char* TUnit, const unsigned char* BUnit), \
                   (Tdb, B, RH), (TUnit, BUnit, nullptr), (QTemperature, QAbsolutePressure, QNone),           \
                   ResultUnit, ResultQuantity)
// TUnit stands twice in the unit list because both temperatures share one unit argument: three
// inputs, but only two unit texts.
#define KX_AIR_TWB_B(Name)                                                                                    \
    KX_AIR_WRAPPER(Name, 3, (double Tdb, double Twb, double B, const unsigned char* TUnit, const unsigned char* BUnit), \
                   (Tdb, Twb, B), (TUnit, TUnit, BUnit), (QTemperature, QTemperature, QAbsolutePressure),     \
                   nullptr, QNone)

// The name also supplies the text given to PropertyCall and, with an underscore added, the library
// routine, here KX_AIR_TwbTdbBRH_. Only this function and KX_AIR_TdewTdbBRH return a temperature
// and name a result unit; the other six pass nullptr and QNone.
KX_AIR_B_RH(KX_AIR_TwbTdbBRH, TUnit, QTemperature)
KX_AIR_WRAPPER(KX_AIR_RHTdbTdew, 2, (double Tdb, double Tdew, const unsigned char* TUnit), (Tdb, Tdew),
               (TUnit, TUnit), (QTemperature, QTemperature), nullptr, QNone)
KX_AIR_TWB_B(KX_AIR_RHTdbTwbB)
KX_AIR_TWB_B(KX_AIR_AHTdbTwbB)
KX_AIR_TWB_B(KX_AIR_MRTdbTwbB)
KX_AIR_B_RH(KX_AIR_AHTdbBRH, nullptr, QNone)
KX_AIR_B_RH(KX_AIR_MRTdbBRH, nullptr, QNone)
KX_AIR_B_RH(KX_AIR_TdewTdbBRH, TUnit, QTemperature)

KX_EXPORT xlOper12* KX_AIRCOMP(double P, double T, double RH, xlOper12* Components, std::int32_t ReturnAsRow,
                               const unsigned char* Standard, const unsigned char* PUnit, const unsigned char* TUnit)
{
    static constexpr std::string_view Name = "KX_AIRCOMP";
    std::string Msg;
    // Declared outside the guarded body because the result is built after it, on success and on
    // failure alike. The zeros give a failed call defined numbers to hand over along with Msg.
    TKX_FG_VDI_Comp comp{};
    Guarded(Name, Msg, [&] {
        const std::string p = ArgText(PUnit), t = ArgText(TUnit);
        CheckUnit(p, QAbsolutePressure, Name, Msg, MaxMsgLen);
        CheckUnit(t, QTemperature, Name, Msg, MaxMsgLen);
        if (!Msg.empty()) return;
        KX_ShortString standard{}, libMsg{};
        ::kx::CopyToShortString(&standard, ArgText(Standard), MaxMsgLen);
        std::int32_t code = 0;
        KX_Air_Comp_(comp, &standard, ConvertToStandardUnit(p, P), ConvertToStandardUnit(t, T), RH, &libMsg,
                     MaxMsgLen, &code);
        TakeMessage(libMsg, Msg);
    });
    // Excel's A type is a 16-bit Boolean, received here in a 32-bit parameter whose upper bits
    // carry no meaning, so only the low byte is tested.
    return SetxlFGVDICompOper(comp, Components, (ReturnAsRow & 0xFF) != 0, Name, Msg);
}

KX_EXPORT xlOper12* KX_NGBurner_MB(double MAir, xlOper12* AirComponents, xlOper12* AirComposition, double MNG,
                                   xlOper12* NGComponents, xlOper12* NGComposition, double MWS,
                                   xlOper12* FGComponents, std::int32_t ReturnAsRow, const unsigned char* MAirUnit,
                                   const unsigned char* MNGUnit, const unsigned char* MWSUnit)
{
    // The range messages and the unit messages name the function differently.
    static constexpr std::string_view Name = "KX_NG_BURNER_MB";
    std::string Msg;
    TKX_FG_VDI_Comp fg{};
    Guarded(Name, Msg, [&] {
        TKX_FG_VDI_Comp air{};
        kx::ng::TKX_NG_ISO1_Comp ng{};
        BurnerCompositions(AirComponents, AirComposition, NGComponents, NGComposition, air, ng, "KX_NGBURNER_MB; ", Msg);
        const std::string a = ArgText(MAirUnit), g = ArgText(MNGUnit), w = ArgText(MWSUnit);
        // All three are mass flows, so one quantity code covers them. Looping over addresses
        // avoids copying the strings.
        for (const auto* u : {&a, &g, &w}) CheckUnit(*u, QMassFlow, Name, Msg, MaxMsgLen);
        if (!Msg.empty()) return;
        KX_ShortString libMsg{};
        std::int32_t code = 0;
        // Receives a number that the library writes through a pointer and that this worksheet
        // function does not return. The argument must still point to a valid double.
        double unused = 0.0;
        KX_NGBurner_MB_(ConvertToStandardUnit(a, MAir), air, ConvertToStandardUnit(g, MNG), ng.data(),
                        ConvertToStandardUnit(w, MWS), &unused, fg, &libMsg, MaxMsgLen, &code);
        TakeMessage(libMsg, Msg);
    });
    return SetxlFGVDICompOper(fg, FGComponents, (ReturnAsRow & 0xFF) != 0, Name, Msg);
}

KX_EXPORT xlOper12* KX_NGO2_AIRFLOW(xlOper12* AirComponents, xlOper12* AirComposition, double MNG,
                                    xlOper12* NGComponents, xlOper12* NGComposition, double MWS, double O2,
                                    std::int32_t O2Method, const unsigned char* MNGUnit, const unsigned char* MWSUnit,
                                    const unsigned char* MAirUnit)
{
    static constexpr std::string_view Name = "KX_NGO2_AIRFLOW";
    return NumberResult(Name, [&](std::string& Msg) {
        TKX_FG_VDI_Comp air{};
        kx::ng::TKX_NG_ISO1_Comp ng{};
        BurnerCompositions(AirComponents, AirComposition, NGComponents, NGComposition, air, ng,
                           std::string(Name) + "; ", Msg);
        const std::string g = ArgText(MNGUnit), w = ArgText(MWSUnit), a = ArgText(MAirUnit);
        for (const auto* u : {&g, &w, &a}) CheckUnit(*u, QMassFlow, Name, Msg, MaxMsgLen);
        // Has to be 0.0 and not 0: the return type of the lambda is deduced, and an int here would
        // clash with the double returned at the end.
        if (!Msg.empty()) return 0.0;
        KX_ShortString libMsg{};
        std::int32_t code = 0;
        // O2 is a percentage and is not converted. O2 Method is an A argument like Return as Row,
        // hence the mask: 0 stays 0 for a dry measurement, 1 stays 1 for a wet one.
        const double airFlow = KX_NGO2_AIRFLOW_(air, ConvertToStandardUnit(g, MNG), ng.data(),
                                                ConvertToStandardUnit(w, MWS), O2, O2Method & 0xFF, &libMsg,
                                                MaxMsgLen, &code);
        TakeMessage(libMsg, Msg);
        // The library's message has to be taken before this line, because it decides whether
        // airFlow counts as a result and is converted at all.
        return Msg.empty() ? ConvertFromStandardUnit(a, airFlow) : 0.0;
    });
}

// These 13 parameters must match "QBBBBQQBDDDDDD!", the type string in all four chiller rows,
// after its leading Q for the return value. KX_CHILLER_NUMBER and KX_FG_Chiller_X_Out use them by
// name, so a renamed parameter has to be changed there too.
#define KX_CHILLER_ARGUMENTS                                                                                \
    double MFGIn, double PFGIn, double TFGIn, double PFGOut, xlOper12 *Components, xlOper12 *CompositionIn, \
        double Setpoint, const unsigned char *Control, const unsigned char *Standard, const unsigned char *MUnit, \
        const unsigned char *PUnit, const unsigned char *TUnit, const unsigned char *QUnit

// Components is used twice, to read the inlet composition and to lay out the outlet one. The row
// choice is fixed at false, so the result is a column.
KX_EXPORT xlOper12* KX_FG_Chiller_X_Out(KX_CHILLER_ARGUMENTS)
{
    static constexpr std::string_view Name = "KX_FG_Chiller_X_Out";
    std::string Msg;
    ChillerOutputs out;
    Guarded(Name, Msg, [&] {
        const ChillerUnits units{ArgText(MUnit), ArgText(PUnit), ArgText(TUnit), ArgText(QUnit)};
        RunChiller(Name, false, MFGIn, PFGIn, TFGIn, PFGOut, Components, CompositionIn, Setpoint, Control, Standard,
                   units, out, Msg);
    });
    return SetxlFGVDICompOper(out.Comp, Components, false, Name, Msg);
}

// A chiller output as one number: Pick(outputs, units) in the sheet's unit.
template <class Pick>
xlOper12* ChillerNumber(std::string_view Name, bool AlwaysCheckQ, Pick pick, double MFGIn, double PFGIn,
                        double TFGIn, double PFGOut, xlOper12* Components, xlOper12* CompositionIn, double Setpoint,
                        const unsigned char* Control, const unsigned char* Standard, const unsigned char* MUnit,
                        const unsigned char* PUnit, const unsigned char* TUnit, const unsigned char* QUnit) noexcept
{
    // pick runs only if RunChiller left Msg empty, so it never converts an output that was not
    // calculated. Otherwise 0.0 fills the place and Msg tells the reason.
    return NumberResult(Name, [&](std::string& Msg) {
        const ChillerUnits units{ArgText(MUnit), ArgText(PUnit), ArgText(TUnit), ArgText(QUnit)};
        ChillerOutputs out;
        RunChiller(Name, AlwaysCheckQ, MFGIn, PFGIn, TFGIn, PFGOut, Components, CompositionIn, Setpoint, Control,
                   Standard, units, out, Msg);
        return Msg.empty() ? pick(out, units) : 0.0;
    });
}

// Value is an expression written in terms of o and u, the parameter names of the lambda, so these
// two names are part of how the macro is used. The lambda captures nothing and sees only the
// outputs and the units.
#define KX_CHILLER_NUMBER(Name, AlwaysCheckQ, Value)                                                         \
    KX_EXPORT xlOper12* Name(KX_CHILLER_ARGUMENTS)                                                           \
    {                                                                                                        \
        return ChillerNumber(                                                                                \
            #Name, AlwaysCheckQ, [](const ChillerOutputs& o, const ChillerUnits& u) { return Value; }, MFGIn, \
            PFGIn, TFGIn, PFGOut, Components, CompositionIn, Setpoint, Control, Standard, MUnit, PUnit, TUnit, QUnit); \
    }

// Each output must be paired with its own unit: u.M with MassFlow, u.T with Temperature, u.Q with
// Heat. A wrong pair would compile, since all units are strings and all three outputs are doubles.
KX_CHILLER_NUMBER(KX_FG_Chiller_M_Out, false, ConvertFromStandardUnit(u.M, o.MassFlow))
KX_CHILLER_NUMBER(KX_FG_Chiller_T_Out, false, ConvertFromStandardUnit(u.T, o.Temperature))
KX_CHILLER_NUMBER(KX_FG_Chiller_Q, true, ConvertFromStandardUnit(u.Q, o.Heat))
