// A label in large type that takes a smaller size where its text would not
// fit its width, and its large size back where it does.
#pragma once

#include <QFont>
#include <QLabel>

namespace kestro {

class FittedLabel final : public QLabel {
public:
    FittedLabel(const QString& text, const QFont& largest, QWidget* parent);

    void setFittedText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QFont largest_;
};

} // namespace kestro
