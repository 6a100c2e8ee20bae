// The sentences config/ words, in the user's language.
#pragma once

#include "config/user_text.h"

#include <QString>
#include <chrono>

namespace kestro {

QString shown(const UserText& text);

// A time by the user's clock, as the user's language writes a date and a
// time to the second: "14.12.2026 00:23:02".
QString shownTime(std::chrono::system_clock::time_point time);

} // namespace kestro
