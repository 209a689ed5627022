// The list of all registration records, filled once from the family
// tables in family order.
#pragma once

#include "FunctionRecord.h"
#include "KelvasheetFunction.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kx::addin {

class TkxxlFunctionList {
public:
    // Runs the fill method of every family in family order.
    void FillFunctionList();
    void RegisterAllFunctions();
    // Last to first; a record without an id is skipped.
    void UnRegisterAllFunctions();

    std::size_t Count() const noexcept { return items_.size(); }
    const TkxxlFunction& Items(std::size_t Index) const { return *items_.at(Index); }

private:
    void AppendFamily(const FamilyTable& Family);

    std::vector<std::unique_ptr<TkxxlFunction>> items_;
};

}  // namespace kx::addin
