// Each view of the window that shows text, opened on simulated boards so
// that no hardware is needed: the window without a board, the window on the
// demo's boards a minute into the button test, the test report, Load's
// question on a file of another board with other settings, Load's message
// on a file that is none, the window after it, the help, and the window with
// each message its status line and the panel over its lamps can show.
#pragma once

#include "shown_texts.h"
#include "status_messages.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace kestro::textcheck {

// Called with each view once it shows and is laid out, and with the texts it
// shows only on demand (the lamps' tooltips).
using Look =
    std::function<void(const QString& name, QWidget& view, const std::vector<ShownText>& onDemand)>;

void showEveryView(const Look& look, const StatusMessages& messages);

} // namespace kestro::textcheck
