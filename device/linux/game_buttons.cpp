/*
 * Works out which of a board's buttons reach games as key events on Linux, and through which event
 * node. Each Button usage in the report descriptor becomes the key code hid-input would give it,
 * and the first button asking for a code keeps it. That code is then looked up in the bitmaps
 * parsed from each input device's capabilities/key. The first input device that declares any of
 * these codes supplies the view's event node; without one, the first input device does.
 */
#include "game_buttons.h"

#include "input_report.h"

#include <charconv>
#include <climits>
#include <linux/input-event-codes.h>
#include <set>

namespace kestro::linux_hid {

namespace {

constexpr std::uint32_t kPointer = 0x0001'0001;
constexpr std::uint32_t kMouse = 0x0001'0002;
constexpr std::uint32_t kJoystick = 0x0001'0004;
constexpr std::uint32_t kGamepad = 0x0001'0005;
// Buttons after the first sixteen of a joystick or gamepad.
constexpr unsigned kFirstBlock = 0x10;
// Far more words than any kernel's key bitmap has.
constexpr std::size_t kMaxWords = 64;

} // namespace

unsigned hidInputButtonCode(const ButtonUsage& usage) {
    // Button 0 means "none" and wraps past every code, as in the kernel.
    const unsigned code = (usage.button - 1u) & 0xFFFFu;
    // The application collection decides first. The physical one is consulted only when the
    // application is none of the four, and there joysticks and gamepads get no second block.
    // Example: gamepad button 17 gives code 16, which is past the first block, so it maps to
    // BTN_TRIGGER_HAPPY.
    switch (usage.application) {
    case kMouse:
    case kPointer:
        return BTN_MOUSE + code;
    case kJoystick:
        return code < kFirstBlock ? BTN_JOYSTICK + code : BTN_TRIGGER_HAPPY - kFirstBlock + code;
    case kGamepad:
        return code < kFirstBlock ? BTN_GAMEPAD + code : BTN_TRIGGER_HAPPY - kFirstBlock + code;
    default:
        break;
    }
    switch (usage.physical) {
    case kMouse:
    case kPointer:
        return BTN_MOUSE + code;
    case kJoystick:
        return BTN_JOYSTICK + code;
    case kGamepad:
        return BTN_GAMEPAD + code;
    default:
        return BTN_MISC + code;
    }
}

std::vector<bool> keyCodesOf(std::string_view capabilities) {
    // The kernel writes words of its own unsigned long, which is ours on the
    // same machine.
    constexpr std::size_t kWordBits = sizeof(unsigned long) * CHAR_BIT;
    std::vector<unsigned long> words;
    std::size_t at = 0;
    // Parsing stops after kMaxWords words, or at the first empty or non-hex word, so a doubled
    // space ends it. A trailing newline moves `at` to the end and ends the loop cleanly.
    while (at < capabilities.size() && words.size() < kMaxWords) {
        const std::size_t end = capabilities.find_first_of(" \n", at);
        const std::string_view word =
            capabilities.substr(at, end == std::string_view::npos ? end : end - at);
        unsigned long value = 0;
        const auto [stop, ec] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
        if (word.empty() || ec != std::errc{} || stop != word.data() + word.size())
            break;
        words.push_back(value);
        at = end == std::string_view::npos ? capabilities.size() : end + 1;
    }
    std::vector<bool> codes(words.size() * kWordBits, false);
    // The last word holds the lowest codes, so words are taken from the back. On a 64-bit machine,
    // "1 0" sets only code 64.
    for (std::size_t w = 0; w < words.size(); ++w)
        for (std::size_t bit = 0; bit < kWordBits; ++bit)
            if ((words[words.size() - 1 - w] >> bit) & 1u)
                codes[w * kWordBits + bit] = true;
    return codes;
}

GameView linuxGameView(const std::uint8_t* descriptor, std::size_t size,
                       const std::vector<InputDevice>& inputs) {
    GameView view;
    view.system = GameView::System::Linux;
    view.inputDevice = !inputs.empty();
    std::vector<std::vector<bool>> declared;
    for (const InputDevice& input : inputs)
        declared.push_back(keyCodesOf(input.keyCapabilities));

    const auto usages = buttonUsages(descriptor, size, 8 * kButtonBytes);
    view.buttons.assign(usages.size(), false);
    view.keyCodes.assign(usages.size(), 0);
    const InputDevice* carrier = nullptr;
    // hid-input gives a code once; a later button asking for it again gets none.
    std::set<unsigned> given;
    for (std::size_t bit = 0; bit < usages.size(); ++bit) {
        const unsigned code = usages[bit] ? hidInputButtonCode(*usages[bit]) : 0;
        // A code is claimed before any device is checked. A button whose code no device declares
        // still blocks later buttons asking for the same code. The first device declaring a code
        // carries that button, and the first carrier found names the event node.
        if (code == 0 || !given.insert(code).second)
            continue;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            if (code < declared[i].size() && declared[i][code]) {
                view.buttons[bit] = true;
                view.keyCodes[bit] = static_cast<std::uint16_t>(code);
                carrier = carrier ? carrier : &inputs[i];
                break;
            }
        }
    }
    if (!carrier && !inputs.empty())
        carrier = &inputs.front();
    if (carrier) {
        view.eventNode = carrier->eventNode;
        view.eventNodeReadable = carrier->eventNodeReadable;
    }
    return view;
}

} // namespace kestro::linux_hid
