#include "program_start.h"

#include "kestro_version.h"

#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kestro {

namespace {

// --help and --version, and no more: Qt's own help option would add
// --help-all, which lists the toolkit's options.
const QCommandLineOption& helpOption() {
    static const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                         QStringLiteral("Displays this help."));
    return help;
}

void describe(QCommandLineParser& parser, const ProgramText& text) {
    parser.setApplicationDescription(text.description);
    parser.addOption(helpOption());
    parser.addVersionOption();
    parser.addOptions(text.options);
}

// What the toolkit says while it looks for a display. A platform plugin that
// finds none ends the program through a fatal message, after warnings that
// only make sense to a Qt developer.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;
QByteArray noDisplayLine;

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(noDisplayLine.constData(), stderr);
        std::fflush(stderr);
        // The application is half made: nothing of it may be torn down.
        std::_Exit(EXIT_FAILURE);
    }
    held.push_back({type, QByteArray(context.category), text});
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv, const ProgramText& text) {
    noDisplayLine = (text.command + QStringLiteral(": no display to open the window on "
                                                   "(kestroctl works without one)\n"))
                        .toLocal8Bit();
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
        // Gives the usage line the program's name; needs no display.
        const QCoreApplication core(argc, argv);
        if (help)
            early.showHelp(EXIT_SUCCESS);
        early.showVersion();
    }
    std::unique_ptr<QApplication> application = makeApplication(argc, argv, text);
    // The toolkit has taken its own options; what is left must be ours.
    QCommandLineParser parser;
    describe(parser, text);
    parser.process(*application);
    return application;
}

} // namespace kestro
