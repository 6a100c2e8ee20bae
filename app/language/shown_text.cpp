#include "app/language/shown_text.h"

#include <QCoreApplication>
#include <QLocale>

namespace kestro {

namespace {

// The translation of text's pattern, %n put in; the English singular where
// no translation has the count's form.
std::string pattern(const UserText& text) {
    if (text.context == nullptr)
        return text.source;
    const QString translated =
        QCoreApplication::translate(text.context, text.source, text.singular, text.count);
    // An untranslated text comes back as its English plural.
    if (text.count == 1 && text.singular != nullptr &&
        translated ==
            QString::fromUtf8(text.source).replace(QStringLiteral("%n"), QStringLiteral("1")))
        return text.singular;
    return translated.toStdString();
}

} // namespace

QString shown(const UserText& text) {
    if (text.source == nullptr) {
        QString plain = QString::fromStdString(text.plain);
        if (text.decimalFigure)
            plain.replace(u'.', QLocale().decimalPoint());
        return plain;
    }
    std::vector<std::string> args;
    args.reserve(text.args.size());
    for (const UserText& arg : text.args)
        args.push_back(shown(arg).toStdString());
    return QString::fromStdString(substituted(pattern(text), text.count, args));
}

} // namespace kestro
