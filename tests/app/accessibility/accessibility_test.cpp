// The window as assistive technology, the keyboard and a dark or small screen
// meet it, read through Qt's accessibility interface.
#include "app/files/settings_file_actions.h"
#include "app/lamps/lamp_news.h"
#include "app/lamps/lamp_palette.h"
#include "app/language/shown_text.h"

#include "config/settings_table.h"
#include "kestro_version.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QMessageBox>
#include <QScrollArea>
#include <QSet>
#include <QStyleFactory>
#include <cmath>
#include <memory>

namespace kestro::test {
namespace {

// Two boards, so that the serial list is enabled and Tab stops on it.
class Accessible : public WindowTest {
protected:
    // Only the second board's id is kept, so every report the tests queue goes to K0002, and the
    // tests expect the window to show that board's reports and version. The assertion ends a test
    // at once if loading left no board open, since nothing below has meaning without one.
    void SetUp() override {
        sim.plug(sim::saneBoard(u"K0001"));
        id = sim.plug(sim::saneBoard(u"K0002"));
        load();
        ASSERT_TRUE(boardOpen());
    }
    // The interface belongs to Qt, which keeps one per object, so callers use it without deleting
    // it.
    QAccessibleInterface* face(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
    // Walks the Tab chain from SerNo and returns the object names in the order focus visits them,
    // stopping when a name comes round again. The cap of 40 ends the walk if focus never returns
    // to a widget already seen.
    QStringList tabStops() {
        QStringList stops;
        // Focus is given as if by Tab, so the walk starts where a keyboard user lands on the
        // serial list.
        combo("SerNo")->setFocus(Qt::TabFocusReason);
        for (QWidget* w = combo("SerNo"); stops.size() < 40 && !stops.contains(w->objectName());
             w = QApplication::focusWidget()) {
            stops << w->objectName();
            // Tab goes to the widget just recorded, and the next step reads wherever focus went.
            QTest::keyClick(w, Qt::Key_Tab);
        }
        return stops;
    }
    DeviceId id = 0;
};

TEST_F(Accessible, EveryFocusableControlHasAUniqueNameThatIsNotItsValue) {
    QSet<QString> names;
    // Only widgets that Tab reaches in the main window itself count, so dialogs and other
    // top-level windows among the children are skipped.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->window() != window.get())
            continue;
        const QString name = face(w)->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
        // A description containing ". " holds more than one sentence, and a reader would speak all
        // of it at each stop.
        EXPECT_FALSE(face(w)->text(QAccessible::Description).contains(QLatin1String(". ")))
            << w->objectName().toStdString();
        // The name must say what the control is, not repeat what it holds.
        EXPECT_NE(name, face(w)->text(QAccessible::Value)) << w->objectName().toStdString();
        // names collects every name so far, so a second control with the same name fails here with
        // that name printed.
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names << name;
    }
    EXPECT_EQ(face(combo("Enc1"))->text(QAccessible::Name), "Encoder 1 mode, buttons B1 B2");
    // A reader would say the caption ("B1 B2") in place of the name.
    EXPECT_TRUE(face(combo("Enc1"))->relations(QAccessible::Label).isEmpty());
    // A reader hears one sentence at every Tab stop; the tooltip has the rest.
    EXPECT_EQ(face(combo("Enc5"))->text(QAccessible::Description),
              kestro::shown(settingSummary({SettingKind::EncoderMode, 5})));
    // The full description is wrapped in a paragraph tag, which makes Qt show the tooltip as rich
    // text.
    EXPECT_EQ(combo("Enc5")->toolTip(),
              "<p>" + kestro::shown(settingDescription({SettingKind::EncoderMode, 5})) + "</p>");
    EXPECT_EQ(face(control<QWidget>("Frame1"))->text(QAccessible::Name), "Device details");
    // Labels count too: the version label's name is the version text it shows.
    EXPECT_EQ(face(control<QWidget>("lblVersion"))->text(QAccessible::Name), "1.3");
}

TEST_F(Accessible, GridHasALampChildPerButtonWhosePressedStateFollowsTheBoard) {
    // Each report byte carries eight buttons, low bit first. Bit 0 of byte 0 is button 1 and bit 0
    // of byte 2 is button 17, which is why lamps 0 and 16 are the pressed ones below.
    sim.queueInputReport(id, sim::buttonReport({0x01, 0x00, 0x01}));
    window->PollDevice();
    QAccessibleInterface* grid = face(&lamps());
    ASSERT_EQ(grid->childCount(), kLamps);
    for (int k = 0; k < kLamps; ++k) {
        QAccessibleInterface* lamp = grid->child(k);
        EXPECT_EQ(lamp->text(QAccessible::Name), QStringLiteral("Button %1").arg(k + 1));
        EXPECT_EQ(lamp->role(), QAccessible::Button);
        EXPECT_EQ(lamp->state().pressed, k == 0 || k == 16) << k;
        // Lamps 0 and 16, pressed by this report, count as tried, and every other lamp ends its
        // description with not tried.
        EXPECT_TRUE(lamp->text(QAccessible::Description)
                        .endsWith(k == 0 || k == 16 ? ", tried" : ", not tried"))
            << k;
        EXPECT_EQ(grid->indexOfChild(lamp), k);
        EXPECT_EQ(lamp->parent(), grid);
    }
    // The grid is eight lamps wide. Index 18 is row 18/8+1 = 3, column 18%8+1 = 3, and index 16 is
    // row 3, column 1. A lamp held down has "pressed" at the front.
    EXPECT_EQ(grid->child(18)->text(QAccessible::Description), "row 3, column 3, not tried");
    EXPECT_EQ(grid->child(16)->text(QAccessible::Description), "pressed, row 3, column 1, tried");
}

// What a reader hears of the lamp under the keyboard, from what its button
// did within a quarter second.
TEST(LampNewsText, SaysEveryPressAndReleaseWithWhatCameBetweenSummed) {
    using std::chrono::milliseconds;
    // Each case pairs a lamp's edges with the expected sentence. As the texts show, the first two
    // numbers count presses and releases, and the flags tell whether the button was down at the
    // start and at the end. A time is spoken only for a single press followed by its release: 80
    // ms is said, while 900 ms and 40 ms are not. No edges give an empty text.
    const struct {
        LampEdges edges;
        const char* said;
    } cases[] = {
        {{0, 0, false, false, {}}, ""},
        {{1, 0, false, true, {}}, "pressed"},
        {{0, 1, true, false, milliseconds(900)}, "released"},
        {{1, 1, false, false, milliseconds(80)}, "pressed and released, 80 ms"},
        {{1, 1, false, false, {}}, "pressed and released"},
        {{3, 3, false, false, milliseconds(40)}, "pressed and released 3 times"},
        {{1, 1, true, true, {}}, "released and pressed again"},
        {{2, 1, false, true, {}}, "pressed 2 times, held"},
    };
    // Each failure prints its expected text, which names the case.
    for (const auto& c : cases)
        EXPECT_EQ(lampNewsText(c.edges), QString::fromLatin1(c.said)) << c.said;
}

// What Orca reads: the window as a frame, the status line as a status bar
// whose unseen notification carries the news, a list's item as its text,
// and why a control is disabled.
TEST_F(Accessible, WindowStatusBarNewsValuesAndReasonsAreThereToRead) {
    EXPECT_EQ(face(window.get())->role(), QAccessible::Window);
    EXPECT_EQ(face(window.get())->text(QAccessible::Name), window->windowTitle());
    QAccessibleInterface* bar = face(window->findChild<QWidget*>("StatusLine"));
    ASSERT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->text(QAccessible::Name), window->statusText());

    // The news is the status bar's last child, and its name holds the latest announcement.
    QAccessibleInterface* news = bar->child(bar->childCount() - 1);
    EXPECT_EQ(news->role(), QAccessible::Notification);
    QTest::qWait(300); // the start-up's news is said
    // setCurrentIndex alone does not emit activated, which Qt sends only on a user's choice, so
    // the test emits it to run the same handler a pick from the list would.
    combo("Enc5")->setCurrentIndex(2);
    emit combo("Enc5")->activated(2);
    // The news comes after a delay, so this polls every 20 ms for up to 600 ms until it names the
    // encoder.
    for (int wait = 0; wait < 30 && !news->text(QAccessible::Name).startsWith("Enc"); ++wait)
        QTest::qWait(20);
    EXPECT_EQ(news->text(QAccessible::Name), "Encoder 5 set to 1:2.");
    // Through the text interface, a reader gets the chosen item's text, 1:2 at index 2, and not an
    // index.
    QAccessibleTextInterface* shown = face(combo("Enc5"))->textInterface();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(0, shown->characterCount()), "1:2");

    // Emitting activated on the serial list with its current index makes the window reread the
    // same board, now reporting this version, and the self test is disabled.
    sim.board(id).versionNumber = 0x0101;
    emit combo("SerNo")->activated(combo("SerNo")->currentIndex());
    ASSERT_FALSE(control<QWidget>("Selftest")->isEnabled());
    // What it does, then why not.
    EXPECT_TRUE(face(control<QWidget>("Selftest"))
                    ->text(QAccessible::Description)
                    .endsWith("itself. Not available: needs a board of version 1.3 or later."));
    EXPECT_TRUE(control<QWidget>("Selftest")->toolTip().contains("Not available: needs"));
}

TEST_F(Accessible, TabFollowsTheReadingOrderAndArrowsWalkTheLamps) {
    activate();
    QStringList expected{"SerNo"};
    // In Tab order the encoder combos alternate 1, 9, 2, 10 and so on up to 8, 16.
    for (int n = 1; n <= 8; ++n)
        expected << QStringLiteral("Enc%1").arg(n) << QStringLiteral("Enc%1").arg(n + 8);
    expected << "Delay"
             << "RotaryPulse"
             << "RotStart"
             << "TestReport"
             << "ResetTest"
             << "LampGrid"
             << "Selftest"
             << "SaveSettings"
             << "LoadSettings";
    EXPECT_EQ(tabStops(), expected);

    lamps().setFocus(Qt::TabFocusReason);
    // In a grid eight wide, starting from lamp 0: Right gives 1, Down 9, Down 17, Left 16 and Up
    // 8. Every arrow is used, and the walk ends on lamp 8.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
        QTest::keyClick(&lamps(), key);
    EXPECT_EQ(lamps().currentLamp(), 8);
    // The grid's accessible focus child follows the keyboard's lamp, so a reader can announce the
    // lamp moved to.
    EXPECT_EQ(face(&lamps())->focusChild(), face(&lamps())->child(8));
    EXPECT_TRUE(face(&lamps())->child(8)->state().focused);
    // The grid is a single Tab stop: Tab leaves it for the next control instead of stepping
    // through the lamps.
    QTest::keyClick(&lamps(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Selftest");
}

TEST_F(Accessible, DesktopKeysSaveLoadHelpAndQuit) {
    activate();
    std::vector<bool> asked; // true for Save
    // The file-name asker is replaced by one that records whether it was called to save and
    // returns an empty name, the same as a cancelled dialog, so no dialog opens.
    window->settingsFile().askFileName = [&asked](bool saving, const QString&) {
        asked.push_back(saving);
        return QString(); // cancelled
    };
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_L, Qt::AltModifier);
    // An access key presses its button the way a click does, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&asked] { return asked.size() == 3; }));
    // Ctrl+S asks to save, and both Ctrl+O and the Alt+L access key ask to load.
    EXPECT_EQ(asked, (std::vector<bool>{true, false, false}));

    QTest::keyClick(window.get(), Qt::Key_F1);
    auto* help = window->findChild<QMessageBox*>("HelpAbout");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // The help box must name the version, licence, homepage and manual page.
    for (const char* part : {KESTRO_VERSION, KESTRO_LICENSE, KESTRO_HOMEPAGE, "man kestro-setup"})
        EXPECT_TRUE(help->text().contains(QString::fromLatin1(part))) << part;
    help->close();
    // Ctrl+Q closes the window once help is shut.
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Accessible, LampCaptionsFitTheirLampsAtAnyFontSize) {
    // The sizes run from small to very large. At each size, every caption must fit its lamp's
    // caption area, which the window converts from twips to pixels, in both width and height.
    for (double points : {6.0, 9.0, 14.0, 40.0}) {
        QFont font = lamps().font();
        font.setPointSizeF(points);
        lamps().setFont(font);
        const QFontMetrics metrics(lamps().captionFont(), &lamps());
        for (int k = 0; k < kLamps; ++k) {
            const QRect room = window->twips().rect(lamps().captionRectTwips(k));
            EXPECT_LE(metrics.horizontalAdvance(LampGrid::caption(k)), room.width()) << points;
            EXPECT_LE(metrics.height(), room.height()) << points;
        }
        if (points == 6.0) { // fits already, and is left as the desktop set it
            EXPECT_DOUBLE_EQ(lamps().captionFont().pointSizeF(), 6.0);
        }
    }
}

struct Theme {
    const char* name;
    QPalette palette;
};

TEST_F(Accessible, LampsAndTheCheckBoxStandOutInLightAndDarkPalettes) {
    // A QPalette built from a button colour and a window colour, with light button text, gives the
    // dark theme, and Fusion's standard palette gives the light one.
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const Theme themes[] = {{"light", fusion->standardPalette()}, {"dark", dark}};
    // A report with only bit 0 set lights lamp 0, so below lamp 0 is lit and lamp 1 unlit.
    sim.queueInputReport(id, sim::buttonReport({0x01}));
    window->PollDevice();
    auto* check = control<QCheckBox>("RotaryPulse");
    for (const Theme& t : themes) {
        lamps().setPalette(t.palette);
        check->setPalette(t.palette);
        for (int k : {0, 1}) // lit, unlit
            EXPECT_GE(contrastRatio(lamps().captionColor(k), lamps().lampColor(k)), 4.5)
                << t.name << " lamp " << k;
        // Non-text contrast: an edge against what lies on either side of it.
        for (auto beside : {QPalette::Window, QPalette::Button})
            EXPECT_GE(contrastRatio(lamps().outlineColor(), t.palette.color(beside)), 3.0)
                << t.name;
        const QColor edge = checkBoxOutlineColor(t.palette);
        for (auto beside : {QPalette::Window, QPalette::Base})
            EXPECT_GE(contrastRatio(edge, t.palette.color(beside)), 3.0) << t.name;
        // ...and the box is drawn with it, whatever the style drew.
        QStyleOptionButton option;
        option.initFrom(check);
        const QRect box =
            check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
        // The pixel at the indicator's left edge, halfway down, must be exactly the outline
        // colour, so the box is checked as painted and not only as computed.
        EXPECT_EQ(check->grab().toImage().pixelColor(box.left(), box.center().y()), edge) << t.name;
    }
}

TEST(ContrastRatio, MatchesTheWcagFormula) {
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::red, Qt::red), 1.0, 1e-9);
    // Grey 0x77 on white comes out just under 4.5, so the lamp checks above would reject it.
    EXPECT_NEAR(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::red), 5.25, 0.01);
    // For a grey the three channels are equal and the luminance weights sum to 1, so the luminance
    // is the linearised channel itself. Each of the 256 levels is checked against the sRGB curve
    // to within 1e-12.
    for (int level = 0; level < 256; ++level) {
        const double srgb = level / 255.0;
        const double linear =
            srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
        EXPECT_NEAR(relativeLuminance(QColor(level, level, level)), linear, 1e-12) << level;
    }
}

} // namespace
} // namespace kestro::test
