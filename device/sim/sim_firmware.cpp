/*
 * Plays the board's side of the feature-report protocol. receive records every set-feature frame
 * and, from its command byte, sets what is pending. answer then fills the caller's frame with a
 * self-test result or the next scripted settings reply, moving a cursor through readback.
 */
#include "sim/sim_firmware.h"

#include <algorithm>
#include <cstring>

namespace kestro::sim {

namespace {
// The board's own command codes and block identifiers.
constexpr std::uint8_t kReadSettings = 0xE0;
constexpr std::uint8_t kSelfTest = 0xE1;
constexpr std::uint8_t kEncoderBlock = kEncoderModeSetting;
constexpr std::uint8_t kGeneralBlock = 0x40;
constexpr std::size_t kBlockLength = 32;

// The frame is report ID 0, then the block id, then up to 32 settings starting at that id, each
// write bounded by length; e.g. length 17 copies settings id to id+14.
void fillBlock(const std::array<std::uint8_t, 256>& settings, std::uint8_t id, std::uint8_t* frame,
               std::uint32_t length) {
    frame[0] = 0;
    if (length > 1)
        frame[1] = id;
    for (std::size_t k = 0; k < kBlockLength && 2 + k < length; ++k)
        frame[2 + k] = settings[id + k];
}
} // namespace

std::array<std::uint8_t, 256> Firmware::defaultSettings() {
    std::array<std::uint8_t, 256> settings{};
    for (int n = 0; n < 16; ++n)
        settings[kEncoderBlock + 2 * n] = 0x02; // every encoder 1:1
    settings[kPulseWidthSetting] = 6;           // 48 ms
    settings[77] = 0;
    settings[78] = 255; // Auto
    return settings;
}

std::vector<Reply> Firmware::defaultReadback() {
    std::vector<Reply> replies;
    for (int i = 0; i < 4; ++i) {
        replies.push_back({Reply::Kind::EncoderBlock, {}});
        replies.push_back({Reply::Kind::GeneralBlock, {}});
    }
    return replies;
}

void Firmware::receive(const std::uint8_t* frame, std::uint32_t length) {
    received.emplace_back(frame, frame + length);
    // A frame shorter than 4 bytes is recorded but changes nothing, since a command uses bytes 1
    // to 3.
    if (length < 4)
        return;
    switch (frame[1]) {
    case kWriteSetting:
        settings[frame[2]] = frame[3];
        pending = Pending::Nothing;
        break;
    case kReadSettings:
        pending = Pending::Settings;
        // Each settings request restarts the readback from its first entry.
        replyCursor = 0;
        break;
    case kSelfTest:
        pending = Pending::SelfTest;
        break;
    default:
        pending = Pending::Nothing;
        break;
    }
}

bool Firmware::answer(std::uint8_t* frame, std::uint32_t length) {
    // A scripted Fail is found before the buffer is cleared, and it still advances the cursor, so
    // the next fetch gets the following entry.
    const bool fails =
        pending == Pending::Settings && !readback.empty() &&
        readback[std::min(replyCursor, readback.size() - 1)].kind == Reply::Kind::Fail;
    if (fails) {
        ++replyCursor;
        return false; // a failed fetch leaves the caller's buffer as it was
    }
    std::memset(frame, 0, length);
    if (pending == Pending::SelfTest) {
        pending = Pending::Nothing;
        frame[0] = selfTestByte0;
        if (length > 1)
            frame[1] = selfTestByte1;
        return true;
    }
    // With nothing pending, or an empty readback, the fetch succeeds with an all-zero frame; a
    // settings request stays pending, so further fetches keep walking the readback.
    if (pending != Pending::Settings || readback.empty())
        return true;
    const Reply& reply = readback[std::min(replyCursor, readback.size() - 1)];
    ++replyCursor;
    switch (reply.kind) {
    case Reply::Kind::EncoderBlock:
        fillBlock(settings, kEncoderBlock, frame, length);
        return true;
    case Reply::Kind::GeneralBlock:
        fillBlock(settings, kGeneralBlock, frame, length);
        return true;
    case Reply::Kind::Raw:
        std::memcpy(frame, reply.bytes.data(), std::min<std::size_t>(length, reply.bytes.size()));
        // Whatever of a short reply landed in the buffer, the request fails.
        return reply.bytes.size() >= length;
    case Reply::Kind::Fail:
        break;
    }
    return false;
}

} // namespace kestro::sim
