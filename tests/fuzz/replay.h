// Every committed input of one fuzz target, seeds in corpus/ and the input
// of every fault the fuzzer found, once fixed, in regressions/, replayed in
// the ordinary suite: a broken invariant aborts the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace kestro::fuzz {

// How many inputs under root were played.
template <class Play> int replayCommitted(const std::filesystem::path& root, Play play) {
    int replayed = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        const std::filesystem::path path = root / folder;
        if (!std::filesystem::is_directory(path))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(file), {}};
            // Named before it runs: an abort leaves no other trace of which.
            std::fprintf(stderr, "replaying %s/%s\n", folder,
                         entry.path().filename().string().c_str());
            play(input.data(), input.size());
            ++replayed;
        }
    }
    return replayed;
}

} // namespace kestro::fuzz
