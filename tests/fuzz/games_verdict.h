// The verdict on what games see of a Linux board, from whatever its report
// descriptor and the kernel's key capabilities say: the input gives up to
// three input devices' capability text, then the descriptor. Needs no
// board and no kernel; aborts on the first broken invariant.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestro::fuzz {

void judgeGamesOfAnyBoard(const std::uint8_t* data, std::size_t size);

} // namespace kestro::fuzz
