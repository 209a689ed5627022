// The property functions of the Lee-Kesler gas-mixture library, as its
// exports behave: each checks its inputs, computes with the model and
// returns its result, or 0 (false) with Code and Message set.  Message and
// Code are reset on entry; no exception leaves these functions.  Messages
// are at most 255 bytes; the exports cut them to the caller's MaxLen.
//
// P in bar(a), t in degC, H in kJ/kg, S in kJ/(kg K), compositions in per cent.
// (unit KX_GAS_LK_Lib)
#pragma once

#include "KX_GAS_LK_Root.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kx::gas_lk {

using TMessage = std::string;
using TCode = std::int32_t;

// Turns Comp in place into mole per cent summing to 100; FractionType is
// "mol%" (also when empty), "mass%" or "vol%"; Prefix heads every message.
void Convert_Comp(TComposition& Comp, std::string_view FractionType, std::string_view Prefix,
                  TMessage& Message, TCode& Code);
// |100 - sum| < Tolerance (per cent, 0 to 10).
bool CheckSum(const TComposition& Comp, double Tolerance, TMessage& Message, TCode& Code);

double MM(const TComposition& Comp, TMessage& Message, TCode& Code);
double R(const TComposition& Comp, TMessage& Message, TCode& Code);
double Pc(const TComposition& Comp, TMessage& Message, TCode& Code);
double Tc(const TComposition& Comp, TMessage& Message, TCode& Code);
double LHV(double TRef, std::string_view TRefUnit, const TComposition& Comp, TMessage& Message, TCode& Code);
double HHV(double TRef, std::string_view TRefUnit, const TComposition& Comp, TMessage& Message, TCode& Code);

double ZPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code);
double DPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code);
double VPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code);
double HPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code);
double SPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code);
double TPH(double P, double H, const TComposition& Comp, TMessage& Message, TCode& Code);
double TPS(double P, double S, const TComposition& Comp, TMessage& Message, TCode& Code);
double HPS(double P, double S, const TComposition& Comp, TMessage& Message, TCode& Code);
double CpPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code);
double CvPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code);
double KPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code);
double DVPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code);
double KVPT(double P, double t, const TComposition& Comp, TMessage& Message, TCode& Code);

}  // namespace kx::gas_lk
