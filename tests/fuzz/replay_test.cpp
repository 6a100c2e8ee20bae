// Every committed input of the window's life replayed in the ordinary suite.
#include "replay.h"
#include "window_life.h"

#include <gtest/gtest.h>

namespace kestro::fuzz {
namespace {

TEST(Replay, EveryCommittedInputLivesThroughItsWindow) {
    EXPECT_GT(replayCommitted(KESTRO_FUZZ_INPUTS, playWindowLife), 0);
}

} // namespace
} // namespace kestro::fuzz
