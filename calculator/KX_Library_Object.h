// One library of the registry: its name and its functions in registration
// order.  Function positions count from 0; a position outside the list is
// answered with -1, the empty text, 0 or a null address.
#pragma once

#include "KX_Property_Function_Object.h"

#include <string>
#include <vector>

namespace kx::calc {

class TKXLibrary {
public:
    std::string Library_Name;

    void AddConstantFunction(std::string FunctionName, std::string YName, std::int32_t YUnit,
                             PConstantFunction Function);
    void AddUnairyFunction(std::string FunctionName, std::string YName, std::int32_t YUnit, std::string XName,
                           std::int32_t XUnit, PUnaryFunction Function);
    void AddBinairyFunction(std::string FunctionName, std::string YName, std::int32_t YUnit, std::string X1Name,
                            std::int32_t X1Unit, std::string X2Name, std::int32_t X2Unit,
                            PBinaryFunction Function);

    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(functions_.size()); }
    // Clears List, then appends every function name in order.
    void CreateFunctionList(std::vector<std::string>& List) const;

    std::int32_t GetNoOfArguments(std::int32_t Index) const;
    std::string GetArgumentName(std::int32_t Index, std::int32_t ArgumentNo) const;
    std::string GetResultName(std::int32_t Index) const;
    std::int32_t GetArgumentUnitIndex(std::int32_t Index, std::int32_t ArgumentNo) const;
    std::int32_t GetResultUnitIndex(std::int32_t Index) const;
    TFunctionPtr GetFunctionPtr(std::int32_t Index) const;

private:
    TKXPropertyFunction& Append(std::string FunctionName, std::string YName, std::int32_t YUnit);
    const TKXPropertyFunction* Function(std::int32_t Index) const;

    std::vector<TKXPropertyFunction> functions_;
};

}  // namespace kx::calc
