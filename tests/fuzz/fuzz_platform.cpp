/*
 * FuzzPlatform stands in for the HID system by drawing most of its answers from the fuzz byte
 * stream in_, usually one "twist" byte per call that picks a sane, failing, scribbled, garbage or
 * full answer. Boards are built by makeDevice, put at a drawn place in the walk order by plug and
 * taken out by unplug. devices_ never shrinks, so handles and reused paths still name a board that
 * has gone, and attached turns such a handle into null. Each require states a rule the program
 * under test must keep: one walk's set alive at a time, at most two handles, closing only what it
 * holds, preparsed data freed and outlived by its handle, features through the synchronous handle
 * and reads through the overlapped one with the current event. probe touches buffers at their
 * claimed ends, so a length that overreaches shows under the sanitizer.
 */
#include "fuzz_platform.h"

#include "device_string.h"
#include "input_report.h"
#include "kestro_ids.h"
#include "require.h"

#include <algorithm>
#include <cstring>

namespace kestro::fuzz {

namespace {

// Twists of an answer: 0, what a run-out input gives, is the sane one.
constexpr std::uint8_t kSane = 0;
// Any twist byte above kFull lands in each call's own default branch, which is the sane answer for
// strings and an arbitrary length for input reads.
constexpr std::uint8_t kFail = 1;
constexpr std::uint8_t kFailScribbled = 2;
constexpr std::uint8_t kGarbage = 3;
constexpr std::uint8_t kFull = 4;

// Little-endian UTF-16 with no terminator: u"K1" gives the four bytes 'K', 0, '1', 0. string()
// adds the terminator when there is room.
std::vector<std::uint8_t> utf16(const char16_t* text) {
    std::vector<std::uint8_t> bytes;
    for (; *text; ++text) {
        bytes.push_back(static_cast<std::uint8_t>(*text & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(*text >> 8));
    }
    return bytes;
}

// Touches both ends of what the program says it handed over, so that a
// length longer than the buffer is an overflow the sanitizer sees.
void probe(const std::uint8_t* buffer, std::uint32_t length) {
    // With no length there is no last byte, and length - 1 would wrap around.
    if (length == 0)
        return;
    // volatile keeps the two reads from being optimised away, so the sanitizer still checks them.
    const volatile std::uint8_t* p = buffer;
    (void)p[0];
    (void)p[length - 1];
}

} // namespace

// A snapshot of the paths at the time of the walk. It counts itself in liveSets_ so that
// presentInterfaces can insist no earlier set is still alive.
class FuzzDeviceSet final : public HidDeviceSet {
public:
    FuzzDeviceSet(FuzzPlatform& platform, std::vector<std::string> paths)
        : platform_(platform), paths_(std::move(paths)) {
        ++platform_.liveSets_;
    }
    ~FuzzDeviceSet() override { --platform_.liveSets_; }

    bool interfaceAt(std::uint32_t index, std::string& path) override {
        // The twist is drawn even for an index past the end, so each call consumes one byte.
        const std::uint8_t twist = platform_.in_.byte();
        if (twist == kFail || index >= paths_.size())
            return false;
        // An interface that is no device of ours, or gone already.
        path = twist == kGarbage ? std::string("fuzz:gone") : paths_[index];
        return true;
    }

private:
    FuzzPlatform& platform_;
    std::vector<std::string> paths_;
};

FuzzDevice FuzzPlatform::makeDevice() {
    static constexpr std::uint16_t kProducts[] = {0x1140, 0x115A, 0x114B, 0x2000, 0x1150};
    static constexpr std::uint16_t kVersions[] = {0x0103, 0x0101, 0x0102, 0x0110, 0x00FF, 0x8000};
    static constexpr const char16_t* kSerials[] = {u"K1", u"K2", u"", u"k1"};
    static constexpr std::uint16_t kInputLengths[] = {17, 0, 1, 3, 16, 33, 65, 1000, 1001, 16384};
    static constexpr std::uint16_t kFeatureLengths[] = {65, 0,  1,  3,    4,    16,
                                                        17, 33, 64, 1000, 16384};
    // Bits of kind choose raw input over table values: 0x01 vendor, 0x02 product, 0x04 version,
    // 0x08 serial (up to 129 bytes, so odd lengths occur), 0x10 name string, 0x20 manufacturer and
    // product, 0x80 all three capability lengths.
    const std::uint8_t kind = in_.byte();
    FuzzDevice device;
    device.attributes.Size = 12;
    device.attributes.VendorID = (kind & 0x01) ? in_.u16() : KESTRO_VENDOR_ID;
    device.attributes.ProductID = (kind & 0x02) ? in_.u16() : in_.pick(kProducts);
    device.attributes.VersionNumber = (kind & 0x04) ? in_.u16() : in_.pick(kVersions);
    device.serial = (kind & 0x08) ? in_.bytes(in_.below(130)) : utf16(in_.pick(kSerials));
    // The name string is missing only when bit 0x10 is set and the next byte is kFail.
    device.hasName42 = !(kind & 0x10) || in_.byte() != kFail;
    device.name42 = (kind & 0x10) ? in_.bytes(in_.below(16)) : utf16(u"Kestro");
    device.manufacturer = (kind & 0x20) ? in_.bytes(in_.below(130)) : utf16(u"Kestro");
    device.product = (kind & 0x20) ? in_.bytes(in_.below(130)) : utf16(u"Kestro 128");
    if (kind & 0x80) {
        device.caps = {in_.u16(), in_.u16(), in_.u16()};
    } else {
        device.caps.InputReportByteLength = in_.pick(kInputLengths);
        device.caps.FeatureReportByteLength = in_.pick(kFeatureLengths);
    }
    return device;
}

void FuzzPlatform::plug() {
    // devices_ keeps boards that have gone, so this cap counts every plug ever made, not only the
    // boards present now.
    if (devices_.size() >= kMaxDevices)
        return;
    // at runs from 0 to order_.size(), so a new board can land anywhere in the walk, including the
    // end.
    const std::size_t at = in_.below(static_cast<std::uint32_t>(order_.size() + 1));
    const bool reusePath = in_.byte() & 1;
    FuzzDevice device = makeDevice();
    device.path = "fuzz:" + std::to_string(devices_.size());
    // Reusing the first gone board's path plays a board plugged in again. Several boards that are
    // present can then share one path.
    if (reusePath) {
        for (const FuzzDevice& gone : devices_)
            if (!gone.plugged) {
                device.path = gone.path;
                break;
            }
    }
    devices_.push_back(std::move(device));
    // order_ holds indices into devices_ in walk order.
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(at), devices_.size() - 1);
}

void FuzzPlatform::unplug() {
    if (order_.empty())
        return;
    const auto at = order_.begin() + in_.below(static_cast<std::uint32_t>(order_.size()));
    // The entry stays in devices_, so handles already open on it now resolve to null through
    // attached.
    devices_[*at].plugged = false;
    order_.erase(at);
}

std::size_t FuzzPlatform::plugged() const {
    return order_.size();
}

std::unique_ptr<HidDeviceSet> FuzzPlatform::presentInterfaces() {
    require(liveSets_ == 0, "a walk began while another walk's device set was alive");
    const std::uint8_t twist = in_.byte();
    if (twist == kFail)
        return nullptr;
    std::vector<std::string> paths;
    for (std::size_t index : order_)
        paths.push_back(devices_[index].path);
    // The system's order need not stay the same from one walk to the next.
    if (twist == kGarbage && !paths.empty())
        std::rotate(paths.begin(), paths.begin() + 1, paths.end());
    return std::make_unique<FuzzDeviceSet>(*this, std::move(paths));
}

HidHandle FuzzPlatform::open(const std::string& path, OpenMode mode, const SecurityAttributes&) {
    // Two is the synchronous handle plus the overlapped read handle.
    require(handles_.size() < 2, "a third handle was opened: one was not closed");
    // Cleared on each call, so a failure report never outlives the open it belongs to.
    lastOpenFailure_ = {};
    std::size_t found = devices_.size();
    for (std::size_t i = 0; i < devices_.size(); ++i)
        if (devices_[i].plugged && devices_[i].path == path)
            found = i;
    const std::uint8_t twist = in_.byte();
    if (found == devices_.size() || twist == kFail)
        return kNoHandle;
    if (twist == kFailScribbled) {
        // A scribbled failure also reports a node name built from a drawn byte.
        lastOpenFailure_ = {true, "/dev/hidraw" + std::to_string(in_.byte())};
        return kNoHandle;
    }
    ++opens_;
    // Handle numbers only grow, so a closed handle is never handed out again.
    const HidHandle handle = nextHandle_++;
    handles_[handle] = OpenHandle{found, mode};
    return handle;
}

bool FuzzPlatform::peekIds(const std::string& path, std::uint16_t& vendor, std::uint16_t& product) {
    for (const FuzzDevice& device : devices_)
        if (device.plugged && device.path == path && in_.byte() != kFail) {
            vendor = device.attributes.VendorID;
            product = device.attributes.ProductID;
            return true;
        }
    return false;
}

bool FuzzPlatform::close(HidHandle handle) {
    require(isOpen(handle), "closed a handle it does not hold");
    // The handle is released before the drawn result, so a close that reports failure still counts
    // as closed.
    handles_.erase(handle);
    ++closes_;
    return in_.byte() != kFail;
}

FuzzDevice* FuzzPlatform::attached(HidHandle handle) {
    if (handle == kNoHandle)
        return nullptr;
    require(isOpen(handle), "a request on a handle that was closed");
    // A handle that is open on a board that has since gone yields null rather than the stale
    // board.
    FuzzDevice& device = devices_[handles_.at(handle).device];
    return device.plugged ? &device : nullptr;
}

void FuzzPlatform::fill(std::uint8_t* buffer, std::uint32_t length) {
    // Past the end of the input the copied bytes are zeros.
    const std::vector<std::uint8_t> bytes = in_.bytes(length);
    if (length != 0)
        std::memcpy(buffer, bytes.data(), length);
}

bool FuzzPlatform::getAttributes(HidHandle handle, HidAttributes& attributes) {
    const FuzzDevice* device = attached(handle);
    const std::uint8_t twist = in_.byte();
    if (!device || twist == kFail)
        return false;
    if (twist == kFailScribbled) {
        // Plausible IDs are written but false is returned: the caller must not use output from a
        // failed call.
        attributes.VendorID = KESTRO_VENDOR_ID;
        attributes.ProductID = 0x1140;
        return false;
    }
    attributes.VendorID = device->attributes.VendorID;
    attributes.ProductID = device->attributes.ProductID;
    // Garbage keeps the board's real IDs but draws a random version.
    attributes.VersionNumber = twist == kGarbage ? in_.u16() : device->attributes.VersionNumber;
    return true;
}

// Shared by the four string getters. A null text means the board has no such string.
bool FuzzPlatform::string(HidHandle handle, const std::vector<std::uint8_t>* text,
                          std::uint8_t* buffer, std::uint32_t length) {
    require(length == DeviceStringBuffer::kOffered, "a string request offered another length");
    // Probed before any early return, so even a call to a missing board checks the caller's
    // buffer.
    probe(buffer, length);
    const bool present = attached(handle) != nullptr;
    const std::uint8_t twist = in_.byte();
    if (!present || twist == kFail)
        return false;
    switch (twist) {
    case kFailScribbled:
        // Writes anywhere from 0 to length bytes and then fails.
        fill(buffer, in_.below(length + 1));
        return false;
    case kGarbage:
        fill(buffer, in_.below(length + 1));
        return true;
    case kFull: // every byte used, no terminator
        std::memset(buffer, 'A', length);
        return true;
    default:
        break;
    }
    if (!text)
        return false;
    // Text longer than the buffer is cut to length.
    const std::uint32_t size = std::min<std::uint32_t>(length, text->size());
    if (size != 0)
        std::memcpy(buffer, text->data(), size);
    // The two-byte terminator is written only when it fits. Text of length - 1 bytes is returned
    // unterminated, and the caller must bound its decode.
    if (size + 2 <= length)
        buffer[size] = buffer[size + 1] = 0;
    return true;
}

bool FuzzPlatform::getIndexedString(HidHandle handle, std::uint32_t index, std::uint8_t* buffer,
                                    std::uint32_t length) {
    // Only index 42 may be asked for, and it serves the board's name42 string.
    require(index == 42, "a string other than the name string was asked for by index");
    lastStringFailure_ = {};
    const FuzzDevice* device = handle == kNoHandle ? nullptr : attached(handle);
    const bool ok =
        string(handle, device && device->hasName42 ? &device->name42 : nullptr, buffer, length);
    // A failure path is recorded only for a failed call on a board that is present, and only when
    // a further byte is kFail.
    if (!ok && device && in_.byte() == kFail)
        lastStringFailure_ = {true, "/dev/bus/usb/001/00" + std::to_string(in_.below(10))};
    return ok;
}

bool FuzzPlatform::getSerialNumberString(HidHandle handle, std::uint8_t* buffer,
                                         std::uint32_t length) {
    const FuzzDevice* device = handle == kNoHandle ? nullptr : attached(handle);
    return string(handle, device ? &device->serial : nullptr, buffer, length);
}

bool FuzzPlatform::getManufacturerString(HidHandle handle, std::uint8_t* buffer,
                                         std::uint32_t length) {
    const FuzzDevice* device = handle == kNoHandle ? nullptr : attached(handle);
    return string(handle, device ? &device->manufacturer : nullptr, buffer, length);
}

bool FuzzPlatform::getProductString(HidHandle handle, std::uint8_t* buffer, std::uint32_t length) {
    const FuzzDevice* device = handle == kNoHandle ? nullptr : attached(handle);
    return string(handle, device ? &device->product : nullptr, buffer, length);
}

bool FuzzPlatform::getPreparsedData(HidHandle handle, PreparsedData& data) {
    if (!attached(handle) || in_.byte() == kFail)
        return false;
    data = nextPreparsed_++;
    // Each preparsed value remembers its handle, so getCaps can check the handle is still open.
    preparsed_[data] = handle;
    return true;
}

bool FuzzPlatform::getCaps(PreparsedData data, HidCaps& caps) {
    const auto it = preparsed_.find(data);
    require(it != preparsed_.end(), "capabilities asked of preparsed data not held");
    require(isOpen(it->second), "preparsed data outlived its handle");
    if (in_.byte() == kFail)
        return false;
    OpenHandle& open = handles_.at(it->second);
    caps = devices_[open.device].caps;
    // Setting capsKnown is what turns on the length check in feature for this handle.
    open.capsKnown = true;
    return true;
}

bool FuzzPlatform::freePreparsedData(PreparsedData data) {
    require(preparsed_.erase(data) == 1, "freed preparsed data not held");
    return true;
}

// The rules are checked only for handles that are open. The result says whether the board is still
// there.
bool FuzzPlatform::feature(HidHandle handle, std::uint32_t length) {
    if (handle != kNoHandle && isOpen(handle)) {
        const OpenHandle& open = handles_.at(handle);
        require(open.mode == OpenMode::Synchronous,
                "a feature report went through the read handle");
        // Where the lengths could not be read the program goes on with the
        // ones it had; only lengths it was told are the board's own.
        if (open.capsKnown)
            require(length == devices_[open.device].caps.FeatureReportByteLength,
                    "a frame not of the open board's feature report length");
    }
    return attached(handle) != nullptr;
}

bool FuzzPlatform::setFeature(HidHandle handle, const std::uint8_t* buffer, std::uint32_t length) {
    FeatureCall call;
    call.set = true;
    call.length = length;
    // Every byte is read, so a length past the buffer is an overflow.
    for (std::uint32_t i = 0; i < length; ++i) {
        if (i < 4)
            call.head[i] = buffer[i];
        else if (buffer[i] != 0)
            call.zeroTail = false;
    }
    // Recorded before the presence check, so attempts on a board that has gone are logged too.
    featureCalls_.push_back(call);
    if (!feature(handle, length))
        return false;
    return in_.byte() != kFail;
}

bool FuzzPlatform::getFeature(HidHandle handle, std::uint8_t* buffer, std::uint32_t length) {
    probe(buffer, length);
    FeatureCall call;
    call.length = length;
    featureCalls_.push_back(call);
    const bool present = feature(handle, length);
    const std::uint8_t twist = in_.byte();
    if (!present || twist == kFail)
        return false;
    if (twist == kFailScribbled) {
        fill(buffer, in_.below(length + 1));
        return false;
    }
    // A whole report always arrives whole.
    fill(buffer, length);
    // The sane answer puts 0 in byte 0 and a value from kBlocks in byte 1.
    if (twist == kSane && length >= 2) {
        static constexpr std::uint8_t kBlocks[] = {0x20, 0x40, 0x00, 0x11};
        buffer[0] = 0;
        buffer[1] = in_.pick(kBlocks);
    }
    return true;
}

ReadResult FuzzPlatform::readInputReports(HidHandle handle, std::uint8_t* buffer,
                                          std::uint32_t length, Overlapped& overlapped,
                                          std::vector<ReportTime>* arrivals) {
    if (arrivals)
        arrivals->clear();
    // A board whose reports outgrow the window's read is read a whole report
    // at a time instead; never less than the window asks.
    require(length >= kReadRequestLength, "an input read asked for less than a window's read");
    probe(buffer, length);
    // event_ is the event from the latest createEvent, so a read must pass the newest one.
    require(overlapped.hEvent == event_, "an input read without the read event");
    if (handle != kNoHandle && isOpen(handle))
        require(handles_.at(handle).mode == OpenMode::Overlapped,
                "input reports read through the feature handle");
    const FuzzDevice* device = attached(handle);
    if (!device)
        return {ReadOutcome::Failed, 0};
    const std::uint8_t twist = in_.byte();
    std::uint32_t count = 0;
    switch (twist) {
    case kSane: {
        const std::uint32_t report = device->caps.InputReportByteLength;
        // With a report length of 0, or one larger than the buffer, the sane answer is that
        // nothing is queued.
        if (report == 0 || report > length)
            return {ReadOutcome::NothingQueued, 0};
        // For a report of 17 bytes and a read of 1000, this gives 1 to 3 whole reports: 17, 34 or
        // 51 bytes.
        const std::uint32_t reports = std::min<std::uint32_t>(1 + in_.below(3), length / report);
        count = reports * report;
        break;
    }
    case kFail:
        return {ReadOutcome::NothingQueued, 0};
    case kFailScribbled:
        return {ReadOutcome::Failed, 0};
    // Reached by kGarbage, kFull and any byte of 5 or more.
    default: // whatever a board sent, as long as the system kept to the length
        count = in_.below(length + 1);
        break;
    }
    fill(buffer, count);
    if (arrivals) {
        // Times out of order or fewer than the reports: a caller must cope.
        const ReportTime now = ReportClock::now();
        // Halving gives about log2 stamps: a draw of 10 yields 10, 5, 2, 1, which is four stamps,
        // each up to 99 ms in the past.
        for (std::uint32_t i = in_.below(count + 1); i > 0; i /= 2)
            arrivals->push_back(now - std::chrono::milliseconds(in_.below(100)));
    }
    // Up to two reports lost, counted, inferred or only possible.
    const std::uint32_t loss = in_.below(9);
    // A loss of 0 to 8 splits into a count of loss % 3 and a LossCount of loss / 3.
    return {ReadOutcome::Reports, count, loss % 3, static_cast<LossCount>(loss / 3)};
}

EventHandle FuzzPlatform::createEvent(const SecurityAttributes&, bool, bool) {
    // A kFail byte makes creation fail with 0. Otherwise the ids run 1001, 1002 and so on.
    if (in_.byte() == kFail)
        return 0;
    ++eventsCreated_;
    event_ = 1000 + eventsCreated_;
    return event_;
}

} // namespace kestro::fuzz
