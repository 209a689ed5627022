// A value of our sheet as the host layer hands it to the add-in and reads
// it back: a number, a text (single-byte, Windows-1252), an error value, a
// Boolean, an empty cell, or a rectangular array of such values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kx::sheet {

struct Cell {
    enum class Kind { Empty, Number, Text, Error, Boolean, Array };

    Kind kind = Kind::Empty;
    double number = 0.0;
    std::string text;
    std::int32_t error = 0;
    bool boolean = false;
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    std::vector<Cell> cells;  // row by row

    static Cell Empty() { return {}; }
    static Cell Number(double v);
    static Cell Text(std::string s);
    static Cell Error(std::int32_t code);
    static Cell Boolean(bool b);
    static Cell Array(std::int32_t rows, std::int32_t columns, std::vector<Cell> cells);
    // One column of numbers.
    static Cell Column(const std::vector<double>& values);

    bool IsNumber() const { return kind == Kind::Number; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsError() const { return kind == Kind::Error; }
};

// The sheet's error texts ("#VALUE!" for 15 and so on).
std::string ErrorText(std::int32_t code);

// As kxsheet prints a value: a number in the shortest text that reads back
// to the same Double, a text as it is, an error as its error text, an
// array as its cells separated by tabs, row after row.
std::string FormatCell(const Cell& c);

}  // namespace kx::sheet
