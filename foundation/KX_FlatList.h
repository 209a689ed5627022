// The expansions of a function list (KX_WS_IF97_Functions.h,
// HelmholzFlatFunctions.h, KX_RFRGRNT_WE_Functions.h): every list is a macro
// List(Lib, F0, F1, F2, N2) whose lines are
//   F0(Lib, Name, Result)
//   F1(Lib, Name, Result, Quantity, Input)
//   F2(Lib, Name, Result, Quantity1, Input1, Quantity2, Input2)
//   N2(...)  as F2, a property the fluid has no correlation for
// naming the export KX_<Lib>_<Name>_ with Double inputs in argument order,
// then ErrorMsg, MaxLen and ErrorCode.
//
// Here: the quantities as an enum, a list as a table of rows (for the
// calculator's registry, the add-in and the tests), the declarations of the
// property functions, and the export definitions.
#pragma once

#include "KX_Export.h"
#include "KX_FlatCall.h"
#include "KX_Quantities.h"
#include "KX_ShortString.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kx {

// The quantities of the lists, in the order of KX_QUANTITIES.
enum class TQuantity : std::int32_t {
#define KX_QUANTITY_ENUM(Token, Index, Unit, Name) Token,
    KX_QUANTITIES(KX_QUANTITY_ENUM)
#undef KX_QUANTITY_ENUM
};

struct TQuantityText {
    std::int32_t TableIndex;
    std::string_view Unit;
    std::string_view Name;
};

inline constexpr TQuantityText QuantityTexts[] = {
#define KX_QUANTITY_TEXT(Token, Index, Unit, Name) {Index, Unit, Name},
    KX_QUANTITIES(KX_QUANTITY_TEXT)
#undef KX_QUANTITY_TEXT
};

// The quantity's index in the quantity-and-unit table.
constexpr std::int32_t TableIndex(TQuantity Quantity) noexcept
{
    return QuantityTexts[static_cast<std::size_t>(Quantity)].TableIndex;
}

// The unit of the property functions, as the C headers' comments write it.
constexpr std::string_view HeaderUnit(TQuantity Quantity) noexcept
{
    return QuantityTexts[static_cast<std::size_t>(Quantity)].Unit;
}

// What a value of the quantity is ("speed of sound"), for the same comments.
constexpr std::string_view HeaderName(TQuantity Quantity) noexcept
{
    return QuantityTexts[static_cast<std::size_t>(Quantity)].Name;
}

struct TFlatInput {
    TQuantity Quantity;
    std::string_view Name;  // the argument's name, "P"
};

// One line of a function list.
struct TFlatFunction {
    std::string_view Name;  // the export without its final "_", "KX_WS_IF97_HPT"
    TQuantity Result;
    int Arity;
    std::array<TFlatInput, 2> Inputs;
    bool Available;  // false: a property without a correlation, always code 1
};

}  // namespace kx

// ---- A list as rows: constexpr kx::TFlatFunction Rows[] = {KX_FLAT_ROWS(List, Lib)};

#define KX_FLAT_ROW0(Lib, Name, R) kx::TFlatFunction{"KX_" #Lib "_" #Name, kx::TQuantity::R, 0, {}, true},
#define KX_FLAT_ROW1(Lib, Name, R, Q1, A1) \
    kx::TFlatFunction{"KX_" #Lib "_" #Name, kx::TQuantity::R, 1, {{{kx::TQuantity::Q1, #A1}, {}}}, true},
#define KX_FLAT_ROW2(Lib, Name, R, Q1, A1, Q2, A2)                                                     \
    kx::TFlatFunction{"KX_" #Lib "_" #Name, kx::TQuantity::R, 2,                                       \
                      {{{kx::TQuantity::Q1, #A1}, {kx::TQuantity::Q2, #A2}}}, true},
#define KX_FLAT_ROW_NA(Lib, Name, R, Q1, A1, Q2, A2)                                                   \
    kx::TFlatFunction{"KX_" #Lib "_" #Name, kx::TQuantity::R, 2,                                       \
                      {{{kx::TQuantity::Q1, #A1}, {kx::TQuantity::Q2, #A2}}}, false},
#define KX_FLAT_ROWS(List, Lib) List(Lib, KX_FLAT_ROW0, KX_FLAT_ROW1, KX_FLAT_ROW2, KX_FLAT_ROW_NA)

// ---- The property functions' declarations (inside the library's namespace)

#define KX_PROPERTY_DECLARE0(Lib, Name, R) double Name(std::string& Message, std::int32_t& Code);
#define KX_PROPERTY_DECLARE1(Lib, Name, R, Q1, A1) \
    double Name(double A1, std::string& Message, std::int32_t& Code);
#define KX_PROPERTY_DECLARE2(Lib, Name, R, Q1, A1, Q2, A2) \
    double Name(double A1, double A2, std::string& Message, std::int32_t& Code);
#define KX_PROPERTY_DECLARATIONS(List, Lib) \
    List(Lib, KX_PROPERTY_DECLARE0, KX_PROPERTY_DECLARE1, KX_PROPERTY_DECLARE2, KX_PROPERTY_DECLARE2)

// ---- The export definitions
//
// The unit that expands them defines, before KX_FLAT_DEFINITIONS(List, Lib):
//   KX_FLAT_TARGET(Lib, Name)  the property function the export forwards to,
//                              called as Target(inputs..., Message, Code)
// and may define
//   KX_FLAT_FRAME_NAME(Lib, Name)  the name of the export's own failures
//   KX_FLAT_UNKNOWN_TEXT           their text ("Unknown error.")
// Each export runs the property function in the frame of kx::FlatCall, with
// its inputs, so that no non-finite input passes with code 0.

#ifndef KX_FLAT_FRAME_NAME
#define KX_FLAT_FRAME_NAME(Lib, Name) "KX_" #Lib "_" #Name
#endif
#ifndef KX_FLAT_UNKNOWN_TEXT
#define KX_FLAT_UNKNOWN_TEXT kx::UnknownErrorText
#endif

#define KX_FLAT_DEFINE0(Lib, Name, R)                                                                   \
    KX_EXPORT double KX_##Lib##_##Name##_(KX_ShortString* ErrorMsg, std::int32_t MaxLen,                \
                                          std::int32_t* ErrorCode)                                      \
    {                                                                                                   \
        return kx::FlatCall(                                                                            \
            KX_FLAT_FRAME_NAME(Lib, Name), ErrorMsg, MaxLen, ErrorCode,                                 \
            [&](std::string& m, std::int32_t& c) { return KX_FLAT_TARGET(Lib, Name)(m, c); },           \
            KX_FLAT_UNKNOWN_TEXT);                                                                      \
    }
#define KX_FLAT_DEFINE1(Lib, Name, R, Q1, A1)                                                           \
    KX_EXPORT double KX_##Lib##_##Name##_(double A1, KX_ShortString* ErrorMsg, std::int32_t MaxLen,     \
                                          std::int32_t* ErrorCode)                                      \
    {                                                                                                   \
        return kx::FlatCall(                                                                            \
            KX_FLAT_FRAME_NAME(Lib, Name), ErrorMsg, MaxLen, ErrorCode,                                 \
            [&](std::string& m, std::int32_t& c) { return KX_FLAT_TARGET(Lib, Name)(A1, m, c); },       \
            KX_FLAT_UNKNOWN_TEXT, {A1});                                                                \
    }
#define KX_FLAT_DEFINE2(Lib, Name, R, Q1, A1, Q2, A2)                                                   \
    KX_EXPORT double KX_##Lib##_##Name##_(double A1, double A2, KX_ShortString* ErrorMsg,               \
                                          std::int32_t MaxLen, std::int32_t* ErrorCode)                 \
    {                                                                                                   \
        return kx::FlatCall(                                                                            \
            KX_FLAT_FRAME_NAME(Lib, Name), ErrorMsg, MaxLen, ErrorCode,                                 \
            [&](std::string& m, std::int32_t& c) { return KX_FLAT_TARGET(Lib, Name)(A1, A2, m, c); },   \
            KX_FLAT_UNKNOWN_TEXT, {A1, A2});                                                            \
    }
#define KX_FLAT_DEFINE_NA(Lib, Name, R, Q1, A1, Q2, A2)                                                 \
    KX_EXPORT double KX_##Lib##_##Name##_(double, double, KX_ShortString* ErrorMsg, std::int32_t MaxLen, \
                                          std::int32_t* ErrorCode)                                      \
    {                                                                                                   \
        return kx::FlatCall(                                                                            \
            KX_FLAT_FRAME_NAME(Lib, Name), ErrorMsg, MaxLen, ErrorCode,                                 \
            [&](std::string& m, std::int32_t& c) {                                                      \
                m.assign(KX_FLAT_FRAME_NAME(Lib, Name)).append("; Property not available for this fluid."); \
                c = 1;                                                                                  \
                return 0.0;                                                                             \
            },                                                                                          \
            KX_FLAT_UNKNOWN_TEXT);                                                                      \
    }
#define KX_FLAT_DEFINITIONS(List, Lib) \
    List(Lib, KX_FLAT_DEFINE0, KX_FLAT_DEFINE1, KX_FLAT_DEFINE2, KX_FLAT_DEFINE_NA)
