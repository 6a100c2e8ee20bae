// Every text a view shows or gives a screen reader: captions, list items,
// table headers and cells, window titles, tooltips, accessible names and
// descriptions, each with the control it belongs to.
#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace kestro::textcheck {

struct ShownText {
    QString place; // the control's object path: "frmMain/Client/Frame1/Label3"
    QString kind;  // "text", "tooltip", "accessible name" …
    QString text;  // as plain text, rich text's tags taken out
};

// The texts of `view` and of every control in it that shows; the buttons
// Qt names itself (Yes, No, Close) are Qt's translation's, not ours.
std::vector<ShownText> shownTexts(QWidget& view);

// The object path of `widget` within its window.
QString placeOf(const QWidget* widget);

} // namespace kestro::textcheck
