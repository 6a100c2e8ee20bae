// A label whose words can be selected and copied: a node, a command.
#pragma once

#include <QLabel>

namespace kestro {

class CopyableLabel : public QLabel {
public:
    explicit CopyableLabel(QWidget* parent);

protected:
    bool event(QEvent* event) override;
};

} // namespace kestro
