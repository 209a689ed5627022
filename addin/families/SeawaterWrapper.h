// The wrapper shapes of the seawater families.  The salinity Sa has no unit
// argument and reaches the library as entered (an empty unit, quantity 0,
// passes the check and converts nothing); every other input is converted
// with its own unit.
#pragma once

#include "PropertyWrapper.h"

// (X, Sa, X Unit, R Unit) -> import(X, Sa)
#define KX_SW_SA_SECOND(Name, Import, Q1, QResult)                                                        \
    KX_EXPORT xlOper12* Name(double A1, double Sa, const unsigned char* U1, const unsigned char* UResult)  \
    {                                                                                                     \
        return ::kx::addin::PropertyCall<2>(#Name, Import, {A1, Sa}, {U1, nullptr}, {Q1, 0}, UResult, QResult); \
    }

// (X, Y, Sa, X Unit, Y Unit, R Unit) -> import(X, Y, Sa)
#define KX_SW_SA_THIRD(Name, Import, Q1, Q2, QResult)                                                     \
    KX_EXPORT xlOper12* Name(double A1, double A2, double Sa, const unsigned char* U1,                    \
                             const unsigned char* U2, const unsigned char* UResult)                       \
    {                                                                                                     \
        return ::kx::addin::PropertyCall<3>(#Name, Import, {A1, A2, Sa}, {U1, U2, nullptr}, {Q1, Q2, 0},  \
                                            UResult, QResult);                                            \
    }

// (Sa, X, Y, X Unit, Y Unit, R Unit) -> import(Sa, X, Y)
#define KX_SW_SA_FIRST(Name, Import, Q1, Q2, QResult)                                                     \
    KX_EXPORT xlOper12* Name(double Sa, double A1, double A2, const unsigned char* U1,                    \
                             const unsigned char* U2, const unsigned char* UResult)                       \
    {                                                                                                     \
        return ::kx::addin::PropertyCall<3>(#Name, Import, {Sa, A1, A2}, {nullptr, U1, U2}, {0, Q1, Q2},  \
                                            UResult, QResult);                                            \
    }

// Salinity from (Co, P, T) with their units: returned as the library gives it.
#define KX_SW_SALINITY(Name, Import, Q1, Q2, Q3)                                                          \
    KX_EXPORT xlOper12* Name(double A1, double A2, double A3, const unsigned char* U1,                    \
                             const unsigned char* U2, const unsigned char* U3)                            \
    {                                                                                                     \
        return ::kx::addin::PropertyCall<3>(#Name, Import, {A1, A2, A3}, {U1, U2, U3}, {Q1, Q2, Q3}, nullptr, 0); \
    }

// Osmotic pressure from (P, T, Sa): back in the unit of the input pressure.
#define KX_SW_OSMOTIC(Name, Import, Q1, Q2)                                                               \
    KX_EXPORT xlOper12* Name(double A1, double A2, double Sa, const unsigned char* U1,                    \
                             const unsigned char* U2)                                                     \
    {                                                                                                     \
        return ::kx::addin::PropertyCall<3>(#Name, Import, {A1, A2, Sa}, {U1, U2, nullptr}, {Q1, Q2, 0},  \
                                            U1, Q1);                                                      \
    }
