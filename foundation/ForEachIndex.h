// A loop over the indices of a compile-time table, unrolled by the compiler.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace kx {

// Calls Body(std::integral_constant<std::size_t, I>()) for I = 0 .. N - 1 in
// turn: the table entries a body reads at index I are then constants of the
// code, with no loads or index arithmetic for them.
template <std::size_t N, class Body>
inline void ForEachIndex(Body&& body)
{
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (body(std::integral_constant<std::size_t, I>()), ...);
    }(std::make_index_sequence<N>());
}

}  // namespace kx
