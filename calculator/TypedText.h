// The texts of the calculator's boxes as its code reads them: single-byte
// (Windows-1252; the bytes from 0xA0 up are those of Latin-1).
#pragma once

#include <QString>

#include <string>

namespace kx::calc {

// The text in single-byte characters, as it stands.
std::string SingleByte(const QString& Text);

// A number or formula as typed or pasted: without the white space at both
// ends, any that Unicode names so (QChar::isSpace: blanks, tabs, line
// breaks, the no-break, thin and narrow no-break spaces a web page or a
// spreadsheet hands out, ...), in single-byte characters.
std::string TypedNumber(const QString& Text);

}  // namespace kx::calc
