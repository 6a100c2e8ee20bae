// Where the keyboard focus was when a dialog opened, given back when it
// closes: to the control the user was in, if it still takes the focus.
// Otherwise it stays where the program put it meanwhile.
#pragma once

#include <QPointer>
#include <QWidget>

namespace kestro {

class FocusReturn {
public:
    explicit FocusReturn(const QWidget& window) : widget_(window.focusWidget()) {}

    void giveBack() const {
        if (widget_ && widget_->isEnabled() && widget_->isVisible())
            widget_->setFocus(Qt::OtherFocusReason);
    }

private:
    QPointer<QWidget> widget_;
};

} // namespace kestro
