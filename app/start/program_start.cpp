#include "app/start/program_start.h"

#include "app/language/program_language.h"
#include "app/language/shown_text.h"
#include "kestro_version.h"

#include <QCommandLineParser>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kestro {

namespace {

// As kestroctl's: the command line asked for something that is not there.
constexpr int kUsageError = 2;

// --help and --version, and no more: Qt's own help option would add
// --help-all, which lists the toolkit's options.
QCommandLineOption helpOption() {
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              QCoreApplication::translate("ProgramStart", "Displays this help."));
}

QString translated(const QString& source) {
    return QCoreApplication::translate("ProgramStart", source.toUtf8().constData());
}

// In the language of the translations installed by now.
void describe(QCommandLineParser& parser, const ProgramText& text) {
    parser.setApplicationDescription(translated(text.description));
    parser.addOption(helpOption());
    parser.addVersionOption();
    for (QCommandLineOption option : text.options) {
        option.setDescription(translated(option.description()));
        parser.addOption(option);
    }
}

// What the toolkit says while it looks for a display. A platform plugin that
// finds none ends the program through a fatal message, after warnings that
// only make sense to a Qt developer.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;

    QString formatted() const {
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        return qFormatLogMessage(type, context, text);
    }
};
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;
QString startingCommand;

// The platform plugins that talk to a display say so in their own category
// when they cannot reach one; Wayland's names its display object.
bool noDisplay() {
    return std::any_of(held.begin(), held.end(), [](const HeldMessage& message) {
        return message.category.startsWith("qt.qpa.xcb") ||
               message.category.startsWith("qt.qpa.wayland") ||
               message.text.contains(QLatin1String("wl_display"));
    });
}

// Without a display, one line a user can act on; anything else (a platform
// named wrongly, a plugin that does not load) in the toolkit's own words.
QString whyNotStarted(const HeldMessage& fatal) {
    // The application is half made: no translation is installed in it yet.
    if (noDisplay())
        return inSystemLanguage("ProgramStart",
                                QT_TRANSLATE_NOOP("ProgramStart",
                                                  "%1: no display to open the window on "
                                                  "(kestroctl works without one)\n"))
            .arg(startingCommand);
    QString why = inSystemLanguage("ProgramStart",
                                   QT_TRANSLATE_NOOP("ProgramStart",
                                                     "%1: the window could not start. Qt said:\n"))
                      .arg(startingCommand);
    held.push_back(fatal);
    for (const HeldMessage& message : held)
        for (const QString& line : message.formatted().split(u'\n', Qt::SkipEmptyParts))
            why += QStringLiteral("  ") + line + u'\n';
    return why;
}

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const HeldMessage message{type, QByteArray(context.category), text};
    if (type == QtFatalMsg) {
        std::fputs(whyNotStarted(message).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // The application is half made: nothing of it may be torn down.
        std::_Exit(EXIT_FAILURE);
    }
    held.push_back(message);
}

// Qt's own words for an option it does not know quote it with straight
// quotes in every language; ours quote it as the user's language does.
QString usageError(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    const QString option =
        (unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) +
        unknown.first();
    return QCoreApplication::translate("ProgramStart", "Unknown option %1.")
        .arg(shown(quoted(option.toStdString())));
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv, const ProgramText& text) {
    startingCommand = text.command;
    previousHandler = qInstallMessageHandler(holdWhileStarting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previousHandler)
            previousHandler(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    held.clear();
    // Before any window: what they say is read as they are made.
    useSystemLanguage();
    return application;
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const ProgramText& text) {
    QCoreApplication::setApplicationName(text.name);
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTRO_VERSION));
    // Started as most are, with nothing to parse: the parsers are not made.
    if (argc <= 1)
        return makeApplication(argc, argv, text);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser early;
    describe(early, text);
    // The toolkit's own options (-platform …) are still among the arguments
    // here, so an option this parser does not know is no error yet.
    early.parse(arguments);
    const bool help = early.isSet(helpOption());
    if (help || early.isSet(QStringLiteral("version"))) {
        // The usage line names the program as it is typed, not the path it
        // was started from; needs no display.
        QByteArray command = text.command.toLocal8Bit();
        int one = 1;
        char* commandOnly[] = {command.data(), nullptr};
        const QCoreApplication core(one, commandOnly);
        if (!help)
            early.showVersion();
        // Translations take an application to be installed in: the help is
        // described again once there is one, in the user's language.
        useSystemLanguage();
        QCommandLineParser shown;
        describe(shown, text);
        shown.showHelp(EXIT_SUCCESS);
    }
    std::unique_ptr<QApplication> application = makeApplication(argc, argv, text);
    // The toolkit has taken its own options; what is left must be ours.
    QCommandLineParser parser;
    describe(parser, text);
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fputs(QCoreApplication::translate("ProgramStart", "%1: %2\nTry '%1 --help'.\n")
                       .arg(text.command, usageError(parser))
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        std::exit(kUsageError);
    }
    return application;
}

} // namespace kestro
