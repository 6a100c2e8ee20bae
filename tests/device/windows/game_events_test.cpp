#include "windows/game_events.h"

#include <gtest/gtest.h>

namespace kestro::windows_hid {
namespace {

using namespace std::chrono_literals;

TEST(GameEvents, OffsetsNameButtonsOnlyWithinTheButtons) {
    const struct {
        std::uint32_t offset;
        int button;
    } cases[] = {{0, 0}, {47, 0}, {48, 1}, {48 + 127, 128}, {48 + 128, 0}, {0xFFFFFFFF, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(buttonOfOffset(c.offset), c.button) << c.offset;
}

TEST(GameEvents, TickStampsLieBeforeNowAcrossTheWrap) {
    const ReportTime now = ReportTime{} + 1h;
    const struct {
        std::uint32_t tick, nowTick;
        ReportTime at;
    } cases[] = {
        {1000, 1000, now},           {990, 1000, now - 10ms},
        {0xFFFFFFF6, 5, now - 15ms}, // the counter wrapped between the two
        {1010, 1000, now},           // a stamp after the look: now, never later
        {0, 120'000, now - 120s},    // a window that stalled for minutes
    };
    for (const auto& c : cases)
        EXPECT_EQ(timeOfTick(c.tick, c.nowTick, now), c.at) << c.tick << " at " << c.nowTick;
}

TEST(GameEvents, HeldBytesAndPolledMasksBecomeChangesInButtonOrder) {
    const ReportTime at = ReportTime{} + 1s;
    std::uint8_t states[130] = {};
    states[0] = 0x80;
    states[127] = 0x80;
    states[128] = 0x80; // past the buttons DirectInput has
    states[5] = 0x7F;   // only the high bit says held
    std::vector<GameEvent> events;
    heldButtons(states, sizeof states, at, events);
    maskChanges(0x80000001u, 0x00000003u, at, events);
    const std::vector<std::pair<int, bool>> expected = {
        {1, true}, {128, true}, {2, true}, {32, false}};
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t e = 0; e < expected.size(); ++e) {
        EXPECT_EQ(events[e].button, expected[e].first);
        EXPECT_EQ(events[e].down, expected[e].second);
        EXPECT_EQ(events[e].at, at);
    }
}

} // namespace
} // namespace kestro::windows_hid
