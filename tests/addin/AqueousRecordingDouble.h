// What the double of the aqueous-mixture libraries was last called with.
#pragma once

#include "KX_ShortString.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kx::test {

struct LibraryCall {
    std::string function;
    std::vector<double> numbers;
    std::vector<std::string> fractions;
    std::int32_t maxLen = 0;
};

extern LibraryCall LastCall;
extern int Calls;
extern double Reply;         // what every function returns
extern std::string FailWith;  // the message every function writes (empty: success)

}  // namespace kx::test
