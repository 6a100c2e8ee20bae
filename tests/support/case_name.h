// Names that ctest lists for the cases of a parameterised test, in place of
// an index beside the case printed as raw bytes.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace kestro::test {

// `words` as a case name: letters and digits kept, each run of anything
// else one '_' ("out of range, named" gives "out_of_range_named").
inline std::string caseName(std::string_view words) {
    std::string name;
    for (const char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    if (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// Names each case by the words of its `what`.
inline constexpr auto byWhat = [](const auto& info) { return caseName(info.param.what); };

} // namespace kestro::test
