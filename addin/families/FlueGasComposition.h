// The 8-component flue-gas vector of both flue-gas families: the range
// converter and the composition conversion of KX_FG_VDI_400, and the call
// of a library function that takes a Flag after the vector.
#pragma once

#include "CompositionWrapper.h"
#include "KX_FG_VDI_400.h"

namespace kx::addin {

inline void FgVdiFromRanges(xlOper12* Components, xlOper12* Composition, std::span<double, 8> Comp,
                            std::string_view Prefix, std::string& Msg, std::int32_t MaxLen)
{
    ConvertExcelRangeTo_KX_FG_VDI_Comp(Components, Composition, Comp, Prefix, Msg, MaxLen);
}

inline constexpr CompositionSource<8> FgVdi{FgVdiFromRanges, KX_FG_VDI_Convert_Comp_};

using FlagImport = double (*)(double, double, const double*, std::int32_t, KX_ShortString*, std::int32_t,
                              std::int32_t*);

// A library call with Flag after the vector.
template <FlagImport Fn, std::int32_t Flag>
double WithFlag(double A, double B, const double* Comp, KX_ShortString* Msg, std::int32_t MaxLen, std::int32_t* Code)
{
    return Fn(A, B, Comp, Flag, Msg, MaxLen, Code);
}

}  // namespace kx::addin

// Family rows: the molar mass and gas constant, and the members with Flag
// (F(FG_FLAG, Name, (Base, Flag, quantities...), ...)).
#define KX_FG_UNIT_FUNCTION_0(Name, Import, ...) KX_COMP_UNIT_FUNCTION_0(Name, Import, ::kx::addin::FgVdi, __VA_ARGS__)
#define KX_FG_FLAG(Name, Unused, Base, Flag, ...) \
    KX_COMP_UNIT_FUNCTION_2(Name, (::kx::addin::WithFlag<Base, Flag>), ::kx::addin::FgVdi, __VA_ARGS__)
