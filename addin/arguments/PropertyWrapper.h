// The common steps of a property worksheet function, generated from one
// line per function.  A family of property functions is written as
//
//   1. a constexpr table of FunctionRecord (FunctionRecord.h), appended to
//      Families() in FamilyOrder.cpp, and its exports in Kelvasheet.exports;
//   2. one line per worksheet function with the quantity indices of its
//      inputs and of its result, e.g.
//        KX_UNIT_FUNCTION_2(KX_WS_IF97_HPT, KX_WS_IF97_HPT_, 2, 31, 4)
//      which defines the export KX_WS_IF97_HPT(P, T, P Unit, T Unit, H Unit).
//
// The wrapper checks every unit (inputs first, then the result's), converts
// the inputs to standard units, calls the import with the address of its
// message buffer, 255 and the address of its code, and converts the result
// back; the library's message, or "<Fn>; Unknown error." for an exception or
// a non-finite number, becomes the text of the one static result cell.
#pragma once

#include "KX_Export.h"
#include "KX_ShortString.h"
#include "KX_Utils.h"
#include "ResultLayer.h"
#include "UnitListObject.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace kx::addin {

// The common steps inside a wrapper's frame: every unit checked (inputs in
// order, then the result's), the inputs converted to standard units, the
// library called by Call(standard values, message buffer, 255, &code), its
// message taken, the result converted back.
template <std::size_t N, class Call>
double UnitSteps(std::string_view Name, Call call, const std::array<double, N>& Values,
                 const std::array<const unsigned char*, N>& Units, const std::array<std::int32_t, N>& Quantities,
                 const unsigned char* ResultUnit, std::int32_t ResultQuantity, std::string& Msg)
{
    std::array<const TUnitObject*, N> units{};
    for (std::size_t i = 0; i < N; ++i) units[i] = CheckedUnit(ArgView(Units[i]), Quantities[i], Name, Msg, MaxMsgLen);
    const TUnitObject* resultUnit = CheckedUnit(ArgView(ResultUnit), ResultQuantity, Name, Msg, MaxMsgLen);
    if (!Msg.empty()) return 0.0;
    std::array<double, N> standard{};
    for (std::size_t i = 0; i < N; ++i) standard[i] = ToStandardUnit(units[i], Values[i]);
    KX_ShortString libMsg{};
    std::int32_t code = 0;
    const double value = call(standard, &libMsg, static_cast<std::int32_t>(MaxMsgLen), &code);
    Msg.assign(ToStringView(libMsg));
    if (!Msg.empty()) return 0.0;
    return FromStandardUnit(resultUnit, value);
}

template <std::size_t N, class Import>
xlOper12* PropertyCall(std::string_view Name, Import import, const std::array<double, N>& Values,
                       const std::array<const unsigned char*, N>& Units,
                       const std::array<std::int32_t, N>& Quantities, const unsigned char* ResultUnit,
                       std::int32_t ResultQuantity) noexcept
{
    return NumberResult(Name, [&](std::string& Msg) {
        const auto call = [&](const std::array<double, N>& standard, KX_ShortString* m, std::int32_t n,
                              std::int32_t* e) {
            return std::apply([&](auto... v) { return import(v..., m, n, e); }, standard);
        };
        return UnitSteps<N>(Name, call, Values, Units, Quantities, ResultUnit, ResultQuantity, Msg);
    });
}

}  // namespace kx::addin

#define KX_UNIT_FUNCTION_0(Name, Import, QResult)                                                         \
    KX_EXPORT xlOper12* Name(const unsigned char* UResult)                                                \
    {                                                                                                     \
        return ::kx::addin::PropertyCall<0>(#Name, Import, {}, {}, {}, UResult, QResult);                 \
    }

#define KX_UNIT_FUNCTION_1(Name, Import, Q1, QResult)                                                     \
    KX_EXPORT xlOper12* Name(double A1, const unsigned char* U1, const unsigned char* UResult)            \
    {                                                                                                     \
        return ::kx::addin::PropertyCall<1>(#Name, Import, {A1}, {U1}, {Q1}, UResult, QResult);          \
    }

#define KX_UNIT_FUNCTION_2(Name, Import, Q1, Q2, QResult)                                                 \
    KX_EXPORT xlOper12* Name(double A1, double A2, const unsigned char* U1, const unsigned char* U2,      \
                             const unsigned char* UResult)                                                \
    {                                                                                                     \
        return ::kx::addin::PropertyCall<2>(#Name, Import, {A1, A2}, {U1, U2}, {Q1, Q2}, UResult, QResult); \
    }

#define KX_UNIT_FUNCTION_3(Name, Import, Q1, Q2, Q3, QResult)                                             \
    KX_EXPORT xlOper12* Name(double A1, double A2, double A3, const unsigned char* U1,                    \
                             const unsigned char* U2, const unsigned char* U3, const unsigned char* UResult) \
    {                                                                                                     \
        return ::kx::addin::PropertyCall<3>(#Name, Import, {A1, A2, A3}, {U1, U2, U3}, {Q1, Q2, Q3},      \
                                            UResult, QResult);                                            \
    }

// One input and no result unit: the number is returned as computed.
#define KX_VALUE_FUNCTION_1(Name, Import, Q1)                                                             \
    KX_EXPORT xlOper12* Name(double A1, const unsigned char* U1)                                          \
    {                                                                                                     \
        return ::kx::addin::PropertyCall<1>(#Name, Import, {A1}, {U1}, {Q1}, nullptr, 0);                 \
    }

// Two inputs and no result unit: the number is returned as computed.
#define KX_VALUE_FUNCTION_2(Name, Import, Q1, Q2)                                                         \
    KX_EXPORT xlOper12* Name(double A1, double A2, const unsigned char* U1, const unsigned char* U2)      \
    {                                                                                                     \
        return ::kx::addin::PropertyCall<2>(#Name, Import, {A1, A2}, {U1, U2}, {Q1, Q2}, nullptr, 0);     \
    }
