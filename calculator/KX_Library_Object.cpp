/*
 * Stores a library's functions in the order they are added and answers queries by that position.
 * The three Add methods share Append for the name and result, then add the arguments and the
 * address. The queries go through Function, which turns a bad position into null, and each then
 * gives its own neutral answer.
 */
#include "KX_Library_Object.h"

namespace kx::calc {

// The reference points into the vector and is good only until the next Append, so the callers
// finish filling the entry at once.
TKXPropertyFunction& TKXLibrary::Append(std::string FunctionName, std::string YName, std::int32_t YUnit)
{
    TKXPropertyFunction& function = functions_.emplace_back();
    function.FunctionName = std::move(FunctionName);
    function.YName = std::move(YName);
    function.YUnit = YUnit;
    return function;
}

void TKXLibrary::AddConstantFunction(std::string FunctionName, std::string YName, std::int32_t YUnit,
                                     PConstantFunction Function)
{
    // No argument is added, so the function's count stays 0.
    Append(std::move(FunctionName), std::move(YName), YUnit).Function = Function;
}

void TKXLibrary::AddUnairyFunction(std::string FunctionName, std::string YName, std::int32_t YUnit,
                                   std::string XName, std::int32_t XUnit, PUnaryFunction Function)
{
    TKXPropertyFunction& function = Append(std::move(FunctionName), std::move(YName), YUnit);
    function.AddArgument(std::move(XName), XUnit);
    function.Function = Function;
}

void TKXLibrary::AddBinairyFunction(std::string FunctionName, std::string YName, std::int32_t YUnit,
                                    std::string X1Name, std::int32_t X1Unit, std::string X2Name,
                                    std::int32_t X2Unit, PBinaryFunction Function)
{
    TKXPropertyFunction& function = Append(std::move(FunctionName), std::move(YName), YUnit);
    // The order of these two calls fixes the argument numbers, and it has to be the order in which
    // Function takes its values.
    function.AddArgument(std::move(X1Name), X1Unit);
    function.AddArgument(std::move(X2Name), X2Unit);
    function.Function = Function;
}

void TKXLibrary::CreateFunctionList(std::vector<std::string>& List) const
{
    List.clear();
    for (const auto& function : functions_) List.push_back(function.FunctionName);
}

// The pointer stays valid only while no function is added. Both limits are tested before the
// unsigned cast.
const TKXPropertyFunction* TKXLibrary::Function(std::int32_t Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return &functions_[static_cast<std::size_t>(Index)];
}

std::int32_t TKXLibrary::GetNoOfArguments(std::int32_t Index) const
{
    const auto* function = Function(Index);
    return function ? function->Count() : -1;
}

std::string TKXLibrary::GetArgumentName(std::int32_t Index, std::int32_t ArgumentNo) const
{
    const auto* function = Function(Index);
    // Only the function position is checked here; ArgumentNo is passed on as it came.
    return function ? function->GetXName(ArgumentNo) : std::string();
}

std::string TKXLibrary::GetResultName(std::int32_t Index) const
{
    const auto* function = Function(Index);
    return function ? function->YName : std::string();
}

std::int32_t TKXLibrary::GetArgumentUnitIndex(std::int32_t Index, std::int32_t ArgumentNo) const
{
    const auto* function = Function(Index);
    return function ? function->GetXUnitIndex(ArgumentNo) : 0;
}

std::int32_t TKXLibrary::GetResultUnitIndex(std::int32_t Index) const
{
    const auto* function = Function(Index);
    return function ? function->YUnit : 0;
}

TFunctionPtr TKXLibrary::GetFunctionPtr(std::int32_t Index) const
{
    const auto* function = Function(Index);
    // A listed function may still answer with a null address, if it was registered with one.
    return function ? function->GetFunctionPtr() : TFunctionPtr{};
}

}  // namespace kx::calc
