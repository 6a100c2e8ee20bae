// libFuzzer entry: one board's descriptor and capability text per input.
#include "games_verdict.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kestro::fuzz::judgeGamesOfAnyBoard(data, size);
    return 0;
}
