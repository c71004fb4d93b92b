#pragma once

#include <QString>

namespace molvane {

// Formulas, equations, charges and arithmetic are written left to right in
// every language. Inside right-to-left text each run of them (a run of
// characters that are not right-to-left letters, begun by a Latin letter, a
// digit, a bracket or a sign before one, ended before trailing spaces and
// sentence punctuation) is wrapped in a left-to-right isolate (U+2066 ...
// U+2069), so that a charge stays behind its formula and "6 - 5 = 1" reads
// as written. Every text the window shows in right-to-left text goes through
// here; in a left-to-right window the text comes back as it is.
QString WithFormulasLeftToRight(const QString& text);
// The same for rich text: tags are kept as they are; inline ones (sub, sup, var,
// b, i, span) may sit inside a run, other tags end it.
QString HtmlWithFormulasLeftToRight(const QString& html);

// The same, whatever the window's direction: for tests and for texts known to
// sit in right-to-left text.
QString IsolateFormulas(const QString& text, bool html);

}  // namespace molvane
