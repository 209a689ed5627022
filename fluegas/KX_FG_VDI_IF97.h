// The four IAPWS-IF97 functions the flue-gas water properties rest on, with
// whole messages: these are the library's only calls into the water and
// steam code, which it links in without exporting.
#pragma once

#include <cstdint>
#include <string>

namespace kx::fg::if97 {

double Tc(std::string& Message, std::int32_t& Code);                    // °C
double PsatT(double T, std::string& Message, std::int32_t& Code);       // bar(a)
double VTX(double T, double X, std::string& Message, std::int32_t& Code);  // m3/kg
double HTX(double T, double X, std::string& Message, std::int32_t& Code);  // kJ/kg

}  // namespace kx::fg::if97
