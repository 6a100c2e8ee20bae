#include "windows/game_events.h"

#include <gtest/gtest.h>

namespace kestro::windows_hid {
namespace {

using namespace std::chrono_literals;

TEST(GameEvents, OffsetsNameButtonsOnlyWithinTheButtons) {
    const std::pair<std::uint32_t, int> cases[] = {{0, 0},          {47, 0},       {48, 1},
                                                   {48 + 127, 128}, {48 + 128, 0}, {~0u, 0}};
    for (const auto& [offset, button] : cases)
        EXPECT_EQ(buttonOfOffset(offset), button) << offset;
}

TEST(GameEvents, TickStampsLieBeforeNowAcrossTheWrap) {
    const ReportTime now = ReportTime{} + 1h;
    const struct {
        std::uint32_t tick, nowTick;
        ReportTime at;
    } cases[] = {
        {0xFFFFFFF6, 5, now - 15ms}, // the counter wrapped between the two
        {1010, 1000, now},           // a stamp after the look: now, never later
        {0, 120'000, now - 120s},    // a window that stalled for minutes
    };
    for (const auto& c : cases)
        EXPECT_EQ(timeOfTick(c.tick, c.nowTick, now), c.at) << c.tick << " at " << c.nowTick;
}

TEST(GameEvents, HeldBytesAndPolledMasksBecomeChangesInButtonOrder) {
    std::uint8_t states[130] = {};
    states[0] = states[127] = 0x80;
    states[128] = 0x80; // past the buttons DirectInput has
    states[5] = 0x7F;   // only the high bit says held
    std::vector<GameEvent> events;
    changes(DirectInputButtons{}, heldButtons(states, sizeof states), ReportTime{}, events);
    maskChanges(0x80000001u, 0x00000003u, ReportTime{}, events);
    std::vector<std::pair<int, bool>> changes;
    for (const GameEvent& event : events)
        changes.emplace_back(event.button, event.down);
    EXPECT_EQ(changes,
              (std::vector<std::pair<int, bool>>{{1, true}, {128, true}, {2, true}, {32, false}}));
}

} // namespace
} // namespace kestro::windows_hid
