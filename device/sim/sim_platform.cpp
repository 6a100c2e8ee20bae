/*
 * Serves simulated boards through the HidPlatform calls. Devices live in an id-ordered map with a
 * plugged flag. Handles and preparsed data are numbered entries in their own maps, and each handle
 * call goes through attached, so an unplugged board fails requests while its handle stays open.
 * Each board's Failures flags make single calls fail, and counters record opens, closes, device
 * sets, events and preparsed data. Input reports queue per board with their arrival time, and
 * feature reports pass to the board's Firmware.
 */
#include "sim/sim_platform.h"

#include "sim/sim_game_side.h"

#include "device_string.h"

#include <algorithm>
#include <cstring>

namespace kestro::sim {

// Byte 0, the report ID, stays 0, and button bytes fill from byte 1; bytes past length are
// dropped. For example, {0x01} with length 17 gives 17 bytes with only byte 1 set.
std::vector<std::uint8_t> buttonReport(std::initializer_list<std::uint8_t> buttonBytes,
                                       std::size_t length) {
    std::vector<std::uint8_t> report(length, 0);
    std::size_t at = 1;
    for (std::uint8_t byte : buttonBytes) {
        if (at >= length)
            break;
        report[at++] = byte;
    }
    return report;
}

// A snapshot of the devices plugged when the walk began, as a real device
// set is.
class SimDeviceSet final : public HidDeviceSet {
public:
    SimDeviceSet(SimPlatform& platform, std::vector<SimPlatform::DeviceId> ids)
        : platform_(platform), ids_(std::move(ids)) {
        // Construction and destruction are both counted, so a test can see that each set was
        // released.
        ++platform_.counters_.setsCreated;
    }
    ~SimDeviceSet() override { ++platform_.counters_.setsDestroyed; }

    // An index past the snapshot ends the walk; paths come from ids, so a device unplugged since
    // the snapshot still shows its path.
    bool interfaceAt(std::uint32_t index, std::string& path) override {
        if (index >= ids_.size())
            return false;
        path = SimPlatform::pathOf(ids_[index]);
        return true;
    }

private:
    SimPlatform& platform_;
    std::vector<SimPlatform::DeviceId> ids_;
};

SimPlatform::DeviceId SimPlatform::plug(Board board) {
    // Ids are never reused: an unplugged entry stays in the map, so a later plug gets a new id and
    // path.
    const DeviceId id = nextId_++;
    devices_[id] = Entry{std::move(board), true};
    ++plugEvents_;
    return id;
}

void SimPlatform::unplug(DeviceId id) {
    auto it = devices_.find(id);
    // Unplugging an unknown or already unplugged device changes nothing and counts no event.
    if (it != devices_.end() && it->second.plugged) {
        it->second.plugged = false;
        ++plugEvents_;
    }
}

bool SimPlatform::plugged(DeviceId id) const {
    auto it = devices_.find(id);
    return it != devices_.end() && it->second.plugged;
}

Board& SimPlatform::board(DeviceId id) {
    return devices_.at(id).board;
}

void SimPlatform::queueInputReport(DeviceId id, std::vector<std::uint8_t> report,
                                   std::optional<ReportTime> arrived) {
    Board& b = board(id);
    // deliverToGames runs before the report is queued and uses the same time, so games see each
    // change as it is queued.
    const ReportTime at = arrived ? *arrived : now();
    deliverToGames(b, report, at);
    b.inputReports.push_back({std::move(report), at});
}

std::unique_ptr<HidDeviceSet> SimPlatform::presentInterfaces() {
    std::vector<DeviceId> ids;
    for (const auto& [id, entry] : devices_) {
        if (entry.plugged)
            ids.push_back(id);
    }
    return std::make_unique<SimDeviceSet>(*this, std::move(ids));
}

// A linear search over every entry; a path not made by pathOf matches nothing.
SimPlatform::Entry* SimPlatform::entryOf(const std::string& path) {
    for (auto& [id, entry] : devices_) {
        if (pathOf(id) == path)
            return &entry;
    }
    return nullptr;
}

HidHandle SimPlatform::open(const std::string& path, OpenMode mode, const SecurityAttributes&) {
    lastOpenFailure_ = {};
    Entry* entry = entryOf(path);
    // A refusal is reported only for a plugged board, and it names the board's node, or the path
    // when the node is empty, for a permission hint.
    const bool refused = entry && entry->plugged && entry->board.fail.accessDenied;
    if (!entry || !entry->plugged || entry->board.fail.open || refused ||
        (mode == OpenMode::Overlapped && entry->board.fail.secondOpen)) {
        ++counters_.failedOpens;
        if (refused)
            lastOpenFailure_ = {true, entry->board.node.empty() ? path : entry->board.node};
        return kNoHandle;
    }
    ++counters_.opens;
    ++entry->board.opens;
    const HidHandle handle = nextHandle_++;
    // The id is parsed from the path after "sim:", which entryOf has already matched.
    const DeviceId id = std::stoi(path.substr(4));
    handles_[handle] = OpenHandle{id, mode};
    return handle;
}

bool SimPlatform::peekIds(const std::string& path, std::uint16_t& vendor, std::uint16_t& product) {
    const Entry* entry = entryOf(path);
    if (!entry || !entry->plugged)
        return false;
    vendor = entry->board.vendorId;
    product = entry->board.productId;
    return true;
}

bool SimPlatform::close(HidHandle handle) {
    // Closing an unknown or already closed handle fails and is not counted.
    if (handles_.erase(handle) == 0)
        return false;
    ++counters_.closes;
    return true;
}

Board* SimPlatform::attached(HidHandle handle) {
    auto it = handles_.find(handle);
    if (it == handles_.end())
        return nullptr;
    auto device = devices_.find(it->second.device);
    if (device == devices_.end() || !device->second.plugged)
        return nullptr;
    return &device->second.board;
}

bool SimPlatform::getAttributes(HidHandle handle, HidAttributes& attributes) {
    Board* board = attached(handle);
    if (!board || board->fail.attributes)
        return false;
    attributes.VendorID = board->vendorId;
    attributes.ProductID = board->productId;
    attributes.VersionNumber = board->versionNumber;
    return true;
}

bool SimPlatform::fetchString(HidHandle handle, const std::u16string* text, bool failed,
                              std::uint8_t* buffer, std::uint32_t length) {
    if (!attached(handle) || failed || !text)
        return false;
    encodeUtf16le(*text, buffer, length);
    return true;
}

bool SimPlatform::getIndexedString(HidHandle handle, std::uint32_t index, std::uint8_t* buffer,
                                   std::uint32_t length) {
    lastStringFailure_ = {};
    Board* board = attached(handle);
    if (!board)
        return false;
    // Only index 42 is counted and carries the board's own string; any other index reaches
    // fetchString with no text and fails.
    if (index == 42)
        ++board->string42Requests;
    // The refusal names the board's usbNode and skips fetchString, so no bytes are written.
    if (index == 42 && board->fail.string42AccessDenied) {
        lastStringFailure_ = {true, board->usbNode};
        return false;
    }
    const std::u16string* text = index == 42 && board->name42 ? &*board->name42 : nullptr;
    return fetchString(handle, text, board->fail.string42, buffer, length);
}

bool SimPlatform::getSerialNumberString(HidHandle handle, std::uint8_t* buffer,
                                        std::uint32_t length) {
    Board* board = attached(handle);
    if (!board)
        return false;
    // The counter rises even when the fetch then fails.
    ++board->serialRequests;
    return fetchString(handle, &board->serial, board->fail.serial, buffer, length);
}

bool SimPlatform::getManufacturerString(HidHandle handle, std::uint8_t* buffer,
                                        std::uint32_t length) {
    Board* board = attached(handle);
    return board &&
           fetchString(handle, &board->manufacturer, board->fail.manufacturer, buffer, length);
}

bool SimPlatform::getProductString(HidHandle handle, std::uint8_t* buffer, std::uint32_t length) {
    Board* board = attached(handle);
    return board && fetchString(handle, &board->product, board->fail.product, buffer, length);
}

bool SimPlatform::getPreparsedData(HidHandle handle, PreparsedData& data) {
    Board* board = attached(handle);
    if (!board || board->fail.capabilities)
        return false;
    // Each call makes a new number that maps to the board's caps until freePreparsedData removes
    // it.
    data = nextPreparsed_++;
    preparsed_[data] = board->caps;
    ++counters_.preparsedObtained;
    return true;
}

bool SimPlatform::getCaps(PreparsedData data, HidCaps& caps) {
    auto it = preparsed_.find(data);
    if (it == preparsed_.end())
        return false;
    caps = it->second;
    return true;
}

bool SimPlatform::freePreparsedData(PreparsedData data) {
    if (preparsed_.erase(data) == 0)
        return false;
    ++counters_.preparsedFreed;
    return true;
}

bool SimPlatform::setFeature(HidHandle handle, const std::uint8_t* buffer, std::uint32_t length) {
    Board* board = attached(handle);
    if (!board || length == 0)
        return false;
    ++counters_.featureReportsSent;
    ++board->featureSets;
    // Requests that reach the board are counted before these checks. A frame whose length is not
    // the board's feature report length is refused without reaching the firmware, and so is a
    // write-setting command while writeSetting is set.
    if (board->fail.setFeature || length != board->caps.FeatureReportByteLength ||
        (board->fail.writeSetting && length > 1 && buffer[1] == kWriteSetting))
        return false;
    board->firmware.receive(buffer, length);
    return true;
}

bool SimPlatform::getFeature(HidHandle handle, std::uint8_t* buffer, std::uint32_t length) {
    Board* board = attached(handle);
    if (!board)
        return false;
    ++board->featureGets;
    if (board->fail.getFeature || length == 0 || length != board->caps.FeatureReportByteLength)
        return false;
    // The firmware decides the outcome, so a scripted Fail or a short Raw reply fails the call.
    return board->firmware.answer(buffer, length);
}

ReadResult SimPlatform::readInputReports(HidHandle handle, std::uint8_t* buffer,
                                         std::uint32_t length, Overlapped&,
                                         std::vector<ReportTime>* arrivals) {
    if (arrivals)
        arrivals->clear();
    Board* board = attached(handle);
    if (!board || board->fail.read)
        return {ReadOutcome::Failed, 0};
    auto it = handles_.find(handle);
    // Only handles opened overlapped may read.
    if (it->second.mode != OpenMode::Overlapped)
        return {ReadOutcome::Failed, 0};
    const std::uint32_t slot = board->caps.InputReportByteLength;
    if (board->inputReports.empty() || slot == 0)
        return {ReadOutcome::NothingQueued, 0};
    // A buffer that cannot take one report fails the read, as ReadFile and
    // a hidraw read do.
    if (slot > length)
        return {ReadOutcome::Failed, 0};
    // Whole reports only, the oldest that fit, as both real backends give
    // them; the rest wait for the next read.
    const std::size_t fit = std::min<std::size_t>(length / slot, board->inputReports.size());
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < fit; ++i) {
        QueuedReport& report = board->inputReports.front();
        // Each report is padded with zeros or cut to the board's input report length. For example,
        // a 70-byte buffer with slot 17 takes 4 reports, 68 bytes, and the rest stay queued.
        report.bytes.resize(slot, 0);
        std::memcpy(buffer + count, report.bytes.data(), slot);
        count += slot;
        if (arrivals)
            arrivals->push_back(report.arrived);
        board->inputReports.pop_front();
    }
    return {ReadOutcome::Reports, count};
}

EventHandle SimPlatform::createEvent(const SecurityAttributes&, bool, bool) {
    ++counters_.eventsCreated;
    return nextEvent_++;
}

GameView SimPlatform::gameView(const std::string& path, const HidAttributes& /*attributes*/) {
    const Entry* entry = entryOf(path);
    // An unknown or unplugged path gives a default GameView.
    return entry && entry->plugged ? entry->board.games : GameView{};
}

} // namespace kestro::sim
