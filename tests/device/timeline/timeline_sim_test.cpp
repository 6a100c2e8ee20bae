// Thousands of board timelines, each drawn from its seed, read through the
// program's own channels and judged against what the board sent. A failing
// seed prints its timeline; `--seed N` plays that one alone, `--seeds N`
// plays the first N.
#include "tests/device/timeline/drives.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <optional>
#include <string>

namespace kestro::test {
namespace {

std::optional<std::uint64_t> onlySeed;
std::uint64_t seedCount = 1000;

using Play = std::function<std::vector<Plugged>(const sim::BoardTimeline&)>;

std::vector<std::uint64_t> firstSeeds(std::uint64_t count) {
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t seed = 1; seed <= count; ++seed)
        seeds.push_back(seed);
    return onlySeed ? std::vector{*onlySeed} : seeds;
}

// Plays every seed; says which failed and how, the first few in full.
void judgeSeeds(const Play& play, const std::vector<std::uint64_t>& seeds,
                const sim::TimelineBounds& bounds,
                std::chrono::microseconds tolerance = std::chrono::milliseconds(2)) {
    int failed = 0;
    for (const std::uint64_t seed : seeds) {
        const sim::BoardTimeline timeline = sim::makeTimeline(seed, bounds);
        std::vector<std::string> faults;
        for (const Plugged& plugged : play(timeline))
            for (std::string& fault : judge(plugged, tolerance))
                faults.push_back(std::move(fault));
        if (faults.empty())
            continue;
        ++failed;
        std::cout << "seed " << seed << " failed: " << faults.front() << " (" << faults.size()
                  << " faults)\n";
        if (failed <= 3 || onlySeed)
            std::cout << timeline.describe();
        for (std::size_t i = 0; i < faults.size() && i < 20; ++i)
            std::cout << "  " << faults[i] << "\n";
    }
    EXPECT_EQ(failed, 0) << "of " << seeds.size() << " seeds; replay one with --seed N";
}

TEST(Timelines, TheLinuxChannelTellsTheTruthOfEveryTimeline) {
    judgeSeeds(playOnLinux, firstSeeds(seedCount), {});
}

TEST(Timelines, TheWindowsChannelTellsTheTruthOfEveryTimeline) {
    // The driver keeps 512 reports when asked to, 32 when the asking failed.
    judgeSeeds([](const sim::BoardTimeline& t) { return playOnWindows(t, t.seed % 2 ? 32 : 512); },
               firstSeeds(seedCount), {});
}

TEST(RealTimeTimelines, TheDrainThreadTellsTheTruthOfEveryTimeline) {
    // Short timelines in which a calm stream pauses, all played at once:
    // each seed's board, drain thread and poll tick in real time.
    const sim::TimelineBounds bounds{2'500'000, 1'500'000, false};
    std::vector<std::uint64_t> seeds =
        onlySeed ? std::vector{*onlySeed} : std::vector<std::uint64_t>{};
    for (std::uint64_t seed = 1; !onlySeed && seeds.size() < 24; ++seed) {
        const auto phases = sim::makeTimeline(seed, bounds).phases;
        for (std::size_t i = 1; i < phases.size(); ++i)
            if (phases[i - 1].spell == sim::BoardTimeline::Spell::Calm &&
                phases[i].spell == sim::BoardTimeline::Spell::Pause) {
                seeds.push_back(seed);
                break;
            }
    }
    std::map<std::uint64_t, std::future<std::vector<Plugged>>> runs;
    for (const std::uint64_t seed : seeds)
        runs[seed] = std::async(std::launch::async, [&, seed] {
            return playInRealTime(sim::makeTimeline(seed, bounds));
        });
    std::map<std::uint64_t, std::vector<Plugged>> seen;
    for (auto& [seed, run] : runs)
        seen[seed] = run.get();
    // The threads wake when a busy machine lets them, the board's too: a
    // length is held to 25 ms here, which still shows a press timed across
    // a pause.
    judgeSeeds([&](const sim::BoardTimeline& t) { return seen[t.seed]; }, seeds, bounds,
               std::chrono::milliseconds(25));
}

} // namespace
} // namespace kestro::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0)
            kestro::test::onlySeed = std::strtoull(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--seeds") == 0)
            kestro::test::seedCount = std::strtoull(argv[i + 1], nullptr, 10);
    }
    return RUN_ALL_TESTS();
}
