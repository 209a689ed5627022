// The definitions of the flat property functions of a fluid's list (see
// HelmholzFlatFunctions.h): each export hands its inputs unchanged to the
// method of the same name on the fluid's global object, inside the frame
// that keeps exceptions and non-finite numbers in the library.
//
// A fluid's _Lib unit names, for the spelling Fluid of its functions,
//   KX_FE_OBJECT_<Fluid>  the accessor of its global object (kx::NH3_FE_Fluid)
//   KX_FE_CODE_<Fluid>    its code text, which begins every message ("KX_NH3_FE")
// and then writes KX_FE_DEFINE_FUNCTIONS(KX_<Fluid>_FE_FUNCTIONS).
#pragma once

#include "HelmholzFlatFunctions.h"
#include "KX_Export.h"
#include "KX_FlatCall.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace kx::flat {

// The fluid class behind the accessor of a global object.
template <auto Object>
using FluidOf = std::remove_cvref_t<decltype(Object())>;

// Method(inputs..., msg, code) on the global object; the object is fetched
// inside the frame, so a call without it is reported, not thrown.
template <auto Object, auto Method, class... Inputs>
double Forward(std::string_view Name, KX_ShortString* ErrorMsg, std::int32_t MaxLen, std::int32_t* ErrorCode,
               Inputs... inputs)
{
    return FlatCall(Name, ErrorMsg, MaxLen, ErrorCode, [&](std::string& msg, std::int32_t& code) {
        return (Object().*Method)(inputs..., msg, code);
    });
}

// A transport property that the fluid does not have.
inline double NotAvailable(std::string_view Name, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                           std::int32_t* ErrorCode)
{
    return FlatCall(Name, ErrorMsg, MaxLen, ErrorCode, [&](std::string& msg, std::int32_t& code) {
        msg.assign(Name).append("; Property not available for this fluid.");
        code = 1;
        return 0.0;
    });
}

}  // namespace kx::flat

#define KX_FE_FORWARD(Fluid, Name) \
    kx::flat::Forward<&KX_FE_OBJECT_##Fluid, &kx::flat::FluidOf<&KX_FE_OBJECT_##Fluid>::Name>

#define KX_FE_DEFINE0(Fluid, Name)                                                                       \
    KX_EXPORT double KX_##Fluid##_FE_##Name##_(KX_ShortString* ErrorMsg, std::int32_t MaxLen,            \
                                               std::int32_t* ErrorCode)                                  \
    {                                                                                                    \
        return KX_FE_FORWARD(Fluid, Name)(KX_FE_CODE_##Fluid "_" #Name, ErrorMsg, MaxLen, ErrorCode);   \
    }
#define KX_FE_DEFINE1(Fluid, Name, A)                                                                    \
    KX_EXPORT double KX_##Fluid##_FE_##Name##_(double A, KX_ShortString* ErrorMsg, std::int32_t MaxLen,  \
                                               std::int32_t* ErrorCode)                                  \
    {                                                                                                    \
        return KX_FE_FORWARD(Fluid, Name)(KX_FE_CODE_##Fluid "_" #Name, ErrorMsg, MaxLen, ErrorCode, A); \
    }
#define KX_FE_DEFINE2(Fluid, Name, A, B)                                                                 \
    KX_EXPORT double KX_##Fluid##_FE_##Name##_(double A, double B, KX_ShortString* ErrorMsg,             \
                                               std::int32_t MaxLen, std::int32_t* ErrorCode)             \
    {                                                                                                    \
        return KX_FE_FORWARD(Fluid, Name)(KX_FE_CODE_##Fluid "_" #Name, ErrorMsg, MaxLen, ErrorCode, A, \
                                          B);                                                            \
    }
#define KX_FE_DEFINE_NOT_AVAILABLE(Fluid, Name, A, B)                                                    \
    KX_EXPORT double KX_##Fluid##_FE_##Name##_(double, double, KX_ShortString* ErrorMsg,                 \
                                               std::int32_t MaxLen, std::int32_t* ErrorCode)             \
    {                                                                                                    \
        return kx::flat::NotAvailable(KX_FE_CODE_##Fluid "_" #Name, ErrorMsg, MaxLen, ErrorCode);       \
    }

// The definitions of a fluid's list.
#define KX_FE_DEFINE_FUNCTIONS(List) \
    List(KX_FE_DEFINE0, KX_FE_DEFINE1, KX_FE_DEFINE2, KX_FE_DEFINE_NOT_AVAILABLE)
