#include "KX_FlatCall.h"

namespace kx {

void SetUnknownFailure(std::string_view Library, std::string_view Function, std::string_view UnknownText,
                       std::string& Message, std::int32_t& Code) noexcept
{
    Code = 1;
    try {
        Message.clear();
        TCallName(Library, Function).AppendTo(Message).append("; ").append(UnknownText);
        CutMessage(Message, static_cast<std::int32_t>(ShortStringCapacity));
    } catch (...) {
        Message.clear();
    }
}

void PublishOutcome(std::string_view Message, std::int32_t Code, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                    std::int32_t* ErrorCode) noexcept
{
    CopyToShortString(ErrorMsg, Message, MaxLen);
    if (ErrorCode != nullptr) *ErrorCode = Code;
}

}  // namespace kx
