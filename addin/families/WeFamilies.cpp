// The records and worksheet functions of the refrigerants by correlation,
// expanded from WeFamilies.h; every fluid calls the correlation library.
#include "WeFamilies.h"

#include "PropertyShapes.h"
#include "PureFluidFamilies.h"

#include <array>

namespace kx::addin {

namespace {

// Adjacent literals join into the name, so fluid NH3 starts with "KX_NH3_WE_". The number is the
// fluid's base plus the offset of the kind. Lines brings its own parentheses and so forms the
// argument list of Help.
#define KX_WE_RECORD(F, Kind, Shape, LibraryKind, Args, Type, Offset, Form, q, in, Lines, ...) \
    FunctionRecord{"KX_" #F "_WE_" #Kind, Type, Args, F##Base + (Offset), KX_FE_HELP_##Form(F, q, in), Help Lines},
// The base must be declared before the table, because each record adds its offset to it.
#define KX_WE_TABLE(F, HelpBase)  \
    constexpr int F##Base = HelpBase; \
    constexpr auto F##Records = std::to_array<FunctionRecord>({KX_WE_KINDS(KX_WE_RECORD, F)});
KX_WE_FLUIDS(KX_WE_TABLE)
#undef KX_WE_TABLE
#undef KX_WE_RECORD

}  // namespace

std::span<const FunctionRecord> NH3WeRecords() { return NH3Records; }
std::span<const FunctionRecord> R22WeRecords() { return R22Records; }
std::span<const FunctionRecord> R134aWeRecords() { return R134aRecords; }
std::span<const FunctionRecord> R123WeRecords() { return R123Records; }
std::span<const FunctionRecord> R152aWeRecords() { return R152aRecords; }

}  // namespace kx::addin

#define KX_WE_IMPORT_C0(Import) KX_IMPORT_0(Import)
#define KX_WE_IMPORT_S1(Import) KX_IMPORT_1(Import)
#define KX_WE_IMPORT_P2(Import) KX_IMPORT_2(Import)
#define KX_WE_WRAP_C0(Name, Import, Q) KX_UNIT_FUNCTION_0(Name, Import, Q)
#define KX_WE_WRAP_S1(Name, Import, Q1, Q) KX_UNIT_FUNCTION_1(Name, Import, Q1, Q)
#define KX_WE_WRAP_P2(Name, Import, Q1, Q2, Q) KX_UNIT_FUNCTION_2(Name, Import, Q1, Q2, Q)
// Shape (C0, S1 or P2) selects import and wrapper for zero, one or two inputs; __VA_ARGS__ holds
// their quantities and then that of the result. The import uses LibraryKind, so a worksheet name
// may differ from the library's.
#define KX_WE_FUNCTION(F, Kind, Shape, LibraryKind, Args, Type, Offset, Form, q, in, Lines, ...) \
    KX_WE_IMPORT_##Shape(KX_##F##_WE_##LibraryKind##_)                                          \
    KX_WE_WRAP_##Shape(KX_##F##_WE_##Kind, KX_##F##_WE_##LibraryKind##_, __VA_ARGS__)
// Base is unused here but must stay, as KX_WE_FLUIDS also passes it to KX_WE_TABLE.
#define KX_WE_FUNCTIONS(F, Base) KX_WE_KINDS(KX_WE_FUNCTION, F)
KX_WE_FLUIDS(KX_WE_FUNCTIONS)
