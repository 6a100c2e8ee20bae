// The program's one window: every control of the layout, the lamp grid, the
// start-up and shutdown of the board connection and the poll loop that keeps
// the lamps in line with the board's buttons.
#pragma once

#include "app/window/ser_no_list.h"
#include "app/window/twips.h"
#include "config/button_test_report.h"
#include "config/config_session.h"
#include "config/device_view.h"
#include "config/poll_loop.h"
#include "device_link.h"
#include "hotplug_monitor.h"

#include <QRectF>
#include <QTimer>
#include <QWidget>
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QScrollArea;

namespace kestro {

class Announcer;
class BoardHelpPanel;
class DesignFonts;
class FittedLabel;
class GamesLine;
class HotplugWatch;
class LampGrid;
class OpenBoardBadge;
class SettingsFileActions;
class StatusLine;
class TestReportDialog;
class TraceDialog;
struct TracedContact;

inline constexpr int kClientWidthTwips = 8895;
inline constexpr int kClientHeightTwips = 8535;
// The status line's lines: as many as its longest message needs in any
// language the program speaks.
inline constexpr int kStatusLines = 3;
// Tall enough for the self diagnostic's row, the band below it (the button
// test's last press and legend, what games see) and the status line.
inline constexpr int kOpeningHeightTwips = 10695 + 255 * (kStatusLines - 2);
// Below the size at which the window's text is 7.5 pt, it is too small to
// read: a window smaller than that scrolls instead.
inline constexpr double kSmallestZoom = 7.5 / 9.75;

class frmMain : public QWidget, public DeviceView, public PollView {
    Q_OBJECT
public:
    explicit frmMain(HidPlatform& platform, QWidget* parent = nullptr);
    ~frmMain() override;

    // Boards are then looked for when the monitor says something changed,
    // and listed while one is open.
    void watchHotplug(std::unique_ptr<HotplugMonitor> monitor);
    // The system's monitor, where it has one.
    void watchSystemHotplug();

    // F1: what the program is and where to read more.
    void showHelpAbout();

    void Form_Load();
    void Form_Unload();
    void Timer_Timer();
    void PollDevice();

    DeviceLink& link() { return link_; }
    ConfigSession& session() { return session_; }
    LampGrid& lampGrid() { return *lampGrid_; }
    SettingsFileActions& settingsFile() { return *settingsFile_; }
    const QTimer& timer() const { return timer_; }
    const std::array<std::int16_t, kLastButtonByteEntries>& lastButtonBytes() const {
        return poll_.lastButtonBytes;
    }
    const ButtonTest& buttonTest() const { return poll_.buttonTest(); }
    // The report of the button test, opened or brought to the front.
    TestReportDialog& showTestReport();
    // The trace of a contact, in its own window (frm_main_trace.cpp).
    TraceDialog& showTrace(const TracedContact& contact);
    // The board the button test belongs to, as its report names it.
    TestedBoard testedBoard();
    // Twips to the window's pixels at the zoom it is drawn at.
    TwipScale twips() const { return scale_; }
    // How many times the design's size the window is drawn: 1 where it opens
    // on a screen with room for it, more as the user makes it larger.
    double zoom() const { return zoom_; }
    const StatusModel& status() const { return session_.status; }
    // The diagnostic texts the readback, the self diagnostic and the poll
    // tick leave.
    const QString& text1() const { return text1_; }
    const QString& text2() const { return text2_; }
    // What the status line shows.
    QString statusText() const;
    // The access hint over the lamps, empty while no board is refused.
    QString permissionHint() const;
    // What the panel over the lamps says, empty while it is hidden.
    QString boardHelp() const;

    // DeviceView. QWidget's own setEnabled stays reachable beside it.
    using QWidget::setEnabled;
    void setEnabled(Control control, bool enabled) override;
    void setUnavailableReason(Control control, const UserText& reason) override;
    void setCaption(Caption caption, const UserText& text) override;
    void showGames(const GameSight& sight) override;
    void clearList(Control list) override;
    void addListItem(Control list, int index, const UserText& text) override;
    void selectListItem(Control list, int index) override;
    int selectedIndex(Control list) const override;
    void setRotaryPulse(int state) override;
    int rotaryPulse() const override;
    void setText1(const std::string& text) override;
    void setTimerEnabled(bool enabled) override;
    void setTimerInterval(int milliseconds) override;

    // PollView.
    void setLamp(int k, bool pressed) override;
    void setText2(const std::string& text) override;
    void setPollInterval(int milliseconds) override;
    void setLampMarks(int k, bool tried, bool bounced) override;
    void setButtonTestLine(const UserText& text) override;
    void pressMeasured(int k, PressLength length) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The zoom follows the window's size.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A window activated without a focus widget gives the focus to the
    // lamps, not, as Qt would, to the first Tab stop, a list that writes.
    void changeEvent(QEvent* event) override;

private:
    struct Placement {
        QWidget* widget;
        QRectF twips;
    };

    // frm_main_controls.cpp
    void buildControls();
    void buildClient();
    void buildIdentityArea();
    void buildEncoderArea();
    void placeEncoderNumber(int n, bool left, int row);
    void buildWindowControls();
    void buildButtonTestControls();
    void buildButtonsFrame();
    void openTracesFromLamps();
    void buildStatusLine();
    void attachHotplug(std::unique_ptr<HotplugWatch> watch);
    void devicesChanged(const std::vector<std::string>& arrived);
    // Every control of the layout is placed through here, in twips, and so
    // follows the zoom: its place, and its font where it was given one of
    // its own (setFont, not a style sheet) while the window was built.
    template <class W> W* place(W* widget, const char* name, QRectF twips);

    // frm_main_zoom.cpp
    // The opening zoom and size, and how small the window may be made.
    void applyGeometry();
    void applyZoom(double zoom);
    // The whole design, status line included, at `zoom`.
    QSize designSize(double zoom) const;
    // The zoom at which the design fills `size`, keeping its proportions,
    // though never below the smallest that can be read.
    double zoomToFill(QSize size) const;
    QSize roomOnScreen() const;
    // The window's size for a client area of `client`, cut to the screen,
    // where the scroll area makes up for what is cut.
    QSize fittedToScreen(QSize client) const;
    void connectHandlers();
    // Ctrl+S, Ctrl+O and Ctrl+Q as every desktop program has them, and F1.
    void addShortcuts();

    void layOutLamps();
    // "Last pressed: B37", when the test's last press changed.
    void showLastPressed();
    void onSerNoSelected();
    // The status line, the help over the lamps, the open board's badge, and
    // a screen reader told the pieces of the line that changed.
    void statusChanged();
    // The status line's pieces and then the help, each as the line shows it.
    std::array<UserText, 5> statusPieces() const;
    void announceStatus();
    // Runs the program's own work (a tick, a switch, a change of devices)
    // and, where a control it disabled passed the keyboard focus on, puts it
    // where a key writes nothing to a board.
    template <class Work> void keepingFocus(Work work);
    // The selection handler of a configuration list.
    void listClicked(Control control);
    QComboBox* list(Control control) const;
    QLabel* captionLabel(Caption caption) const;

    SerNoList serNoList_;
    DeviceLink link_;
    ConfigSession session_;
    PollLoop poll_;
    TwipScale scale_;
    double zoom_ = 1.0;
    std::unique_ptr<DesignFonts> fonts_;

    bool loaded_ = false;
    bool unloaded_ = false;

    QTimer timer_;
    std::vector<Placement> placements_;
    std::array<QWidget*, static_cast<int>(Control::Count)> controls_{};
    // Each list's current index as its last change left it: every tick that
    // brings reports asks for the encoders' sixteen, and a combo box answers
    // through its model.
    std::array<int, static_cast<int>(Control::Count)> selected_{};
    // The reason each control was last said to be unavailable for: every
    // walk without a board says the same again, every few seconds.
    std::array<UserText, static_cast<int>(Control::Count)> unavailableReasons_{};
    QScrollArea* scrollArea_ = nullptr;
    // Holds every control at its layout place, inside the scroll area.
    QWidget* client_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QGroupBox* buttonsFrame_ = nullptr;
    QComboBox* serNo_ = nullptr;
    OpenBoardBadge* openBoard_ = nullptr;
    QLabel* lblManuf_ = nullptr;
    QLabel* lblProduct_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* testResult_ = nullptr;
    QCheckBox* rotaryPulse_ = nullptr;
    // The diagnostic texts, which no one sees: kept as text, not as two
    // hidden text boxes that cost start-up their documents and layouts.
    QString text1_ = QStringLiteral("Text1");
    QString text2_ = QStringLiteral("Text2");
    LampGrid* lampGrid_ = nullptr;
    SettingsFileActions* settingsFile_ = nullptr;
    QLabel* buttonTestLine_ = nullptr;
    GamesLine* gamesLine_ = nullptr;
    FittedLabel* lastPressed_ = nullptr;
    std::bitset<kTestedButtons> shownLastPressed_;
    // The version and product of the board under test, kept while it is away.
    std::string testedVersion_;
    std::string testedProduct_;
    // What the games line says, for the report to share.
    std::vector<UserText> gamesSaid_;
    TestReportDialog* testReport_ = nullptr;
    TraceDialog* trace_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    BoardHelpPanel* boardHelp_ = nullptr;
    Announcer* announcer_ = nullptr;
    // The status line's pieces, then the help over the lamps.
    std::array<std::string, 5> announcedStatus_;
    std::unique_ptr<HotplugWatch> hotplug_;
};

} // namespace kestro
