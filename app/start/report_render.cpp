#include "app/start/report_render.h"

#include "app/button_test/report_pdf.h"
#include "app/language/program_language.h"
#include "app/language/shown_text.h"
#include "config/file_replace.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace kestro {

namespace {

class ReportRender {
    Q_DECLARE_TR_FUNCTIONS(kestro::ReportRender)
public:
    static int run(const QString& statePath, const QString& outPath);
};

int failed(const QString& why) {
    std::fputs((why + u'\n').toLocal8Bit().constData(), stderr);
    return EXIT_FAILURE;
}

int ReportRender::run(const QString& statePath, const QString& outPath) {
    QFile file(statePath);
    if (!file.open(QIODevice::ReadOnly))
        return failed(tr("kestro-setup: cannot read the test from %1: %2")
                          .arg(statePath, file.errorString()));
    const QByteArray text = file.readAll();
    const auto state = readButtonTestState(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!state)
        return failed(
            tr("kestro-setup: %1 holds no button test that this version can read").arg(statePath));
    const QByteArray pdf = reportPdf(*state->test, state->subject);
    if (const auto why =
            replaceFile(std::filesystem::path(outPath.toStdU16String()),
                        std::string(pdf.constData(), static_cast<std::size_t>(pdf.size()))))
        return failed(tr("kestro-setup: could not save %1: %2.").arg(outPath, shown(*why)));
    return EXIT_SUCCESS;
}

} // namespace

std::optional<int> renderReportIfAsked(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--render-report") != 0)
        return std::nullopt;
#ifndef _WIN32
    // Paper needs no display: a terminal without one, or a service, will do.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // The PDF names the program that made it.
    QCoreApplication::setApplicationName(QStringLiteral("Kestro Setup"));
    QApplication application(argc, argv);
    useSystemLanguage();
    // As the system gave them: on Windows in UTF-16, whatever the code page.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        failed(ReportRender::tr("kestro-setup: --render-report takes the test's file and the "
                                "PDF's"));
        return 2;
    }
    return ReportRender::run(arguments[2], arguments[3]);
}

} // namespace kestro
