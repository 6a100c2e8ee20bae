#include "config/settings_table.h"

#include "config/protocol.h"
#include "config/setting_items.h"

#include <algorithm>

namespace kestro {

namespace {

// A value of the board's, which reads the same in every language.
SettingValue boardValue(std::string word, std::string item) {
    return {std::move(word), UserText::verbatim(std::move(item))};
}

SettingValue off() {
    return {"off", KESTRO_TEXT("Settings", "off")};
}

std::vector<SettingValue> encoderModes() {
    return {off(), boardValue("1:1", "1:1"), boardValue("1:2", "1:2"), boardValue("1:4", "1:4")};
}

std::vector<SettingValue> pulseWidths() {
    std::vector<SettingValue> values;
    for (int i = 0; i < kPulseWidthItems; ++i) {
        const std::string ms = std::to_string(pulseWidthMs(i));
        // The unit is written as the user's language writes it.
        values.push_back({ms + "ms", KESTRO_TEXT("Settings", "%1 ms").arg(ms)});
    }
    return values;
}

std::vector<SettingValue> startingPositions() {
    std::vector<SettingValue> values = {{"auto", KESTRO_TEXT("Settings", "Auto")}};
    for (int i = 1; i < kRotaryStartItems; ++i)
        values.push_back(boardValue(std::to_string(i + 1), std::to_string(i + 1)));
    return values;
}

// A default standing in for a byte that names no item is not the board's.
std::optional<int> heldPulseWidth(const BoardSettings& s, int) {
    if (!s.generalRead)
        return std::nullopt;
    const auto index = decodePulseWidth(s.pulseWidthByte);
    // 0 names no item either: nothing a user could have chosen.
    if (!index || *index < 0)
        return std::nullopt;
    return index;
}

std::vector<SettingRow> buildRows() {
    return {
        {SettingKind::EncoderMode, "encoder", KESTRO_TEXT("Settings", "Encoder %1"),
         KESTRO_TEXT("Status", "encoder %1"), KESTRO_TEXT("Status", "Encoder %1 set to %2."),
         KESTRO_TEXT("Settings",
                     "Counting mode of rotary encoder %1; encoders 1 to 8 run down the left "
                     "column, 9 to 16 down the right. Each step of the encoder pulses %2 one way "
                     "and %3 the other; with Off it drives neither. Encoders differ in how many "
                     "steps one click of the knob makes, and 1:1, 1:2 and 1:4 count them "
                     "differently: choose the mode in which one click makes one step. To check, "
                     "turn the knob one click at a time and watch lamps %4 and %5, or the steps "
                     "in the test report: if one click makes two steps, or none, try another "
                     "mode."),
         "off, 1:1, 1:2 or 1:4", kEncoders, ADDR_ENCODER_MODE, 0, SettingBlock::Encoders,
         encoderModes(), encodeEncoderMode,
         [](const BoardSettings& s, int n) -> std::optional<int> {
             if (!s.encodersRead || n < 1 || n > kEncoders)
                 return std::nullopt;
             return s.encoderModes[static_cast<std::size_t>(n - 1)];
         },
         [](const BoardSettings& s, int n) -> std::optional<int> {
             if (n < 1 || n > kEncoders)
                 return std::nullopt;
             return s.encoderModes[static_cast<std::size_t>(n - 1)];
         },
         nullptr},
        {SettingKind::PulseWidth, "pulse-width", KESTRO_TEXT("Settings", "Pulse width"),
         KESTRO_TEXT("Status", "pulse width"), KESTRO_TEXT("Status", "Pulse width set to %1."),
         KESTRO_TEXT("Settings",
                     "How long the button pulse of one encoder step lasts. A game that reads the "
                     "buttons 60 times a second can miss a pulse shorter than about 17 ms."),
         "8ms to 200ms in steps of 8", 1, ADDR_PULSE_WIDTH, 0, SettingBlock::General, pulseWidths(),
         encodePulseWidth, heldPulseWidth,
         [](const BoardSettings& s, int) -> std::optional<int> { return s.pulseWidth; },
         [](const BoardSettings& s) -> std::optional<std::uint8_t> {
             // 0 shows as no pulse width at all, which says it already.
             if (s.pulseWidthByte == 0)
                 return std::nullopt;
             return s.pulseWidthByte;
         }},
        {SettingKind::RotaryPulses,
         "rotary-pulses",
         KESTRO_TEXT("Settings", "Rotary switch produces button pulses"),
         KESTRO_TEXT("Status", "rotary switch button pulses"),
         KESTRO_TEXT("Status", "Rotary switch button pulses set to %1."),
         KESTRO_TEXT("Settings",
                     "On: turning a rotary switch produces button pulses, for a game that takes "
                     "one press per position. Off: for a game that reads where the switch "
                     "stands. To see which you have, turn a switch with the button test running: "
                     "a pulse lights the lamp of the position briefly; otherwise the lamp of the "
                     "position the switch stands at stays lit."),
         "on or off",
         1,
         ADDR_ROTARY_PULSES,
         0,
         SettingBlock::General,
         {off(), {"on", KESTRO_TEXT("Settings", "on")}},
         [](int state) { return encodeRotaryPulses(state); },
         [](const BoardSettings& s, int) { return s.rotaryPulses; },
         [](const BoardSettings& s, int) { return s.rotaryPulses; },
         nullptr},
        {SettingKind::RotaryStart, "rotary-start",
         KESTRO_TEXT("Settings", "Rotary switches starting position"),
         KESTRO_TEXT("Status", "rotary switches starting position"),
         KESTRO_TEXT("Status", "Rotary switches starting position set to %1."),
         KESTRO_TEXT("Settings",
                     "The position the board takes rotary switches to start from: Auto, or 2 to "
                     "33, on boards of version %1. Leave it at Auto unless the button "
                     "test shows a switch's positions on other lamps than those you wired them "
                     "to; then try the starting position that puts them there. To check, turn "
                     "each switch through its positions with the button test running and watch "
                     "which lamps light."),
         "auto or 2 to 33", 1, ADDR_ROTARY_START, kRotaryStartGate, SettingBlock::General,
         startingPositions(), encodeRotaryStart,
         [](const BoardSettings& s, int) -> std::optional<int> {
             if (!s.generalRead)
                 return std::nullopt;
             return decodeRotaryStart(s.rotaryStartByte);
         },
         [](const BoardSettings& s, int) -> std::optional<int> { return s.rotaryStart; },
         [](const BoardSettings& s) -> std::optional<std::uint8_t> { return s.rotaryStartByte; }},
    };
}

bool inRange(const SettingRow& entry, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < entry.values.size();
}

} // namespace

const std::vector<SettingRow>& settingRows() {
    static const std::vector<SettingRow> rows = buildRows();
    return rows;
}

const SettingRow& rowOf(SettingKind kind) {
    return settingRows()[static_cast<std::size_t>(kind)];
}

const std::vector<Setting>& allSettings() {
    static const std::vector<Setting> settings = [] {
        std::vector<Setting> all;
        for (const SettingRow& entry : settingRows()) {
            for (int n = 1; n <= entry.count; ++n)
                all.push_back({entry.kind, entry.count > 1 ? n : 0});
        }
        return all;
    }();
    return settings;
}

std::string settingName(Setting setting) {
    const SettingRow& entry = rowOf(setting.kind);
    std::string name(entry.name);
    return entry.count > 1 ? name + std::to_string(setting.encoder) : name;
}

std::optional<Setting> settingNamed(std::string_view name) {
    for (const Setting& setting : allSettings()) {
        if (settingName(setting) == name)
            return setting;
    }
    return std::nullopt;
}

namespace {

// The row's text, the encoder's number put in where the row stands for
// several.
UserText numbered(const UserText& text, Setting setting) {
    UserText each = text;
    return rowOf(setting.kind).count > 1 ? std::move(each).arg(setting.encoder) : each;
}

} // namespace

UserText captionOf(Setting setting) {
    return numbered(rowOf(setting.kind).caption, setting);
}

UserText inSentenceOf(Setting setting) {
    return numbered(rowOf(setting.kind).inSentence, setting);
}

UserText setToText(Setting setting, UserText value) {
    return numbered(rowOf(setting.kind).setTo, setting).arg(std::move(value));
}

std::string settingCaption(Setting setting) {
    return english(captionOf(setting));
}

UserText settingDescription(Setting setting) {
    const SettingRow& row = rowOf(setting.kind);
    UserText text = row.description;
    // A setting some boards refuse names the versions that take it.
    if (row.count == 1)
        return row.gate == 0 ? text : std::move(text).arg(versionsFrom(row.gate));
    const int first = 2 * setting.encoder - 1;
    return std::move(text)
        .arg(setting.encoder)
        .arg("B" + std::to_string(first))
        .arg("B" + std::to_string(first + 1))
        .arg(first)
        .arg(first + 1);
}

UserText settingSummary(Setting setting) {
    switch (setting.kind) {
    case SettingKind::EncoderMode:
        return KESTRO_TEXT("Settings",
                           "Choose the mode in which one click of the knob makes one step.");
    case SettingKind::PulseWidth:
        return KESTRO_TEXT("Settings", "How long the button pulse of one encoder step lasts.");
    case SettingKind::RotaryPulses:
        return KESTRO_TEXT("Settings", "On: each position a rotary switch passes gives a button "
                                       "pulse; off: the button of its position stays held.");
    case SettingKind::RotaryStart:
        return KESTRO_TEXT("Settings", "The position the board takes rotary switches to start "
                                       "from: leave it at Auto unless the button test shows "
                                       "otherwise.");
    }
    return {};
}

std::optional<int> parseValue(Setting setting, std::string_view text) {
    const std::vector<SettingValue>& values = rowOf(setting.kind).values;
    // Every pulse width is in milliseconds: a number alone can mean nothing else.
    const bool bareMs = setting.kind == SettingKind::PulseWidth;
    const auto found = std::find_if(values.begin(), values.end(), [&](const SettingValue& v) {
        return text == v.word || text == english(v.item) ||
               (bareMs && std::string(text) + "ms" == v.word);
    });
    if (found == values.end())
        return std::nullopt;
    return static_cast<int>(found - values.begin());
}

std::string valueName(Setting setting, int value) {
    const SettingRow& entry = rowOf(setting.kind);
    return inRange(entry, value) ? entry.values[static_cast<std::size_t>(value)].word : "none";
}

UserText valueItem(Setting setting, int value) {
    const SettingRow& entry = rowOf(setting.kind);
    return inRange(entry, value) ? entry.values[static_cast<std::size_t>(value)].item
                                 : KESTRO_TEXT("Settings", "none");
}

std::string valueText(Setting setting, int value) {
    return english(valueItem(setting, value));
}

std::string acceptedValues(Setting setting) {
    return std::string(rowOf(setting.kind).accepted);
}

std::string valueSummary(SettingKind kind) {
    const std::vector<SettingValue>& values = rowOf(kind).values;
    if (values.size() <= 4) {
        std::string summary;
        for (const SettingValue& value : values)
            summary += (summary.empty() ? "" : ", ") + value.word;
        return summary;
    }
    return values[0].word + ", " + values[1].word + ", ... " + values.back().word;
}

std::string nameSummary(SettingKind kind) {
    const SettingRow& entry = rowOf(kind);
    const std::string name(entry.name);
    return entry.count > 1 ? name + "1 ... " + name + std::to_string(entry.count) : name;
}

std::uint8_t settingAddress(Setting setting) {
    const SettingRow& entry = rowOf(setting.kind);
    const int step = entry.count > 1 ? 2 * (setting.encoder - 1) : 0;
    return static_cast<std::uint8_t>(entry.address + step);
}

std::uint8_t encodeValue(Setting setting, int value) {
    return rowOf(setting.kind).encode(value);
}

SettingBlock settingBlock(Setting setting) {
    return rowOf(setting.kind).block;
}

std::optional<int> heldValue(const BoardSettings& settings, Setting setting) {
    return rowOf(setting.kind).held(settings, setting.encoder);
}

std::optional<int> shownValue(const BoardSettings& settings, Setting setting) {
    return rowOf(setting.kind).shown(settings, setting.encoder);
}

std::optional<std::uint8_t> unnamedByte(const BoardSettings& settings, Setting setting) {
    const auto byte = rowOf(setting.kind).heldByte;
    if (!byte || !settings.generalRead || heldValue(settings, setting))
        return std::nullopt;
    return byte(settings);
}

int settingGate(Setting setting) {
    return rowOf(setting.kind).gate;
}

bool admitted(const BoardIdentity& identity, Setting setting) {
    const int gate = settingGate(setting);
    return gate == 0 || admits(identity.version, gate);
}

UserText versionsFrom(int gate) {
    return KESTRO_TEXT("Settings", "%1 or later")
        .arg(versionText(versionOf(static_cast<std::uint16_t>(gate))));
}

} // namespace kestro
