/*
 * Builds the text and code of an unknown failure, with or without a library part in the name, and
 * hands a finished call's outcome to the caller's buffers.
 */
#include "KX_FlatCall.h"

namespace kx {

namespace {

void WriteUnknownFailure(TCallName Name, std::string_view UnknownText, std::string& Message,
                         std::int32_t& Code) noexcept
{
    // Set before the text is built, so the failure keeps its code even if an append throws.
    Code = 1;
    try {
        // Name and UnknownText must not view Message, which is emptied before they are read.
        Message.clear();
        Name.AppendTo(Message).append("; ").append(UnknownText);
        CutMessage(Message, static_cast<std::int32_t>(ShortStringCapacity));
    } catch (...) {
        // Drops a half-built text; clear() cannot throw, so noexcept holds.
        Message.clear();
    }
}

}  // namespace

void SetUnknownFailure(std::string_view Name, std::string_view UnknownText, std::string& Message,
                       std::int32_t& Code) noexcept
{
    WriteUnknownFailure(TCallName(Name), UnknownText, Message, Code);
}

void SetUnknownFailure(std::string_view Library, std::string_view Function, std::string_view UnknownText,
                       std::string& Message, std::int32_t& Code) noexcept
{
    // "KX_NH3_FE" and "HPT" with "Unknown error." give "KX_NH3_FE_HPT; Unknown error."
    WriteUnknownFailure(TCallName(Library, Function), UnknownText, Message, Code);
}

void PublishOutcome(std::string_view Message, std::int32_t Code, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                    std::int32_t* ErrorCode) noexcept
{
    CopyToShortString(ErrorMsg, Message, MaxLen);
    if (ErrorCode != nullptr) *ErrorCode = Code;
}

}  // namespace kx
