/*
 * Calls one export many times and collects a line of text for each broken promise instead of
 * stopping at the first. ContractBreaches chooses the inputs and capacities, CheckCall judges the
 * value, code and message of one such call, and Describe writes the call out so that it can be
 * repeated by hand.
 */
#include "FlatContract.h"

#include "HostileInputs.h"
#include "KX_Utils.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace kx::test {

namespace {

std::string Describe(const TExport& e, const std::vector<double>& x, std::int32_t MaxLen, const TProbe& p)
{
    std::ostringstream s;
    s << e.Name << "(";
    for (int i = 0; i < e.Arity; ++i) s << (i ? ", " : "") << x[static_cast<std::size_t>(i)];
    s << ") MaxLen " << MaxLen << " -> " << p.Value << ", code " << p.Code << ", \"" << p.Message << "\": ";
    return s.str();
}

void CheckCall(const TExport& e, const std::vector<double>& x, std::int32_t MaxLen, bool NullMessage,
               std::vector<std::string>& breaches)
{
    const TProbe p = Probe(e.Call, x, MaxLen, NullMessage);
    const auto fail = [&](const char* what) { breaches.push_back(Describe(e, x, MaxLen, p) + what); };
    if (!std::isfinite(p.Value)) fail("non-finite result");
    if (p.Code == GarbageCode) fail("code not written");
    if (p.Code != 0 && p.Value != 0) fail("non-zero result with a non-zero code");
    // Without a buffer there is no text to judge, only the value and code above.
    if (NullMessage) return;
    const std::size_t capacity = EffectiveMaxLen(MaxLen);
    if (!p.WroteNoMoreThanMaxLen) fail("wrote past MaxLen");
    if (p.Message.size() > capacity) fail("message longer than MaxLen");
    if (p.Code == 0 && !p.Message.empty()) fail("message with code 0");
    if (p.Code != 0 && capacity > 0) {
        const std::string head = e.MessageName + "; ";
        // With capacity 5, "KX_FAKE_F; " is compared as "KX_FA"; from 11 on, in full. A message
        // shorter than n compares unequal and fails.
        const std::size_t n = std::min(capacity, head.size());
        if (p.Message.compare(0, n, head, 0, n) != 0) fail("message does not begin with the name");
        // The cut message is the beginning of the whole one.
        const TProbe whole = Probe(e.Call, x, 255);
        // The code must not depend on the capacity either.
        if (whole.Code != p.Code || p.Message != whole.Message.substr(0, std::min(capacity, whole.Message.size())))
            fail("cut message is not the beginning of the whole message");
    }
}

}  // namespace

std::vector<std::string> ContractBreaches(const TExport& e)
{
    std::vector<std::string> breaches;
    const auto& maxLens = HostileMaxLens();
    std::size_t call = 0;
    std::vector<double> x = e.Baseline;
    // Inputs the row leaves out start at 1.0. With arity 0 the loop over inputs does not run,
    // leaving only the baseline calls.
    x.resize(static_cast<std::size_t>(e.Arity), 1.0);
    // The baseline, at every capacity and with no buffer at all.
    for (const std::int32_t maxLen : maxLens) CheckCall(e, x, maxLen, false, breaches);
    CheckCall(e, x, 255, true, breaches);
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Each hostile value in each place, the capacities in turn.
        for (const double v : HostileDoubles()) {
            std::vector<double> y = x;
            y[i] = v;
            // The counter runs on across inputs, so the pairing of values and capacities shifts.
            // It is already incremented in the next line, where each fifth value goes without a
            // buffer.
            CheckCall(e, y, maxLens[call++ % maxLens.size()], false, breaches);
            CheckCall(e, y, 255, call % 5 == 0, breaches);
        }
        // A non-finite input fails, at every capacity.
        for (const double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
            std::vector<double> y = x;
            y[i] = v;
            for (const std::int32_t maxLen : maxLens) {
                const TProbe p = Probe(e.Call, y, maxLen);
                // Checked here because CheckCall does not know which inputs have to fail.
                if (p.Code == 0) breaches.push_back(Describe(e, y, maxLen, p) + "non-finite input accepted");
                CheckCall(e, y, maxLen, false, breaches);
            }
        }
    }
    return breaches;
}

}  // namespace kx::test
