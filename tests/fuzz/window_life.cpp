/*
 * Drives the configuration window through one fuzzed life: a few boards are plugged, the window
 * loads, then up to kMaxSteps steps read from the input poll, plug, unplug, pick, click, self test
 * or brown out, and the window unloads. Each step goes through act, which drops the feature calls
 * already recorded, runs the action, checks the new traffic against what that step may send, then
 * checks which device sets, preparsed data and handles are still held. FuzzPlatform answers every
 * HID call from the same input and sits under a logging platform that the link talks to.
 */
#include "window_life.h"

#include "../config/fake_poll_view.h"
#include "../config/fake_view.h"
#include "../device/fake_serial_list.h"
#include "byte_stream.h"
#include "config/button_test_report.h"
#include "config/config_session.h"
#include "config/poll_loop.h"
#include "config/protocol.h"
#include "device_link.h"
#include "fuzz_platform.h"
#include "hid_log.h"
#include "logging_platform.h"
#include "require.h"

#include <string_view>
#include <vector>

namespace kestro::fuzz {

namespace {

// What the feature traffic of one step may hold.
enum class Allowed {
    Nothing,  // no user action, no board read: not a single frame
    Refresh,  // the readback request and its reads, nothing else
    SelfTest, // the self-test request and its reply
    Write,    // one write of the setting the user changed
};

constexpr int kMaxSteps = 4000;

// Counts requests and replies in the order they were made; a reply is allowed only while exactly
// one request has gone before it, so a reply before any request or after a second one fails.
// head[0] is the report ID, head[1] the command and head[2] and head[3] its first arguments.
void checkTraffic(const std::vector<FeatureCall>& calls, Allowed allowed, std::uint8_t address) {
    int sets = 0;
    int gets = 0;
    for (const FeatureCall& call : calls) {
        if (!call.set) {
            require(allowed == Allowed::Refresh || allowed == Allowed::SelfTest,
                    "a reply fetched outside a readback or self test");
            require(sets == 1, "a reply fetched before its request");
            ++gets;
            continue;
        }
        ++sets;
        require(call.head[0] == 0, "a request with a report ID other than 0");
        require(call.zeroTail, "a request with bytes past its arguments");
        switch (allowed) {
        case Allowed::Nothing:
            require(false, "a feature report sent that nothing asked for");
            break;
        case Allowed::Refresh:
            require(call.head[1] == CMD_READ_SETTINGS && call.head[2] == 0 && call.head[3] == 5,
                    "a refresh sent something other than the readback request");
            break;
        case Allowed::SelfTest:
            require(call.head[1] == CMD_SELF_TEST && call.head[2] == 0 && call.head[3] == 0,
                    "the self diagnostic sent something other than its request");
            break;
        case Allowed::Write:
            require(call.head[1] == CMD_WRITE_SETTING && call.head[2] == address,
                    "a write of a setting the user did not change");
            break;
        }
    }
    // Checked after the loop, so a second request with no reply after it is still caught.
    require(sets <= 1, "more than one request for one action");
    require(allowed != Allowed::Refresh || gets <= kReadbackReads,
            "more than eight readback reads");
    require(allowed != Allowed::SelfTest || gets <= 1, "more than one self-test reply read");
}

// Upper bound on the items of each list, used by checkHeld: 25 for Delay, 33 for RotStart and 4
// for every other list.
std::size_t mostItems(Control list) {
    if (list == Control::Delay)
        return 25;
    if (list == Control::RotStart)
        return 33;
    return 4;
}

class Life {
public:
    Life(const std::uint8_t* data, std::size_t size) : in_(data, size), fuzz_(in_), logged_(fuzz_) {
        // Some lives go through the hex-dumping debug log: few, since a dump
        // of every 16 KiB frame would slow every life down.
        if ((in_.byte() & 7) == 7)
            setHidLogSink([](std::string_view line) { lineBytes_ += line.size(); });
        else
            setHidLogSink({});
        view_.connect(session_);
        // A pick in the fake serial list reaches the session as its click handler.
        serNo_.onSelect = [this] { session_.SerNo_Click(); };
    }
    ~Life() { setHidLogSink({}); }

    void play() {
        // below(4) plugs zero to three boards before the window loads.
        for (std::uint32_t n = in_.below(4); n > 0; --n)
            fuzz_.plug();
        load();
        // A life ends at kMaxSteps or when the input runs out, whichever comes first.
        for (int step = 0; step < kMaxSteps && !in_.empty(); ++step)
            playStep();
        unload();
    }

private:
    // The first take discards calls made outside any checked action, so only this action's traffic
    // is judged.
    template <class F> void act(Allowed allowed, std::uint8_t address, F&& action) {
        fuzz_.takeFeatureCalls();
        action();
        checkTraffic(fuzz_.takeFeatureCalls(), allowed, address);
        checkHeld();
    }

    void pollOpenBoard() {
        // Whether a board was open before the poll; the line check below applies only when one
        // stays open across it.
        const bool open = link_.deviceDetected;
        poll_.PollDevice();
        // Every loss the test took is on its line at once, a possible one too.
        const ButtonTest& test = poll_.buttonTest();
        if (open && link_.deviceDetected && (test.lost() > 0 || test.lostHow() != LossCount::Exact))
            require(pollView_.testLine == english(buttonTestLine(test)),
                    "the test line lags behind a loss");
    }

    void load() {
        poll_.fillBitMask();
        session_.settingsLoaded = false;
        session_.reconnectPending = false;
        link_.serialListReady = false;
        poll_.forgetButtonBytes();
        // The timer is enabled only after the first search, so poll steps do nothing until the
        // window has loaded.
        act(Allowed::Refresh, 0, [this] { poll_.searchForBoard(); });
        view_.setTimerEnabled(true);
    }

    // The timer goes off first so no poll runs during unload; closing the board may send nothing,
    // and afterwards every set, preparsed data and handle must be released, with opens equal to
    // closes.
    void unload() {
        view_.setTimerEnabled(false);
        link_.serialListReady = false;
        // Form_Unload leaves deviceDetected as it was: only the handles go.
        fuzz_.takeFeatureCalls();
        link_.CloseBoard();
        checkTraffic(fuzz_.takeFeatureCalls(), Allowed::Nothing, 0);
        require(fuzz_.liveSets() == 0 && fuzz_.outstandingPreparsed() == 0,
                "a device set or preparsed data held after unload");
        require(fuzz_.openHandles() == 0 && fuzz_.opens() == fuzz_.closes(),
                "opens and closes differ once the window is unloaded");
    }

    void playStep() {
        // A byte modulo 10 picks the step: 0 to 2 poll (three times in ten, while the timer runs),
        // 3 plug, 4 unplug, 5 list pick, 6 click, 7 self test, 8 serial pick, 9 brown-out.
        switch (in_.byte() % 10) {
        case 0:
        case 1:
        case 2:
            if (view_.timerEnabled)
                act(Allowed::Refresh, 0, [this] { pollOpenBoard(); });
            break;
        case 3:
            act(Allowed::Nothing, 0, [this] { fuzz_.plug(); });
            break;
        case 4:
            act(Allowed::Nothing, 0, [this] { fuzz_.unplug(); });
            break;
        case 5:
            pickInList();
            break;
        case 6:
            // The click may write only ADDR_ROTARY_PULSES; checkTraffic compares head[2] with it.
            act(Allowed::Write, ADDR_ROTARY_PULSES, [this] { view_.click(); });
            break;
        case 7:
            // The self test runs only while its control is enabled, as a user could click it.
            if (view_.isEnabled(Control::Selftest))
                act(Allowed::SelfTest, 0, [this] { session_.Selftest_Click(); });
            break;
        case 8:
            pickSerialNumber();
            break;
        default:
            // A hub that browns out: the board goes and comes back between ticks.
            act(Allowed::Nothing, 0, [this] {
                fuzz_.unplug();
                fuzz_.plug();
            });
            break;
        }
    }

    // A user can pick only the items of an enabled list.
    void pickInList() {
        // which is 0 to 17: 0 to 15 choose encoder lists 1 to 16 with their mode address (4 gives
        // encoder 5), 16 keeps Delay with ADDR_PULSE_WIDTH, 17 chooses RotStart.
        const std::uint32_t which = in_.below(18);
        Control list = Control::Delay;
        std::uint8_t address = ADDR_PULSE_WIDTH;
        if (which < 16) {
            list = encControl(static_cast<int>(which) + 1);
            address = encoderModeAddress(static_cast<int>(which) + 1);
        } else if (which == 17) {
            list = Control::RotStart;
            address = ADDR_ROTARY_START;
        }
        const std::size_t items = view_.lists.at(list).items.size();
        // Returning here reads no index byte, so a refused pick consumes one byte less of the
        // input.
        if (!view_.isEnabled(list) || items == 0)
            return;
        // below(items) keeps the index within the list, e.g. 0 to 24 for a full Delay list.
        const int index = static_cast<int>(in_.below(static_cast<std::uint32_t>(items)));
        act(Allowed::Write, address, [&] { view_.pick(list, index); });
    }

    // The list opens only with two boards or more; picking the board already
    // shown reopens it as any other pick does.
    void pickSerialNumber() {
        const std::size_t items = serNo_.items.size();
        if (!serNo_.enabled || items < 2)
            return;
        const int index = static_cast<int>(in_.below(static_cast<std::uint32_t>(items)));
        act(Allowed::Refresh, 0, [&] { serNo_.pick(index); });
    }

    // After every action: nothing from a walk or a caps query may be held, at most one read event
    // is ever made, and the handles open must be exactly those the link says it uses.
    void checkHeld() {
        require(fuzz_.liveSets() == 0, "a device set outlived its walk");
        require(fuzz_.outstandingPreparsed() == 0, "preparsed data was not released");
        require(fuzz_.eventsCreated() <= 1, "more than one read event for the run");
        if (link_.deviceDetected) {
            require(fuzz_.isOpen(link_.featureHandle), "a board open without its feature handle");
            // One for the feature handle plus one if the read handle is open, so an open board
            // holds one or two handles.
            const std::size_t held = 1 + (fuzz_.isOpen(link_.readHandle) ? 1 : 0);
            require(fuzz_.openHandles() == held, "a handle open that the open board does not use");
        } else {
            require(fuzz_.openHandles() == 0, "a handle kept with no board open");
            require(link_.featureHandle == kNoHandle && link_.readHandle == kNoHandle,
                    "a closed board's handle kept in its field");
        }
        require(!session_.settingsLoaded || link_.deviceDetected,
                "settings loaded without a board");
        for (const auto& [list, state] : view_.lists) {
            require(state.items.size() <= mostItems(list), "a list grew past its items");
            // A selection of -1 means nothing selected; anything else must index an item.
            require(state.selected >= -1 && state.selected < static_cast<int>(state.items.size()),
                    "a list selection outside its items");
        }
        require(serNo_.items.size() <= FuzzPlatform::kMaxDevices, "the serial list grew");
        for (std::size_t i = 0; i < poll_.lastButtonBytes.size(); ++i) {
            const int b = poll_.lastButtonBytes[i];
            // Each remembered byte is either kNeverSeen or, within the first kButtonBytes, a byte
            // value 0 to 255.
            require(b == kNeverSeen || (i < kButtonBytes && b >= 0 && b <= 255),
                    "a button byte that no report carried");
        }
    }

    // Static because the sink lambda captures nothing; it only counts the bytes the log wrote,
    // across all lives.
    static inline std::size_t lineBytes_ = 0;
    ByteStream in_;
    FuzzPlatform fuzz_;
    LoggingHidPlatform logged_;
    test::FakeView view_;
    test::FakeSerialList serNo_;
    // Members are built in declaration order: link_ needs logged_ and serNo_, session_ needs link_
    // and view_, and poll_ needs both, so this order must hold.
    DeviceLink link_{logged_, serNo_};
    ConfigSession session_{link_, view_};
    test::FakePollView pollView_{view_};
    PollLoop poll_{link_, session_, pollView_};
};

} // namespace

// Each input gets its own Life, destroyed after play, which clears the log sink again.
void playWindowLife(const std::uint8_t* data, std::size_t size) {
    Life(data, size).play();
}

} // namespace kestro::fuzz
