// The flow-metering family: 20 worksheet functions over KX_FLOW_400, which
// is not part of this system.  Each row gives the wrapper's parameters, its
// steps before the call (the calibration table, then the unit checks with
// the quantity index of each unit), the library's arguments in the
// library's order and the unit of the result:
//
//   F(Result, Result unit, export, sheet name, import, (parameters),
//     (steps), (library arguments), type text, argument text, help id,
//     function help, (argument help lines))
//
// Result is NUMBER or TEXT; a result unit of nullptr takes the number as
// returned.  Steps and arguments are written on the call's state f:
// f.In(x, Unit) is x converted from Unit to its standard unit, a bare name
// passes as given, f.Str(t) lends a text, f.Material(t, AlphaUnit) a
// material name or mean coefficient of expansion (a number is converted to
// 1/K), f.Table() the calibration table read by f.ReadTable, f.Answer() the
// buffer of a text answer.  The message buffer, 255 and the code follow.
//
// The help lines are wide: the hydrocarbon group's line holds the Greek
// alpha, which the single-byte texts lack.
#include "FamilyExpansion.h"
#include "KX_FLOW_400.h"
#include "NumberFormat.h"
#include "PropertyListObject.h"
#include "RangeConversion.h"

#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <string>
#include <type_traits>

// The type text, argument text and help lines follow the sheet's parameter order; the library
// arguments may differ: KX_FLOW_C takes D_PIPE second on the sheet but passes it last. A unit used
// by f.In, f.Material or the result has to be checked in the steps first. Pressure has two
// quantities: 2 defaults to bar(a), while KX_FLOW_LH_API_DPT uses 3, which defaults to bar(g).
// That row also passes TUnit as text, because its alpha60 is given in 1/T Unit. The KX_FLOW_STATE
// macros may be defined further down, as they are expanded only where the list is used.
#define KX_FLOW_FAMILY(F) \
    F(TEXT, nullptr, KX_FLOW_DEV_ABBR, KX_FLOW_ABBR, KX_FLOW_Get_Device_Abbr_, (SheetText Device), (), \
      (f.Answer(), f.Str(Device)), "QD!", "Device", 10314, \
      "This function returns the abbreviation for the given device.", \
      (u"is the device type.")) \
    F(TEXT, nullptr, KX_FLOW_DEV_DESCR, KX_FLOW_DESCR, KX_FLOW_Get_Device_Descr_, (SheetText Device), (), \
      (f.Answer(), f.Str(Device)), "QD!", "Device", 10314, \
      "This function returns the description for the given device.", \
      (u"is the device type.")) \
    F(NUMBER, AlphaUnit, KX_FLOW_ALPHA, KX_FLOW_ALPHA, KX_FLOW_ALPHA_, \
      (double T, SheetText Material, SheetText TUnit, SheetText AlphaUnit), \
      (f.CheckUnit(TUnit, 31), f.CheckUnit(AlphaUnit, 41)), \
      (f.In(T, TUnit), f.Str(Material)), "QBDDD!", "T,Material,T Unit,ALPHA Unit", 10304, \
      "This function returns the mean coefficient of expansion for a given material as function of temperature.", \
      (u"is the temperature in T Unit.", u"is the material.", u"is the unit for temperature (default is \u00B0C).", \
       u"is the unit for thermal expansion (default is 1/K).")) \
    F(NUMBER, nullptr, KX_FLOW_D_TO_D20, KX_FLOW_D_TO_D20, KX_FLOW_D_TO_D20_, \
      (double D, double T, SheetText Material, SheetText TUnit, SheetText AlphaUnit), \
      (f.CheckUnit(TUnit, 31), f.CheckUnit(AlphaUnit, 41)), \
      (D, f.In(T, TUnit), f.Material(Material, AlphaUnit)), "QBBDDD!", "D,T,Material,T Unit,ALPHA Unit", 10305, \
      "This function corrects the measured diameter at a given temperature to 20 \xB0" "C (68 \xB0" "F).", \
      (u"is the diameter at temperature T.", u"is the temperature in T Unit.", \
       u"is the material or mean coefficient of expansion.", u"is the unit for temperature (default is \u00B0C).", \
       u"is the unit for coefficient of expansion (default is 1/K).")) \
    F(NUMBER, nullptr, KX_FLOW_D20_TO_D, KX_FLOW_D20_TO_D, KX_FLOW_D20_TO_D_, \
      (double D, double T, SheetText Material, SheetText TUnit, SheetText AlphaUnit), \
      (f.CheckUnit(TUnit, 31), f.CheckUnit(AlphaUnit, 41)), \
      (D, f.In(T, TUnit), f.Material(Material, AlphaUnit)), "QBBDDD!", "D,T,Material,T Unit,ALPHA Unit", 10306, \
      "This function corrects the diameter at 20 \xB0" "C (68 \xB0" "F) to a given temperature.", \
      (u"is the diameter at 20 \u00B0C.", u"is the temperature in T Unit.", \
       u"is the material or mean coefficient of expansion.", u"is the unit for temperature (default is \u00B0C).", \
       u"is the unit for coefficient of expansion (default is 1/K).")) \
    F(NUMBER, nullptr, KX_FLOW_BETA, KX_FLOW_BETA, KX_FLOW_BETA_, \
      (SheetText Device, double T, double D20Pipe, double D20Dev, SheetText PipeMaterial, SheetText DeviceMaterial, \
       SheetText TUnit, SheetText AlphaUnit), \
      (f.CheckUnit(TUnit, 31), f.CheckUnit(AlphaUnit, 41)), \
      (f.Str(Device), f.In(T, TUnit), D20Pipe, D20Dev, f.Material(PipeMaterial, AlphaUnit), \
       f.Material(DeviceMaterial, AlphaUnit)), \
      "QDBBBDDDD!", "Device,T,D20_PIPE,D20_DEV,Pipe Material,Device Material,T Unit,ALPHA Unit", 10307, \
      "This function calculates the opening ratio BETA at temperature T.", \
      (u"is the device type.", u"is the temperature in T Unit.", u"is the pipe diameter at 20 \u00B0C.", \
       u"is the device diameter at 20 \u00B0C.", u"is the pipe material or mean coefficient of expansion.", \
       u"is the device material or mean coefficient of expansion.", \
       u"is the unit for temperature (default is \u00B0C).", \
       u"is the unit for coefficient of expansion (default is 1/K).")) \
    F(NUMBER, nullptr, KX_FLOW_EPS, KX_FLOW_EPS, KX_FLOW_EPS_, \
      (SheetText Device, double P, double DP, double K, double BETA, SheetText PUnit, SheetText DPUnit), \
      (f.CheckUnit(PUnit, 2), f.CheckUnit(DPUnit, 1)), \
      (f.Str(Device), f.In(P, PUnit), f.In(DP, DPUnit), K, BETA), \
      "QDBBBBDD!", "Device,P,DP,K,BETA,P Unit,DP Unit", 10311, \
      "This function calculation the expansibility factor EPS.", \
      (u"is the device type.", u"is the pressure in P Unit.", u"is the pressure differential in DP Unit.", \
       u"is the isentropic exponent.", u"is the actual opening ratio BETA.", \
       u"is the unit for pressure (default is bar(a)).", \
       u"is the unit for pressure differential (default is mbar).")) \
    F(NUMBER, nullptr, KX_FLOW_Re, KX_FLOW_Re, KX_FLOW_Re_, \
      (SheetText Device, double M, double DV, double DPipe, double DDev, SheetText MUnit, SheetText DVUnit, \
       SheetText DUnit), \
      (f.CheckUnit(MUnit, 14), f.CheckUnit(DVUnit, 17), f.CheckUnit(DUnit, 24)), \
      (f.Str(Device), f.In(M, MUnit), f.In(DV, DVUnit), f.In(DPipe, DUnit), f.In(DDev, DUnit)), \
      "QDBBBBDDD!", "Device,M,DV,D_PIPE,D_DEV,M Unit,DV Unit,D Unit", 10308, \
      "This function calculation the Reynolds number Re.", \
      (u"is the device type.", u"is the mass flow in M Unit.", u"is the dynamic viscosity in DV Unit.", \
       u"is the pipe diameter at actual temperature in D Unit.", \
       u"is the device diameter at actual temperature in D Unit.", \
       u"is the unit for mass flow (default is kg/s).", u"is the unit for dynamic viscosity (default is Pa.s).", \
       u"is the unit for diameter (default is m).")) \
    F(NUMBER, nullptr, KX_FLOW_Re_D, KX_FLOW_Re_D, KX_FLOW_Re_D_, \
      (double M, double DV, double D, SheetText MUnit, SheetText DVUnit, SheetText DUnit), \
      (f.CheckUnit(MUnit, 14), f.CheckUnit(DVUnit, 17), f.CheckUnit(DUnit, 24)), \
      (f.In(M, MUnit), f.In(DV, DVUnit), f.In(D, DUnit)), \
      "QBBBDDD!", "M,DV,D,M Unit,DV Unit,D Unit", 10316, \
      "This function calculation the Reynolds number Re.", \
      (u"is the mass flow in M Unit.", u"is the dynamic viscosity in DV Unit.", \
       u"is the diameter at actual temperature in D Unit.", u"is the unit for mass flow (default is kg/s).", \
       u"is the unit for dynamic viscosity (default is Pa.s).", u"is the unit for diameter (default is m).")) \
    F(NUMBER, nullptr, KX_FLOW_C_MEAS, KX_FLOW_C_MEAS, KX_FLOW_C_MEAS_, \
      (SheetText Device, double M, double BETA, double EPS, double DDev, double DP, double D, SheetText MUnit, \
       SheetText DDevUnit, SheetText DPUnit, SheetText DUnit), \
      (f.CheckUnit(MUnit, 14), f.CheckUnit(DDevUnit, 24), f.CheckUnit(DPUnit, 1), f.CheckUnit(DUnit, 15)), \
      (f.Str(Device), f.In(M, MUnit), BETA, EPS, f.In(DDev, DDevUnit), f.In(D, DUnit), f.In(DP, DPUnit)), \
      "QDBBBBBBDDDD!", "Device,M,BETA,EPS,D_DEV,DP,D,M Unit,D_Dev Unit,DP Unit,D Unit", 10315, \
      "This function calculates the discharge coefficient based on measurement.", \
      (u"is the device type.", u"is the mass flow in M Unit.", u"is the opening ratio at actual temperature.", \
       u"is the actual expansibility factor.", u"is the device diameter at actual temperature in D_Dev Unit.", \
       u"is the pressure differential in DP Unit.", u"is the density in D Unit.", \
       u"is the unit for mass flow (default is kg/s).", u"is the unit for device diameter (default is m).", \
       u"is the unit for pressure differential (default is mbar).", \
       u"is the unit for density (default is kg/m3).")) \
    F(NUMBER, nullptr, KX_FLOW_C_CAL, KX_FLOW_C_CAL, KX_FLOW_C_CAL_, (double Re, SheetRange Table), \
      (f.ReadTable(Table)), (Re, f.Table()), "QBQ!", "Re,C=f(Re)", 10310, \
      "This function interpolates the discharge coefficient as function of Reynolds.", \
      (u"is the Reynolds number.", u"is the table with discharge coefficient as function of Reynolds.")) \
    F(NUMBER, nullptr, KX_FLOW_C, KX_FLOW_C, KX_FLOW_C_, \
      (SheetText Device, double DPipe, double BETA, double Re, SheetText DPipeUnit), (f.CheckUnit(DPipeUnit, 24)), \
      (f.Str(Device), BETA, Re, f.In(DPipe, DPipeUnit)), "QDBBBD!", "Device,D_PIPE,BETA,Re,D_Pipe Unit", 10309, \
      "This function calculates the discharge coefficient as per standard.", \
      (u"is the device type.", u"is the pipe diameter at actual temperature in D_PIPE Unit.", \
       u"is the opening ratio at actual temperature.", u"is the Reynolds number.", \
       u"is the unit for pipe diameter (default is m).")) \
    F(NUMBER, MUnit, KX_FLOW_M_CAL, KX_FLOW_M_CAL, KX_FLOW_M_CAL_, \
      (SheetText Device, SheetRange C, KX_FLOW_STATE_PARAMETERS, SheetText MUnit), \
      (f.ReadTable(C), KX_FLOW_STATE_CHECKS, f.CheckUnit(MUnit, 14)), (f.Str(Device), f.Table(), KX_FLOW_STATE), \
      "QDQBBBBBBBBDDDDDDDDDD!", \
      "Device,C,P,T,DP,D,DV,K,D20_PIPE,D20_DEV,Pipe Material,Device Material,P Unit,T Unit,DP Unit,D Unit,DV Unit,D20 Unit,ALPHA Unit,M Unit", \
      10302, "This function calculates the flow with discharge coefficient obtained from calibration.", \
      (u"is the device type.", u"is the discharge coefficient.", KX_FLOW_STATE_HELP, \
       u"is the unit for mass flow (default is kg/s).")) \
    F(NUMBER, MUnit, KX_FLOW_M, KX_FLOW_M, KX_FLOW_M_, (SheetText Device, KX_FLOW_STATE_PARAMETERS, SheetText MUnit), \
      (KX_FLOW_STATE_CHECKS, f.CheckUnit(MUnit, 14)), (f.Str(Device), KX_FLOW_STATE), "QDBBBBBBBBDDDDDDDDDD!", \
      "Device,P,T,DP,D,DV,K,D20_PIPE,D20_DEV,Pipe Material,Device Material,P Unit,T Unit,DP Unit,D Unit,DV Unit,D20 Unit,ALPHA Unit,M Unit", \
      10301, "This function calculates the flow with discharge coefficient as per standard.", \
      (u"is the device type.", KX_FLOW_STATE_HELP, u"is the unit for mass flow (default is kg/s).")) \
    F(TEXT, nullptr, KX_FLOW_Check, KX_FLOW_Check, KX_FLOW_Check_, (SheetText Device, KX_FLOW_STATE_PARAMETERS), \
      (KX_FLOW_STATE_CHECKS), (f.Answer(), f.Str(Device), KX_FLOW_STATE), "QDBBBBBBBBDDDDDDDDD!", \
      "Device,P,T,DP,D,DV,K,D20_PIPE,D20_DEV,Pipe Material,Device Material,P Unit,T Unit,DP Unit,D Unit,DV Unit,D20 Unit,ALPHA Unit", \
      10303, "This function checks the flow calculation as per standard.", \
      (u"is the device type.", KX_FLOW_STATE_HELP)) \
    F(NUMBER, nullptr, KX_FLOW_PLOSS, KX_FLOW_PLOSS, KX_FLOW_PLOSS_, \
      (SheetText Device, double C, double BETA, double DP), (), (f.Str(Device), C, BETA, DP), "QDBBB!", \
      "Device,C,BETA,DP", 10312, "This function calculates the irreversible pressure loss.", \
      (u"is the device type.", u"is the actual discharge coefficient.", u"is the actual opening ratio BETA.", \
       u"is the pressure differential.")) \
    F(NUMBER, nullptr, KX_FLOW_DM, KX_FLOW_DM, KX_FLOW_DM_, \
      (SheetText Device, double BETA, double DPipe, double Re, double K, double P, double DP, SheetText DPipeUnit, \
       SheetText PUnit, SheetText DPUnit), \
      (f.CheckUnit(DPipeUnit, 24), f.CheckUnit(PUnit, 2), f.CheckUnit(DPUnit, 1)), \
      (f.Str(Device), BETA, f.In(DPipe, DPipeUnit), Re, K, f.In(P, PUnit), f.In(DP, DPUnit)), \
      "QDBBBBBBDDD!", "Device,BETA,D_PIPE,Re,K,P,DP,D_PIPE Unit,P Unit,DP Unit", 10313, \
      "This function calculates relative uncertainty in %.", \
      (u"is the device type.", u"is the actual opening ratio BETA.", \
       u"is the pipe diameter at actual temperature in D_PIPE Unit.", u"is the Reynolds number.", \
       u"is the isentropic exponent.", u"is the pressure in P Unit.", u"is the pressure differential in DP Unit.", \
       u"is the unit for diameter (default is m).", u"is the unit for pressure (default is bar(a)).", \
       u"is the unit for pressure differential (default is mbar).")) \
    F(NUMBER, MUnit, KX_FLOW_MVD, KX_FLOW_MVD, KX_FLOW_MVD_, \
      (double V, double D, SheetText VUnit, SheetText DUnit, SheetText MUnit), \
      (f.CheckUnit(VUnit, 28), f.CheckUnit(DUnit, 15), f.CheckUnit(MUnit, 14)), (f.In(V, VUnit), f.In(D, DUnit)), \
      "QBBDDD!", "V,D,V Unit, D Unit,M Unit", 10317, "This function calculates the mass flow.", \
      (u"is the volume flow in V Unit.", u"is the density in D Unit.", \
       u"is the unit for volume flow (default is m3/s).", u"is the unit for density (default is kg/m3).", \
       u"is the unit for mass flow (default is kg/s).")) \
    F(NUMBER, DUnit, KX_FLOW_LH_DIN_DT, KX_FLOW_LH_DIN_DT, KX_FLOW_LH_DIN_DT_, \
      (double T, double Do, double To, SheetText Group, SheetText TUnit, SheetText DoUnit, SheetText ToUnit, \
       SheetText DUnit), \
      (f.CheckUnit(TUnit, 31), f.CheckUnit(DoUnit, 15), f.CheckUnit(ToUnit, 31), f.CheckUnit(DUnit, 15)), \
      (f.In(T, TUnit), f.In(Do, DoUnit), f.In(To, ToUnit), f.Str(Group)), \
      "QBBBDDDDD!", "T,Do,To,Group,T Unit,Do Unit,To Unit,D Unit", 10319, \
      "This function converts liquid hydrocarbon density.", \
      (u"is the temperature in T Unit.", u"is the observed density in Do Unit.", \
       u"is the observed temperature in To Unit.", u"is the hydrocarbon Group.", \
       u"is the unit for temperature (default is \u00B0C).", u"is the unit for sample density (default is kg/m3).", \
       u"is the unit for sample temperature (default is \u00B0C).", \
       u"is the unit for calculated density (default is kg/m3).")) \
    F(NUMBER, DUnit, KX_FLOW_LH_API_DPT, KX_FLOW_LH_API_DPT, KX_FLOW_LH_API_DPT_, \
      (double P, double T, double Pv, double Do, double Po, double To, double Pvo, SheetText GroupOrAlpha60, \
       SheetText PUnit, SheetText TUnit, SheetText DUnit), \
      (f.CheckUnit(PUnit, 3), f.CheckUnit(TUnit, 31), f.CheckUnit(DUnit, 15)), \
      (f.In(P, PUnit), f.In(T, TUnit), f.In(Pv, PUnit), f.In(Do, DUnit), f.In(Po, PUnit), f.In(To, TUnit), \
       f.In(Pvo, PUnit), f.Str(GroupOrAlpha60), f.Str(TUnit)), \
      "QBBBBBBBDDDD!", "P,T,Pv,Do,Po,To,Pvo,Group/Alpha60_\xB0" "F,P Unit,T Unit,D Unit", 10320, \
      "This function converts liquid hydrocarbon density.", \
      (u"is the pressure in P Unit.", u"is the temperature in T Unit.", u"is the vapor pressure in P Unit.", \
       u"is the observed density in D Unit.", u"is the observed pressure in P Unit.", \
       u"is the observed temperature in T Unit.", u"is the vapor pressure at observed (p,t) in P Unit.", \
       u"is the hydrocarbon Group or \u03B160 in 1/T Unit.", u"is the unit for pressure (default is bar(g)).", \
       u"is the unit for temperature (default is \u00B0C).", u"is the unit for density (default is kg/m3)."))

// The flow state that M_CAL, M and Check share: its parameters, their unit
// checks, the library's arguments (both diameters from D20 Unit) and the
// help lines.
#define KX_FLOW_STATE_PARAMETERS                                                                          \
    double P, double T, double DP, double D, double DV, double K, double D20Pipe, double D20Dev,          \
        SheetText PipeMaterial, SheetText DeviceMaterial, SheetText PUnit, SheetText TUnit, SheetText DPUnit, \
        SheetText DUnit, SheetText DVUnit, SheetText D20Unit, SheetText AlphaUnit
// A comma expression, so the checks run from left to right and the first bad unit is the one
// reported. It ends without a comma or semicolon because rows place it between other steps.
// D20Unit is checked once and serves both diameters.
#define KX_FLOW_STATE_CHECKS                                                                                \
    f.CheckUnit(PUnit, 2), f.CheckUnit(TUnit, 31), f.CheckUnit(DPUnit, 1), f.CheckUnit(DUnit, 15),        \
        f.CheckUnit(DVUnit, 17), f.CheckUnit(D20Unit, 24), f.CheckUnit(AlphaUnit, 41)
// These arguments are positional: the order is the library's and shares only its names with the
// parameter macro. C++ leaves the evaluation order of call arguments open, which does no harm
// here, since f.In changes no state and f.Material only adds a text of its own.
#define KX_FLOW_STATE                                                                                       \
    f.In(P, PUnit), f.In(T, TUnit), f.In(DP, DPUnit), f.In(D, DUnit), f.In(DV, DVUnit), K,                 \
        f.In(D20Pipe, D20Unit), f.In(D20Dev, D20Unit), f.Material(PipeMaterial, AlphaUnit),                \
        f.Material(DeviceMaterial, AlphaUnit)
// Seventeen lines for the seventeen parameters of KX_FLOW_STATE_PARAMETERS, in the same order. The
// static_assert on the type text does not look at help lines, so a parameter added there needs its
// line added here by hand.
#define KX_FLOW_STATE_HELP                                                                                  \
    u"is the pressure in P Unit.", u"is the temperature in T Unit.", u"is the pressure differential in DP Unit.", \
        u"is the density in D Unit.", u"is the dynamic viscosity in DV Unit.", u"is the isentropic exponent.", \
        u"is the pipe diameter at 20 \u00B0C.", u"is the device diameter at 20 \u00B0C.",                  \
        u"is the pipe material or mean coefficient of expansion.",                                          \
        u"is the device material or mean coefficient of expansion.",                                        \
        u"is the unit for pressure (default is bar(a)).", u"is the unit for temperature (default is \u00B0C).", \
        u"is the unit for pressure differential (default is mbar).",                                        \
        u"is the unit for density (default is kg/m3).", u"is the unit for dynamic viscosity (default is Pa.s).", \
        u"is the unit for diameter (default is m).", u"is the unit for coefficient of expansion (default is 1/K)."

namespace kx::addin {
namespace {

// The standard unit of a mean coefficient of expansion.
constexpr std::string_view ExpansionUnit = "1/K";

// The wrappers' parameter types: a byte-counted text and a host cell.
using SheetText = const unsigned char*;
using SheetRange = xlOper12*;

// Builds a record from the descriptive columns and drops those that only the wrapper needs. Lines
// arrives with its parentheses, so "Help Lines" becomes a call of Help with one argument per line.
// Export and sheet name are separate because they can differ: KX_FLOW_DEV_ABBR is shown on the
// sheet as KX_FLOW_ABBR.
#define KX_FLOW_RECORD(Result, ResultUnit, Export, Sheet, Import, Parameters, Steps, Arguments, Type, Args, Id, \
                       FnHelp, Lines)                                                                             \
    {#Export, Type, Args, Id, FnHelp, ::kx::addin::Help Lines, #Sheet},

// Being constexpr, the table requires Help to work at compile time for each row, with the shared
// state help expanded in place.
constexpr FunctionRecord Records[] = {KX_FLOW_FAMILY(KX_FLOW_RECORD)};

// The error code argument: 0 by value where the import takes a value, the
// address of the call's code where it takes one (KX_FLOW_ALPHA_); the
// import's declaration picks the conversion.
class CodeArgument {
public:
    // Keeps a reference, not a copy, so the object must not outlive the FlowCall that owns the
    // code. The wrapper uses it as a temporary within the library call.
    explicit CodeArgument(std::int32_t& Code) : code_(Code) {}
    // Chosen when the import declares an integer parameter; the library then gets a plain 0 and
    // has no way to report through it.
    operator std::int32_t() const { return 0; }
    // Chosen when the import declares a pointer. A const member may return a pointer to a mutable
    // integer because constness does not reach through the reference code_.
    operator std::int32_t*() const { return &code_; }

private:
    std::int32_t& code_;
};

// One call of the library: the message, the texts and the table lent to it
// for the call, and its answers.
class FlowCall {
public:
    // Name is kept as a view and Msg as a reference, so both have to outlive the call. The
    // wrappers pass a string literal as the name, and the message belongs to the surrounding
    // result function.
    FlowCall(std::string_view Name, std::string& Msg) : name_(Name), msg_(Msg) {}
    // A copy would be wrong: its tableRef_ would still point to the table of the object it was
    // copied from, and its message reference would be shared.
    FlowCall(const FlowCall&) = delete;
    FlowCall& operator=(const FlowCall&) = delete;

    // The steps before the call; each does nothing once a message exists.
    void CheckUnit(SheetText Unit, std::int32_t Quantity)
    {
        ::kx::addin::CheckUnit(ArgText(Unit), Quantity, name_, msg_, MaxMsgLen);
    }
    // Rows with a table run this step before their unit checks, so a bad table is reported ahead
    // of a bad unit.
    void ReadTable(SheetRange Range)
    {
        // The test keeps the first message: without it, a later conversion could replace the
        // reason the call already failed.
        if (msg_.empty()) ConvertExcelRangeTo_1DTable(Range, table_, name_, msg_, MaxMsgLen);
    }

    // The library's arguments.
    double In(double Value, SheetText Unit) const { return ConvertToStandardUnit(ArgText(Unit), Value); }
    // The returned pointer belongs to this FlowCall and stays valid until it is destroyed, long
    // enough for the library call but not for keeping.
    const KX_ShortString* Str(SheetText Text) { return Lend(ArgText(Text)); }
    const KX_ShortString* Material(SheetText Text, SheetText AlphaUnit);
    // The library takes the address of a pointer to the table, not the table's own address. That
    // pointer therefore has to be a member; the address of a local one would dangle as soon as
    // this method returned.
    KX_FLOW_Table Table() const { return &tableRef_; }
    // Text functions pass this buffer as their first argument. The library writes into it, and
    // AnswerText reads it afterwards.
    KX_ShortString* Answer() { return &answer_; }
    KX_ShortString* Message() { return &libMsg_; }
    CodeArgument Code() { return CodeArgument(code_); }

    // After the call: the library's message becomes the call's.
    void TakeMessage() { msg_.assign(ToStringView(libMsg_)); }
    // Returns an owned string, because the buffer disappears with the FlowCall when the lambda in
    // FlowText ends.
    std::string AnswerText() const { return std::string(ToStringView(answer_)); }

private:
    // Copies the text into storage of this call, so the view passed in needs to live only until
    // Lend returns. One call can lend several texts at once, as KX_FLOW_BETA does with the device
    // and two materials.
    const KX_ShortString* Lend(std::string_view Text)
    {
        // A new element for each text, never a reused one: the pointers lent earlier are still
        // waiting to be read by the same library call.
        KX_ShortString& s = texts_.emplace_back();
        CopyToShortString(&s, Text, MaxMsgLen);
        return &s;
    }

    std::string_view name_;
    std::string& msg_;
    std::deque<KX_ShortString> texts_;  // addresses stay valid as it grows
    TD1Table table_;
    // Takes only the address of table_, so the pointer is also right for functions without a
    // table, and ReadTable can fill the table later without touching it.
    TD1Table* tableRef_ = &table_;
    KX_ShortString answer_{};
    // Starts zeroed, so a library call that writes nothing leaves no message and counts as a
    // success.
    KX_ShortString libMsg_{};
    std::int32_t code_ = 0;
};

// A material argument is a material's name or a mean coefficient of
// expansion in ALPHA Unit (empty: 1/K); the library takes the coefficient
// as text in 1/K, written in the general format with 15 digits.  A number
// that is no finite coefficient in 1/K ("nan", "inf", one past the largest
// double in 1/K) is refused as any value in a unit is.
const KX_ShortString* FlowCall::Material(SheetText Text, SheetText AlphaUnit)
{
    // An owned string rather than a view, since strtod below needs a terminating null and the
    // sheet's text carries its length in a byte instead.
    const std::string text = ArgText(Text);
    // Text that does not read as a number is taken as the material's name and passed on unchanged;
    // AlphaUnit plays no part then.
    if (!IsValidFloat(text)) return Lend(text);
    const double value = std::strtod(text.c_str(), nullptr);
    const std::string_view unit = ArgView(AlphaUnit);
    // An empty unit is replaced by 1/K before the lookup, so the coefficient takes the same path
    // through ToStandardUnit whether or not a unit was given.
    const TUnitObject* alphaUnit = PropertyList().FindUnit(unit.empty() ? ExpansionUnit : unit);
    // The rows that call Material check AlphaUnit against quantity 41 first, and a failed check
    // ends the call before the arguments are built. A null here therefore means a row lacks that
    // step, not that the user typed a wrong unit.
    if (alphaUnit == nullptr) throw std::logic_error("the unit check passed no unit of thermal expansion");
    return Lend(FormatGeneral(ToStandardUnit(alphaUnit, value), 15, 0));
}

// Runs a call with a numeric result in a fixed order: steps, library call, message, result unit.
// The function is noexcept, so an exception that got past NumberResult would end the process.
// Failure is judged by the message alone, not by the value or the error code.
template <class Steps, class Call>
xlOper12* FlowNumber(std::string_view Name, SheetText ResultUnit, Steps steps, Call call) noexcept
{
    return NumberResult(Name, [&](std::string& Msg) {
        FlowCall f(Name, Msg);
        steps(f);
        // A failed step ends here, before the arguments are built, so the library is not called
        // with an unchecked unit or an unread table. The 0.0 only fills the return type, as the
        // message marks the failure.
        if (!Msg.empty()) return 0.0;
        const double value = call(f);
        // Has to follow the call, which fills the library's buffer. Msg is empty at this point, so
        // the assignment loses nothing from the steps.
        f.TakeMessage();
        // Tested again because the library itself may have refused the input; its number is then
        // dropped instead of being converted.
        return Msg.empty() ? ConvertFromStandardUnit(ArgText(ResultUnit), value) : 0.0;
    });
}

// The counterpart for text results. The unit parameter has no name and no use, but it keeps the
// signature equal to FlowNumber's, so one wrapper macro can call either.
template <class Steps, class Call>
xlOper12* FlowText(std::string_view Name, SheetText, Steps steps, Call call) noexcept
{
    return TextResult(Name, [&](std::string& Msg) {
        FlowCall f(Name, Msg);
        steps(f);
        // Spelled as std::string() so that both return statements of the lambda have the same
        // type, which its deduced return type requires.
        if (!Msg.empty()) return std::string();
        call(f);
        f.TakeMessage();
        // The answer is returned along with any message; unlike FlowNumber, there is no unit to
        // convert and so no second test.
        return f.AnswerText();
    });
}

// The type letter of a wrapper parameter.
template <class P>
constexpr char Letter()
{
    // These are Excel's registration codes: B is a double by value, D a byte-counted string, Q a
    // pointer to an xlOper12. Another parameter type yields '?', which matches no type text in the
    // list, so the build stops until a letter is added here.
    if constexpr (std::is_same_v<P, double>) return 'B';
    else if constexpr (std::is_same_v<P, SheetText>) return 'D';
    else if constexpr (std::is_same_v<P, SheetRange>) return 'Q';
    else return '?';
}

// True when the type text registers exactly the wrapper's parameters.
template <class... P>
constexpr bool RegistersAs(xlOper12* (*)(P...), std::string_view Type)
{
    // The leading Q stands for the returned xlOper12* and the ! marks the function as volatile to
    // Excel. For KX_FLOW_C_CAL, with a double and a range, the array holds Q, B, Q, ! and the
    // terminator, which equals "QBQ!". The terminator is needed because the comparison reads the
    // array as a C string.
    const char letters[] = {'Q', Letter<P>()..., '!', '\0'};
    return Type == letters;
}

}  // namespace

// A view of the static table, valid as long as the module is loaded; its length follows from the
// number of rows.
std::span<const FunctionRecord> FlowRecords() { return Records; }

}  // namespace kx::addin

using namespace kx::addin;

// Defines one export and checks it. The steps and arguments become the bodies of two lambdas that
// capture the parameters by reference, which works because both run before the wrapper returns.
// KX_FLOW_PLOSS has empty steps, leaving a lone semicolon and an unused f, hence maybe_unused.
// Both lambdas must name their parameter f, since the rows are written on that name. The
// static_assert compares the type text with the real parameter list, as a mismatch would otherwise
// show only when Excel calls the function with misplaced arguments.
#define KX_FLOW_WRAPPER(Result, ResultUnit, Export, Sheet, Import, Parameters, Steps, Arguments, Type, ...)     \
    KX_EXPORT xlOper12* Export Parameters                                                                        \
    {                                                                                                            \
        return KX_FLOW_##Result(                                                                                 \
            #Export, ResultUnit, [&]([[maybe_unused]] FlowCall& f) { KX_UNPAREN Steps; },                        \
            [&](FlowCall& f) { return Import(KX_UNPAREN Arguments, f.Message(), MaxMsgLen, f.Code()); });        \
    }                                                                                                            \
    static_assert(RegistersAs(&Export, Type), #Export ": its type text and its parameters differ");
// The wrapper pastes the row's first column onto KX_FLOW_, so NUMBER leads here and TEXT to the
// macro below. A new kind of result needs a macro of this form and a function taking the name,
// unit, steps and call in that order.
#define KX_FLOW_NUMBER FlowNumber
#define KX_FLOW_TEXT FlowText

// Expanded at global scope, after the using directive that lets the rows name FlowCall, SheetText
// and the rest without qualification. The state macros and the two result macros have to be
// defined by this point.
KX_FLOW_FAMILY(KX_FLOW_WRAPPER)
