// How the window's programs begin: --help and --version answered before any
// display is needed, an option they do not know refused with status 2, and
// a missing display said in one line with exit status 1 rather than the
// toolkit's abort (any other failure to start, in the toolkit's words).
#pragma once

#include <QApplication>
#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <memory>

namespace kestro {

// The description and the options' descriptions are English sources marked
// with QT_TRANSLATE_NOOP in the "ProgramStart" context: --help translates them.
struct ProgramText {
    QString command;                        // the program's file name, which starts its error lines
    QString name;                           // its name, which --version prints before the version
    QString description;                    // what --help says it does
    QList<QCommandLineOption> options = {}; // the program's own, beside --help and --version
};

// The application, once the command line asked for nothing else and a
// display was found; otherwise the process ends here with what was asked
// for (status 0), or what says why not: an unknown option (status 2), no
// display or another start that failed (status 1).
std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const ProgramText& text);

} // namespace kestro
