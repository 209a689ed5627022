// The worksheet functions of the fluids by fundamental equation whose
// library is part of the build (KxFeBound.h, written by CMake), and the
// imports they call.
#include "FeFamilies.h"
#include "KxFeBound.h"
#include "PropertyShapes.h"


#define KX_FE_IMPORT_C0(Import) KX_IMPORT_0(Import)
#define KX_FE_IMPORT_S1(Import) KX_IMPORT_1(Import)
#define KX_FE_IMPORT_P2(Import) KX_IMPORT_2(Import)
#define KX_FE_IMPORT_Z2(Import) KX_IMPORT_2(Import)
#define KX_FE_WRAP_C0(Name, Import, Q) KX_UNIT_FUNCTION_0(Name, Import, Q)
#define KX_FE_WRAP_S1(Name, Import, Q1, Q) KX_UNIT_FUNCTION_1(Name, Import, Q1, Q)
#define KX_FE_WRAP_P2(Name, Import, Q1, Q2, Q) KX_UNIT_FUNCTION_2(Name, Import, Q1, Q2, Q)
#define KX_FE_WRAP_Z2(Name, Import, Q1, Q2, Q) KX_PLAIN_FUNCTION_2(Name, Import, Q1, Q2)

#define KX_FE_FUNCTION(F, Kind, Shape, Args, Type, Offset, Form, q, in, Lines, ...) \
    KX_FE_IMPORT_##Shape(KX_##F##_FE_##Kind##_)                                     \
    KX_FE_WRAP_##Shape(KX_##F##_FE_##Kind, KX_##F##_FE_##Kind##_, __VA_ARGS__)
#define KX_FE_BOUND_FUNCTIONS(F, Base, Extras) \
    KX_FE_WHEN(KX_FE_BIND_##F, KX_FE_KINDS_OF(KX_FE_FUNCTION, F, Extras))

KX_FE_FLUIDS(KX_FE_BOUND_FUNCTIONS)
