// The natural-gas family: 28 worksheet functions over KX_NG_ISO1_400.  The
// composition members prepare their 58-component vector first (component
// and amount ranges, then the library's conversion by fraction type); the
// SGERG-88 and AGA NX-19 members take scalar gas data.
#include "CompositionWrapper.h"
#include "FamilyExpansion.h"
#include "KX_NG_ISO1_400.h"

namespace kx::addin {
namespace {
// Ties together the two steps that turn worksheet ranges into a composition: the reader of the
// ranges and the library's conversion. The size 58 is part of the type, and the vector in
// AtomRatio has to have the same length. The generated wrappers, the check and the ratio functions
// below take their composition rules from this one object.
constexpr CompositionSource<58> NgIso1{ConvertExcelRangeTo_KX_NG_ISO1_Comp, KX_NG_ISO1_Convert_Comp_};
}  // namespace
}  // namespace kx::addin

// Adapts the general composition macro to this gas by supplying NgIso1. The name is written from
// the global namespace because the wrappers are expanded outside kx::addin. The variable arguments
// carry the quantity index of the result, such as 38 for KX_NG_ISO1_MM.
#define KX_NG1_UNIT_FUNCTION_0(Name, Import, ...) KX_COMP_UNIT_FUNCTION_0(Name, Import, ::kx::addin::NgIso1, __VA_ARGS__)
// Its variable arguments are accepted but not passed on: the function has no input beyond the
// composition and its result has no unit, so there is no quantity to name.
#define KX_NG1_VALUE_FUNCTION_0(Name, Import, ...) KX_COMP_VALUE_FUNCTION_0(Name, Import, ::kx::addin::NgIso1)
// Expects three quantity indexes: first input, second input, result. For KX_NG_ISO1_DPT these are
// 2, 31 and 15, the last being the quantity of the density.
#define KX_NG1_UNIT_FUNCTION_2(Name, Import, ...) KX_COMP_UNIT_FUNCTION_2(Name, Import, ::kx::addin::NgIso1, __VA_ARGS__)
// Takes two quantity indexes, both for inputs. The result, such as a compressibility or an
// isentropic exponent, is a plain number and needs no third.
#define KX_NG1_VALUE_FUNCTION_2(Name, Import, ...) KX_COMP_VALUE_FUNCTION_2(Name, Import, ::kx::addin::NgIso1, __VA_ARGS__)
// Drops its variable arguments as well; the two heating-value entries give an empty group, so no
// quantity index is stated in the list.
#define KX_NG1_HEATING_VALUE(Name, Import, ...) KX_COMP_HEATING_VALUE(Name, Import, ::kx::addin::NgIso1)

// One entry serves both the record and the exported function. The kind tag, put after KX_, names
// one of the macros above, and the group after the name holds its quantity indexes in argument
// order. KX_NG_ISO1_TPH has (2, 4, 31): pressure and enthalpy go in and temperature comes out,
// while KX_NG_ISO1_HPT has (2, 31, 4) with the last two roles exchanged. A wrong index still
// compiles but checks the unit against the wrong quantity. BY_HAND entries get a record here and
// have their function written out further down.
#define KX_NG_ISO1_FAMILY(F) \
    F(BY_HAND, KX_NG_ISO1_Check, (), "QQQDB!", "Components,Composition,Fraction Type,Sum Tolerance", 15110, \
      "This function checks the validity of the gas composition.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the sum of fraction tolerance%.")) \
    F(NG1_UNIT_FUNCTION_0, KX_NG_ISO1_MM, (38), "QQQDD!", "Components,Composition,Fraction Type,MM Unit", 15111, \
      "This function calculates the molar mass of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for molar mass (default is kg/kmol). ")) \
    F(NG1_UNIT_FUNCTION_0, KX_NG_ISO1_R, (30), "QQQDD!", "Components,Composition,Fraction Type,R Unit", 15112, \
      "This function calculates the specific gas constant of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for gas constant (default is kJ/kgK). ")) \
    F(NG1_VALUE_FUNCTION_0, KX_NG_EN_MN, (), "QQQD!", "Components,Composition,Fraction Type", 15115, \
      "This function calculates the methane number of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).")) \
    F(NG1_HEATING_VALUE, KX_NG_ISO1_LHV, (), "QQQDBDD!", "Components,Composition,Fraction Type,T Reference,T Unit,LHV Unit", 15113, \
      "This function calculates the Lower Heating Value (LHV) of natural gas based on ISO 6976.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the reference temperature in T Unit (default is 0.", "is the unit for temperature (default is \xB0" "C).", "is the unit for heating value (default is kJ/kg).")) \
    F(NG1_HEATING_VALUE, KX_NG_ISO1_HHV, (), "QQQDBDD!", "Components,Composition,Fraction Type,T Reference,T Unit,HHV Unit", 15114, \
      "This function calculates the Higher Heating Value (HHV) of natural gas based on ISO 6976.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the reference temperature in T Unit (default is 0.", "is the unit for temperature (default is \xB0" "C).", "is the unit for heating value (default is kJ/kg).")) \
    F(BY_HAND, KX_NG_ISO1_HC_Ratio, (), "QQQDA!", "Components,Composition,Fraction Type,Include CO2", 15116, \
      "This function calculates the H/C Ratio of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "if CO2 is to be included.")) \
    F(BY_HAND, KX_NG_ISO1_CH_Ratio, (), "QQQDA!", "Components,Composition,Fraction Type,Include CO2", 15117, \
      "This function calculates the C/H Ratio of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "if CO2 is to be included.")) \
    F(NG1_VALUE_FUNCTION_2, KX_NG_ISO1_ZPT, (2, 31), "QQQDBBDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit", 15121, \
      "This function calculates the compressibility of natural gas based on ISO 20765-1 (AGA8).", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(NG1_UNIT_FUNCTION_2, KX_NG_ISO1_DPT, (2, 31, 15), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,D Unit", 15122, \
      "This function calculates the density of natural gas based on ISO 20765-1 (AGA8).", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for density (default is kg/m3).")) \
    F(NG1_UNIT_FUNCTION_2, KX_NG_ISO1_VPT, (2, 31, 16), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,V Unit", 15123, \
      "This function calculates the specific volume of natural gas based on ISO 20765-1 (AGA8).", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for specific volume (default is m3/kg).")) \
    F(NG1_UNIT_FUNCTION_2, KX_NG_ISO1_HPT, (2, 31, 4), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,H Unit", 15131, \
      "This function calculates the enthalpy of natural gas based on ISO 20765-1 (AGA8).", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg).")) \
    F(NG1_UNIT_FUNCTION_2, KX_NG_ISO1_SPT, (2, 31, 5), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,S Unit", 15132, \
      "This function calculates the entropy of natural gas based on ISO 20765-1 (AGA8).", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for entropy (default is kJ/kgK).")) \
    F(NG1_UNIT_FUNCTION_2, KX_NG_ISO1_TPH, (2, 4, 31), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,H,P Unit,H Unit,T Unit", 15133, \
      "This function calculates the temperature of natural gas as function of pressure and enthalpy based on ISO 20765-1 (AGA8).", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for temperature (default is \xB0" "C).")) \
    F(NG1_UNIT_FUNCTION_2, KX_NG_ISO1_TPS, (2, 5, 31), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,S,P Unit,S Unit,T Unit", 15134, \
      "This function calculates the temperature of natural gas as function of pressure and entropy based on ISO 20765-1 (AGA8).", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for temperature (default is \xB0" "C).")) \
    F(NG1_UNIT_FUNCTION_2, KX_NG_ISO1_HPS, (2, 5, 4), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,S,P Unit,S Unit,H Unit", 15135, \
      "This function calculates the enthalpy of natural gas as function of pressure and entropy based on ISO 20765-1 (AGA8).", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for enthalpy (default is kJ/kg).")) \
    F(NG1_UNIT_FUNCTION_2, KX_NG_ISO1_CpPT, (2, 31, 11), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,Cp Unit", 15141, \
      "This function calculates the isobaric heat capacity of natural gas based on ISO 20765-1 (AGA8).", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for heat capacity (default is kJ/kgK).")) \
    F(NG1_UNIT_FUNCTION_2, KX_NG_ISO1_CvPT, (2, 31, 11), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,Cv Unit", 15142, \
      "This function calculates the isochoric heat capacity of natural gas based on ISO 20765-1 (AGA8).", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for heat capacity (default is kJ/kgK).")) \
    F(NG1_VALUE_FUNCTION_2, KX_NG_ISO1_KPT, (2, 31), "QQQDBBDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit", 15143, \
      "This function calculates the isentropic exponent of natural gas based on ISO 20765-1 (AGA8).", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(NG1_UNIT_FUNCTION_2, KX_NG_ISO1_WPT, (2, 31, 27), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,W Unit", 15144, \
      "This function calculates the sonic velocity of natural gas based on ISO 20765-1 (AGA8).", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for velocity (default is m/s).")) \
    F(NG1_UNIT_FUNCTION_2, KX_NG_ISO1_JTCPT, (2, 31, 40), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,JTC Unit", 15145, \
      "This function calculates the Joule-Thomson coefficient of natural gas based on ISO 20765-1 (AGA8).", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for Joule-Thomson coefficient (default K/bar).")) \
    F(NG1_UNIT_FUNCTION_2, KX_NG_ISO1_DVPT, (2, 31, 17), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,DV Unit", 15146, \
      "This function calculates the dynamic viscosity of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for dynamic viscosity (default is Pa.s).")) \
    F(NG1_UNIT_FUNCTION_2, KX_NG_ISO1_KVPT, (2, 31, 18), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,KV Unit", 15147, \
      "This function calculates the kinematic viscosity of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for kinematic viscosity (default is m2/s). ")) \
    F(BY_HAND, KX_NG_SGERG88A_ZPT, (), "QBBBBBBDDD!", "P,T,HHV,Dr,xCO2,xH2,P Unit,T Unit,HHV Unit", 15191, \
      "This function calculates the compressibility of natural gas based on SGERG88 (ISO 12213-3).", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the HHV in HHV Unit.", "is the relative density.", "is the CO2 fraction.", "is the H2 fraction.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for HHV (default is MJ/m3).")) \
    F(BY_HAND, KX_NG_SGERG88B_ZPT, (), "QBBBBBBDDD!", "P,T,HHV,Dr,xN2,xH2,P Unit,T Unit,HHV Unit", 15191, \
      "This function calculates the compressibility of natural gas based on SGERG88 (ISO 12213-3).", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the HHV in HHV Unit.", "is the relative density.", "is the N2 fraction.", "is the H2 fraction.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for HHV (default is MJ/m3).")) \
    F(BY_HAND, KX_NG_SGERG88C_ZPT, (), "QBBBBBBDD!", "P,T,Dr,xN2,xCO2,xH2,P Unit,T Unit", 15191, \
      "This function calculates the compressibility of natural gas based on SGERG88 (ISO 12213-3).", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the relative density.", "is the N2 fraction.", "is the CO2 fraction.", "is the H2 fraction.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(BY_HAND, KX_NG_SGERG88D_ZPT, (), "QBBBBBBDDD!", "P,T,HHV,xN2,xCO2,xH2,P Unit,T Unit,HHV Unit", 15191, \
      "This function calculates the compressibility of natural gas based on SGERG88 (ISO 12213-3).", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the HHV in HHV Unit.", "is the N2 fraction.", "is the CO2 fraction.", "is the H2 fraction.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for HHV (default is MJ/m3).")) \
    F(BY_HAND, KX_NG_AGANX19_ZPT, (), "QBBBBBDD!", "P,T,Dr,xCO2,xN2,P Unit,T Unit", 15195, \
      "This function calculates the compressibility of natural gas based on AGA NX19.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the relative density.", "is the CO2 fraction.", "is the N2 fraction.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C)."))

namespace kx::addin {

namespace {

// First of two expansions of the list. It takes the registration fields of each entry, the BY_HAND
// ones included, so a function written by hand is registered in the same way as a generated one.
// The type text must agree with the C++ parameters, as nothing here compares them: QQQDA! stands
// for a result, two ranges, a counted string and a flag.
constexpr FunctionRecord Records[] = {KX_NG_ISO1_FAMILY(KX_FAMILY_RECORD)};

using RatioImport = double (*)(const double*, std::uint32_t, KX_ShortString*, std::int32_t, std::int32_t*);

// Common body of the H/C and C/H ratios, which differ in the library function passed as Import and
// in the name used for messages. RatioImport fixes the signature both must have. Because of
// noexcept, an exception that got past NumberResult would end the process instead of unwinding
// into the host.
xlOper12* AtomRatio(std::string_view Name, RatioImport Import, xlOper12* Components, xlOper12* Composition,
                    const unsigned char* FractionType, std::int32_t IncludeCO2) noexcept
{
    return NumberResult(Name, [&](std::string& Msg) {
        // Zeroed at the start, so a component that is not filled in counts as absent and not as a
        // random amount. The length has to equal the size given to NgIso1.
        std::array<double, 58> comp{};
        // Does the range reading and the fraction conversion in one step and fills comp. The
        // prefix is the function name with a semicolon and a blank, for example
        // "KX_NG_ISO1_HC_Ratio; ", so a message shows which worksheet function it came from.
        PrepareComposition(NgIso1, std::string(Name) + "; ", Components, Composition, FractionType, comp, Msg);
        // The library must not see a composition that failed to prepare, so the call is skipped
        // and the message stands.
        if (!Msg.empty()) return 0.0;
        KX_ShortString libMsg{};
        std::int32_t code = 0;
        // The cast keeps the low byte of the flag before it is widened to the 32-bit parameter: 1
        // stays 1, -1 becomes 255 and 256 becomes 0. The code variable is there because the
        // signature demands it; its value is not looked at.
        const double value = Import(comp.data(), static_cast<std::uint8_t>(IncludeCO2), &libMsg, MaxMsgLen, &code);
        // Success is judged by the message alone. Msg was empty up to here, so this assignment
        // loses nothing.
        Msg.assign(ToStringView(libMsg));
        // Unlike FromLibrary in the Math family, a number that comes with a message is replaced by
        // 0.0.
        return Msg.empty() ? value : 0.0;
    });
}

}  // namespace

// Gives a view of the static table; it stays valid for the life of the program and nothing has to
// be released.
std::span<const FunctionRecord> NgIso1Records() { return Records; }

}  // namespace kx::addin

// Second expansion of the same list, this time into the exported functions. It has to stand at
// global scope, outside kx::addin, which is why the adapter macros spell out the full name of
// NgIso1. The eight BY_HAND entries are defined below; giving one of them another kind tag without
// removing its definition would define the function twice.
KX_NG_ISO1_FAMILY(KX_FAMILY_WRAPPER)


KX_EXPORT xlOper12* KX_NG_ISO1_Check(xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType,
                                     double SumTolerance)
{
    // Passes two library functions, one for the sum of the fractions and one for the composition
    // itself, and leaves their use to GasCheckCall. The message prefix is a separate literal in
    // capitals, not built from the function name as in AtomRatio, so renaming the function does
    // not change it.
    return kx::addin::GasCheckCall("KX_NG_ISO1_Check", "KX_NG_ISO1_CHECK; ", kx::addin::NgIso1, KX_NG_ISO1_CheckSum_,
                                   KX_NG_ISO1_Check_, Components, Composition, FractionType, SumTolerance);
}

KX_EXPORT xlOper12* KX_NG_ISO1_HC_Ratio(xlOper12* Components, xlOper12* Composition,
                                        const unsigned char* FractionType, std::int32_t IncludeCO2)
{
    // The name and the import must be changed together: both ratio functions have the same
    // signature, so a mixed pair would compile and return the inverse ratio under the wrong name.
    return kx::addin::AtomRatio("KX_NG_ISO1_HC_Ratio", KX_NG_ISO1_HC_Ratio_, Components, Composition, FractionType,
                                IncludeCO2);
}

KX_EXPORT xlOper12* KX_NG_ISO1_CH_Ratio(xlOper12* Components, xlOper12* Composition,
                                        const unsigned char* FractionType, std::int32_t IncludeCO2)
{
    // Differs from the H/C form just in the name and the import; preparation, flag handling and
    // error handling are those of AtomRatio.
    return kx::addin::AtomRatio("KX_NG_ISO1_CH_Ratio", KX_NG_ISO1_CH_Ratio_, Components, Composition, FractionType,
                                IncludeCO2);
}

// SGERG-88 and AGA NX-19: P, T and the heating value are converted, the
// relative density and the mole per cents pass as entered.  Their messages
// carry the library function's name.
namespace {
// Quantity indexes for the unit checks of the scalar functions. 2 and 31 are the same pressure and
// temperature indexes that the family list uses. The exported functions call their values Pv, Tv
// and Hv, which keeps them apart from these names.
constexpr std::int32_t P = 2, T = 31, HHV = 9;

// Form for the methods that need a heating value. Call is a template parameter, so a capturing
// lambda can be passed as it is, without being wrapped in a function pointer.
template <class Call>
xlOper12* ScalarGas(std::string_view Name, Call call, double Pv, double Tv, double Hv,
                    const unsigned char* PUnit, const unsigned char* TUnit, const unsigned char* HUnit)
{
    // The three braced lists are read by position: the first value goes with the first unit and
    // the first quantity, and so on. Moving an element in one list means moving it in all three,
    // or a pressure would be converted as a temperature. The result is a compressibility, a plain
    // ratio, so there is no unit argument for it.
    return kx::addin::PropertyCall<3>(Name, call, {Pv, Tv, Hv}, {PUnit, TUnit, HUnit}, {P, T, HHV}, nullptr, 0);
}

// Overload for the methods without a heating value. The compiler picks it by the number of
// arguments, six here against eight above, so a caller that adds or drops the heating value must
// do so for the value and its unit together.
template <class Call>
xlOper12* ScalarGas(std::string_view Name, Call call, double Pv, double Tv, const unsigned char* PUnit,
                    const unsigned char* TUnit)
{
    // The count in the template argument has to match the length of each list, here two.
    return kx::addin::PropertyCall<2>(Name, call, {Pv, Tv}, {PUnit, TUnit}, {P, T}, nullptr, 0);
}
}  // namespace

KX_EXPORT xlOper12* KX_NG_SGERG88A_ZPT(double Pv, double Tv, double Hv, double Dr, double xCO2, double xH2,
                                       const unsigned char* PUnit, const unsigned char* TUnit,
                                       const unsigned char* HUnit)
{
    // The lambda captures by reference, which is enough because it is used while this function's
    // parameters are still alive. PropertyCall supplies p, t and h already converted.
    return ScalarGas("KX_NG_SGERGA_ZPT", [&](double p, double t, double h, auto... out) {
        // Use p, t and h here, not Pv, Tv and Hv: the latter are still in the user's units and
        // would compile just as well. The pack out forwards whatever further arguments
        // PropertyCall adds, so they need not be named in each wrapper. This method describes the
        // gas by heating value, relative density, CO2 and H2, leaving N2 out of the inputs.
        return KX_NG_SGERGA_ZPT_(p, t, h, Dr, xCO2, xH2, out...);
    }, Pv, Tv, Hv, PUnit, TUnit, HUnit);
}

KX_EXPORT xlOper12* KX_NG_SGERG88B_ZPT(double Pv, double Tv, double Hv, double Dr, double xN2, double xH2,
                                       const unsigned char* PUnit, const unsigned char* TUnit,
                                       const unsigned char* HUnit)
{
    return ScalarGas("KX_NG_SGERGB_ZPT", [&](double p, double t, double h, auto... out) {
        // Same shape as the A method, with N2 given in place of CO2. The fractions are plain
        // doubles in the same position, so calling the wrong one of the two imports would give no
        // compile error.
        return KX_NG_SGERGB_ZPT_(p, t, h, Dr, xN2, xH2, out...);
    }, Pv, Tv, Hv, PUnit, TUnit, HUnit);
}

KX_EXPORT xlOper12* KX_NG_SGERG88C_ZPT(double Pv, double Tv, double Dr, double xN2, double xCO2, double xH2,
                                       const unsigned char* PUnit, const unsigned char* TUnit)
{
    // No heating value is among the inputs, so the lambda takes two converted values and the
    // shorter ScalarGas is chosen.
    return ScalarGas("KX_NG_SGERGC_ZPT", [&](double p, double t, auto... out) {
        // The gas is described by its relative density and three fractions in the order N2, CO2,
        // H2. The order has to follow the library's parameters, as the compiler cannot tell one
        // double from another.
        return KX_NG_SGERGC_ZPT_(p, t, Dr, xN2, xCO2, xH2, out...);
    }, Pv, Tv, PUnit, TUnit);
}

KX_EXPORT xlOper12* KX_NG_SGERG88D_ZPT(double Pv, double Tv, double Hv, double xN2, double xCO2, double xH2,
                                       const unsigned char* PUnit, const unsigned char* TUnit,
                                       const unsigned char* HUnit)
{
    return ScalarGas("KX_NG_SGERGD_ZPT", [&](double p, double t, double h, auto... out) {
        // Here the heating value is given and the relative density is not, so nothing but the
        // three fractions is added to the converted values. Their order is N2, CO2, H2, as in the
        // C method.
        return KX_NG_SGERGD_ZPT_(p, t, h, xN2, xCO2, xH2, out...);
    }, Pv, Tv, Hv, PUnit, TUnit, HUnit);
}

KX_EXPORT xlOper12* KX_NG_AGANX19_ZPT(double Pv, double Tv, double Dr, double xCO2, double xN2,
                                      const unsigned char* PUnit, const unsigned char* TUnit)
{
    // The name passed for messages equals the exported name here, whereas the four SGERG functions
    // pass one without the 88.
    return ScalarGas("KX_NG_AGANX19_ZPT", [&](double p, double t, auto... out) {
        // CO2 comes before N2 in this call, the reverse of the C and D methods above. Copying an
        // argument list from one of those would exchange the two fractions without any warning.
        // There is no H2 input.
        return KX_NG_AGANX19_ZPT_(p, t, Dr, xCO2, xN2, out...);
    }, Pv, Tv, PUnit, TUnit);
}
