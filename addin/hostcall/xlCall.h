// The add-in's gateway to the host: texts between single-byte strings and
// counted 16-bit strings, and the host call through MdCallBack12.
//
// The callback is looked up by name in the process (the host program or a
// host library loaded globally exports it); failing that in the stand-in
// call library libxlcall32.so, if one could be loaded.  Until it is found,
// every host call returns xlretFailed and leaves its result cell as the
// caller preset it; each call looks again.
#pragma once

#include "xlOper12.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kx::xl {

// The text, cut to 255 bytes, as a counted string in dest.
void ShortStrToxlOper12Str(std::string_view text, TxlOper12Str& dest) noexcept;
// Exactly the counted characters of src, cut to 255; empty for null.
std::string xlOper12StrToShortStr(const char16_t* src);

std::int32_t Excel12v(std::int32_t xlfn, xlOper12* operRes, std::int32_t count, xlOper12** opers) noexcept;
std::int32_t Excel12(std::int32_t xlfn, xlOper12* operRes, std::initializer_list<xlOper12*> opers) noexcept;

// Loads the stand-in call library if it is not loaded; a failure is ignored.
void LoadCallLibrary() noexcept;

}  // namespace kx::xl
