// The exported functions of libKX_GAS_LK_400.so: the function list expanded,
// each export copying the caller's composition and texts and running the
// property function of the same name in the export frame; and Convert_Comp.

// The frame's name and failure text of each export (FrameName and
// UnknownTextOf below).
#define KX_FLAT_FRAME_NAME(Lib, Name) FrameName("KX_" #Lib "_" #Name)
#define KX_FLAT_UNKNOWN_TEXT_OF(Lib, Name) UnknownTextOf(#Name)

#include "KX_GAS_LK_400.h"

#include "KX_Constants.h"
#include "KX_Export.h"
#include "KX_FlatArguments.h"
#include "KX_FlatCall.h"
#include "KX_GAS_LK_Functions.h"
#include "KX_GAS_LK_Properties.h"
#include "MathUtils.h"

#include <algorithm>
#include <string>

namespace {

using namespace kx::gas_lk;

constexpr std::string_view UnknownError = "Unknown Error.";

TComposition Load(const double* Comp)
{
    if (Comp == nullptr) kx::RaiseArithmeticFault("no composition");
    TComposition c;
    std::copy_n(Comp, CompCount, c.begin());
    return c;
}

std::string_view TextOf(const KX_ShortString* Text)
{
    if (Text == nullptr) kx::RaiseArithmeticFault("no text");
    return kx::ToStringView(*Text);
}

// CheckSum reports under the name of its worksheet function.
constexpr std::string_view FrameName(std::string_view Name)
{
    return Name == "KX_GAS_LK_CheckSum" ? std::string_view("KX_GAS_LK_CHECK_SUM") : Name;
}

// HPS words its failure text differently from the other functions.
constexpr std::string_view UnknownTextOf(std::string_view Name)
{
    return Name == "HPS" ? std::string_view("Unknown error.") : UnknownError;
}

}  // namespace

KX_EXPORT void KX_GAS_LK_Convert_Comp_(double* Comp, const KX_ShortString* FractionType,
                                       const KX_ShortString* Prefix, KX_ShortString* ErrorMsg, int32_t MaxLen,
                                       int32_t* ErrorCode)
{
    TMessage message;
    TCode code = 0;
    try {
        TComposition comp = Load(Comp);
        Convert_Comp(comp, TextOf(FractionType), TextOf(Prefix), message, code);
        if (code == 0) std::copy(comp.begin(), comp.end(), Comp);
    } catch (...) {
        code = kx::ecUnknown;
        message.assign(Prefix != nullptr ? kx::ToStringView(*Prefix) : std::string_view{})
            .append("Unknown error during fraction conversion.");
    }
    kx::CopyToShortString(ErrorMsg, message, MaxLen);
    if (ErrorCode != nullptr) *ErrorCode = code;
}

#define KX_FLAT_TARGET(Lib, Name) kx::gas_lk::Name
#define KX_FLAT_COMP_ARG(Comp) Load(Comp)
#define KX_FLAT_TEXT_ARG(Text) TextOf(Text)

KX_FLAT_TYPED_DEFINITIONS(KX_GAS_LK_FUNCTIONS, GAS_LK)
