// The line at the bottom of the window that says what is going on, in the
// status model's words: the news. Selectable, so that a serial or a file
// name in it can be copied; the window keeps room for its longest message.
#pragma once

#include "app/window/copyable_label.h"

namespace kestro {

class StatusModel;

class StatusLine final : public CopyableLabel {
public:
    explicit StatusLine(QWidget* parent);
    void showStatus(const StatusModel& status);
};

} // namespace kestro
