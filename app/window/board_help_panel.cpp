/*
 * Shows help text in a copyable label that sits vertically centred between two equal stretches and
 * is hidden while the text is empty. The label's inner margin is half its font's line height, set
 * on each new text and again whenever the font changes.
 */
#include "app/window/board_help_panel.h"

#include "app/window/copyable_label.h"

#include <QEvent>
#include <QVBoxLayout>

namespace kestro {

BoardHelpPanel::BoardHelpPanel(QWidget* parent) : QWidget(parent), words_(new CopyableLabel(this)) {
    words_->setObjectName(QStringLiteral("BoardHelpText"));
    words_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    words_->setFrameShape(QFrame::StyledPanel);
    // The lamps under it must not show through its words.
    words_->setAutoFillBackground(true);
    words_->setBackgroundRole(QPalette::Base);
    words_->setForegroundRole(QPalette::Text);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Equal stretches above and below keep the label at its natural height in the middle.
    column->addStretch(1);
    column->addWidget(words_);
    column->addStretch(1);
    hide();
}

void BoardHelpPanel::showHelp(const QString& help) {
    // Nothing to do when the text is unchanged and the visibility already matches it; for example,
    // empty help while hidden returns here.
    if (help == words_->text() && isVisible() == !help.isEmpty())
        return;
    words_->setText(help);
    words_->setAccessibleName(help);
    words_->setMargin(words_->fontMetrics().height() / 2);
    setVisible(!help.isEmpty());
}

QString BoardHelpPanel::help() const {
    return words_->text();
}

void BoardHelpPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The margin follows the font, which follows the zoom.
    if (event->type() == QEvent::FontChange)
        words_->setMargin(words_->fontMetrics().height() / 2);
}

} // namespace kestro
