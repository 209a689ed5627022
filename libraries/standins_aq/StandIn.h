// What every function of a property library that is not part of this
// system answers: code 1, result 0 and "<function>; This property library
// is not part of this system.".
#pragma once

#include "KX_Export.h"
#include "KX_ShortString.h"
#include "KX_Utils.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kx::standin {

inline double NotPartOfThisSystem(std::string_view Function, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode) noexcept
{
    if (ErrorMsg != nullptr) {
        std::string text(Function);
        text += "; This property library is not part of this system.";
        CopyToShortString(ErrorMsg, text, MaxLen);
    }
    if (ErrorCode != nullptr) *ErrorCode = 1;
    return 0.0;
}

}  // namespace kx::standin
