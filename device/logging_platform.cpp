/*
 * Logs the HID traffic of another HidPlatform. Each method calls the same method on inner_ and,
 * only while hidLogEnabled() is true, writes a line through hidLog with the call, its handle,
 * whether it succeeded and any report bytes in hex. Most calls are logged after they return.
 * interfaceArrived and setFeature also log before forwarding, so their line appears even if the
 * call never comes back. presentInterfaces, freePreparsedData and createEvent are passed through
 * without a line.
 */
#include "logging_platform.h"

#include "hid_log.h"

#include <cstdio>
#include <string>

namespace kestro {

namespace {

// Gives the prefix used to tie every line about one device handle together, such as "handle 5".
std::string handleText(HidHandle handle) {
    return "handle " + std::to_string(handle);
}

// Checks hidLogEnabled() before building anything, so a disabled log costs only the string passed
// in.
void logResult(const std::string& what, bool ok) {
    if (hidLogEnabled())
        hidLog(what + (ok ? " ok" : " failed"));
}

// Bytes are dumped only on success. The dump covers the full length the caller passed, not the
// length of any string inside the buffer.
void logReport(const std::string& what, HidHandle handle, bool ok, const std::uint8_t* data,
               std::size_t length) {
    if (!hidLogEnabled())
        return;
    std::string line = what + " " + handleText(handle) + (ok ? " ok" : " failed");
    if (ok)
        line += " [" + std::to_string(length) + "] " + hexBytes(data, length);
    hidLog(line);
}

// "3 reports lost", "about 3 reports lost", "at least 3 reports lost", or
// "reports may have been lost" where none was counted.
std::string lossText(const ReadResult& read) {
    // With lost 3, Estimated gives "about 3 reports lost" and Possible gives "at least 3 reports
    // lost". Possible with lost 0 gives the count-free wording, and Exact returns the plain count.
    const std::string count = std::to_string(read.lost) + " reports lost";
    switch (read.lostHow) {
    case LossCount::Estimated:
        return "about " + count;
    case LossCount::Possible:
        return read.lost == 0 ? "reports may have been lost" : "at least " + count;
    case LossCount::Exact:
        break;
    }
    return count;
}

} // namespace

std::unique_ptr<HidDeviceSet> LoggingHidPlatform::presentInterfaces() {
    return inner_.presentInterfaces();
}

HidHandle LoggingHidPlatform::open(const std::string& path, OpenMode mode,
                                   const SecurityAttributes& security) {
    // On failure, lastOpenFailure is asked immediately after the failed open, so the reason logged
    // belongs to this open.
    const HidHandle handle = inner_.open(path, mode, security);
    if (hidLogEnabled()) {
        std::string line =
            "open " + path + (mode == OpenMode::Overlapped ? " (overlapped)" : " (synchronous)");
        if (handle == kNoHandle) {
            const OpenFailure failure = inner_.lastOpenFailure();
            line += failure.accessDenied ? " refused: access denied" : " failed";
        } else {
            line += " -> " + handleText(handle);
        }
        hidLog(line);
    }
    return handle;
}

// Logged before forwarding, so the arrival line comes ahead of anything inner_ logs or opens for
// it.
void LoggingHidPlatform::interfaceArrived(const std::string& path) {
    if (hidLogEnabled())
        hidLog("arrived " + path);
    inner_.interfaceArrived(path);
}

bool LoggingHidPlatform::close(HidHandle handle) {
    const bool ok = inner_.close(handle);
    logResult("close " + handleText(handle), ok);
    return ok;
}

// The ids are formatted whether or not the call succeeded, but they are printed only on success.
// The 64-byte buffer holds the roughly 45 characters this format produces.
bool LoggingHidPlatform::getAttributes(HidHandle handle, HidAttributes& attributes) {
    const bool ok = inner_.getAttributes(handle, attributes);
    if (hidLogEnabled()) {
        char ids[64];
        std::snprintf(ids, sizeof ids, " vendor %04x product %04x version %04x",
                      attributes.VendorID, attributes.ProductID, attributes.VersionNumber);
        hidLog("attributes " + handleText(handle) + (ok ? std::string(ids) : " failed"));
    }
    return ok;
}

bool LoggingHidPlatform::getIndexedString(HidHandle handle, std::uint32_t index,
                                          std::uint8_t* buffer, std::uint32_t length) {
    const bool ok = inner_.getIndexedString(handle, index, buffer, length);
    logReport("string " + std::to_string(index), handle, ok, buffer, length);
    return ok;
}

bool LoggingHidPlatform::getSerialNumberString(HidHandle handle, std::uint8_t* buffer,
                                               std::uint32_t length) {
    const bool ok = inner_.getSerialNumberString(handle, buffer, length);
    logReport("serial string", handle, ok, buffer, length);
    return ok;
}

bool LoggingHidPlatform::getManufacturerString(HidHandle handle, std::uint8_t* buffer,
                                               std::uint32_t length) {
    const bool ok = inner_.getManufacturerString(handle, buffer, length);
    logReport("manufacturer string", handle, ok, buffer, length);
    return ok;
}

bool LoggingHidPlatform::getProductString(HidHandle handle, std::uint8_t* buffer,
                                          std::uint32_t length) {
    const bool ok = inner_.getProductString(handle, buffer, length);
    logReport("product string", handle, ok, buffer, length);
    return ok;
}

bool LoggingHidPlatform::getPreparsedData(HidHandle handle, PreparsedData& data) {
    const bool ok = inner_.getPreparsedData(handle, data);
    logResult("preparsed data " + handleText(handle), ok);
    return ok;
}

// The three lengths are printed even on failure, tagged "(failed)", and then show whatever caps
// held afterwards.
bool LoggingHidPlatform::getCaps(PreparsedData data, HidCaps& caps) {
    const bool ok = inner_.getCaps(data, caps);
    if (hidLogEnabled())
        hidLog("caps input " + std::to_string(caps.InputReportByteLength) + " output " +
               std::to_string(caps.OutputReportByteLength) + " feature " +
               std::to_string(caps.FeatureReportByteLength) + (ok ? "" : " (failed)"));
    return ok;
}

bool LoggingHidPlatform::freePreparsedData(PreparsedData data) {
    return inner_.freePreparsedData(data);
}

// The outgoing bytes are logged before the call and the result after it, so a failing set still
// shows what was sent.
bool LoggingHidPlatform::setFeature(HidHandle handle, const std::uint8_t* buffer,
                                    std::uint32_t length) {
    if (hidLogEnabled())
        hidLog("set feature " + handleText(handle) + " [" + std::to_string(length) + "] " +
               hexBytes(buffer, length));
    const bool ok = inner_.setFeature(handle, buffer, length);
    logResult("set feature " + handleText(handle), ok);
    return ok;
}

bool LoggingHidPlatform::getFeature(HidHandle handle, std::uint8_t* buffer, std::uint32_t length) {
    const bool ok = inner_.getFeature(handle, buffer, length);
    logReport("get feature", handle, ok, buffer, length);
    return ok;
}

// A loss line is written whenever a loss was counted or the count is not exact, and it comes
// before the line for the outcome.
ReadResult LoggingHidPlatform::readInputReports(HidHandle handle, std::uint8_t* buffer,
                                                std::uint32_t length, Overlapped& overlapped,
                                                std::vector<ReportTime>* arrivals) {
    const ReadResult result = inner_.readInputReports(handle, buffer, length, overlapped, arrivals);
    if (hidLogEnabled()) {
        if (result.lost != 0 || result.lostHow != LossCount::Exact)
            hidLog("input " + handleText(handle) + ": " + lossText(result) + " unread");
        switch (result.outcome) {
        case ReadOutcome::Reports:
            // The dump is clamped to the buffer length: with a count of 70 and a length of 64, the
            // header says [70] but 64 bytes are shown.
            hidLog("input " + handleText(handle) + " [" + std::to_string(result.count) + "] " +
                   hexBytes(buffer, result.count < length ? result.count : length));
            break;
        case ReadOutcome::NothingQueued:
            break; // twenty times a second while idle: not worth a line
        case ReadOutcome::Failed:
            hidLog("input " + handleText(handle) + " failed");
            break;
        }
    }
    return result;
}

// Events carry no device traffic, so creation is forwarded without a line.
EventHandle LoggingHidPlatform::createEvent(const SecurityAttributes& security, bool manualReset,
                                            bool initialState) {
    return inner_.createEvent(security, manualReset, initialState);
}

} // namespace kestro
