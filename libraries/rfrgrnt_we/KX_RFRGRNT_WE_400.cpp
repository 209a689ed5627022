// The library's exports: each passes its arguments to one method of its
// fluid's global object, in the frame that keeps exceptions and non-finite
// numbers inside and cuts the message to the caller's MaxLen.
#include "KX_RFRGRNT_WE_400.h"

#include "AmmoniaObject.h"
#include "KX_Export.h"
#include "KX_FlatCall.h"
#include "R123Object.h"
#include "R134aObject.h"
#include "R152aObject.h"
#include "R22Object.h"

namespace {

using namespace kx::rfrgrnt;

// The global fluid objects, created at load in this order and destroyed at
// unload in the reverse order (members of one object).  Read-only between.
struct TFluids {
    TAmmonia NH3_WE_Fluid;
    TR22 R22_WE_Fluid;
    TR134a R134a_WE_Fluid;
    TR123 R123_WE_Fluid;
    TR152a R152a_WE_Fluid;
};

const TFluids Fluids;

// The name a method writes in its messages: the saturation functions are
// exported as Psat and Tsat but report as PsatT and TsatP.
#define KX_WE_NAME(Fluid, Name) "KX_" #Fluid "_WE_" #Name
#define KX_WE_NAME_Psat(Fluid) "KX_" #Fluid "_WE_PsatT"
#define KX_WE_NAME_Tsat(Fluid) "KX_" #Fluid "_WE_TsatP"

#define KX_WE_DEFINE0(Fluid, Name)                                                              \
    KX_EXPORT double KX_##Fluid##_WE_##Name##_(KX_ShortString* ErrorMsg, int32_t MaxLen,        \
                                               int32_t* ErrorCode)                              \
    {                                                                                           \
        const auto& fluid = Fluids.Fluid##_WE_Fluid;                                            \
        return kx::FlatCall(KX_WE_NAME(Fluid, Name), ErrorMsg, MaxLen, ErrorCode,               \
                            [&](std::string& m, std::int32_t& c) { return fluid.Name(m, c); }); \
    }
#define KX_WE_DEFINE1(Fluid, Name, A)                                                              \
    KX_EXPORT double KX_##Fluid##_WE_##Name##_(double A, KX_ShortString* ErrorMsg, int32_t MaxLen, \
                                               int32_t* ErrorCode)                                 \
    {                                                                                              \
        const auto& fluid = Fluids.Fluid##_WE_Fluid;                                               \
        return kx::FlatCall(KX_WE_NAME_##Name(Fluid), ErrorMsg, MaxLen, ErrorCode,                 \
                            [&](std::string& m, std::int32_t& c) { return fluid.Name(A, m, c); }); \
    }
#define KX_WE_DEFINE2(Fluid, Name, A, B)                                                              \
    KX_EXPORT double KX_##Fluid##_WE_##Name##_(double A, double B, KX_ShortString* ErrorMsg,          \
                                               int32_t MaxLen, int32_t* ErrorCode)                    \
    {                                                                                                 \
        const auto& fluid = Fluids.Fluid##_WE_Fluid;                                                  \
        return kx::FlatCall(KX_WE_NAME(Fluid, Name), ErrorMsg, MaxLen, ErrorCode,                     \
                            [&](std::string& m, std::int32_t& c) { return fluid.Name(A, B, m, c); }); \
    }
#define KX_WE_DEFINE_FLUID(Fluid) KX_RFRGRNT_WE_FUNCTIONS(Fluid, KX_WE_DEFINE0, KX_WE_DEFINE1, KX_WE_DEFINE2)

}  // namespace

KX_RFRGRNT_WE_FLUIDS(KX_WE_DEFINE_FLUID)
