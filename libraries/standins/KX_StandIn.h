// Stand-ins for property libraries that the add-in imports and this system
// does not deliver.  Each library is one list of its imported functions,
//
//   F(name, argument types before the message triple)
//
// expanded into the declarations the add-in calls and, in the stand-in
// library, into definitions that compute nothing: code 1, the message
// "<function>; This property library is not part of this system." and the
// result 0, so that a sheet shows the message and never an invented number.
#pragma once

#include "KX_ShortString.h"

#include <cstdint>

#define KX_STANDIN_DECLARE(Name, ...) \
    double Name(__VA_ARGS__, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
#define KX_STANDIN_DECLARE0(Name) double Name(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

namespace kx::standins {

inline constexpr const char* NotPartText = "; This property library is not part of this system.";

// The message of the import Name (its trailing "_" dropped), code 1; 0.
double NotPartOfThisSystem(const char* Name, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                           std::int32_t* ErrorCode) noexcept;

}  // namespace kx::standins

#define KX_STANDIN_DEFINE(Name, ...)                                                                   \
    KX_EXPORT double Name(__VA_ARGS__, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode) \
    {                                                                                                  \
        return ::kx::standins::NotPartOfThisSystem(#Name, ErrorMsg, MaxLen, ErrorCode);                \
    }
#define KX_STANDIN_DEFINE0(Name)                                                                       \
    KX_EXPORT double Name(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)                \
    {                                                                                                  \
        return ::kx::standins::NotPartOfThisSystem(#Name, ErrorMsg, MaxLen, ErrorCode);                \
    }
