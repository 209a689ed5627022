// The generated parts of the C headers, each between two marks: the
// prototypes of a function list, and the positions of a composition's
// components.  The committed headers hold exactly this text, and
// kx_flat_header writes it after a change of a list.
#pragma once

#include "KX_FlatArguments.h"
#include "KX_FlatList.h"

#include <span>
#include <string>
#include <string_view>

namespace kx::test {

inline constexpr std::string_view GeneratedBegin =
    "/* ---- Generated from the function list by kx_flat_header; change the list, not these lines. ---- */\n";
inline constexpr std::string_view ComponentsBegin =
    "/* ---- Generated from the component names by kx_flat_header; change the names, not these lines. ---- */\n";
inline constexpr std::string_view GeneratedEnd = "/* ---- End of the generated lines. ---- */\n";

// The marks and, for each function, a comment with what its result is, in
// which unit, from which inputs in which units, and the prototype.
std::string PrototypeBlock(std::span<const TFlatFunction> Functions);
// The same for a list with typed arguments: Double inputs with their units,
// the others by name.
std::string PrototypeBlock(std::span<const TFlatSignature> Functions);

// The marks around an enum of the components' positions, <Prefix><name> =
// position, closed by <Prefix>COMP_COUNT.
std::string ComponentBlock(std::string_view Prefix, std::span<const std::string_view> Names);

// The text from the mark Begin to the end mark after it, both included;
// empty when the file has no such marks.
std::string GeneratedPart(const std::string& HeaderPath, std::string_view Begin = GeneratedBegin);

}  // namespace kx::test
