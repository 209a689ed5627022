// The General family: unit conversion, version, function count, local
// gravity and the physical constants, all computed by the add-in itself.
#include "FunctionRecord.h"
#include "KX_Export.h"
#include "KelvasheetVars.h"
#include "PropertyListObject.h"
#include "QuantityNames.h"
#include "ResultLayer.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace kx::addin {

namespace {

// name, value, unit, quantity index, argument name, context, function help,
// argument help.  The unit is the constant's only unit (factor 1).
#define KX_PHYSICAL_CONSTANTS(C)                                                                              \
    C(KX_R, 8.31447215, "kJ/kmolK", 42, "R Unit", 10019, "This function returns universal gas constant.",     \
      "is the unit for gas constant (default is kJ/kmolK).")                                                  \
    C(KX_NA, 6.022141793e26, "1/kmol", 43, "NA Unit", 10020, "This function returns Avogadro number.",        \
      "is the unit for NA (default is -/kmol).")                                                              \
    C(KX_e, 1.6021764874e-19, "C", 44, "e Unit", 10021, "This function returns elementarry charge.",         \
      "is the unit for e (default is C).")                                                                    \
    C(KX_F, 96485339.924, "C/kmol", 45, "F Unit", 10022, "This function returns Faraday constant.",           \
      "is the unit for F (default is C/kmol).")                                                               \
    C(KX_k, 1.380650424e-26, "kJ/K", 46, "k Unit", 10023, "This function returns Boltzmann constant.",        \
      "is the unit for k (default is kJ/K).")                                                                 \
    C(KX_sigma, 5.6704004e-11, "kW/m2K4", 47, "sigma Unit", 10024,                                            \
      "This function returns Stefan-Boltzmann constant.", "is the unit for sigma (default is kW/m2K4).")

// Shared by both gravity records. The four lines follow the argument order Latitude, Height, H
// Unit, G Unit, so a change to that order has to be made here and in both records.
constexpr ArgumentHelpLines GravityHelp = Help("is the latitude in \xB0.", "is the height in H Unit.",
                                               "is the unit for height (default is m).",
                                               "is the unit for gravity (default is m/s2).");
constexpr std::string_view GravityText = "This function calculates the gravity as function of latitude and height.";

// Turns one constant into a record. #Name makes the registered name from the same token that
// KX_CONSTANT_WRAPPER uses as the function name, so the two cannot drift apart. Value, Unit and
// Quantity are dropped here because the wrapper alone needs them. The expansion ends in a comma,
// which a braced list also accepts after its last element.
#define KX_CONSTANT_RECORD(Name, Value, Unit, Quantity, ArgName, Context, FnHelp, ArgHelp) \
    {#Name, "QD!", ArgName, Context, FnHelp, Help(ArgHelp)},

// In Excel's type text the first letter is the result and the rest are the arguments: QBDD!
// returns Q and takes one number and two counted strings. The trailing ! makes a function
// volatile, so it is recalculated with every recalculation; KX_Version_Number is the one record
// here without it.
constexpr FunctionRecord Records[] = {
    {"KX_Unit_Conversion", "QBDD!", "Value,Original Unit,Target Unit", 10001,
     "This function converts a Value from the Original to the Target Unit.",
     Help("is the Value.", "is the Original Unit. ", "is the Target Unit.")},
    {"KX_Version_Number", "Q", "", 10011, "This function return the Version Number of Kelvara yxx as a number.",
     Help()},
    {"KX_Version", "Q!", "", 10014, "This function return the Version of Kelvara yxx as text.", Help()},
    {"KX_Function_Count", "Q!", "", 10016, "This function returns number of functions.", Help()},
    {"KX_G_IEC", "QBBDD!", "Latitude,Height,H Unit,G Unit", 10017, GravityText, GravityHelp},
    {"KX_G_ASME", "QBBDD!", "Latitude,Height,H Unit,G Unit", 10018, GravityText, GravityHelp},
    KX_PHYSICAL_CONSTANTS(KX_CONSTANT_RECORD)};

// Quantity indexes for CheckUnit, which is given one to test whether a unit text belongs to the
// expected quantity.
constexpr std::int32_t LengthQuantity = 24;
constexpr std::int32_t AccelerationQuantity = 23;

// The latitude and height checks of both gravity formulas; each failing
// check overwrites Msg.  A height without a value in m is not checked.
void CheckGravityRange(std::string_view Name, double Latitude, std::optional<double> HeightInM, std::string& Msg)
{
    // The limits themselves pass, so exactly -90 and 90 are accepted. The checks do not stop at
    // the first failure: latitude 95 with a height of -200 m ends with the height message.
    if (Latitude < -90.0) SetMessage(Msg, Name, "Latitude too small (<-90 \xB0).");
    if (Latitude > 90.0) SetMessage(Msg, Name, "Latitude too large (>90 \xB0).");
    // The optional is tested before it is read, so an absent height skips the check. There is no
    // upper limit on height.
    if (HeightInM && *HeightInM < -100.0) SetMessage(Msg, Name, "Height too small (<-100 m).");
}

// Dropping the sign treats south like north. It does not alter either result, since both formulas
// use the angle through an even function: the squared sine or the cosine of twice the angle. For
// 45 the result is 45 / 180 * pi, about 0.7854.
long double LatitudeInRadians(double Latitude)
{
    return std::fabs(static_cast<long double>(Latitude)) / 180.0L * std::numbers::pi_v<long double>;
}

// g in m/s2 after IEC: 9.7803 (1 + 0.0053 sin^2 phi) - 3e-6 h.
double GravityIEC(double HeightInM, double Latitude)
{
    const long double s = std::sin(LatitudeInRadians(Latitude));
    // At latitude 45 and height 0, s * s is 0.5 and g is 9.7803 * 1.00265, about 9.80622; at 1000
    // m it is lower by 0.003. The narrowing to double is left to the end so that the intermediate
    // steps keep long double precision where the compiler offers it.
    return static_cast<double>(9.7803L * (1.0L + 0.0053L * s * s) - 3e-6L * HeightInM);
}

// g in m/s2 after ASME: 9.80615 (1 - 0.0026373 cos 2phi + 5.9e-6 cos^2 2phi) - 3.086e-6 h.
double GravityASME(double HeightInM, double Latitude)
{
    const long double c = std::cos(2.0L * LatitudeInRadians(Latitude));
    // At latitude 45 the cosine is 0 and g is 9.80615 at height 0. At the equator c is 1 and g
    // falls to about 9.78035; at a pole c is -1 and g rises to about 9.83207.
    return static_cast<double>(9.80615L * (1.0L - 0.0026373L * c + 5.9e-6L * c * c) - 3.086e-6L * HeightInM);
}

// Units first; IEC checks the range whatever the unit checks gave (a range
// message replaces a unit message), ASME only after them.  A height in a
// unit that is no length is not converted: it has no value in m.
template <bool RangeOverUnits>
xlOper12* Gravity(std::string_view Name, double (*Formula)(double, double), double Latitude, double Height,
                  const unsigned char* HUnit, const unsigned char* GUnit)
{
    const std::string hUnit = ArgText(HUnit);
    const std::string gUnit = ArgText(GUnit);
    // The lambda reports failure by leaving text in Msg; the 0.0 returned with it is filler, not a
    // gravity value.
    return NumberResult(Name, [&](std::string& Msg) {
        // The outcome is kept in its own flag because Msg cannot tell later which of the two units
        // failed, and the height may be converted only if its unit is a length.
        const bool lengthUnit = CheckUnit(hUnit, LengthQuantity, Name, Msg, MaxMsgLen);
        CheckUnit(gUnit, AccelerationQuantity, Name, Msg, MaxMsgLen);
        // This is where the two functions part. With latitude 95 and an unknown height unit, the
        // ASME form returns here with the unit message, while the IEC form goes on and ends with
        // the latitude message.
        if (!Msg.empty() && !RangeOverUnits) return 0.0;
        const std::optional<double> h =
            lengthUnit ? std::optional<double>(ConvertToStandardUnit(hUnit, Height)) : std::nullopt;
        CheckGravityRange(Name, Latitude, h, Msg);
        // For IEC this also stops on a unit message that the range checks left in place. Reading
        // *h below relies on it: h is empty when the length check failed, so CheckUnit must have
        // written a message whenever it returned false.
        if (!Msg.empty()) return 0.0;
        // Formula takes height first and latitude second, the reverse of the worksheet order. Both
        // are doubles, so a swap would compile and give a wrong number. The result is in m/s2 and
        // is converted to the requested unit last.
        return ConvertFromStandardUnit(gUnit, Formula(*h, Latitude));
    });
}

// Does no conversion: the constant is returned for an empty unit or for its own unit text,
// compared exactly and with regard to case. KX_R thus gives 8.31447215 for an empty argument or
// kJ/kmolK, and a message for J/kmolK. Quantity serves just to name the quantity in that message.
xlOper12* Constant(std::string_view Name, double Value, std::string_view Unit, std::int32_t Quantity,
                   const unsigned char* UnitArg)
{
    const std::string unit = ArgText(UnitArg);
    return NumberResult(Name, [&](std::string& Msg) {
        if (unit.empty() || unit == Unit) return Value;
        SetMessage(Msg, Name, unit + " is not a valid  unit for " + QuantityName(Quantity) + ".");
        return 0.0;
    });
}

}  // namespace

std::span<const FunctionRecord> GeneralRecords() { return Records; }

}  // namespace kx::addin

using namespace kx::addin;

// Each step of the chain depends on the ones before it. Both units must be known before their base
// properties are compared, and the base properties must agree before a conversion is tried. The
// first test that fails decides the message, so with two unknown units the original one is
// reported.
KX_EXPORT xlOper12* KX_Unit_Conversion(double Value, const unsigned char* OriginalUnit, const unsigned char* TargetUnit)
{
    constexpr std::string_view Name = "KX_Unit_Conversion";
    const std::string original = ArgText(OriginalUnit);
    const std::string target = ArgText(TargetUnit);
    return NumberResult(Name, [&](std::string& Msg) {
        const kx::TPropertyList& table = kx::PropertyList();
        if (!table.UnitExists(original)) {
            SetMessage(Msg, Name, "Original Unit " + original + " is not a valid unit.");
        } else if (!table.UnitExists(target)) {
            SetMessage(Msg, Name, "Target Unit " + target + " is not a valid unit.");
        } else if (table.BasePropertyForUnit(original) != table.BasePropertyForUnit(target)) {
            SetMessage(Msg, Name, target + " and " + original + " are not compatible.");
        } else if (const kx::TConversion c = table.Conversion(Value, original, target); c.Value) {
            // The conversion result c is declared in the condition of this branch and stays in
            // scope for the branches after it, which is how the fault text below can examine the
            // same result without converting again.
            return *c.Value;
        } else if (const std::string cause = kx::ConversionFaultText(c); !cause.empty()) {
            SetMessage(Msg, Name, cause);
        } else {
            // Reached when there is neither a value nor a cause to report. Falling through to 0.0
            // with an empty Msg would look like a successful conversion to zero, so an exception
            // is thrown instead.
            throw std::range_error("unit conversion failed");
        }
        // Just the branches that have set a message arrive here.
        return 0.0;
    });
}

KX_EXPORT xlOper12* KX_Version_Number()
{
    // A literal of its own, not derived from the Major, Minor and Build values in KX_Version; a
    // version change has to touch both functions.
    return NumberResult("KX_Version_Number", [](std::string&) { return 400.0; });
}

KX_EXPORT xlOper12* KX_Version()
{
    constexpr int Major = 4, Minor = 0, Build = 20;
    // The zero before Minor is fixed text, so 4, 0 and 20 read as 4.00 Build 20. A Minor of 10
    // would come out as 4.010, so the padding suits single digits.
    const std::string text = "Kelvara " + std::to_string(Major) + ".0" + std::to_string(Minor) + " Build " +
                             std::to_string(Build) + ".";
    // Text does not pass through NumberResult. It is placed in the shared ResultOper, whose
    // address is returned, so a caller must take the text before that object is filled again.
    SetTextResultOper(text, "");
    return &ResultOper;
}

KX_EXPORT xlOper12* KX_Function_Count()
{
    // The count is read at call time, so it reflects the function list as it stands then, not at
    // compile time.
    return NumberResult("KX_Function_Count",
                        [](std::string&) { return static_cast<double>(GlobalFunctionList().Count()); });
}

KX_EXPORT xlOper12* KX_G_IEC(double Latitude, double Height, const unsigned char* HUnit, const unsigned char* GUnit)
{
    // The template argument lets a range message replace a unit message; KX_G_ASME passes false to
    // keep the unit message.
    return Gravity<true>("KX_G_IEC", GravityIEC, Latitude, Height, HUnit, GUnit);
}

KX_EXPORT xlOper12* KX_G_ASME(double Latitude, double Height, const unsigned char* HUnit, const unsigned char* GUnit)
{
    return Gravity<false>("KX_G_ASME", GravityASME, Latitude, Height, HUnit, GUnit);
}

// Builds the exported function from the same entry that gave the record. The context number,
// argument name and help texts are unused here.
#define KX_CONSTANT_WRAPPER(Name, Value, Unit, Quantity, ArgName, Context, FnHelp, ArgHelp) \
    KX_EXPORT xlOper12* Name(const unsigned char* UnitArg) { return Constant(#Name, Value, Unit, Quantity, UnitArg); }
// No semicolon follows because each expansion is a complete function definition. It stands outside
// the namespace, and the using directive above makes Constant visible to it.
KX_PHYSICAL_CONSTANTS(KX_CONSTANT_WRAPPER)
