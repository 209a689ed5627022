/*
 * Keeps a property function's arguments in the order they were added and finds them by a number
 * from 1, both getters sharing one range check.
 */
#include "KX_Property_Function_Object.h"

namespace kx::calc {

bool IsNull(const TFunctionPtr& Function) noexcept
{
    return std::visit(
        [](auto pointer) {
            // The monostate has no pointer to compare, so its branch is chosen at compile time.
            if constexpr (std::is_same_v<decltype(pointer), std::monostate>)
                return true;
            else
                return pointer == nullptr;
        },
        Function);
}

void TKXPropertyFunction::AddArgument(std::string XName, std::int32_t XUnit)
{
    arguments_.push_back({std::move(XName), XUnit});
}

const TKXPropertyFunctionArgument* TKXPropertyFunction::Argument(std::int32_t ArgumentNo) const
{
    if (ArgumentNo < 1 || ArgumentNo > Count()) return nullptr;
    // Number 1 is element 0. The pointer holds only until AddArgument next grows the vector.
    return &arguments_[static_cast<std::size_t>(ArgumentNo - 1)];
}

std::string TKXPropertyFunction::GetXName(std::int32_t ArgumentNo) const
{
    const auto* argument = Argument(ArgumentNo);
    return argument ? argument->XName : std::string();
}

std::int32_t TKXPropertyFunction::GetXUnitIndex(std::int32_t ArgumentNo) const
{
    const auto* argument = Argument(ArgumentNo);
    return argument ? argument->XUnit : 0;
}

}  // namespace kx::calc
