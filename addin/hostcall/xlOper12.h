// The host's value cell in the layout of its published C interface: a
// 24-byte variant followed by the 32-bit type code at byte 24, 32 bytes in
// all.  Texts are counted strings of 16-bit code units: element 0 holds the
// count (0 to 255), the characters follow.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

struct xlRef12 {
    std::int32_t rwFirst;
    std::int32_t rwLast;
    std::int32_t colFirst;
    std::int32_t colLast;
};

struct xlmRef12 {
    std::uint16_t Count;
    xlRef12 RefTbl[1];
};

struct xlOper12;

union xlOper12Val {
    double num;
    char16_t* str;
    std::int32_t xbool;
    std::int32_t err;
    std::int32_t w;
    struct {
        std::uint16_t count;
        xlRef12 ref;
    } sref;
    struct {
        xlmRef12* lpmref;
        std::uintptr_t idSheet;
    } mref;
    struct {
        xlOper12* lparray;
        std::int32_t rows;
        std::int32_t columns;
    } array;
    struct {
        union {
            std::int32_t level;
            std::int32_t tbctrl;
            std::uintptr_t idSheet;
        } valflow;
        std::int32_t rw;
        std::int32_t col;
        std::uint8_t xlflow;
    } flow;
    struct {
        union {
            std::uint8_t* lpbData;
            void* hdata;
        } h;
        std::int64_t cbData;
    } bigdata;
};

struct xlOper12 {
    xlOper12Val val;
    std::uint32_t xltype;
};

typedef xlOper12* lpxlOper12;
typedef xlmRef12* lpxlmRef12;

// The host's callback: function number, argument count, the addresses of
// the argument cells, the result cell (or null).  0 is success.
typedef std::int32_t (*MdCallBack12Proc)(std::int32_t xlfn, std::int32_t count, xlOper12** opers,
                                         xlOper12* operRes);
}

static_assert(sizeof(xlOper12) == 32, "the host's cell is 32 bytes");
static_assert(alignof(xlOper12) == 8, "the host's cell is 8-byte aligned");
static_assert(offsetof(xlOper12, xltype) == 24, "the type code follows the 24-byte variant");

namespace kx::xl {

// A counted string: element 0 is the count.
inline constexpr std::size_t MaxStrLen = 255;
using TxlOper12Str = char16_t[MaxStrLen + 1];

}  // namespace kx::xl
