// How the tab "Résultats" reads the stored answers and writes the figures it shows: numbers as the
// range checks of the script accept them, the JSON arrays of a check-box group, and numbers written
// the French way (decimal comma), as the window and the exports for spreadsheets show them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A number as an answer holds it: blanks around, an optional sign, digits with an optional decimal
// point and an optional exponent. Nothing else: no comma, no "inf", no hexadecimal.
std::optional<double> LisNombre(std::string_view texte);

// Whether `texte` is a plain decimal number, "-2" or "12.5", written as spreadsheets read numbers:
// an optional minus, digits without a superfluous leading zero, an optional point and digits.
bool EstNombreSimple(std::string_view texte);

// The strings of a JSON array of strings, `["r","b"]`, escapes decoded; nullopt for anything else.
std::optional<std::vector<std::string>> LisTableauJson(std::string_view texte);

// Numbers from this magnitude on are written in scientific notation.
inline constexpr double GrandeMagnitude = 1e15;

// A number with at most `decimales` decimals, trailing zeros dropped, and a decimal comma: 12,5. A
// number of GrandeMagnitude or more, or one too small to show a digit within the decimals (but not 0),
// in scientific notation with four significant digits at most: "1,5E+308", "-2E-05". Nothing for an
// infinity or NaN.
std::string EcritNombre(double x, int decimales = 2);

// A share of a whole, in per cent with one decimal: "42,9 %" (a no-break space before the sign).
std::string EcritPourcentage(double pourcent);

// The time of an answer, ISO 8601 UTC "2026-05-04T10:11:12Z", as "2026-05-04 10:11:12" (what
// spreadsheets read as a date and time); any other text as it is.
std::string EcritInstant(std::string_view recu);
