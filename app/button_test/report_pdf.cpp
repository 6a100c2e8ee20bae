#include "app/button_test/report_pdf.h"

#include "app/button_test/press_histogram.h"
#include "app/button_test/report_cells.h"
#include "app/button_test/report_pages.h"
#include "app/button_test/report_table.h"
#include "app/button_test/trace_view.h"
#include "app/language/shown_text.h"
#include "config/button_test_report.h"
#include "config/button_test_verdicts.h"

#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <QStyle>
#include <algorithm>

namespace kestro {

class ReportPdf {
    Q_DECLARE_TR_FUNCTIONS(kestro::ReportPdf)
public:
    ReportPdf(const ButtonTest& test, const ReportSubject& subject, ReportPages& pages)
        : test_(test), subject_(subject), pages_(pages) {}

    void board();
    void games();
    void verdicts();
    void lengths();
    void buttons();
    void encoders();

private:
    // The trace of contact, after lead where there is one: a verdict is
    // kept on one page with its first trace.
    void trace(const TracedContact& contact, const QString& lead = {});

    const ButtonTest& test_;
    const ReportSubject& subject_;
    ReportPages& pages_;
    // Contacts already traced for a verdict before: another names them.
    std::vector<TracedContact> traced_;
};

namespace {

// Traces a verdict shows at most: a verdict on many contacts names them all,
// and the first few show what the rest look like.
constexpr std::size_t kTracesEach = 4;
constexpr double kGap = 8;
// A trace's caption and its first row.
constexpr double kTraceTop = 120;

// Paper is the country's, not the language's: Letter in the Americas that
// use it, A4 elsewhere.
QPageSize paper() {
    switch (QLocale::system().territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Philippines:
        return QPageSize(QPageSize::Letter);
    default:
        return QPageSize(QPageSize::A4);
    }
}

// Black on white whatever the window's theme: paper is white.
QPalette printed() {
    QPalette palette = QApplication::style()->standardPalette();
    for (const auto role : {QPalette::Base, QPalette::Window})
        palette.setColor(role, Qt::white);
    for (const auto role : {QPalette::Text, QPalette::WindowText})
        palette.setColor(role, Qt::black);
    palette.setColor(QPalette::Mid, QColor(150, 150, 150));
    palette.setColor(QPalette::Highlight, QColor(48, 110, 190));
    return palette;
}

QString contactName(const TracedContact& contact) {
    return contact.encoder > 0 ? ReportPdf::tr("encoder %1").arg(contact.encoder)
                               : QStringLiteral("B%1").arg(contact.button);
}

} // namespace

void ReportPdf::board() {
    pages_.paragraph(tr("Button Test Report"), pages_.bold(16), 8);
    const TestedBoard& board = subject_.board;
    const QString unknown = tr("not known");
    const auto orUnknown = [&](const std::string& text) {
        return text.empty() ? unknown : QString::fromStdString(text);
    };
    const QStringList lines{
        tr("Product: %1").arg(orUnknown(board.product)),
        tr("Serial number: %1").arg(orUnknown(board.serial)),
        tr("Version: %1").arg(orUnknown(board.version)),
        tr("Tested from %1 to %2").arg(shownTime(test_.began()), shownTime(subject_.made)),
    };
    for (const QString& line : lines)
        pages_.paragraph(line, pages_.body(), 2);
    pages_.advance(4);
    pages_.paragraph(shown(buttonTestTally(test_)), pages_.body());
}

void ReportPdf::games() {
    QStringList said;
    for (const UserText& sentence : subject_.games)
        said << shown(sentence);
    const QString text = said.isEmpty() ? tr("The system tells nothing of what games see.")
                                        : said.join(QLatin1Char(' '));
    pages_.heading(tr("What games see"), pages_.heightOf(text, pages_.body(), pages_.width()));
    pages_.paragraph(text, pages_.body());
}

void ReportPdf::verdicts() {
    bool first = true;
    for (const Verdict& verdict : wiringVerdicts(test_)) {
        const QString text = shown(verdict.text);
        std::vector<TracedContact> contacts;
        for (const int n : verdict.encoders)
            contacts.push_back({0, n});
        if (verdict.encoders.empty())
            for (const int b : verdict.buttons)
                contacts.push_back({b, 0});
        // The heading stays with the first verdict and the top of its trace.
        if (first)
            pages_.heading(tr("Verdicts"), pages_.heightOf(text, pages_.body(), pages_.width()) +
                                               (contacts.empty() ? 0 : kTraceTop));
        first = false;
        if (contacts.empty())
            pages_.paragraph(text, pages_.body(), 4);
        for (std::size_t i = 0; i < std::min(contacts.size(), kTracesEach); ++i)
            trace(contacts[i], i == 0 ? text : QString());
        if (contacts.size() > kTracesEach)
            pages_.paragraph(tr("The traces of %n more are left out: they show in the window.",
                                nullptr, static_cast<int>(contacts.size() - kTracesEach)),
                             pages_.body());
        pages_.advance(kGap);
    }
}

void ReportPdf::trace(const TracedContact& contact, const QString& lead) {
    if (std::find(traced_.begin(), traced_.end(), contact) != traced_.end()) {
        if (!lead.isEmpty())
            pages_.paragraph(lead, pages_.body(), 4);
        pages_.paragraph(tr("The trace of %1 is above.").arg(contactName(contact)), pages_.body(),
                         kGap);
        return;
    }
    traced_.push_back(contact);
    TraceView view(test_, nullptr);
    view.setPalette(printed());
    view.setFont(pages_.body());
    view.setContact(contact);
    const double height = view.sizeHint().height();
    QFont small = pages_.body();
    small.setPointSizeF(small.pointSizeF() - 1);
    const QString caption = tr("Trace of %1").arg(contactName(contact));
    const QString words = view.spokenText();
    // The caption, the trace and its words on one page.
    const double leadHeight =
        lead.isEmpty() ? 0 : pages_.heightOf(lead, pages_.body(), pages_.width()) + 4;
    const double whole = leadHeight + pages_.heightOf(caption, pages_.bold(9), pages_.width()) + 2 +
                         height + 2 + pages_.heightOf(words, small, pages_.width());
    pages_.keep(whole);
    if (!lead.isEmpty())
        pages_.paragraph(lead, pages_.body(), 4);
    pages_.paragraph(caption, pages_.bold(9), 2);
    pages_.widget(view, height);
    pages_.advance(2);
    pages_.paragraph(words, small, kGap);
}

void ReportPdf::lengths() {
    // The panel's sentence; the histogram on its own, as wide as the page,
    // where the panel's layout would size it to the panel.
    PressHistogramPanel panel(test_, nullptr);
    panel.choose(subject_.lengthsOf);
    PressHistogram histogram(test_, nullptr);
    histogram.setContact(subject_.lengthsOf);
    histogram.setPalette(printed());
    histogram.setFont(pages_.body());
    const double height = histogram.sizeHint().height();
    pages_.heading(tr("Press lengths of %1").arg(contactName(subject_.lengthsOf)), height);
    pages_.widget(histogram, height);
    pages_.advance(4);
    pages_.paragraph(panel.sentence(), pages_.body());
}

void ReportPdf::buttons() {
    std::vector<std::vector<ReportCell>> rows;
    std::vector<int> untried;
    for (int b = 1; b <= kTestedButtons; ++b)
        if (test_.button(b).tried)
            rows.push_back(buttonCells(test_, b));
        else
            untried.push_back(b);
    const QString notTried =
        untried.empty() ? QString()
                        : tr("Not tried: %1.").arg(shown(listed(numberRuns(untried, "B"))));
    pages_.heading(tr("Buttons"), notTried.isEmpty()
                                      ? 40
                                      : pages_.heightOf(notTried, pages_.body(), pages_.width()));
    if (!notTried.isEmpty())
        pages_.paragraph(notTried, pages_.body());
    if (!rows.empty())
        printTable(pages_, buttonColumns(), rows);
}

void ReportPdf::encoders() {
    std::vector<std::vector<ReportCell>> rows;
    for (int n = 1; n <= kEncoders; ++n)
        rows.push_back(encoderCells(test_, n));
    // Sixteen rows: on one page with their heading.
    pages_.heading(tr("Encoders"), tableHeight(pages_, encoderColumns(), rows));
    printTable(pages_, encoderColumns(), rows);
}

QByteArray reportPdf(const ButtonTest& test, const ReportSubject& subject) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(paper());
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // A pixel of the window is a pixel on paper: the trace and the
        // histogram are drawn at the sizes they take on screen.
        writer.setResolution(96);
        const QString serial = QString::fromStdString(subject.board.serial);
        writer.setTitle(ReportPdf::tr("Button Test Report: %1").arg(serial));
        writer.setCreator(QApplication::applicationName());
        ReportPages pages(
            writer, ReportPdf::tr("Kestro board %1, %2").arg(serial, shownTime(subject.made)));
        ReportPdf report(test, subject, pages);
        report.board();
        report.games();
        report.verdicts();
        report.lengths();
        report.buttons();
        report.encoders();
    }
    return bytes;
}

} // namespace kestro
