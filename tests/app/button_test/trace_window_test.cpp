// The traces of the demo's faults: opened from a lamp by Enter, a
// double-click and the menu key, and from a verdict of the report; what a
// reader hears of each; zoom and pan; and the report's histogram of press
// lengths. Pictures of each, in a light and a dark palette.
#include "app/button_test/press_histogram.h"
#include "app/button_test/test_report_dialog.h"
#include "app/button_test/trace_dialog.h"
#include "app/button_test/trace_view.h"
#include "sim/demo_boards.h"
#include "window_fixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QWheelEvent>

namespace kestro::test {
namespace {

bool saveShot(QWidget& widget, const QString& file) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QDir().mkpath(QStringLiteral(KESTRO_SCREENSHOT_DIR));
    return widget.grab().save(QStringLiteral(KESTRO_SCREENSHOT_DIR "/") + file);
}

QPalette darkPalette() {
    const QColor light(0xEE, 0xEE, 0xEE);
    return QPalette(light, QColor(0x35, 0x35, 0x35), QColor(0x50, 0x50, 0x50),
                    QColor(0x20, 0x20, 0x20), QColor(0x70, 0x70, 0x70), light, Qt::white,
                    QColor(0x24, 0x24, 0x24), QColor(0x35, 0x35, 0x35));
}

// Both palettes of a dialog, as name-light.png and name-dark.png.
void shootBoth(QWidget& widget, const QString& name) {
    widget.setPalette(QPalette());
    EXPECT_TRUE(saveShot(widget, name + QStringLiteral("-light.png")));
    widget.setPalette(darkPalette());
    EXPECT_TRUE(saveShot(widget, name + QStringLiteral("-dark.png")));
    widget.setPalette(QPalette());
}

class TraceWindow : public WindowTest {
protected:
    void SetUp() override {
        demo = std::make_unique<sim::DemoBoards>(sim);
        load();
        for (int ms = 0; ms < 60000; ms += 50) {
            demo->advanceTo(std::chrono::milliseconds(ms));
            window->Timer_Timer();
        }
    }
    TraceDialog& trace() {
        auto* dialog = window->findChild<TraceDialog*>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    QPoint lampInFrame(int k) { return lamps().mapToParent(lamps().lampRect(k).center()); }
    std::unique_ptr<sim::DemoBoards> demo;
};

TEST_F(TraceWindow, FromALampEachFaultAtTheScaleItsMarkNeeds) {
    // Enter on B37: the bounce, a press of 2 ms and a gap of 3 ms.
    lamps().setCurrentLamp(36);
    QTest::keyClick(&lamps(), Qt::Key_Return);
    EXPECT_EQ(trace().view().contact(), (TracedContact{37, 0}));
    EXPECT_LE(trace().view().viewSpanMs(), 50);
    EXPECT_TRUE(trace().writtenText().startsWith(
        "B37: pressed 2.0 ms (bounce), released 3.0 ms (bounce), pressed 126 ms"))
        << trace().writtenText().toStdString();
    // A reader hears where the view is, then the same edges.
    const QString heard = trace().view().accessibleDescription();
    EXPECT_TRUE(heard.startsWith("Showing ") && heard.endsWith(" ms. " + trace().writtenText()))
        << heard.toStdString();
    QTest::keyClick(&trace().view(), Qt::Key_Left);
    EXPECT_NE(trace().view().accessibleDescription(), heard);
    shootBoth(trace(), QStringLiteral("trace-bounce"));

    // A double-click on B9, which encoder 5 drives: both its channels.
    QTest::mouseDClick(lamps().parentWidget(), Qt::LeftButton, {}, lampInFrame(8));
    EXPECT_EQ(trace().view().contact(), (TracedContact{0, 5}));
    EXPECT_TRUE(trace().writtenText().contains("(against the turn)"))
        << trace().writtenText().toStdString();
    shootBoth(trace(), QStringLiteral("trace-encoder-against"));

    // The menu key on B3, which encoder 2 drives: its menu, then its trace.
    lamps().setCurrentLamp(2);
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        menu->actions().front()->trigger();
        menu->close();
    });
    QContextMenuEvent key(QContextMenuEvent::Keyboard, {}, {});
    QApplication::sendEvent(&lamps(), &key);
    EXPECT_EQ(trace().view().contact(), (TracedContact{0, 2}));
    EXPECT_TRUE(trace().writtenText().contains("B3 8.0 ms (shorter than a game's frame)"))
        << trace().writtenText().toStdString();
    shootBoth(trace(), QStringLiteral("trace-short-pulse"));
}

TEST_F(TraceWindow, ZoomsAndPansByKeyAndWheel) {
    TraceView& view = window->showTrace({0, 5}).view();
    const double span = view.viewSpanMs();
    QTest::keyClick(&view, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(view.viewSpanMs(), span / 2);
    const double start = view.viewStartMs();
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(view.viewStartMs(), start + span / 20);
    QWheelEvent out(QPointF(view.width() / 2.0, 50),
                    view.mapToGlobal(QPointF(view.width() / 2.0, 50)), {}, QPoint(0, -240),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &out);
    EXPECT_GT(view.viewSpanMs(), span / 2);
    QTest::keyClick(&view, Qt::Key_Home);
    // All the edges kept: encoder 5's steps from the first turn to the last.
    EXPECT_GT(view.viewSpanMs(), 19000);
    EXPECT_TRUE(trace().writtenText().startsWith("Encoder 5: B9 8.0 ms"));
}

TEST_F(TraceWindow, TheReportLinksEachVerdictToItsTraceAndChartsItsLengths) {
    TestReportDialog& report = window->showTestReport();
    auto* verdicts = report.findChild<QLabel*>("TestVerdicts");
    ASSERT_NE(verdicts, nullptr);
    EXPECT_TRUE(verdicts->text().contains("<a href=\"E5\">")) << verdicts->text().toStdString();
    EXPECT_TRUE(verdicts->text().contains("<a href=\"B37\">"));
    emit verdicts->linkActivated(QStringLiteral("B37"));
    EXPECT_EQ(trace().view().contact(), (TracedContact{37, 0}));
    EXPECT_EQ(report.pressLengths().histogram().contact(), (TracedContact{37, 0}));
    EXPECT_EQ(report.pressLengths().sentence(),
              "B37: 6 presses measured; 3 shorter than 5 ms, 3 shorter than one frame at 60 Hz.");
    report.resize(report.width(), 1000);
    shootBoth(report, QStringLiteral("report-histogram-b37"));
    report.pressLengths().choose({0, 5});
    shootBoth(report.pressLengths(), QStringLiteral("histogram-encoder5"));
}

// The PDF that Save PDF… writes: whole, several pages long, under the name
// it proposes; pdftoppm turns it into the pictures looked at.
TEST_F(TraceWindow, SavePdfWritesTheReportOnSeveralPages) {
    TestReportDialog& report = window->showTestReport();
    QString proposed;
    const QString path = QStringLiteral(KESTRO_SCREENSHOT_DIR "/report.pdf");
    QDir().mkpath(QStringLiteral(KESTRO_SCREENSHOT_DIR));
    report.askPdfFileName = [&](const QString& name) {
        proposed = name;
        return path;
    };
    QTest::mouseClick(report.findChild<QPushButton*>("SavePdf"), Qt::LeftButton);
    EXPECT_EQ(proposed, "KD-0002-test-" + QDate::currentDate().toString(Qt::ISODate) + ".pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-1."));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // The verdicts' five traces, the histogram and 111 rows of buttons.
    const auto pages = QRegularExpression(QStringLiteral("/Count (\\d+)")).match(pdf);
    EXPECT_GE(pages.captured(1).toInt(), 5) << pages.captured(0).toStdString();
    EXPECT_LE(pages.captured(1).toInt(), 8);
}

} // namespace
} // namespace kestro::test
