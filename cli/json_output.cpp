#include "cli/json_output.h"

#include <cmath>

namespace kestro::cli {

double thousandths(double value) {
    return std::round(value * 1000) / 1000;
}

Json stringOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

void printJsonLine(const Json& value, std::ostream& out) {
    out << value.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
}

} // namespace kestro::cli
