// The exports of libKX_FG_PTC_400.so: the function list expanded, each
// export forwarding to the property function of the same name in the frame
// that keeps faults and non-finite inputs inside and cuts the message to the
// caller's MaxLen.

// The failure text of each export (UnknownTextOf below).
#define KX_FLAT_UNKNOWN_TEXT_OF(Lib, Name) UnknownTextOf(#Name)

#include "KX_FG_PTC_400.h"

#include "KX_FG_PTC_Functions.h"
#include "KX_FG_PTC_Properties.h"
#include "KX_FlatArguments.h"

#include <string_view>

namespace {

// The failure text of the composition functions differs from the others'.
constexpr std::string_view UnknownTextOf(std::string_view Name)
{
    return Name == "MM" || Name == "R" ? std::string_view("Unknown Error.") : kx::UnknownErrorText;
}

}  // namespace

#define KX_FLAT_TARGET(Lib, Name) kx::fg::Name
#define KX_FLAT_COMP_ARG(Comp) Comp

KX_FLAT_TYPED_DEFINITIONS(KX_FG_PTC_FUNCTIONS, FG_PTC)
