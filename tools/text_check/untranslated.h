// Which shown texts a pseudo-translation left untouched: each of its texts
// is wrapped in ⟦ ⟧, so whatever stands outside the marks never went
// through a translation.
#pragma once

#include <QString>

namespace kestro::textcheck {

inline constexpr QChar kOpenMark = QChar(0x27E6);  // ⟦
inline constexpr QChar kCloseMark = QChar(0x27E7); // ⟧

// What of `text` stands outside every pair of marks, nested ones included.
QString outsideMarks(const QString& text);

// Whether `text` holds words no translation went through. What is the
// same in every language is not: the window's title ("Kestro - Ver 1.10"),
// the product's name, and the board's values: serials, versions, button
// names ("B37"), numbers, ratios ("1:4"), lengths ("48 ms"), file names.
bool untranslated(const QString& text);

} // namespace kestro::textcheck
