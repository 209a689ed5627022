/*
 * Makes one call with garbage in the message buffer and the error code, then reports the results
 * and whether anything past the allowed length changed.
 */
#include "FlatProbe.h"

#include "KX_Utils.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kx::test {

TProbe Probe(const TFlatCall& Function, std::span<const double> Inputs, std::int32_t MaxLen, bool NullMessage)
{
    // The ShortString with guard bytes behind it, all garbage.
    struct alignas(8) TGuarded {
        KX_ShortString Buffer;
        std::array<char, 64> Guard;
    } guarded;
    std::memset(&guarded, GarbageByte, sizeof guarded);
    // A function that never sets its message comes back with 200 garbage characters instead of an
    // empty text.
    guarded.Buffer.Length = 200;
    std::int32_t code = GarbageCode;
    // Missing inputs are passed as 0; those past the eighth are dropped.
    std::array<double, 8> inputs{};
    std::copy_n(Inputs.begin(), std::min(Inputs.size(), inputs.size()), inputs.begin());
    const double value = Function(inputs.data(), NullMessage ? nullptr : &guarded.Buffer, MaxLen, &code);

    TProbe probe{value, code, {}, true};
    if (NullMessage) return probe;
    probe.Message.assign(guarded.Buffer.Text, guarded.Buffer.Length);
    // Every byte behind the effective capacity: the rest of the text and the
    // guard.
    const std::size_t allowed = EffectiveMaxLen(MaxLen);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&guarded);
    // With an effective capacity of 10, checking starts at Text[10]. A stray '#' goes unnoticed,
    // being the fill byte.
    const std::size_t first = offsetof(KX_ShortString, Text) + allowed;
    for (std::size_t i = first; i < sizeof guarded; ++i)
        if (bytes[i] != static_cast<unsigned char>(GarbageByte)) probe.WroteNoMoreThanMaxLen = false;
    // A length beyond the capacity counts as an overrun even when no byte there changed.
    if (guarded.Buffer.Length > allowed) probe.WroteNoMoreThanMaxLen = false;
    return probe;
}

}  // namespace kx::test
