// The shapes of property worksheet functions beyond PropertyWrapper.h's:
// a constant (only the result's unit) and a function of two inputs whose
// result has no unit (returned as the library gives it).  Each also has
// the import declaration of its library function.
#pragma once

#include "PropertyWrapper.h"

// The library functions: the inputs in standard units, then the message
// buffer, its capacity and the code.
#define KX_IMPORT_0(Import) extern "C" double Import(KX_ShortString*, std::int32_t, std::int32_t*);
#define KX_IMPORT_1(Import) extern "C" double Import(double, KX_ShortString*, std::int32_t, std::int32_t*);
#define KX_IMPORT_2(Import) \
    extern "C" double Import(double, double, KX_ShortString*, std::int32_t, std::int32_t*);

#define KX_UNIT_FUNCTION_0(Name, Import, QResult)                                                      \
    KX_EXPORT xlOper12* Name(const unsigned char* UResult)                                             \
    {                                                                                                  \
        return ::kx::addin::PropertyCall<0>(#Name, Import, {}, {}, {}, UResult, QResult);              \
    }

// The result goes on unconverted: no result unit, so nothing to check.
#define KX_PLAIN_FUNCTION_2(Name, Import, Q1, Q2)                                                      \
    KX_EXPORT xlOper12* Name(double A1, double A2, const unsigned char* U1, const unsigned char* U2)   \
    {                                                                                                  \
        return ::kx::addin::PropertyCall<2>(#Name, Import, {A1, A2}, {U1, U2}, {Q1, Q2}, nullptr, 0);  \
    }
