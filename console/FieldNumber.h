#pragma once

#include <QString>

// How the console's time fields read and write numbers.
namespace console {

// The number at the start of a field's text: blanks, tabs and line feeds anywhere are
// skipped; then a sign, digits with at most one full stop (the decimal point whatever the
// locale) and an exponent (E or D). "&H" and "&O" start a hexadecimal or octal whole
// number. Text without a number reads 0; a number beyond a double's range reads as an
// infinity.
double ReadNumber(const QString& text);

// The shortest text of the value with at most 15 significant digits; very large and very
// small values in exponent form ("1E+15").
QString WriteNumber(double value);

// The value rounded to a whole number, halves away from zero, written with at least that
// many digits ("0" and "00" patterns: 5 with two digits is "05").
QString FormatWhole(double value, int digits);

}  // namespace console
