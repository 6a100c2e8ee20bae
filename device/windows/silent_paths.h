// The devices that let a feature request run into the driver's timeout, by
// interface path: asking one again would hold the caller as long once more.
// A device is asked again once it answers, once a walk no longer finds it,
// or once the system says it arrived again: Windows gives a board plugged in
// again the path it had, so only the arrival tells the two plug-ins apart.
#pragma once

#include <set>
#include <string>

namespace kestro::windows_hid {

class SilentPaths {
public:
    bool contains(const std::string& path) const { return paths_.count(path) != 0; }
    bool empty() const { return paths_.empty(); }
    void mark(const std::string& path) { paths_.insert(path); }
    void forget(const std::string& path) { paths_.erase(path); }
    // Keeps only the marks of the paths a walk listed.
    void keepListed(const std::set<std::string>& listed);

private:
    // Device paths are the same path in any case, and the system's
    // notifications spell them otherwise than SetupAPI does.
    struct IgnoringCase {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    std::set<std::string, IgnoringCase> paths_;
};

} // namespace kestro::windows_hid
