// Worksheet ranges into the add-in's structures: a list of values, a 1-D
// table of pairs, and the fixed-order composition vectors of the gas
// families; and the flue-gas composition back out as an array result.
//
// No converter raises or writes past its vector: every failure is a
// message in Msg.  The 1-D converters put "; " after FunctionName, the
// composition converters expect it in FunctionName.
#pragma once

#include "KX_1DArrayObject.h"
#include "KX_1DTableObject.h"
#include "KX_FG_VDI_Types.h"
#include "xlOper12.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kx::addin {

void ConvertExcelRangeTo_1DArray(xlOper12* Range, TD1Array& Arr, std::string_view FunctionName, std::string& Msg,
                                 std::int32_t MaxLen);
void ConvertExcelRangeTo_1DTable(xlOper12* Range, TD1Table& Table, std::string_view FunctionName,
                                 std::string& Msg, std::int32_t MaxLen);

// A composition of Comp.size() components named Names, from a range of
// fractions and an optional parallel range of component names.
void ConvertExcelRangeToComposition(xlOper12* Components, xlOper12* Composition, std::span<double> Comp,
                                    std::span<const std::string_view> Names, std::string_view ConverterName,
                                    std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen);

void ConvertExcelRangeTo_KX_FG_VDI_Comp(xlOper12* Components, xlOper12* Composition, std::span<double, 8> Comp,
                                        std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen);
void ConvertExcelRangeTo_KX_NG_ISO1_Comp(xlOper12* Components, xlOper12* Composition, std::span<double, 58> Comp,
                                         std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen);
void ConvertExcelRangeTo_KX_NG_ISO2_Comp(xlOper12* Components, xlOper12* Composition, std::span<double, 58> Comp,
                                         std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen);
void ConvertExcelRangeTo_KX_NG_LK_Comp(xlOper12* Components, xlOper12* Composition, std::span<double, 56> Comp,
                                       std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen);

// The 8 flue-gas values as a row or a column of cells in the static result
// cells: all of them in component order, or those that Components names.
// With Msg set, every cell holds Msg.  Returns the address of ResultOper.
xlOper12* SetxlFGVDICompOper(const TKX_FG_VDI_Comp& Comp, xlOper12* Components, bool ReturnAsRow,
                             std::string_view FunctionName, std::string Msg) noexcept;

}  // namespace kx::addin
