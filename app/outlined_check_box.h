// Check boxes whose edge stands out from the window on any theme: some
// styles draw an unticked box in a grey too faint to find on its background.
#pragma once

class QWidget;

namespace kestro {

// Gives every check box under `window` an outline in checkBoxOutlineColor.
// Made after the check boxes, so that the style outlives them.
void outlineCheckBoxes(QWidget* window);

} // namespace kestro
