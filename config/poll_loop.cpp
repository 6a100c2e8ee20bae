#include "config/poll_loop.h"

#include "config/button_test_report.h"
#include "config/latin1.h"
#include "config/report_walk.h"

#include <algorithm>

namespace kestro {

PollLoop::PollLoop(DeviceLink& link, ConfigSession& session, PollView& view)
    : link_(link), session_(session), view_(view) {
    session_.boardClosed = [this] { forgetBoard(); };
    session_.gamesReceived = &games_.received();
    test_.pressMeasured = [this](int button, PressLength length) {
        view_.pressMeasured(button - 1, length);
    };
    // Two reads' worth, so that no tick allocates.
    arrivals_.reserve(2 * kReadRequestLength);
}

void PollLoop::fillBitMask() {
    for (std::size_t j = 0; j < bitMask.size(); ++j)
        bitMask[j] = static_cast<std::uint16_t>(1u << j);
}

ReadOutcome PollLoop::takeReports() {
    // Reads come oldest first: the tick reads until it has the newest.
    std::array<std::uint8_t, kReadRequestLength + 1> buffer{};
    const std::uint32_t slot = link_.deviceCapabilities.InputReportByteLength;
    // Every button down in any report of this tick, so that a press shorter
    // than a tick still lights its lamp for one.
    ButtonBytes shown{};
    bool any = false;
    ReadOutcome outcome = ReadOutcome::NothingQueued;
    startTestFor(link_.openSerial, link_.devicePath);
    watchGames();
    for (int reads = 0; reads < kMaxReadsPerTick; ++reads) {
        const ReadResult read =
            link_.ReadInputReports(buffer.data(), kReadRequestLength, &arrivals_);
        if (read.outcome == ReadOutcome::Reports && outcome != ReadOutcome::Reports)
            test_.setEncoderModes(session_.encoderModes());
        walkRead(
            read, buffer.data(), read.count, slot, arrivals_, ReportClock::now(),
            [&](const ButtonBytes& buttons, ReportTime arrived) {
                test_.take(buttons, arrived);
                games_.sent(buttons, arrived);
                for (std::size_t i = 0; i < shown.size(); ++i)
                    shown[i] |= buttons[i];
                held_ = buttons;
                any = true;
            },
            [&](std::uint32_t lost, LossCount how, ReportTime) { test_.lose(lost, how); });
        if (read.outcome != ReadOutcome::Reports) {
            if (read.outcome == ReadOutcome::Failed)
                outcome = ReadOutcome::Failed;
            break;
        }
        outcome = ReadOutcome::Reports;
        // Room left over means nothing more was waiting, unless the read
        // stopped at a loss.
        const bool lost = read.lost > 0 || read.lostHow != LossCount::Exact;
        if (slot == 0 || (read.count + slot <= kReadRequestLength && !lost))
            break;
    }
    if (any) {
        showButtonBytes(shown);
        showingMoreThanHeld_ = shown != held_;
    } else if (showingMoreThanHeld_) {
        // The lamp of a press already over has been lit for its tick.
        paintLamps(held_);
        showingMoreThanHeld_ = false;
    }
    showButtonTest();
    // After the HID node's reports: the kernel hands games a report's
    // events after it hands the report to the node.
    games_.look(ReportClock::now());
    showGamesReceived();
    return outcome;
}

void PollLoop::watchGames() {
    if (gamesOpened_)
        return;
    gamesOpened_ = true;
    // The session asked the system when the board opened or the devices
    // changed, before this tick.
    games_.open(link_.platform(), link_.devicePath, session_.gameView());
}

void PollLoop::showGamesReceived() {
    if (games_.received().revision() == gamesShown_)
        return;
    gamesShown_ = games_.received().revision();
    session_.showGames();
}

bool PollLoop::isTestedBoard(const std::string& serial, const std::string& path) const {
    if (serial != testedSerial_)
        return false;
    if (path == testedPath_)
        return true;
    // A board back after a replug may come at another path; a board with the
    // same serial number at another path is another one while the tested
    // board is still listed, or once it was listed beside it.
    if (besideTested_.count(path))
        return false;
    const std::size_t listed = std::min(link_.listedPaths.size(), link_.listedSerials.size());
    for (std::size_t i = 0; i < listed; ++i)
        if (link_.listedPaths[i] == testedPath_ && link_.listedSerials[i] == serial)
            return false;
    return true;
}

void PollLoop::startTestFor(const std::string& serial, const std::string& path) {
    if (!isTestedBoard(serial, path)) {
        besideTested_.clear();
        if (serial == testedSerial_ && tests_.anyShown())
            resetButtonTest();
        else
            showTestOf(serial);
    }
    testedSerial_ = serial;
    testedPath_ = path;
    const std::size_t listed = std::min(link_.listedPaths.size(), link_.listedSerials.size());
    for (std::size_t i = 0; i < listed; ++i)
        if (link_.listedSerials[i] == serial && link_.listedPaths[i] != path)
            besideTested_.insert(link_.listedPaths[i]);
}

void PollLoop::showTestOf(const std::string& serial) {
    const bool another = tests_.anyShown();
    const BoardTests::Shown shown = tests_.showFor(serial);
    test_.takeMarkChanges();
    for (int k = 0; k < kTestedButtons; ++k)
        view_.setLampMarks(k, test_.button(k + 1).tried, test_.bounced(k + 1));
    testLineLost_ = test_.lost();
    view_.setButtonTestLine(buttonTestLine(test_));
    // With one board the lamps can show no other; after a switch, say whose.
    if (!another)
        return;
    session_.status.addNews((shown == BoardTests::Shown::Resumed
                                 ? KESTRO_TEXT("Status", "The lamps show the test of %1, resumed.")
                                 : KESTRO_TEXT("Status", "The lamps show a new test of %1."))
                                .arg(latin1ToUtf8(serial)));
}

void PollLoop::resetButtonTest() {
    test_.reset();
    showButtonTest();
    games_.restart();
    showGamesReceived();
}

void PollLoop::showButtonTest() {
    const std::bitset<kTestedButtons> changes = test_.takeMarkChanges();
    if (changes.any()) {
        for (int k = 0; k < kTestedButtons; ++k)
            if (changes[static_cast<std::size_t>(k)])
                view_.setLampMarks(k, test_.button(k + 1).tried, test_.bounced(k + 1));
    }
    // A button tried for the first time, and a reset, change a mark too; a
    // loss that may have happened counts none.
    if (changes.any() || test_.lost() != testLineLost_ || test_.lostHow() != testLineLostHow_) {
        testLineLost_ = test_.lost();
        testLineLostHow_ = test_.lostHow();
        view_.setButtonTestLine(buttonTestLine(test_));
    }
}

void PollLoop::PollDevice() {
    if (link_.deviceDetected) {
        const ReadOutcome outcome = takeReports();
        // An empty queue only means no button moved; the board is still there.
        if (outcome != ReadOutcome::Failed && !session_.reconnectPending)
            pace(kPollIntervalMs);
        else
            loseBoard();
    }
    // Without a board every tick walks; at rest the ticks are slow, and each
    // is the walk that stands in for news never given.
    if (!link_.deviceDetected)
        searchForBoard();
}

bool PollLoop::nothingToFind() const {
    // A board listed but not open (a switch that failed) or one refused is
    // still worth a walk per tick; an empty list waits for an arrival.
    return arrivalsReported_ && link_.boardsListed == 0 && !link_.refusedBoard;
}

void PollLoop::restWhileNothingToFind() {
    const bool rest = !link_.deviceDetected && nothingToFind();
    if (rest == resting_)
        return;
    resting_ = rest;
    view_.setPollInterval(rest ? kRestIntervalMs : pace_);
}

void PollLoop::pace(int milliseconds) {
    pace_ = milliseconds;
    if (!resting_)
        view_.setPollInterval(milliseconds);
}

void PollLoop::devicesChanged() {
    if (!link_.deviceDetected) {
        searchForBoard();
        return;
    }
    link_.ListBoardsWhileOpen();
    session_.status.boardsListed(link_.listedSerials);
    // The system may grant the event node a moment after the board came:
    // a reader that had none, or was refused, is opened again.
    const GameSideState state = games_.received().state();
    if (!games_.reading() || state == GameSideState::Unreadable || state == GameSideState::Unlisted)
        gamesOpened_ = false;
    session_.lookAtGames();
}

void PollLoop::showButtonBytes(const ButtonBytes& bytes) {
    view_.setText2("");
    paintLamps(bytes);
}

void PollLoop::paintLamps(const ButtonBytes& bytes) {
    for (int i = 0; i < kButtonBytes; ++i) {
        const std::int16_t b = bytes[static_cast<std::size_t>(i)];
        std::int16_t& last = lastButtonBytes[static_cast<std::size_t>(i)];
        if (b == last)
            continue;
        last = b;
        for (int j = 0; j < 8; ++j) {
            const int mask = bitMask[static_cast<std::size_t>(j)];
            view_.setLamp(8 * i + j, (b & mask) == mask);
        }
    }
}

void PollLoop::forgetBoard() {
    // Until the next board reports, its buttons are unknown: all lamps go
    // out, and its first report paints every one of them.
    for (std::int16_t& last : lastButtonBytes)
        if (last == kNeverSeen)
            last = 0; // never painted: out already
    paintLamps(ButtonBytes{});
    forgetButtonBytes();
    held_ = {};
    showingMoreThanHeld_ = false;
    test_.boardClosed();
    games_.close();
    gamesOpened_ = false;
}

void PollLoop::loseBoard() {
    session_.status.boardLost();
    link_.deviceDetected = false;
    link_.CloseBoard();
    forgetBoard();
    pace(kLostIntervalMs);
    session_.settingsLoaded = false;
}

void PollLoop::searchForBoard() {
    session_.settingsLoaded = false;
    link_.Scan_USB_devices();
    link_.deviceDetected = link_.FindTheHid();
    if (link_.deviceDetected)
        session_.reconnectPending = false;
    session_.RefreshDeviceView();
    restWhileNothingToFind();
}

} // namespace kestro
