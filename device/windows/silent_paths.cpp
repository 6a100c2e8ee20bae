/*
 * Keeps the set of silent device paths ordered without regard to case, and prunes them to those a
 * walk listed.
 */
#include "windows/silent_paths.h"

#include <algorithm>

namespace kestro::windows_hid {

namespace {
// Only ASCII letters are lowered; every other byte stays as it is.
char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

// Both strings are compared after lowering, so "\\?\HID#VID" and "\\?\hid#vid" count as equal and
// the set keeps only one of them.
bool SilentPaths::IgnoringCase::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lowered(x) < lowered(y); });
}

void SilentPaths::keepListed(const std::set<std::string>& listed) {
    std::erase_if(paths_, [&](const std::string& path) { return listed.count(path) == 0; });
}

} // namespace kestro::windows_hid
