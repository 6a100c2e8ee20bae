// A device that let a request run into the driver's timeout is asked again
// only as a new plug-in: Windows gives a board plugged in again its old
// path, and the system's word that it arrived tells the two apart.
#include "windows/silent_paths.h"

#include <gtest/gtest.h>

namespace kestro::windows_hid {
namespace {

TEST(SilentPaths, EndWhenTheirPathArrivesAgainInAnyCaseOrAWalkNoLongerFindsIt) {
    const std::string board = R"(\\?\hid#vid_3a4f&pid_1142#7&1a2b&0&0000#{4d1e55b2-f16f})";
    SilentPaths silent;
    silent.mark(board);
    silent.forget(R"(\\?\hid#vid_046d&pid_c52b#8&2b3c&0&0000#{4d1e55b2-f16f})");
    silent.keepListed({board});
    EXPECT_TRUE(silent.contains(board));
    silent.forget(R"(\\?\HID#VID_3A4F&PID_1142#7&1A2B&0&0000#{4D1E55B2-F16F})");
    EXPECT_FALSE(silent.contains(board));
    silent.mark(board);
    silent.keepListed({});
    EXPECT_FALSE(silent.contains(board));
}

} // namespace
} // namespace kestro::windows_hid
