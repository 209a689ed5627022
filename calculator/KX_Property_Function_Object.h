// One registered property function: the name shown to the user, its value
// arguments and result with their quantities, and the flat property function
// that computes it (null where the program carries no such library).
#pragma once

#include "KX_Property_Function_Argument_Object.h"
#include "KX_ShortString.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kx::calc {

// The property-function convention: Doubles in standard units, then the
// message buffer, its capacity and the error code.
using PConstantFunction = double (*)(KX_ShortString*, std::int32_t, std::int32_t*);
using PUnaryFunction = double (*)(double, KX_ShortString*, std::int32_t, std::int32_t*);
using PBinaryFunction = double (*)(double, double, KX_ShortString*, std::int32_t, std::int32_t*);
using PTernaryFunction = double (*)(double, double, double, KX_ShortString*, std::int32_t, std::int32_t*);

// The address of a function of 0, 1, 2 or 3 arguments; std::monostate, or a
// null pointer, when there is none.
using TFunctionPtr =
    std::variant<std::monostate, PConstantFunction, PUnaryFunction, PBinaryFunction, PTernaryFunction>;

bool IsNull(const TFunctionPtr& Function) noexcept;

class TKXPropertyFunction {
public:
    std::string FunctionName;
    std::string YName;
    std::int32_t YUnit = 0;
    TFunctionPtr Function;

    void AddArgument(std::string XName, std::int32_t XUnit);
    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(arguments_.size()); }

    // Argument numbers count from 1; outside 1..Count the empty text and 0.
    std::string GetXName(std::int32_t ArgumentNo) const;
    std::int32_t GetXUnitIndex(std::int32_t ArgumentNo) const;
    const TFunctionPtr& GetFunctionPtr() const noexcept { return Function; }

private:
    const TKXPropertyFunctionArgument* Argument(std::int32_t ArgumentNo) const;

    std::vector<TKXPropertyFunctionArgument> arguments_;
};

}  // namespace kx::calc
