/*
 * Builds the rich text of the About box and the message box that shows it. helpAboutText fills one
 * translated HTML template with the version, a manual line that differs by platform, the README's
 * installed path or a pointer to the source tree, the licence, an escaped homepage link and the
 * button test's help. helpAbout puts that text in a QMessageBox parented to the window and returns
 * it unshown, so the caller decides when to show it.
 */
#include "app/window/help_about.h"

#include "kestro_version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace kestro {

namespace {

// Where the packages put the README: beside the programs on Windows, with
// the package's documentation elsewhere. Run from a build tree, there is none.
QString installedReadme() {
    // Both README paths start from the running program's directory, so only the installed layout
    // finds one; from a build tree the file is missing and the result is empty.
    const QDir programs(QCoreApplication::applicationDirPath());
#ifdef Q_OS_WIN
    const QString readme = programs.filePath(QStringLiteral("README.txt"));
#else
    // cleanPath folds the "../" step, so the About box shows a direct path.
    const QString readme =
        QDir::cleanPath(programs.filePath(QStringLiteral("../share/doc/kestro-setup/README.md")));
#endif
    // An empty result makes helpAboutText name the README at the top of the source tree instead.
    return QFileInfo::exists(readme) ? QDir::toNativeSeparators(readme) : QString();
}

QString code(const QString& text) {
    // The text is escaped before wrapping, so a path holding < or & cannot break the rich text.
    return QStringLiteral("<code>%1</code>").arg(text.toHtmlEscaped());
}

QString buttonTestHelp() {
    return QCoreApplication::translate(
        "HelpAbout",
        "<p><b>The button test</b> only listens: it writes nothing to the board. Press every "
        "switch and turn every encoder. A ring inside a lamp marks a button pressed since the "
        "test began, a zigzag at its foot one that bounced; the legend under the lamps says so, "
        "and the pointer resting on a lamp shows its figures. \u201cLast pressed\u201d names "
        "the latest. Test Report\u2026 names the board and gives the verdicts: buttons never "
        "pressed alone (a short or a matrix ghost), encoder steps against the turn, pulses too "
        "short for a game with the pulse width that would do, bounces, or no fault with the "
        "figures behind it. A button held when the test begins or is reset counts as pressed "
        "once, its length unknown. Reset Test starts again.</p>");
}

} // namespace

// The multi-argument arg fills placeholders by number, not by position, so %6 takes buttonTestHelp
// even though it comes before %2 in the template.
QString helpAboutText() {
    const QString homepage = QStringLiteral(KESTRO_HOMEPAGE);
    const QString readme = installedReadme();
#ifdef Q_OS_WIN
    const QString manual =
        QCoreApplication::translate("HelpAbout", "%1 (the same work from a command prompt)")
            .arg(code(QStringLiteral("kestroctl.exe --help")));
#else
    const QString manual =
        QCoreApplication::translate("HelpAbout", "%1, and %2 for the same work from a terminal")
            .arg(code(QStringLiteral("man kestro-setup")), code(QStringLiteral("man kestroctl")));
#endif
    //: The manual pages and the README are in English. Keys as the keyboard labels them.
    return QCoreApplication::translate(
               "HelpAbout",
               "<p><b>Kestro Setup %1</b></p>"
               "<p>Configures and tests Kestro USB button-box boards: it lists the boards "
               "attached by serial number, shows the 128 buttons of the open board live, "
               "writes each setting change to the board at once and runs the board's self "
               "diagnostic.</p>"
               "%6"
               "<p>Keys: Ctrl+S Save\u2026, Ctrl+O Load\u2026, Ctrl+Q quit, F1 this help.</p>"
               "<p>Manual: %2<br>README: %3</p>"
               "<p>Licence: %4<br>Homepage: <a href=\"%5\">%5</a></p>")
        .arg(QStringLiteral(KESTRO_VERSION), manual,
             readme.isEmpty() ? QCoreApplication::translate(
                                    "HelpAbout", "README.md at the top of the source tree")
                              : code(readme),
             QStringLiteral(KESTRO_LICENSE), homepage.toHtmlEscaped(), buttonTestHelp());
}

// The box is parented to the window, so it is deleted with the window unless the caller deletes it
// first.
QMessageBox* helpAbout(QWidget* window) {
    auto* box = new QMessageBox(window);
    box->setObjectName(QStringLiteral("HelpAbout"));
    box->setWindowTitle(QCoreApplication::translate("HelpAbout", "About Kestro Setup"));
    box->setIconPixmap(window->windowIcon().pixmap(48, 48));
    box->setTextFormat(Qt::RichText);
    box->setText(helpAboutText());
    // Browser interaction makes the homepage link clickable and the text selectable.
    box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    box->setStandardButtons(QMessageBox::Close);
    return box;
}

} // namespace kestro
