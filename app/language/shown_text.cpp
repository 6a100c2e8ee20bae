#include "app/language/shown_text.h"

#include <QCoreApplication>
#include <QDateTime>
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

QString shownTime(std::chrono::system_clock::time_point time) {
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count());
    const QLocale locale;
    // English stands in for a missing language too: a date any reader takes.
    if (locale.language() == QLocale::C)
        return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QString date = locale.dateFormat(QLocale::ShortFormat);
    if (!date.contains(QLatin1String("yyyy")))
        date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    // The long time format ends in the time zone's name, which a time on
    // the user's own clock has no need of.
    const QString clock =
        locale.timeFormat(QLocale::LongFormat).remove(u't').remove(QLatin1String("()")).trimmed();
    return locale.toString(when, date + u' ' + clock);
}

} // namespace kestro
