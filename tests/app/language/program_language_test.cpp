// The window's language from the user's settings, as gettext and Windows
// state them, and the translations it then loads.
#include "app/language/program_language.h"
#include "app/language/shown_text.h"
#include "config/setting_items.h"

#include <QCoreApplication>
#include <QDateTime>
#include <gtest/gtest.h>

namespace kestro {
namespace {

struct Chosen {
    LocaleEnvironment environment;
    const char* language;
};

TEST(ProgramLanguage, FollowsGettextsOrderOfSettings) {
    const Chosen cases[] = {
        {{"de", "", "", "en_US.UTF-8"}, "de"}, // LANGUAGE=de kestro-setup
        {{"de", "", "", ""}, "de"},            // a bare terminal
        {{"de", "C", "", "fr_FR.UTF-8"}, ""},  // C overrules LANGUAGE
        {{"de", "", "", "POSIX"}, ""},
        {{"de", "", "", "C.UTF-8"}, "de"},             // as glibc has it
        {{"sv:fr_CA:de", "", "", "en_US"}, "fr"},      // first one served
        {{"en:de", "", "", "de_DE"}, ""},              // English asked first
        {{"", "ru_RU.UTF-8", "de_DE", "fr_FR"}, "ru"}, // LC_ALL first
        {{"", "", "pl_PL.UTF-8", "fr_FR"}, "pl"},      // then LC_MESSAGES
        {{"", "", "", "it_IT@euro"}, "it"},
        {{"", "", "", "pt_PT.UTF-8"}, "pt_BR"}, // Portuguese by the Brazilian
        {{"", "", "", "zh_SG.UTF-8"}, "zh_CN"},
        {{"zh_TW:es", "", "", "en_US"}, "es"}, // not the Simplified for it
        {{"", "", "", "sv_SE.UTF-8"}, ""},     // not translated: English
        {{"", "", "", ""}, ""},
    };
    for (const Chosen& c : cases)
        EXPECT_EQ(chosenLanguage(gettextPreferences(c.environment), translatedLanguages()),
                  QString::fromLatin1(c.language))
            << c.environment.language.toStdString() << " / " << c.environment.lang.toStdString();
}

TEST(ProgramLanguage, ServesWindowsDisplayLanguages) {
    const auto chosen = [](const QStringList& ui) {
        return chosenLanguage(ui, translatedLanguages());
    };
    EXPECT_EQ(chosen({"de-AT", "en-US"}), "de");
    EXPECT_EQ(chosen({"pt-BR"}), "pt_BR");
    EXPECT_EQ(chosen({"zh-Hans-CN"}), "zh_CN");
    EXPECT_EQ(chosen({"zh-Hant-HK", "en-GB"}), "");
    EXPECT_EQ(chosen({"nl-NL", "fr-BE"}), "fr");
}

// Ours from the resources, Qt's from Debian's qt6-translations-l10n.
TEST(ProgramLanguage, LoadsOursAndQtsTranslations) {
    for (const QString& language : translatedLanguages())
        EXPECT_TRUE(useLanguage(language)) << language.toStdString();
    useLanguage(QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    EXPECT_EQ(shown(UserText::decimal("16.7")), "16,7");
    EXPECT_FALSE(useLanguage(QStringLiteral("xx")));
    EXPECT_TRUE(useLanguage(QString()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
    EXPECT_EQ(shown(UserText::decimal("16.7")), "16.7");
}

// A list, a time and a unit as each language writes them: one list joined
// by its own words, the locale's date, the unit in its script and never
// parted from its figure.
TEST(ProgramLanguage, WritesListsTimesAndUnitsAsTheLanguageDoes) {
    struct Written {
        const char* language;
        const char* list;
        const char* time;
        const char* pulse;
    };
    const Written cases[] = {
        {"", "B2, B4–B6 and B9", "2026-12-14 00:23:02", "8 ms"},
        {"de", "B2, B4\u2013B6 und B9", "14.12.2026 00:23:02", "8\u00A0ms"},
        {"fr", "B2, B4\u2013B6 et B9", "14/12/2026 00:23:02", "8\u00A0ms"},
        {"es", "B2, B4\u2013B6 y B9", "14/12/2026 0:23:02", "8\u00A0ms"},
        {"it", "B2, B4\u2013B6 e B9", "14/12/2026 00:23:02", "8\u00A0ms"},
        {"pl", "B2, B4\u2013B6 i B9", "14.12.2026 00:23:02", "8\u00A0ms"},
        {"pt_BR", "B2, B4\u2013B6 e B9", "14/12/2026 00:23:02", "8\u00A0ms"},
        {"ru", "B2, B4\u2013B6 \u0438 B9", "14.12.2026 00:23:02", "8\u00A0\u043C\u0441"},
        {"zh_CN", "B2\u3001B4\u2013B6\u3001B9", "2026/12/14 00:23:02", "8\u00A0ms"},
    };
    const QDateTime local(QDate(2026, 12, 14), QTime(0, 23, 2));
    const std::chrono::system_clock::time_point time(
        std::chrono::milliseconds(local.toMSecsSinceEpoch()));
    for (const Written& c : cases) {
        ASSERT_TRUE(useLanguage(QString::fromLatin1(c.language)));
        EXPECT_EQ(shown(listed(numberRuns({2, 4, 5, 6, 9}, "B"))), c.list) << c.language;
        EXPECT_EQ(shownTime(time), c.time) << c.language;
        EXPECT_EQ(shown(pulseWidthItem(0)), c.pulse) << c.language;
    }
    useLanguage(QString());
}

} // namespace
} // namespace kestro
