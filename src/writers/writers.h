#pragma once
// Text that leaves the program for other programs to read: JSON strings, CSV fields and twips
// with three decimals. Qt-free, for the command line and for the charts' JSON alike.

#include <cstddef>
#include <string>
#include <string_view>

namespace keturo::writers {

// The length of the well-formed UTF-8 sequence at the start of `text` (1 for ASCII, 2 to 4), or
// 0 when the bytes there are no such sequence.
std::size_t utf8SequenceLength(std::string_view text);

// A JSON string: quotes, backslashes and control characters escaped, and any byte that is not
// part of well-formed UTF-8 replaced by U+FFFD, so that every line is valid JSON.
void appendJsonString(std::string& out, std::string_view text);

// Whether a text would be taken for a formula by a spreadsheet: it begins with '=', '+', '-', '@',
// a tab or a carriage return, or with "'" before one of those (a text that was guarded already:
// it is guarded once more, so that taking one guard off always gives the text back).
bool needsFormulaGuard(std::string_view text);

// A CSV field, quoted when it holds a delimiter (',', ';', tab), a quote or a line break. A text
// that needsFormulaGuard gets a leading "'", and a NUL is written as U+FFFD. Numbers are not
// written with this.
void appendCsvField(std::string& out, std::string_view text);

// A length in twips with up to three decimals and at least one ("1990.0", "2530.125"); "null"
// for a value that is not finite.
std::string formatTwips(double value);

} // namespace keturo::writers
