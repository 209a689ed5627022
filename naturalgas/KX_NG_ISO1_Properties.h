// The operations behind the exported natural-gas functions: composition
// conversion and checks, molar mass, heating values and atom ratios, and the
// properties by the ISO 20765-1 gas-phase equation.
//
// Each operation starts by clearing Message and Code, never throws, and
// leaves either a finite result with code 0 or the result 0 with a code and
// a message that begins with the function's own name.  Messages are at most
// 255 characters; the exports cut them to the caller's MaxLen.
// (unit KX_NG_ISO1_Lib)
#pragma once

#include "KX_FlatCall.h"
#include "KX_NG_ISO1_Types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kx::ng {

inline constexpr std::string_view NG_ISO1_Library = "KX_NG_ISO1";
inline constexpr std::string_view DegreeCelsius = "\xB0" "C";

// Prefix + Inner, cut to 254 characters (the joined message of an outer
// function).
std::string NG_JoinMessage(std::string_view Prefix, std::string_view Inner);

// ---- Composition ---------------------------------------------------------

// The sum of the 58 entries, added in index order.
double Sum_ISO1_Comp(const TKX_NG_ISO1_Comp& Comp);

// Reads the composition of the function Name (KX_Composition.h): the
// amounts the function uses, Comp itself or Scaled; null where the function
// fails with code 18 or 139.  Sum receives the sum of the amounts used,
// added in index order (Sum_ISO1_Comp of them).
const TKX_NG_ISO1_Comp* NG_ReadComposition(std::string_view Name, const TKX_NG_ISO1_Comp& Comp,
                                           TKX_NG_ISO1_Comp& Scaled, std::string& Message, std::int32_t& Code,
                                           double& Sum);
const TKX_NG_ISO1_Comp* NG_ReadComposition(std::string_view Name, const TKX_NG_ISO1_Comp& Comp,
                                           TKX_NG_ISO1_Comp& Scaled, std::string& Message, std::int32_t& Code);

// Reads the composition of the function Name as NG_ReadComposition and
// lumps the amounts read into Comp21 (Convert_ISO1_to_ISO1L), the lumping
// being the pass over the amounts.  Whether the amounts add up to 100 is
// judged on the groups' sum.
const TKX_NG_ISO1_Comp* NG_ReadLumped(std::string_view Name, const TKX_NG_ISO1_Comp& Comp, TKX_NG_ISO1_Comp& Scaled,
                                      TKX_NG_ISO1L_Comp& Comp21, std::string& Message, std::int32_t& Code);

// Adds every component to its lumped group; nothing is normalised.
void Convert_ISO1_to_ISO1L(const TKX_NG_ISO1_Comp& Comp, TKX_NG_ISO1L_Comp& Comp21,
                           std::string& Message, std::int32_t& Code);

// The limit report of a lumped composition: the violated items joined by
// commas, or "VALID".
void KX_NG_ISOL_Check_Comp_Limits(const TKX_NG_ISO1L_Comp& Comp21, std::string& Result,
                                  std::string& Message, std::int32_t& Code);

// Converts Comp in place to mole per cent summing to 100 from the fraction
// type "MOL%" (or empty), "MASS%" or "VOL%".  On failure Comp is unchanged.
void NG_ISO1_ConvertComp(TKX_NG_ISO1_Comp& Comp, std::string_view FractionType,
                         std::string_view Prefix, std::string& Message, std::int32_t& Code);

bool NG_ISO1_CheckSum(const TKX_NG_ISO1_Comp& Comp, double Tolerance, std::string& Message,
                      std::int32_t& Code);

// The limit report of the ISO 20765-1 ranges, empty on failure.
std::string NG_ISO1_Check(const TKX_NG_ISO1_Comp& Comp, std::string& Message, std::int32_t& Code);

// Molar mass (kg/kmol) and specific gas constant (kJ/(kg K)).
double NG_ISO1_MM(const TKX_NG_ISO1_Comp& Comp, std::string& Message, std::int32_t& Code);
double NG_ISO1_R(const TKX_NG_ISO1_Comp& Comp, std::string& Message, std::int32_t& Code);

// ---- Heating values and atom ratios --------------------------------------

enum class TNG_HeatingValue { Lower, Higher };

// kJ/kg at the combustion reference temperature TRef in TUnit.
double NG_ISO1_HeatingValue(TNG_HeatingValue Kind, double TRef, std::string_view TUnit,
                            const TKX_NG_ISO1_Comp& Comp, std::string& Message, std::int32_t& Code);

enum class TNG_AtomRatio { HydrogenToCarbon, CarbonToHydrogen };

// Mass ratio; carbon dioxide counts its carbon only when IncludeCO2.
double NG_ISO1_AtomRatio(TNG_AtomRatio Kind, const TKX_NG_ISO1_Comp& Comp, bool IncludeCO2,
                         std::string& Message, std::int32_t& Code);

// ---- ISO 20765-1 properties ----------------------------------------------

enum class TNG_ISO1_Property { Z, D, V, H, S, Cp, Cv, K, W, JTC };

// A property from P (bar(a)) and T (°C).
double NG_ISO1_PropertyPT(TNG_ISO1_Property Property, double P, double T,
                          const TKX_NG_ISO1_Comp& Comp, std::string& Message, std::int32_t& Code);
// The same for a composition read and lumped (NG_ReadLumped): the
// function's answer, its texts under its own name, without a second read.
double NG_ISO1_PropertyPT(TNG_ISO1_Property Property, double P, double T, const TKX_NG_ISO1L_Comp& Comp21,
                          std::string& Message, std::int32_t& Code);

// Temperature (°C) from P and enthalpy (kJ/kg) or entropy (kJ/(kg K)), and
// enthalpy from P and entropy.
double NG_ISO1_TPH(double P, double H, const TKX_NG_ISO1_Comp& Comp, std::string& Message,
                   std::int32_t& Code);
double NG_ISO1_TPS(double P, double S, const TKX_NG_ISO1_Comp& Comp, std::string& Message,
                   std::int32_t& Code);
double NG_ISO1_HPS(double P, double S, const TKX_NG_ISO1_Comp& Comp, std::string& Message,
                   std::int32_t& Code);

}  // namespace kx::ng
