#include "app/style/control_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace kestro {

namespace {
constexpr double kPointSize = 9.75;
const char* const kFamily = "MS Sans Serif";

QFont makeControlFont() {
    // The families installed, not hasFamily: that first resolves the name as
    // a fontconfig alias, which costs a substitution pass over the whole
    // configuration at every start, for a font that is either there or not.
    const bool original =
        QFontDatabase::families().contains(QLatin1String(kFamily), Qt::CaseInsensitive);
    QFont font = original ? QFont(kFamily) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    // The layout's label widths were made for the original's narrow letters;
    // a wider stand-in would cut "Manufacturer" and the longer captions.
    if (!original)
        font.setStretch(QFont::SemiCondensed);
    font.setPointSizeF(kPointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}
} // namespace

QFont controlFont() {
    // Asking the font database for the family costs a fontconfig match.
    static const QFont font = makeControlFont();
    return font;
}

} // namespace kestro
