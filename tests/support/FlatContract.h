// What every exported flat function of every library promises, whatever the
// caller passes: checked by calling it with hostile inputs and capacities.
#pragma once

#include "FlatProbe.h"

#include <string>
#include <vector>

namespace kx::test {

struct TExport {
    std::string Name;         // the export without its final "_", "KX_WS_IF97_HPT"
    std::string MessageName;  // what its failure messages begin with
    int Arity;                // its Double inputs (at most 8)
    TFlatCall Call;
    std::vector<double> Baseline;  // inputs kept while one of them is varied
};

// One line for each broken promise:
// - never a non-finite result, never a non-zero result with a non-zero code;
// - the code always written; code 0 leaves the message empty; a failure has
//   a message that begins with the function's own name and "; " (as far as
//   MaxLen lets it), and cut to MaxLen it is the beginning of the whole
//   message;
// - the message never longer than the effective MaxLen and no byte written
//   past it; a null message buffer is survived;
// - a non-finite input (NaN, +inf, -inf) is never accepted with code 0.
std::vector<std::string> ContractBreaches(const TExport& Export);

}  // namespace kx::test
