/* The library's header compiles as C, and a C caller gets the enthalpy of
   superheated R134a at 5 bar(a) and 50 °C. */
#include "KX_RFRGRNT_WE_400.h"

double R134aEnthalpyFromC(int32_t* ErrorCode)
{
    KX_ShortString ErrorMsg;
    return KX_R134a_WE_HPT_(5.0, 50.0, &ErrorMsg, 255, ErrorCode);
}
