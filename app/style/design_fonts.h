// The fonts of a widget tree as the layout was built with them, so that the
// window can draw all of its text at any zoom of the design.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kestro {

class DesignFonts {
public:
    // The trees whose fonts follow the zoom: every widget in them that had a
    // font of its own set while the window was built (a label set larger
    // keeps its size beside the others), and through them those that inherit.
    explicit DesignFonts(std::initializer_list<QWidget*> roots) : roots_(roots) {}

    // Each font at `zoom` times its design size, rounded down to whole
    // pixels. The fonts are first read at the first zoom other than 1, so a
    // window that never zooms reads none.
    void zoom(double zoom);

private:
    void remember();

    std::vector<QWidget*> roots_;
    std::vector<std::pair<QPointer<QWidget>, QFont>> fonts_;
    bool remembered_ = false;
    double zoom_ = 1.0;
};

} // namespace kestro
