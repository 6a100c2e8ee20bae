// The language the window speaks: the user's own where the program has it,
// English (the source) otherwise. kestroctl stays English: scripts read it.
#pragma once

#include <QString>
#include <QStringList>

namespace kestro {

// What the program is translated into, besides English.
QStringList translatedLanguages();

// The locale settings gettext reads on Linux, as the environment has them.
struct LocaleEnvironment {
    QString language; // LANGUAGE: a colon-separated list, most wanted first
    QString lcAll;
    QString lcMessages;
    QString lang;
};

// The languages the user asked for, most wanted first, as gettext takes them:
// the first of LC_ALL, LC_MESSAGES and LANG that is set, unless LANGUAGE
// lists some, which a locale set to C or POSIX overrules. Where no locale is
// set at all, LANGUAGE still counts: `LANGUAGE=de kestro-setup` in a bare
// terminal means German.
QStringList gettextPreferences(const LocaleEnvironment& environment);

// The first of `preferences` ("de_AT.UTF-8", "pt-PT", "zh-Hans-CN", "C")
// that one of `available` ("de", "pt_BR", "zh_CN") serves: the same
// language and territory, else the language, Portuguese by the Brazilian and
// Chinese by the Simplified unless the Traditional was asked for. Empty for
// English: asked for, or nothing asked for served.
QString chosenLanguage(const QStringList& preferences, const QStringList& available);

// The user's preferences: gettext's on Linux, the display languages on
// Windows.
QStringList systemLanguagePreferences();

// The window in `language` (empty for English): the program's translation
// and Qt's own, in place of any installed before. False where the program's
// translation for it is not there.
bool useLanguage(const QString& language);

// The program's translation read from `qmFile` instead of the built-in one,
// with Qt's own for the language the file names: a translator's file checked
// without a rebuild. False where the file does not load.
bool useTranslationFile(const QString& qmFile);

// The language the system asks for, once the application exists.
void useSystemLanguage();

// source translated into the language the system asks for, where no
// translation can be installed: before the application is whole.
QString inSystemLanguage(const char* context, const char* source);

} // namespace kestro
