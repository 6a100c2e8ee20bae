// Whether each caption and label of a view holds its text, measured with the
// control's own font against the room its style draws the text in, as Qt
// draws it: a label's whole text (word-wrapped: its height at its width), a
// button's and a check box's text beside their frame and box, a group box's
// title along its frame, and every item of a list in its closed box. No
// label's text is smaller than can still be read, and nothing of the view is
// out of sight: it fits its screen, and none of its areas scrolls.
#pragma once

#include <QSize>
#include <QString>
#include <vector>

class QWidget;

namespace kestro::textcheck {

// The smallest font a label may take at any zoom: below it the window's
// small print is no longer read at a glance.
inline constexpr double kReadablePoints = 7.5;

struct Misfit {
    QString place;
    QString text;
    QSize needed;    // px
    QSize available; // px
    QString note;    // what else is wrong: a font shrunk below readable
};

std::vector<Misfit> misfits(QWidget& view);

} // namespace kestro::textcheck
