/* The library's header as a C program sees it. */
#include "KX_NH3_FE_400.h"

double DensityFromC(double P, double T, int32_t* ErrorCode)
{
    KX_ShortString msg;
    return KX_NH3_FE_DPT_(P, T, &msg, 255, ErrorCode);
}
