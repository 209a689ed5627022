// A worksheet call written as a formula: Name(arg, arg, ...), each argument
// a number, a "text" ("" for a quote inside), TRUE or FALSE, an error value
// such as #VALUE!, nothing (a missing argument), or an array of constants in
// braces with ',' between the cells of a row and ';' between rows.
#pragma once

#include "SheetCell.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx::sheet {

struct Formula {
    std::string name;
    std::vector<Cell> arguments;
};

// The call, or empty with Error saying where the text stops making sense.
std::optional<Formula> ParseFormula(std::string_view Text, std::string& Error);

}  // namespace kx::sheet
