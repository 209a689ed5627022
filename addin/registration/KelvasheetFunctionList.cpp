/*
 * Turns the family tables into registration records and registers or unregisters them as a group.
 * Filling copies the module and help paths into each record, so both must be set beforehand. Each
 * fill appends, so a second one would list every function twice.
 */
#include "KelvasheetFunctionList.h"

#include "Cp1252.h"
#include "KelvasheetVars.h"
#include "xlCall.h"
#include "xlConstants.h"
#include "xlOper12Object.h"

namespace kx::addin {

namespace {

std::string Cut255(std::string s)
{
    // Counts bytes: a text of 300 is cut to its first 255, a shorter one stays whole.
    if (s.size() > 255) s.resize(255);
    return s;
}

}  // namespace

void TkxxlFunctionList::AppendFamily(const FamilyTable& Family)
{
    for (const FunctionRecord& r : Family.Records) {
        auto f = std::make_unique<TkxxlFunction>();
        f->xModuleText = ModulePath;
        f->xProcedure = r.Procedure;
        f->xTypeText = r.TypeText;
        f->xFunctionText = r.SheetName();
        f->xArgumentText = r.ArgumentText;
        f->xMacrotype = 1;
        f->xCategory = Family.Category;
        f->xHelpTopic = Cut255(HelpFilePath + "!" + std::to_string(r.Context));
        f->xFunctionHelp = r.FunctionHelp;
        // Narrow lines are converted so that the record holds a single wide form.
        for (const HelpLine& line : r.ArgumentHelp.View())
            f->xArgumentHelp.push_back(line.IsWide ? std::u16string(line.Wide) : cp1252::ToUnits(line.Narrow));
        items_.push_back(std::move(f));
    }
}

void TkxxlFunctionList::FillFunctionList()
{
    for (const FamilyTable& family : Families()) AppendFamily(family);
}

void TkxxlFunctionList::RegisterAllFunctions()
{
    for (auto& f : items_) f->RegisterFunction();
}

void TkxxlFunctionList::UnRegisterAllFunctions()
{
    xl::TxlOper12 cell;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        TkxxlFunction& f = **it;
        if (f.Id == 0) continue;
        cell.SetNum(f.Id);
        xlOper12 result{};
        xl::Excel12(xl::xlfUnregister, &result, {cell.GetlpxlOper()});
        xl::Excel12(xl::xlFree, nullptr, {&result});
        // Cleared whatever the host answered, so a repeated pass skips this record.
        f.Id = 0;
    }
}

}  // namespace kx::addin
