// The registration records of the worksheet functions and the list that
// holds them all, filled once from the family tables in family order.
#pragma once

#include "FunctionRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kx::addin {

class TkxxlFunction {
public:
    std::string xModuleText;
    std::string xProcedure;
    std::string xTypeText;
    std::string xFunctionText;
    std::string xArgumentText;
    std::int32_t xMacrotype = 0;
    std::string xCategory;
    std::string xShortcutText;
    std::string xHelpTopic;
    std::string xFunctionHelp;
    std::vector<std::string> xArgumentHelp;
    // The host's register id; 0 while the record is not registered.
    std::int32_t Id = 0;

    // Sends the ten fields and the help lines to the host; keeps the id
    // when the host answers with a number, else 0.
    void RegisterFunction();
};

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
