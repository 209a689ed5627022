// Numbers of the spreadsheet host's C interface that the add-in and our host
// layer use: cell type codes, error values, return codes, host functions.
#pragma once

#include <cstdint>

namespace kx::xl {

inline constexpr std::uint32_t xltypeNum = 0x0001;
inline constexpr std::uint32_t xltypeStr = 0x0002;
inline constexpr std::uint32_t xltypeBool = 0x0004;
inline constexpr std::uint32_t xltypeRef = 0x0008;
inline constexpr std::uint32_t xltypeErr = 0x0010;
inline constexpr std::uint32_t xltypeFlow = 0x0020;
inline constexpr std::uint32_t xltypeMulti = 0x0040;
inline constexpr std::uint32_t xltypeMissing = 0x0080;
inline constexpr std::uint32_t xltypeNil = 0x0100;
inline constexpr std::uint32_t xltypeSRef = 0x0400;
inline constexpr std::uint32_t xltypeInt = 0x0800;
inline constexpr std::uint32_t xlbitXLFree = 0x1000;
inline constexpr std::uint32_t xlbitDLLFree = 0x4000;

inline constexpr std::int32_t xlerrNull = 0;
inline constexpr std::int32_t xlerrDiv0 = 7;
inline constexpr std::int32_t xlerrValue = 15;
inline constexpr std::int32_t xlerrRef = 23;
inline constexpr std::int32_t xlerrName = 29;
inline constexpr std::int32_t xlerrNum = 36;
inline constexpr std::int32_t xlerrNA = 42;

inline constexpr std::int32_t xlretSuccess = 0;
inline constexpr std::int32_t xlretInvXlfn = 2;
inline constexpr std::int32_t xlretInvCount = 4;
inline constexpr std::int32_t xlretInvXloper = 8;
inline constexpr std::int32_t xlretFailed = 32;

inline constexpr std::int32_t xlfRegister = 149;
inline constexpr std::int32_t xlfUnregister = 201;
inline constexpr std::int32_t xlFree = 0x4000;
inline constexpr std::int32_t xlCoerce = 0x4002;

// At most this many cells in one host call.
inline constexpr std::int32_t MaxHostArguments = 255;

}  // namespace kx::xl
