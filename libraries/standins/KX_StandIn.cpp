#include "KX_StandIn.h"

#include "KX_Utils.h"

#include <string>

namespace kx::standins {

double NotPartOfThisSystem(const char* Name, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                           std::int32_t* ErrorCode) noexcept
{
    // An exception leaving a noexcept function would end the program; here only the text is lost,
    // and the code is still set.
    try {
        std::string name(Name);
        if (!name.empty() && name.back() == '_') name.pop_back();
        if (ErrorMsg != nullptr) CopyToShortString(ErrorMsg, name + NotPartText, MaxLen);
    } catch (...) {
    }
    if (ErrorCode != nullptr) *ErrorCode = 1;
    return 0.0;
}

}  // namespace kx::standins
