/*
 * Builds cells by kind and turns them into text. Each factory starts from a default cell and fills
 * only the members its kind uses, so kind must be looked at before any other member is read.
 * FormatCell leaves errors to ErrorText and calls itself for the cells of an array.
 */
#include "SheetCell.h"

#include <charconv>

namespace kx::sheet {

Cell Cell::Number(double v)
{
    Cell c;
    c.kind = Kind::Number;
    c.number = v;
    return c;
}

Cell Cell::Text(std::string s)
{
    Cell c;
    c.kind = Kind::Text;
    c.text = std::move(s);
    return c;
}

Cell Cell::Error(std::int32_t code)
{
    Cell c;
    c.kind = Kind::Error;
    c.error = code;
    return c;
}

Cell Cell::Boolean(bool b)
{
    Cell c;
    c.kind = Kind::Boolean;
    c.boolean = b;
    return c;
}

// The count of cells is not checked: the caller must pass rows * columns of them, as readers index
// by these two numbers.
Cell Cell::Array(std::int32_t rows, std::int32_t columns, std::vector<Cell> cells)
{
    Cell c;
    c.kind = Kind::Array;
    c.rows = rows;
    c.columns = columns;
    c.cells = std::move(cells);
    return c;
}

Cell Cell::Column(const std::vector<double>& values)
{
    std::vector<Cell> cells;
    for (double v : values) cells.push_back(Number(v));
    return Array(static_cast<std::int32_t>(values.size()), 1, std::move(cells));
}

std::string ErrorText(std::int32_t code)
{
    switch (code) {
    case 0: return "#NULL!";
    case 7: return "#DIV/0!";
    case 15: return "#VALUE!";
    case 23: return "#REF!";
    case 29: return "#NAME?";
    case 36: return "#NUM!";
    case 42: return "#N/A";
    // A code outside the list still gets a text: 99 gives #ERR99!.
    default: return "#ERR" + std::to_string(code) + "!";
    }
}

std::string FormatCell(const Cell& c)
{
    switch (c.kind) {
    case Cell::Kind::Empty: return {};
    case Cell::Kind::Number: {
        // The shortest form of a double fits well within 64 characters, so only the end pointer of
        // the result is used.
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, c.number);
        return std::string(buf, r.ptr);
    }
    case Cell::Kind::Text: return c.text;
    case Cell::Kind::Error: return ErrorText(c.error);
    case Cell::Kind::Boolean: return c.boolean ? "TRUE" : "FALSE";
    case Cell::Kind::Array: {
        std::string out;
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            if (i > 0) out.push_back('\t');
            out += FormatCell(c.cells[i]);
        }
        return out;
    }
    }
    return {};
}

}  // namespace kx::sheet
