#include "app/language/program_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <optional>

namespace kestro {

namespace {

// Where the build puts the program's translations and, on Windows, Qt's.
const QString kBuiltIn = QStringLiteral(":/i18n");

struct Tag {
    QString language;  // lower case: "pt"
    QString script;    // "Hans", where given
    QString territory; // upper case: "BR"
};

// "pt_BR.UTF-8", "sr@latin", "zh-Hans-CN" and the like, in their parts.
Tag parsed(QString preference) {
    preference = preference.section(u'.', 0, 0).section(u'@', 0, 0);
    preference.replace(u'-', u'_');
    const QStringList parts = preference.split(u'_', Qt::SkipEmptyParts);
    Tag tag;
    if (parts.isEmpty())
        return tag;
    tag.language = parts.first().toLower();
    for (const QString& part : parts.mid(1)) {
        if (part.size() == 4)
            tag.script = part;
        else
            tag.territory = part.toUpper();
    }
    return tag;
}

// Taiwan's, Hong Kong's and Macao's Chinese is written in the Traditional
// script, which a reader of it would not take the Simplified for.
bool traditionalChinese(const Tag& tag) {
    if (!tag.script.isEmpty())
        return tag.script.compare(QLatin1String("Hant"), Qt::CaseInsensitive) == 0;
    return tag.territory == QLatin1String("TW") || tag.territory == QLatin1String("HK") ||
           tag.territory == QLatin1String("MO");
}

// The available language that serves `tag`: empty for English, nothing
// where none does.
std::optional<QString> served(const Tag& tag, const QStringList& available) {
    if (tag.language.isEmpty())
        return std::nullopt;
    if (tag.language == QLatin1String("en") || tag.language == QLatin1String("c") ||
        tag.language == QLatin1String("posix"))
        return QString();
    const QString exact = tag.language + u'_' + tag.territory;
    if (available.contains(exact))
        return exact;
    if (tag.language == QLatin1String("zh") && traditionalChinese(tag))
        return std::nullopt;
    for (const QString& language : available)
        if (language.section(u'_', 0, 0) == tag.language)
            return language;
    return std::nullopt;
}

bool isCLocale(const QString& locale) {
    return locale == QLatin1String("C") || locale == QLatin1String("POSIX");
}

struct Installed {
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
    static Installed translators;
    return translators;
}

void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next) {
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

// Qt's own words (the standard buttons, the file dialog): built in on
// Windows, whose Qt has no translations beside it; Debian's elsewhere.
std::unique_ptr<QTranslator> qtTranslation(const QString& language) {
    if (language.isEmpty())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    const QLocale locale(language);
    const QString prefix = QStringLiteral("_");
    if (translator->load(locale, QStringLiteral("qtbase"), prefix, kBuiltIn) ||
        translator->load(locale, QStringLiteral("qtbase"), prefix,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return translator;
    return nullptr;
}

// The program's words and Qt's in `language`, in place of those before.
// Figures are written as the words are: "8,0 ms" beside German words,
// "8.0 ms" beside the English that stands in for a missing language.
void install(std::unique_ptr<QTranslator> ours, const QString& language) {
    replace(installed().ours, std::move(ours));
    replace(installed().qt, qtTranslation(language));
    QLocale::setDefault(language.isEmpty() ? QLocale::c() : QLocale(language));
}

// The program's translation into language; none for English or where the
// build has none.
std::unique_ptr<QTranslator> builtIn(const QString& language) {
    if (language.isEmpty())
        return nullptr;
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(QStringLiteral("kestro_") + language, kBuiltIn))
        return nullptr;
    return ours;
}

} // namespace

// The languages the build put in, so that the list in the build's
// translations is the only one.
QStringList translatedLanguages() {
    QStringList languages;
    const QString prefix = QStringLiteral("kestro_");
    const QString suffix = QStringLiteral(".qm");
    // Matched by hand: a name filter is a wildcard that Qt compiles into a
    // regular expression, and loading the regex engine for it cost about half
    // a megabyte of the start's memory.
    for (const QString& file : QDir(kBuiltIn).entryList(QDir::Files, QDir::Name))
        if (file.startsWith(prefix) && file.endsWith(suffix) &&
            file.size() > prefix.size() + suffix.size())
            languages.push_back(
                file.sliced(prefix.size(), file.size() - prefix.size() - suffix.size()));
    return languages;
}

QStringList gettextPreferences(const LocaleEnvironment& environment) {
    QString locale;
    for (const QString* setting : {&environment.lcAll, &environment.lcMessages, &environment.lang})
        if (locale.isEmpty())
            locale = *setting;
    if (!environment.language.isEmpty() && !isCLocale(locale)) {
        QStringList listed = environment.language.split(u':', Qt::SkipEmptyParts);
        if (!listed.isEmpty())
            return listed;
    }
    return locale.isEmpty() ? QStringList() : QStringList{locale};
}

QString chosenLanguage(const QStringList& preferences, const QStringList& available) {
    for (const QString& preference : preferences)
        if (const std::optional<QString> language = served(parsed(preference), available))
            return *language;
    return QString();
}

QStringList systemLanguagePreferences() {
#ifdef Q_OS_WIN
    return QLocale::system().uiLanguages();
#else
    return gettextPreferences({qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                               qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")});
#endif
}

bool useLanguage(const QString& language) {
    std::unique_ptr<QTranslator> ours = builtIn(language);
    const bool loaded = language.isEmpty() || ours != nullptr;
    install(std::move(ours), language);
    return loaded;
}

bool useTranslationFile(const QString& qmFile) {
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(qmFile))
        return false;
    const QString language = ours->language();
    install(std::move(ours), language);
    return true;
}

void useSystemLanguage() {
    useLanguage(chosenLanguage(systemLanguagePreferences(), translatedLanguages()));
}

QString inSystemLanguage(const char* context, const char* source) {
    const auto ours = builtIn(chosenLanguage(systemLanguagePreferences(), translatedLanguages()));
    const QString translated = ours ? ours->translate(context, source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

} // namespace kestro
