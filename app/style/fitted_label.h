// A label in large type that takes a smaller size where its text would not
// fit its width, and its large size back where it does.
#pragma once

#include "app/style/self_fitting_text.h"

#include <QFont>
#include <QLabel>

namespace kestro {

class FittedLabel final : public QLabel, public SelfFittingText {
public:
    FittedLabel(const QString& text, const QFont& largest, QWidget* parent);

    void setFittedText(const QString& text);
    QFont largestFont() const override { return largest_; }
    void setLargestFont(const QFont& font) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QFont largest_;
};

} // namespace kestro
