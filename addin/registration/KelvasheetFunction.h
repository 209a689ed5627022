// The registration record of one worksheet function: the texts the host's
// registration call takes, and the register id it answered with.
#pragma once

#include <cstdint>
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
    // Wide, as the host shows them: a line may hold a character that the
    // single-byte texts cannot.
    std::vector<std::u16string> xArgumentHelp;
    // The host's register id; 0 while the record is not registered.
    std::int32_t Id = 0;

    // Sends the ten fields and the help lines to the host; keeps the id
    // when the host answers with a number, else 0.
    void RegisterFunction();
};

}  // namespace kx::addin
