// Function lists whose functions take more than Doubles: compositions,
// flags, Booleans and texts (the gas libraries).  Such a list is a macro
// List(Lib, F) whose lines are
//   F(Lib, Name, Returns, Result, Argument...)
// naming the export KX_<Lib>_<Name>_ that returns Returns (Double, Boolean
// or Byte) holding the quantity Result, or (Returns Text) writes a text into
// the caller's 256-byte buffer Result, its first argument, and returns
// nothing; then its arguments in order, each
//   (Double, Quantity, Name)  a double of that quantity
//   (Comp, CType, Name)       a composition, CType as the C header has it
//                             (const double*, const TKX_FG_VDI_Comp)
//   (Flag, int32_t, Name)     an integer flag passed on as it is
//   (Bool, uint32_t, Name)    a Boolean in a 32-bit slot whose low byte counts
//   (Text, const KX_ShortString*, Name)  a text such as a unit
// then ErrorMsg, MaxLen and ErrorCode.  At most six arguments.
//
// Here: the rows of such a list (kx::TFlatSignature) and the export
// definitions, whose last guard refuses a density, volume, molar mass, gas
// constant, heat capacity, speed of sound or viscosity at or below 0.
#pragma once

#include "KX_FlatList.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kx {

enum class TFlatArgKind : std::int32_t { Double, Comp, Flag, Bool, Text };
enum class TFlatReturn : std::int32_t { Double, Boolean, Byte, Text };

struct TFlatArgument {
    TFlatArgKind Kind;
    TQuantity Quantity;     // of a Double, else Undefined
    std::string_view CType; // "double", "const double*", ...
    std::string_view Name;
};

// One line of such a list.
struct TFlatSignature {
    std::string_view Name;      // the export without its final "_"
    std::string_view Function;  // the part after the library code, "ISO1_ZPT"
    TFlatReturn Returns;
    TQuantity Result;
    int Arity;
    std::array<TFlatArgument, 6> Args;
};

// The quantities that no state of a gas has at or below 0.
constexpr bool IsPositiveQuantity(TQuantity Quantity) noexcept
{
    switch (Quantity) {
    case TQuantity::Density:
    case TQuantity::SpecificVolume:
    case TQuantity::MolarMass:
    case TQuantity::GasConstant:
    case TQuantity::IsobaricHeatCapacity:
    case TQuantity::IsochoricHeatCapacity:
    case TQuantity::SpeedOfSound:
    case TQuantity::DynamicViscosity:
    case TQuantity::KinematicViscosity: return true;
    default: return false;
    }
}

inline constexpr std::int32_t ecNotPositive = 70;

// Code 70 and Name + "; " + the quantity + " not >0." ("Density not >0.").
[[gnu::cold]] inline void SetNotPositive(std::string_view Name, TQuantity Quantity, std::string& Message,
                                         std::int32_t& Code)
{
    std::string what(HeaderName(Quantity));
    if (!what.empty() && what[0] >= 'a' && what[0] <= 'z') what[0] = static_cast<char>(what[0] - 'a' + 'A');
    Message.assign(Name).append("; ").append(what).append(" not >0.");
    Code = ecNotPositive;
}

// The last guard of a function whose result is the quantity Q: a value of
// a positive quantity at or below 0 that the model let through with code 0
// is no value of a state, and the function fails with code 70.
template <TQuantity Q, class T>
inline T GuardResult(std::string_view Name, T Result, std::string& Message, std::int32_t& Code)
{
    if constexpr (IsPositiveQuantity(Q)) {
        if (Code == 0 && Result <= 0) [[unlikely]] {
            SetNotPositive(Name, Q, Message, Code);
            return T{};
        }
    }
    return Result;
}

}  // namespace kx

// ---- Applying a column macro to each argument tuple

#define KX_FLAT_ARG_COUNT_(_1, _2, _3, _4, _5, _6, N, ...) N
#define KX_FLAT_ARG_COUNT(...) KX_FLAT_ARG_COUNT_(__VA_ARGS__, 6, 5, 4, 3, 2, 1, 0)
#define KX_FLAT_CAT_(a, b) a##b
#define KX_FLAT_CAT(a, b) KX_FLAT_CAT_(a, b)
#define KX_FLAT_EACH_1(M, a) M a
#define KX_FLAT_EACH_2(M, a, ...) M a KX_FLAT_EACH_1(M, __VA_ARGS__)
#define KX_FLAT_EACH_3(M, a, ...) M a KX_FLAT_EACH_2(M, __VA_ARGS__)
#define KX_FLAT_EACH_4(M, a, ...) M a KX_FLAT_EACH_3(M, __VA_ARGS__)
#define KX_FLAT_EACH_5(M, a, ...) M a KX_FLAT_EACH_4(M, __VA_ARGS__)
#define KX_FLAT_EACH_6(M, a, ...) M a KX_FLAT_EACH_5(M, __VA_ARGS__)
#define KX_FLAT_EACH(M, ...) KX_FLAT_CAT(KX_FLAT_EACH_, KX_FLAT_ARG_COUNT(__VA_ARGS__))(M, __VA_ARGS__)

// ---- Rows: constexpr kx::TFlatSignature Rows[] = {KX_FLAT_SIGNATURES(List, Lib)};

#define KX_FLAT_ROWARG(Kind, Q, N) KX_FLAT_ROWARG_##Kind(Q, N)
#define KX_FLAT_ROWARG_Double(Q, N) kx::TFlatArgument{kx::TFlatArgKind::Double, kx::TQuantity::Q, "double", #N},
#define KX_FLAT_ROWARG_OTHER(Kind, T, N) kx::TFlatArgument{kx::TFlatArgKind::Kind, kx::TQuantity::Undefined, #T, #N},
#define KX_FLAT_ROWARG_Comp(T, N) KX_FLAT_ROWARG_OTHER(Comp, T, N)
#define KX_FLAT_ROWARG_Flag(T, N) KX_FLAT_ROWARG_OTHER(Flag, T, N)
#define KX_FLAT_ROWARG_Bool(T, N) KX_FLAT_ROWARG_OTHER(Bool, T, N)
#define KX_FLAT_ROWARG_Text(T, N) KX_FLAT_ROWARG_OTHER(Text, T, N)
#define KX_FLAT_SIGNATURE_ROW(Lib, Name, Returns, R, ...)                                                 \
    kx::TFlatSignature{"KX_" #Lib "_" #Name, #Name, kx::TFlatReturn::Returns, kx::TQuantity::R,           \
                       KX_FLAT_ARG_COUNT(__VA_ARGS__), {{KX_FLAT_EACH(KX_FLAT_ROWARG, __VA_ARGS__)}}},
#define KX_FLAT_SIGNATURES(List, Lib) List(Lib, KX_FLAT_SIGNATURE_ROW)

// ---- The export definitions
//
// The unit that expands them defines, before KX_FLAT_TYPED_DEFINITIONS(List, Lib):
//   KX_FLAT_TARGET(Lib, Name)  the property function, called with the
//                              arguments in order, then Message and Code
//   KX_FLAT_COMP_ARG(Comp)     what a composition argument becomes
//   KX_FLAT_TEXT_ARG(Text)     what a text argument becomes
// and may define KX_FLAT_FRAME_NAME(Lib, Name) and
//   KX_FLAT_UNKNOWN_TEXT_OF(Lib, Name)  the failure text of that export.
// The Doubles are the inputs the frame checks for finiteness.

#ifndef KX_FLAT_UNKNOWN_TEXT_OF
#define KX_FLAT_UNKNOWN_TEXT_OF(Lib, Name) KX_FLAT_UNKNOWN_TEXT
#endif

#define KX_FLAT_RETURN_Double double
#define KX_FLAT_RETURN_Boolean bool
#define KX_FLAT_RETURN_Byte std::uint8_t

#define KX_FLAT_PARAM(Kind, T, N) KX_FLAT_PARAM_##Kind(T, N)
#define KX_FLAT_PARAM_Double(Q, N) double N,
#define KX_FLAT_PARAM_Comp(T, N) T N,
#define KX_FLAT_PARAM_Flag(T, N) std::T N,
#define KX_FLAT_PARAM_Bool(T, N) std::T N,
#define KX_FLAT_PARAM_Text(T, N) T N,

#define KX_FLAT_PASS(Kind, T, N) KX_FLAT_PASS_##Kind(N),
#define KX_FLAT_PASS_Double(N) N
#define KX_FLAT_PASS_Comp(N) KX_FLAT_COMP_ARG(N)
#define KX_FLAT_PASS_Flag(N) N
#define KX_FLAT_PASS_Bool(N) ((N & 0xFFu) != 0)
#define KX_FLAT_PASS_Text(N) KX_FLAT_TEXT_ARG(N)

#define KX_FLAT_INPUT(Kind, T, N) KX_FLAT_INPUT_##Kind(N)
#define KX_FLAT_INPUT_Double(N) N,
#define KX_FLAT_INPUT_Comp(N)
#define KX_FLAT_INPUT_Flag(N)
#define KX_FLAT_INPUT_Bool(N)
#define KX_FLAT_INPUT_Text(N)

#define KX_FLAT_TYPED_DEFINE_VALUE(Lib, Name, Returns, R, ...)                                                \
    KX_EXPORT KX_FLAT_RETURN_##Returns KX_##Lib##_##Name##_(KX_FLAT_EACH(KX_FLAT_PARAM, __VA_ARGS__)      \
                                                                KX_ShortString* ErrorMsg,                 \
                                                            std::int32_t MaxLen, std::int32_t* ErrorCode) \
    {                                                                                                     \
        constexpr std::string_view FlatName = KX_FLAT_FRAME_NAME(Lib, Name);                              \
        constexpr std::string_view FlatUnknownText = KX_FLAT_UNKNOWN_TEXT_OF(Lib, Name);                  \
        return static_cast<KX_FLAT_RETURN_##Returns>(kx::FlatCall(                                        \
            FlatName, ErrorMsg, MaxLen, ErrorCode,                                                        \
            [&](std::string& m, std::int32_t& c) {                                                        \
                return kx::GuardResult<kx::TQuantity::R>(                                                 \
                    FlatName, KX_FLAT_TARGET(Lib, Name)(KX_FLAT_EACH(KX_FLAT_PASS, __VA_ARGS__) m, c), m, c); \
            },                                                                                            \
            FlatUnknownText, {KX_FLAT_EACH(KX_FLAT_INPUT, __VA_ARGS__)}));                                \
    }
// A text result: empty unless the call succeeds.
#define KX_FLAT_TYPED_DEFINE_TEXT(Lib, Name, Returns, R, ...)                                                \
    KX_EXPORT void KX_##Lib##_##Name##_(KX_ShortString* Result, KX_FLAT_EACH(KX_FLAT_PARAM, __VA_ARGS__)  \
                                            KX_ShortString* ErrorMsg,                                    \
                                        std::int32_t MaxLen, std::int32_t* ErrorCode)                    \
    {                                                                                                     \
        constexpr std::string_view FlatName = KX_FLAT_FRAME_NAME(Lib, Name);                              \
        constexpr std::string_view FlatUnknownText = KX_FLAT_UNKNOWN_TEXT_OF(Lib, Name);                  \
        std::string text;                                                                                 \
        kx::FlatCall(                                                                                     \
            FlatName, ErrorMsg, MaxLen, ErrorCode,                                                        \
            [&](std::string& m, std::int32_t& c) {                                                        \
                text = KX_FLAT_TARGET(Lib, Name)(KX_FLAT_EACH(KX_FLAT_PASS, __VA_ARGS__) m, c);           \
                return 0.0;                                                                               \
            },                                                                                            \
            FlatUnknownText, {KX_FLAT_EACH(KX_FLAT_INPUT, __VA_ARGS__)});                                 \
        if (ErrorCode != nullptr && *ErrorCode != 0) text.clear();                                        \
        kx::CopyToShortString(Result, text, 255);                                                         \
    }
#define KX_FLAT_DEFINE_BY_Double KX_FLAT_TYPED_DEFINE_VALUE
#define KX_FLAT_DEFINE_BY_Boolean KX_FLAT_TYPED_DEFINE_VALUE
#define KX_FLAT_DEFINE_BY_Byte KX_FLAT_TYPED_DEFINE_VALUE
#define KX_FLAT_DEFINE_BY_Text KX_FLAT_TYPED_DEFINE_TEXT
#define KX_FLAT_TYPED_DEFINE(Lib, Name, Returns, R, ...) KX_FLAT_DEFINE_BY_##Returns(Lib, Name, Returns, R, __VA_ARGS__)
#define KX_FLAT_TYPED_DEFINITIONS(List, Lib) List(Lib, KX_FLAT_TYPED_DEFINE)
