/*
 * Builds up to three fake input devices from the fuzz input, each with key-capability bytes,
 * perhaps an event node and a readable flag, then takes the rest of the input as a report
 * descriptor. The button usages drawn from that descriptor, the game view built from descriptor
 * and devices, and the verdict judged on that view are each checked in turn, with require aborting
 * on the first broken rule.
 */
#include "games_verdict.h"

#include "byte_stream.h"
#include "config/game_sight.h"
#include "input_report.h"
#include "linux/game_buttons.h"
#include "require.h"

#include <string>
#include <vector>

namespace kestro::fuzz {

void judgeGamesOfAnyBoard(const std::uint8_t* data, std::size_t size) {
    ByteStream in(data, size);
    // A byte modulo 4 gives zero to three devices.
    std::vector<linux_hid::InputDevice> inputs(in.byte() % 4);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::vector<std::uint8_t> text = in.bytes(in.byte());
        inputs[i].keyCapabilities.assign(text.begin(), text.end());
        // An odd byte leaves the node empty; an even one names it after the index, as
        // "/dev/input/event1" for the second device.
        inputs[i].eventNode = in.byte() % 2 ? "" : "/dev/input/event" + std::to_string(i);
        inputs[i].eventNodeReadable = in.byte() % 2;
    }
    const std::vector<std::uint8_t> descriptor = in.rest();
    constexpr std::size_t kBits = 8 * kButtonBytes;
    const auto usages = buttonUsages(descriptor.data(), descriptor.size(), kBits);
    require(usages.size() <= kBits && (usages.empty() || usages.back()),
            "the buttons end at the last one, within the bits asked for");

    const GameView view = linuxGameView(descriptor.data(), descriptor.size(), inputs);
    require(view.buttons.size() == usages.size(), "a key code is judged per bit of the buttons");
    const GameSight sight = judgeGames(view);
    require(sight.known && !sight.said.empty() && !sight.more.empty(),
            "a Linux board is always said something of");
    // hidden[k] must be the negation of "an input device exists and bit k is a button games see",
    // so a lamp past the view's buttons is always hidden.
    for (std::size_t k = 0; k < sight.hidden.size(); ++k)
        require(sight.hidden[k] != (view.inputDevice && k < view.buttons.size() && view.buttons[k]),
                "a lamp is marked exactly when no game sees its button");
    require(!englishSentences(sight.said).empty() && !englishSentences(sight.more).empty(),
            "the verdict reads as words");
}

} // namespace kestro::fuzz
