// The window's language from the user's settings, as gettext and Windows
// state them, and the translations it then loads.
#include "app/language/program_language.h"
#include "app/language/shown_text.h"

#include <QCoreApplication>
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

} // namespace
} // namespace kestro
