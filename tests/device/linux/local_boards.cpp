/*
 * Builds a board for the device tests on the local kernel. It is either a uhid board whose feature
 * requests a simulated firmware answers, or a USB gadget over dummy_hcd whose function node the
 * test writes and drains. makeLocalBoard picks the kind from shape.kind and the descriptor from
 * shape.joystick. It returns null with error text when the kernel gives the board no node. Both
 * kinds serve the TestBoard calls: input sends a report, sets and gets report the feature traffic
 * seen, and unplug removes the device.
 */
#include "local_boards.h"

#include "board_descriptors.h"
#include "sim/sim_firmware.h"
#include "uhid_board.h"
#include "usb_gadget.h"

#include <algorithm>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace kestro::test {
namespace {

constexpr std::size_t kFeatureLength = 65;

// A uhid board whose feature requests the simulated firmware answers.
class FirmwareUhid final : public TestBoard {
public:
    // The lambdas capture this and go to board_ at once. Members are built in declaration order,
    // so the mutex, firmware and reply log exist before board_ can call back into set or get.
    explicit FirmwareUhid(const UhidBoardInfo& info)
        : board_(info, FeatureAnswers{[this](std::uint8_t, const Bytes& data) { set(data); },
                                      [this](std::uint8_t number, Bytes& data) {
                                          return get(number, data);
                                      }}) {}
    const std::string& node() const override { return board_.node(); }
    bool input(const Bytes& report) override { return board_.input(report); }
    bool unplug() override {
        board_.destroy();
        return true;
    }
    // Copies under the lock, so a set arriving from the board's callback cannot change the list
    // during the copy.
    std::vector<Bytes> sets() override {
        std::lock_guard lock(mutex_);
        return firmware_.received;
    }
    std::vector<Bytes> gets() override {
        std::lock_guard lock(mutex_);
        return replies_;
    }
    // Later replies are cut to length. A length of kFeatureLength or more leaves them whole, since
    // get takes the smaller of the two.
    bool shortReplies(std::size_t length) override {
        std::lock_guard lock(mutex_);
        replyLength_ = length;
        return true;
    }
    bool refuseFetches() override {
        board_.failGets(true);
        return true;
    }

private:
    void set(const Bytes& data) {
        std::lock_guard lock(mutex_);
        firmware_.receive(data.data(), static_cast<std::uint32_t>(data.size()));
    }
    // Answers a fetch with a zeroed 65-byte buffer holding the report number at byte 0, filled by
    // the firmware and then cut to replyLength_. Each call logs one entry, the bytes returned or
    // an empty one on refusal, so gets() has one entry per fetch. For example, with replyLength_
    // 10, the host gets bytes 0 to 9.
    bool get(std::uint8_t number, Bytes& data) {
        std::lock_guard lock(mutex_);
        data.assign(kFeatureLength, 0);
        data[0] = number;
        const bool ok = firmware_.answer(data.data(), static_cast<std::uint32_t>(data.size()));
        data.resize(std::min(replyLength_, data.size()));
        replies_.push_back(ok ? data : Bytes{});
        return ok;
    }

    std::mutex mutex_;
    sim::Firmware firmware_;
    std::vector<Bytes> replies_;
    std::size_t replyLength_ = kFeatureLength;
    UhidBoard board_; // last: its responder thread uses everything above
};

// A board on a cable: usbhid over dummy_hcd. The function answers fetches
// with zeros and hands the data of every set request to its node.
class GadgetBoard final : public TestBoard {
public:
    // The node paths are copied here so that node() still answers after unplug has reset gadget_.
    explicit GadgetBoard(const UsbGadgetInfo& info) : gadget_(std::make_unique<UsbGadget>(info)) {
        node_ = gadget_->node();
        function_ = gadget_->functionNode();
    }
    const std::string& node() const override { return node_; }
    const std::string& error() const { return gadget_->error(); }
    // Opens the function node for each report and counts a short write as failure.
    bool input(const Bytes& report) override {
        const int fd = ::open(function_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool ok =
            ::write(fd, report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::close(fd);
        return ok;
    }
    bool unplug() override {
        gadget_.reset();
        return true;
    }
    // Drains whatever the function has queued without blocking: read returns -1 once the node is
    // empty, which ends the loop. Frames accumulate in received_, so each call returns every set
    // seen so far, with a leading 0 to match the numbered layout the uhid board logs.
    std::vector<Bytes> sets() override {
        const int fd = ::open(function_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            std::uint8_t data[kFeatureLength];
            ssize_t n = 0;
            while ((n = ::read(fd, data, sizeof data)) > 0) {
                // Unnumbered: the wire carries no report ID, ours is 0.
                Bytes frame{0};
                frame.insert(frame.end(), data, data + n);
                received_.push_back(frame);
            }
            ::close(fd);
        }
        return received_;
    }
    // The gadget's function answers fetches itself, so there is no fetch log and no control over
    // replies. The two calls below report false, meaning unsupported.
    std::vector<Bytes> gets() override { return {}; }
    bool shortReplies(std::size_t) override { return false; }
    bool refuseFetches() override { return false; }

private:
    std::unique_ptr<UsbGadget> gadget_;
    std::string node_;
    std::string function_;
    std::vector<Bytes> received_;
};

} // namespace

// An empty node means the kernel did not take the board. The uhid board gives no reason, so a
// fixed message is used, while the gadget passes on its own error text.
std::unique_ptr<TestBoard> makeLocalBoard(const TestBoardShape& shape, std::string& error) {
    const Bytes descriptor = shape.joystick ? joystick(128) : kUnnumbered;
    if (shape.kind == BoardKind::Uhid) {
        auto board = std::make_unique<FirmwareUhid>(UhidBoardInfo{
            shape.name, shape.serial, shape.vendor, shape.product, shape.version, descriptor});
        if (board->node().empty()) {
            error = "the kernel refused the board";
            return nullptr;
        }
        return board;
    }
    // A 64-byte function report, so that a fetch is answered with a whole
    // feature report's worth of data.
    auto board = std::make_unique<GadgetBoard>(
        UsbGadgetInfo{shape.vendor, shape.product, shape.version, "Test Maker", "Test Board",
                      shape.serial, 64, descriptor, true});
    if (board->node().empty()) {
        error = board->error();
        return nullptr;
    }
    return board;
}

} // namespace kestro::test
