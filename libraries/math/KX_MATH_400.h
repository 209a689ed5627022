// The math library that the add-in's Math family calls: 1-D interpolation
// in the add-in's table of pairs and evaluation of a polynomial from its
// list of coefficients.  Both objects are lent by reference (the address of
// the caller's variable that refers to them) and read in place.
//
// Arguments:
//   X      the abscissa.
//   X_Ref  the reference abscissa of Ref_Type.
//   Int_Type  "LINEAR" (also empty), "QUADRATIC", "CUBIC" or "LAGRANGE"
//          (through every pair); case and surrounding blanks do not count.
//   Extrapol  non-zero allows X outside the table.
//   Ref_Type  how X relates to the table's abscissae: "NONE" (also empty)
//          X itself, "DIFF" X - X_Ref, "RATIO" X / X_Ref.
// The message starts with the sheet name of the calling function; the
// error code argument is passed by value and not used.
#pragma once

#include "KX_1DArrayObject.h"
#include "KX_1DTableObject.h"
#include "KX_ShortString.h"

#include <cstdint>

extern "C" {

double KX_1D_Interpol_(double X, double X_Ref, kx::TD1Table* const* Table, const KX_ShortString* Int_Type,
                       std::int32_t Extrapol, const KX_ShortString* Ref_Type, KX_ShortString* Msg,
                       std::int32_t MaxLen, std::int32_t ErrorCode);

double KX_1D_Pol_(double X, double X_Ref, kx::TD1Array* const* Array, const KX_ShortString* Ref_Type,
                  KX_ShortString* Msg, std::int32_t MaxLen, std::int32_t ErrorCode);
}
