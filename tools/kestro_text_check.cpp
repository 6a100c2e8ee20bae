// Checks the window's texts in one language on simulated boards, without
// hardware: which are untranslated (against a pseudo-translation), which do
// not fit their controls, and pictures of each view. A translator checks a
// .qm of their own with --qm, without rebuilding anything.
#include "app/language/program_language.h"
#include "app/start/program_start.h"
#include "text_check/scenes.h"
#include "text_check/text_fit.h"
#include "text_check/untranslated.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace {

using namespace kestro;
using namespace kestro::textcheck;

constexpr int kUsageError = 2;

// Room for the design at its own size at 200 %, so that the window opens
// at zoom 1 at any scale checked.
constexpr const char* kLargeScreen = R"({"screens": [{"name": "large", "x": 0, "y": 0,
    "width": 3840, "height": 2400, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// Before the application exists: the scale (QT_FONT_DPI, as a desktop set to
// 150 % gives it) and, unless another platform was asked for, the offscreen
// one on a large screen. Returns the screen's file, to be removed.
std::filesystem::path prepareDisplay(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--dpi")
            qputenv("QT_FONT_DPI", argv[i + 1]);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform")
            return {};
    if (!platform.isEmpty() && platform != "offscreen")
        return {};
    const std::filesystem::path screen =
        std::filesystem::temp_directory_path() /
        ("kestro-text-check-" + std::to_string(getpid()) + ".json");
    std::ofstream(screen) << kLargeScreen;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QByteArray(screen.c_str()));
    return screen;
}

QList<QCommandLineOption> options() {
    return {
        {QStringLiteral("language"),
         QStringLiteral("The built-in translation of <xx> (de, pt_BR …)."), QStringLiteral("xx")},
        {QStringLiteral("qm"), QStringLiteral("A translation of one's own, as lrelease made it."),
         QStringLiteral("file")},
        {QStringLiteral("dpi"), QStringLiteral("The scale: 96 for 100 %, 144 for 150 %."),
         QStringLiteral("n")},
        {QStringLiteral("untranslated"),
         QStringLiteral("Lists each text that is not wrapped in the pseudo-translation's marks.")},
        {QStringLiteral("fit"),
         QStringLiteral("Lists each caption that does not fit its control.")},
        {QStringLiteral("fit-info"),
         QStringLiteral("As --fit, without counting them in the exit status.")},
        {QStringLiteral("shots"), QStringLiteral("Saves a PNG of each view in <dir>."),
         QStringLiteral("dir")},
        {QStringLiteral("messages"),
         QStringLiteral("Also shows every status message of <file> (a .ts file of the sources) "
                        "and lists them."),
         QStringLiteral("file")},
    };
}

void fail(const QString& why) {
    std::fprintf(stderr, "kestro-text-check: %s\n", qPrintable(why));
    std::exit(kUsageError);
}

// The language asked for, in place of the system's; its name for the lines.
QString chooseLanguage(const QCommandLineParser& parser) {
    if (parser.isSet(QStringLiteral("qm"))) {
        const QString file = parser.value(QStringLiteral("qm"));
        if (!useTranslationFile(file))
            fail(QStringLiteral("%1 is not a translation Qt can read").arg(file));
        // kestro_de.qm is "de", pseudo.qm "pseudo".
        QString name = QFileInfo(file).completeBaseName();
        return name.startsWith(QLatin1String("kestro_")) ? name.mid(7) : name;
    }
    QString language = parser.value(QStringLiteral("language"));
    if (!parser.isSet(QStringLiteral("language")))
        language = chosenLanguage(systemLanguagePreferences(), translatedLanguages());
    if (language == QLatin1String("en"))
        language.clear();
    if (!useLanguage(language))
        fail(QStringLiteral("no built-in translation for %1").arg(language));
    return language.isEmpty() ? QStringLiteral("en") : language;
}

// A text on one line, for a line of the listing.
QString oneLine(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// The same words with other numbers ("B37: …", "Encoder 5 …") are one text
// to translate: listed once.
QString pattern(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    return QString(text).replace(digits, QStringLiteral("#"));
}

// The offscreen platform's word on every dialog it sizes is no finding.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        qt_message_output(type, context, message);
}

struct Findings {
    int untranslated = 0;
    int misfits = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    const std::filesystem::path screen = prepareDisplay(argc, argv);
    const std::unique_ptr<QApplication> application = startApplication(
        argc, argv,
        {QStringLiteral("kestro-text-check"), QStringLiteral("Kestro Setup text check"),
         QStringLiteral("Opens the window's views on simulated boards in one language and checks "
                        "their texts; exit status 1 where one is untranslated or does not fit."),
         options()});
    if (!screen.empty())
        std::filesystem::remove(screen);
    QCommandLineParser parser;
    parser.addOptions(options());
    parser.parse(QCoreApplication::arguments());
    const bool untranslatedMode = parser.isSet(QStringLiteral("untranslated"));
    const bool fitCounts = parser.isSet(QStringLiteral("fit"));
    const bool fitMode = fitCounts || parser.isSet(QStringLiteral("fit-info"));
    const QString shots = parser.value(QStringLiteral("shots"));
    if (!untranslatedMode && !fitMode && shots.isEmpty())
        fail(QStringLiteral("say what to do: --untranslated, --fit, --fit-info or --shots DIR"));
    const QString language = chooseLanguage(parser);
    // Qt draws a desktop's 150 % as the same layout at 1.5 device pixels each.
    const QScreen& display = *QGuiApplication::primaryScreen();
    const int dpi = qRound(display.logicalDotsPerInchY() * display.devicePixelRatio());
    if (!shots.isEmpty())
        QDir().mkpath(shots);

    qInstallMessageHandler(quietPlatform);
    const StatusMessages messages = readStatusMessages(parser.value(QStringLiteral("messages")));
    if (parser.isSet(QStringLiteral("messages")) && messages.news.empty())
        fail(QStringLiteral("no status messages in %1")
                 .arg(parser.value(QStringLiteral("messages"))));
    Findings found;
    QSet<QString> listedTexts;
    QSet<QString> listedMisfits;
    int messagesShown = 0;
    showEveryView(
        [&](const QString& view, QWidget& widget, const std::vector<ShownText>& more) {
            // One view for each message: checked, and listed, but not pictured.
            const bool message = view == QLatin1String("status-message");
            if (message && fitMode) {
                ++messagesShown;
                for (const ShownText& text : more)
                    std::printf("%s: %s\n", qPrintable(text.kind), qPrintable(oneLine(text.text)));
            }
            if (untranslatedMode) {
                std::vector<ShownText> texts = shownTexts(widget);
                texts.insert(texts.end(), more.begin(), more.end());
                for (const ShownText& text : texts)
                    if (untranslated(text.text) && !listedTexts.contains(pattern(text.text))) {
                        listedTexts.insert(pattern(text.text));
                        ++found.untranslated;
                        std::printf("untranslated: %s: %s (%s): \"%s\"\n", qPrintable(view),
                                    qPrintable(text.place), qPrintable(text.kind),
                                    qPrintable(oneLine(text.text)));
                    }
            }
            if (fitMode)
                for (const Misfit& misfit : misfits(widget)) {
                    // The window without a board and with one share their captions.
                    const QString seen = misfit.place + misfit.text;
                    if (listedMisfits.contains(seen))
                        continue;
                    listedMisfits.insert(seen);
                    ++found.misfits;
                    std::printf(
                        "does not fit: %s %d dpi %s: %s \"%s\": needs %dx%d px, has %dx%d px%s\n",
                        qPrintable(language), dpi, qPrintable(view), qPrintable(misfit.place),
                        qPrintable(oneLine(misfit.text)), misfit.needed.width(),
                        misfit.needed.height(), misfit.available.width(), misfit.available.height(),
                        qPrintable(misfit.note.isEmpty() ? QString() : "; " + misfit.note));
                }
            if (!shots.isEmpty() && !message)
                widget.grab().save(QDir(shots).filePath(language + u'-' + view + ".png"));
        },
        messages);
    std::printf("kestro-text-check: %s at %d dpi:", qPrintable(language), dpi);
    if (messagesShown > 0)
        std::printf(" %d status messages,", messagesShown);
    if (untranslatedMode)
        std::printf(" %d untranslated", found.untranslated);
    if (fitMode)
        std::printf(" %d not fitting%s", found.misfits, fitCounts ? "" : " (not counted)");
    if (!shots.isEmpty())
        std::printf(" pictures in %s", qPrintable(shots));
    std::printf("\n");
    return found.untranslated > 0 || (fitCounts && found.misfits > 0) ? EXIT_FAILURE : EXIT_SUCCESS;
}
