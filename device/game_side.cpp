/*
 * Default bodies of HidPlatform's two game-reader hooks: each ignores its arguments and returns
 * null, so a backend that overrides neither gives callers no game-side reader.
 */
#include "game_side.h"

namespace kestro {

std::unique_ptr<GameSide> HidPlatform::openGameSide(const std::string& /*path*/,
                                                    const GameView& /*view*/) {
    return nullptr;
}

std::unique_ptr<GameSide> HidPlatform::openPolledGameSide(const std::string& /*path*/,
                                                          const GameView& /*view*/) {
    return nullptr;
}

} // namespace kestro
