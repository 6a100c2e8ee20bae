// Every committed board of the games verdict replayed in the ordinary suite.
#include "games_verdict.h"
#include "replay.h"

#include <gtest/gtest.h>

namespace kestro::fuzz {
namespace {

TEST(Replay, EveryCommittedBoardGetsAVerdictOnWhatGamesSee) {
    EXPECT_GT(replayCommitted(KESTRO_FUZZ_GAMES_INPUTS, judgeGamesOfAnyBoard), 0);
}

} // namespace
} // namespace kestro::fuzz
