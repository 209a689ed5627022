/*
 * Holds one host cell together with the buffer for its text, so that a string cell can be passed
 * without allocating. Each setter writes the type code and the matching union member as a pair.
 */
#include "xlOper12Object.h"

#include "xlCall.h"
#include "xlConstants.h"

#include <algorithm>
#include <cstring>

namespace kx::xl {

TxlOper12::TxlOper12() noexcept
{
    std::memset(xlOper12Str_, 0, sizeof xlOper12Str_);
    std::memset(&fxlOper_, 0, sizeof fxlOper_);
}

void TxlOper12::SetStr(std::string_view NewStr) noexcept
{
    ShortStrToxlOper12Str(NewStr, xlOper12Str_);
    fxlOper_.xltype = xltypeStr;
    // The cell points into this object's own buffer, so it is valid only while the object lives
    // and its text changes with the next SetStr.
    fxlOper_.val.str = xlOper12Str_;
}

void TxlOper12::SetStr(std::u16string_view NewStr) noexcept
{
    const std::size_t n = std::min(NewStr.size(), MaxStrLen);
    xlOper12Str_[0] = static_cast<char16_t>(n);
    std::copy_n(NewStr.begin(), n, xlOper12Str_ + 1);
    fxlOper_.xltype = xltypeStr;
    fxlOper_.val.str = xlOper12Str_;
}

std::string TxlOper12::GetStr() const
{
    // Compares the whole type code, so a string cell with a free bit set also gives an empty text.
    if (fxlOper_.xltype != xltypeStr) return {};
    return xlOper12StrToShortStr(fxlOper_.val.str);
}

void TxlOper12::SetErr() noexcept
{
    fxlOper_.xltype = xltypeErr;
    fxlOper_.val.err = xlerrValue;
}

void TxlOper12::SetNum(double NewNumber) noexcept
{
    fxlOper_.xltype = xltypeNum;
    fxlOper_.val.num = NewNumber;
}

void TxlOper12::SetInt(std::int32_t NewNumber) noexcept
{
    fxlOper_.xltype = xltypeInt;
    fxlOper_.val.w = NewNumber;
}

}  // namespace kx::xl
