#include "untranslated.h"

#include <QRegularExpression>
#include <algorithm>

namespace kestro::textcheck {

namespace {

const QRegularExpression& windowTitle() {
    static const QRegularExpression title(QStringLiteral(R"(^\s*Kestro - Ver [\d.]+)"));
    return title;
}

// The words every language keeps, each where it stands alone.
const QRegularExpression& sameInEveryLanguage() {
    static const QRegularExpression kept(QStringLiteral(
        R"(https?://\S+|\S+\.(json|csv|txt|md)\b|(/[\w.+-]+)+|\bKestro( Setup| 128)?\b)"
        R"(|\b[A-Z]{1,4}-?\d{2,}\b|\bB\d+\b|\b\d+(\.\d+)*\s?ms\b|\b\d+(\.\d+)+\b|\b\d+:\d+\b)"
        R"(|\b0x[0-9A-Fa-f]+\b|\bCSV\b|\bHID\b|\bUSB\b)"));
    return kept;
}

} // namespace

QString outsideMarks(const QString& text) {
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == kOpenMark)
            ++depth;
        else if (c == kCloseMark)
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            outside += c;
    }
    return outside;
}

bool untranslated(const QString& text) {
    QString rest = outsideMarks(text);
    rest.remove(windowTitle());
    rest.remove(sameInEveryLanguage());
    return std::any_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isLetter(); });
}

} // namespace kestro::textcheck
