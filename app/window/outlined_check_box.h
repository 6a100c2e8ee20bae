// A check box whose edge stands out from the window on any theme: some
// styles draw an unticked box in a grey too faint to find on its background.
#pragma once

#include <QCheckBox>

namespace kestro {

class OutlinedCheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // The style's box, then an outline in checkBoxOutlineColor over its edge.
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kestro
