// The controls of frmMain, where the layout puts them (twips, relative to
// their container), with their captions and start states.
#include "app/accessibility/accessible_names.h"
#include "app/accessibility/window_accessible.h"
#include "app/button_test/games_line.h"
#include "app/files/settings_file_actions.h"
#include "app/lamps/lamp_figures.h"
#include "app/lamps/lamp_grid.h"
#include "app/lamps/lamp_legend.h"
#include "app/language/shown_text.h"
#include "app/style/control_font.h"
#include "app/style/fitted_label.h"
#include "app/style/window_style.h"
#include "app/window/board_help_panel.h"
#include "app/window/frm_main.h"
#include "app/window/open_board_badge.h"
#include "app/window/outlined_check_box.h"
#include "app/window/status_line.h"

#include "app/accessibility/window_accessible.h"
#include "app/button_test/games_line.h"
#include "app/files/settings_file_actions.h"
#include "app/lamps/lamp_figures.h"
#include "app/lamps/lamp_grid.h"
#include "app/lamps/lamp_legend.h"
#include "app/lamps/lamp_news.h"
#include "app/language/shown_text.h"
#include "app/style/control_font.h"
#include "app/style/fitted_label.h"
#include "app/style/window_style.h"
#include "app/window/frm_main.h"
#include "app/window/open_board_badge.h"
#include "app/window/outlined_check_box.h"
#include "app/window/status_line.h"
#include "config/button_test_report.h"
#include "config/protocol.h"
#include "config/setting_items.h"
#include "config/settings_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace kestro {

namespace {

constexpr int kEncodersPerColumn = 8;
constexpr int kRowPitch = 480;
const QRectF kButtonsFrame(4680, 0, 4095, 8415);
const QSizeF kLamp0(375, 375);

// The layout puts each caption's top a little below the top of the list it
// names, so that top-aligned text stands level with the list's text; centred
// in its taller box it would sink below it.
QLabel* label(QWidget* container, const QString& caption) {
    auto* text = new QLabel(caption, container);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return text;
}

// A setting's caption, as the settings table and the status line word it.
QString caption(SettingKind kind) {
    return shown(captionOf(Setting{kind}));
}

// A wheel turned over a list the user is not working in belongs to the
// window, which a screen too small for it may scroll: a notch on its way past
// must neither rewrite a board setting nobody chose nor switch boards.
class DropDownList final : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (hasFocus())
            QComboBox::wheelEvent(event);
        else
            event->ignore(); // on to the parent
    }
};

// Every box of the window is a drop-down list: the user picks, never types.
QComboBox* dropDownList(QWidget* container) {
    auto* box = new DropDownList(container);
    box->setEditable(false);
    // Focus comes by click or Tab, never from a passing wheel.
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

} // namespace

template <class W> W* frmMain::place(W* widget, const char* name, QRectF twips) {
    widget->setObjectName(QString::fromLatin1(name));
    placements_.push_back({widget, twips});
    return widget;
}

// A window smaller than the smallest zoom (a tiny screen at a large scale),
// or a status line that needs more lines for its news, scrolls the controls
// instead of cutting them off.
void frmMain::buildClient() {
    installListAccessibility();
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("ScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // The client keeps the size the zoom gives it, in the middle of a window
    // whose proportions differ from the design's.
    scrollArea_->setAlignment(Qt::AlignCenter);
    // Tab goes to the controls; the area follows the focus by itself.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    // The area measures its font for the window's layout before the window
    // is mapped: in the controls' font, whose engine is loaded already, not
    // the window's default, which only the lamps' captions draw, later.
    scrollArea_->setFont(controlFont());
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("Client"));
    // Set once here and inherited: a font set on each control is resolved
    // for each control.
    client_->setFont(controlFont());
    scrollArea_->setWidget(client_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scrollArea_);
}

void frmMain::buildIdentityArea() {
    // The design's group titles end in a space, which the layout needs and
    // no translator should have to keep.
    frame1_ = place(new QGroupBox(tr("Device details") + QLatin1Char(' '), client_), "Frame1",
                    {120, 0, 4455, 1935});
    frame1_->setEnabled(false);
    place(label(frame1_, tr("Serial Number")), "Label3", {240, 360, 1815, 285});
    place(label(frame1_, tr("Manufacturer")), "Label4", {240, 720, 1215, 285});
    place(label(frame1_, tr("Product")), "Label5", {240, 1080, 1215, 285});
    place(label(frame1_, tr("Version")), "Label2", {240, 1440, 1455, 285});
    // Always empty and covered by SerNo: hidden, so that a screen reader
    // does not stop on a nameless label.
    place(label(frame1_, QString()), "lblSerialNumber", {1680, 360, 3300, 330})->hide();
    lblManuf_ = place(label(frame1_, QString()), "lblManuf", {1680, 720, 3300, 330});
    lblProduct_ = place(label(frame1_, QString()), "lblProduct", {1680, 1080, 3300, 330});
    lblVersion_ = place(label(frame1_, QString()), "lblVersion", {1680, 1440, 3300, 330});
    // Made after lblSerialNumber so that it covers the label's left part.
    serNo_ = place(dropDownList(frame1_), "SerNo", {1680, 300, 1560, 360});
    serNo_->setEnabled(false);
    // In the room the list leaves on its row, as tall as the list, up to
    // the frame's edge.
    openBoard_ = place(new OpenBoardBadge(frame1_), "OpenBoard", {3270, 300, 1155, 360});
    serNoList_.attach(serNo_, [this] { onSerNoSelected(); });
    controls_[static_cast<int>(Control::Frame1)] = frame1_;
}

void frmMain::buildEncoderArea() {
    frame3_ = place(new QGroupBox(tr("Rotary encoders") + QLatin1Char(' '), client_), "Frame3",
                    {120, 2040, 4455, 4815});
    frame3_->setEnabled(false);
    controls_[static_cast<int>(Control::Frame3)] = frame3_;
    for (int n = 1; n <= kEncoders; ++n) {
        const int row = (n - 1) % kEncodersPerColumn;
        const bool left = n <= kEncodersPerColumn;
        const QByteArray encName = "Enc" + QByteArray::number(n);
        QComboBox* enc = place(dropDownList(frame3_), encName.constData(),
                               {left ? 240.0 : 2400.0, 360.0 + kRowPitch * row, 900, 360});
        const QByteArray labelName = "Label" + QByteArray::number(n + 5);
        QLabel* pair =
            place(label(frame3_, QString::fromStdString(encoderButtons(n))), labelName.constData(),
                  {left ? 1260.0 : 3420.0, 420.0 + kRowPitch * row, left ? 1095.0 : 1000.0, 375});
        enc->setEnabled(false);
        pair->setEnabled(false);
        placeEncoderNumber(n, left, row);
        controls_[static_cast<int>(encControl(n))] = enc;
        controls_[static_cast<int>(encLabel(n))] = pair;
    }
    auto* line = place(new QFrame(frame3_), "Line1", {120, 4200, 4200, 15});
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    controls_[static_cast<int>(Control::Delay)] =
        place(dropDownList(frame3_), "Delay", {240, 4320, 1020, 360});
    controls_[static_cast<int>(Control::Label1)] =
        place(label(frame3_, caption(SettingKind::PulseWidth)), "Label1", {1440, 4380, 1335, 375});
}

void frmMain::placeEncoderNumber(int n, bool left, int row) {
    // Left of its list, in the frame's margin or after the other column's
    // button names, level with them.
    const QByteArray name = "EncNumber" + QByteArray::number(n);
    QLabel* number =
        place(label(frame3_, QString::number(n)), name.constData(),
              {left ? 15.0 : 2085.0, 420.0 + kRowPitch * row, left ? 195.0 : 285.0, 375});
    number->setAlignment(Qt::AlignRight | Qt::AlignTop);
    number->setFont(boldOnly());
    number->setAccessibleName(shown(captionOf(Setting{SettingKind::EncoderMode, n})));
    number->setToolTip(
        tr("Encoder %1. Encoders 1 to 8 run down the left column, 9 to 16 down the right.").arg(n));
}

void frmMain::buildWindowControls() {
    rotaryPulse_ = place(new OutlinedCheckBox(caption(SettingKind::RotaryPulses), client_),
                         "RotaryPulse", {360, 6960, 3975, 375});
    controls_[static_cast<int>(Control::RotaryPulse)] = rotaryPulse_;
    controls_[static_cast<int>(Control::RotStart)] =
        place(dropDownList(client_), "RotStart", {360, 7440, 1020, 360});
    controls_[static_cast<int>(Control::Label22)] = place(
        label(client_, caption(SettingKind::RotaryStart)), "Label22", {1560, 7485, 3135, 375});
    controls_[static_cast<int>(Control::Selftest)] =
        place(new QPushButton(tr("Self &Diagnostic"), client_), "Selftest", {360, 8760, 1575, 375});
    testResult_ = place(label(client_, QString()), "TestResult", {2160, 8760, 2415, 315});
    // Beside a taller button, centring keeps the result nearer its text.
    testResult_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    controls_[static_cast<int>(Control::TestResult)] = testResult_;
    // Beside the self diagnostic, the board's settings to and from a file.
    auto* save =
        place(new QPushButton(tr("&Save\u2026"), client_), "SaveSettings", {4680, 8760, 1455, 375});
    auto* load =
        place(new QPushButton(tr("&Load\u2026"), client_), "LoadSettings", {6255, 8760, 1455, 375});
    settingsFile_ = new SettingsFileActions(
        *this, link_, session_, [this] { return serNoList_.text(); }, *save, *load);
    for (Control c : {Control::Delay, Control::Label1, Control::RotStart, Control::Label22,
                      Control::Selftest, Control::TestResult, Control::RotaryPulse})
        controls_[static_cast<int>(c)]->setEnabled(false);
}

// The button test, in the free band between the rotary switches' row and the
// self diagnostic's.
void frmMain::buildButtonTestControls() {
    buttonTestLine_ = place(label(client_, shown(buttonTestLine(poll_.buttonTest()))),
                            "ButtonTestLine", {360, 7950, 4215, 285});
    buttonTestLine_->setToolTip(
        tr("A ring inside a lamp: its button was pressed since the test began. A zigzag: it "
           "bounced. Rest the pointer on a lamp for its figures; Test Report\u2026 gives the "
           "verdicts."));
    // Commands take the design's case, as its "Self Diagnostic" does.
    auto* report = place(new QPushButton(tr("Test Report\u2026"), client_), "TestReport",
                         {360, 8295, 1575, 375});
    auto* reset =
        place(new QPushButton(tr("Reset Test"), client_), "ResetTest", {2040, 8295, 1575, 375});
    report->setAccessibleName(tr("Test Report"));
    reset->setAccessibleName(tr("Reset Test"));
    // Below the self diagnostic's row: what games will see of the board.
    // Three lines in the window's own type, level with the last press.
    gamesLine_ = place(new GamesLine(client_), "GamesLine", {4680, 9240, 4095, 720});
    connect(report, &QPushButton::clicked, this, [this] { showTestReport(); });
    connect(reset, &QPushButton::clicked, this, [this] {
        poll_.resetButtonTest();
        showLastPressed();
    });
    // Large, for a builder who presses switches behind a panel and looks up.
    QFont large = controlFont();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    lastPressed_ = place(new FittedLabel(tr("Last pressed: none yet"), large, client_),
                         "LastPressed", {360, 9240, 4215, 720});
    lastPressed_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Under the lamps it explains, above the settings file's buttons.
    place(new LampLegend(client_), "LampLegend", {4680, 8415, 4095, 345});
}

void frmMain::buildButtonsFrame() {
    buttonsFrame_ = place(new QGroupBox(lampsCaption(), client_), "ButtonsFrame", kButtonsFrame);
    // The captions keep the window's default font, not the controls' one.
    lampGrid_ = new LampGrid(buttonsFrame_);
    QFont windowDefault = font();
    // Marked as set, or the grid would inherit the frame's font after all.
    windowDefault.setResolveMask(QFont::AllPropertiesResolved);
    lampGrid_->setFont(windowDefault);
    lampGrid_->lampToolTip = [this](int k) { return lampFigures(poll_.buttonTest(), k + 1); };
    // Over the middle rows of the idle lamps, with room for the longest
    // help in any language and a command that cannot be broken.
    boardHelp_ = place(new BoardHelpPanel(buttonsFrame_), "BoardHelp", {150, 1200, 3795, 6000});
}

void frmMain::buildStatusLine() {
    statusLine_ = new StatusLine(this);
    statusLine_->setFont(controlFont());
    // Its margins and height follow the zoom (applyZoom).
    layout()->addWidget(statusLine_);
    announcer_ = new Announcer(statusLine_);
    lampGrid_->news().say = [this](const QString& news) { announcer_->sayAtOnce(news); };
}

void frmMain::buildControls() {
    useWindowStyle();
    buildClient();
    buildIdentityArea();
    buildEncoderArea();
    buildWindowControls();
    buildButtonTestControls();
    buildButtonsFrame();
    openTracesFromLamps();
    buildStatusLine();
    applyGeometry();
    orderTabsByPlace(client_, scale_.toPx(kButtonsFrame.left()),
                     scale_.toPx(kButtonsFrame.bottom()));
}

void frmMain::layOutLamps() {
    lampGrid_->layOut(static_cast<float>(kButtonsFrame.width()),
                      static_cast<float>(kButtonsFrame.height()),
                      static_cast<float>(kLamp0.width()), static_cast<float>(kLamp0.height()));
}

} // namespace kestro
