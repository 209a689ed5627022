/* The ammonia property library libKX_NH3_FE_400.so: 41 flat functions, from
   KX_NH3_FE_MM_ to KX_NH3_FE_PrPT_.  Link with -lKX_NH3_FE_400. */
#ifndef KX_NH3_FE_400_H
#define KX_NH3_FE_400_H

#include "KX_NH3_FE_Lib.h"

#endif
