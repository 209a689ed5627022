// The records and worksheet functions of the aqueous mixtures, expanded
// from the rows of AqueousFamilies.h.
#include "AqueousFamilies.h"

#include "AqueousCall.h"
#include "FunctionRecord.h"
#include "PureFluidFamilies.h"

#include <array>

// The imports.
#define KX_AQ_IMPORT(Fam, Code, Type, Library, ...) extern "C" KX_AQ_LIBRARY_FUNCTION(KX_##Fam##_##Code##_, Library);
#define KX_AQ_IMPORTS(Fam, Rows) Rows(KX_AQ_IMPORT, Fam)
// Expanded before KX_AQ_C exists, which works because the import macro drops the checks with its
// variadic part. AqLiBr_FE with DTX declares KX_AqLiBr_FE_DTX_; the trailing underscore keeps it
// apart from the exported KX_AqLiBr_FE_DTX.
KX_AQ_FAMILIES(KX_AQ_IMPORTS)

namespace kx::addin {

namespace {

#define KX_AQ_C(Argument, Quantity) AqueousCheck{Argument, Quantity}
// Lines is a parenthesised list, so it travels as one macro argument and then becomes the argument
// list of Help. In Excel's type codes the appended ! marks a volatile function.
#define KX_AQ_RECORD(Fam, Code, Type, Library, Args, Id, HelpText, Lines, ...) \
    FunctionRecord{"KX_" #Fam "_" #Code, #Type "!", Args, Id, HelpText, Help Lines},
#define KX_AQ_TABLE(Fam, Rows) constexpr auto Fam##Records = std::to_array<FunctionRecord>({Rows(KX_AQ_RECORD, Fam)});
KX_AQ_FAMILIES(KX_AQ_TABLE)
#undef KX_AQ_TABLE
#undef KX_AQ_RECORD

// One row's steps: AqLiBr_FE_DTX.
#define KX_AQ_ROW(Fam, Code, Type, Library, Args, Id, HelpText, Lines, HasX, Result, ...) \
    constexpr AqueousRow Fam##_##Code = MakeAqueousRow("KX_" #Fam "_" #Code, HasX, Result, __VA_ARGS__);
#define KX_AQ_ROWS(Fam, Rows) Rows(KX_AQ_ROW, Fam)
KX_AQ_FAMILIES(KX_AQ_ROWS)
#undef KX_AQ_ROWS
#undef KX_AQ_ROW

}  // namespace

// The span views a constexpr array with static storage, so it stays valid as long as the module is
// loaded.
std::span<const FunctionRecord> AqLiBrFeRecords() { return AqLiBr_FERecords; }
std::span<const FunctionRecord> AqLiBrWeRecords() { return AqLiBr_WERecords; }
std::span<const FunctionRecord> AqNH3FeRecords() { return AqNH3_FERecords; }
std::span<const FunctionRecord> AqNH3WeRecords() { return AqNH3_WERecords; }

}  // namespace kx::addin

// Expanded outside the namespace, so the row is named in full. Type picks the signature and
// Library the count of fraction types.
#define KX_AQ_FUNCTION(Fam, Code, Type, Library, ...) \
    KX_AQ_EXPORT_##Type(KX_##Fam##_##Code, KX_AQ_NF_##Library, ::kx::addin::Fam##_##Code, KX_##Fam##_##Code##_)
#define KX_AQ_FUNCTIONS(Fam, Rows) Rows(KX_AQ_FUNCTION, Fam)
KX_AQ_FAMILIES(KX_AQ_FUNCTIONS)
