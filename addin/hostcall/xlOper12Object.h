// One host cell together with the text buffer its string points into.  The
// cell points into the object, so the object is neither copied nor moved
// and must live as long as the host may read the cell.
#pragma once

#include "xlOper12.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kx::xl {

class TxlOper12 {
public:
    TxlOper12() noexcept;
    explicit TxlOper12(std::string_view NewStr) noexcept : TxlOper12() { SetStr(NewStr); }
    explicit TxlOper12(std::u16string_view NewStr) noexcept : TxlOper12() { SetStr(NewStr); }
    TxlOper12(const TxlOper12&) = delete;
    TxlOper12& operator=(const TxlOper12&) = delete;

    // The text, cut to 255 bytes, as a string cell.
    void SetStr(std::string_view NewStr) noexcept;
    // The code units, cut to 255, as a string cell.
    void SetStr(std::u16string_view NewStr) noexcept;
    // The text of a string cell; empty for any other type.
    std::string GetStr() const;
    void SetErr() noexcept;
    void SetNum(double NewNumber) noexcept;
    void SetInt(std::int32_t NewNumber) noexcept;

    xlOper12* GetlpxlOper() noexcept { return &fxlOper_; }
    const xlOper12* GetlpxlOper() const noexcept { return &fxlOper_; }

private:
    TxlOper12Str xlOper12Str_;
    xlOper12 fxlOper_;
};

}  // namespace kx::xl
