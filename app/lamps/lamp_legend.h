// What the lamps' colours and marks mean, in a row of sample lamps, each
// with its word beside it.
#pragma once

#include <QWidget>

namespace kestro {

class LampLegend final : public QWidget {
public:
    explicit LampLegend(QWidget* parent);
};

} // namespace kestro
