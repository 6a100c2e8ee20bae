// The sentences config/ words, in the user's language.
#pragma once

#include "config/user_text.h"

#include <QString>

namespace kestro {

QString shown(const UserText& text);

} // namespace kestro
