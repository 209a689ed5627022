// The prototypes of a function list as its C header writes them, between
// two marks; the committed headers hold exactly this text, and
// kx_flat_header prints it for a library after a change of its list.
#pragma once

#include "KX_FlatArguments.h"
#include "KX_FlatList.h"

#include <span>
#include <string>
#include <string_view>

namespace kx::test {

inline constexpr std::string_view GeneratedBegin =
    "/* ---- Generated from the function list by kx_flat_header; change the list, not these lines. ---- */\n";
inline constexpr std::string_view GeneratedEnd = "/* ---- End of the generated lines. ---- */\n";

// The marks and, for each function, a comment with its result and input
// units and the prototype.
std::string PrototypeBlock(std::span<const TFlatFunction> Functions);
// The same for a list with typed arguments: Double inputs with their units,
// the others by name.
std::string PrototypeBlock(std::span<const TFlatSignature> Functions);

// The text between the marks of a header file, the marks included; empty
// when the file has no marks.
std::string GeneratedPart(const std::string& HeaderPath);

}  // namespace kx::test
