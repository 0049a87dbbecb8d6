#pragma once
// One frame of the game screen: every pass in its order. The exit box, the
// last step, is drawn by the frame loop with the menus' buttons.
#include <span>

#include "game.h"

namespace kelvarn {

// A pass of the game frame under a short name (a word or words joined by _),
// so that a measurement of the frame can say where its time goes.
struct GameFramePass {
  const char* Name;
  void (*Run)(Game&);
};

// The passes in the frame's order.
std::span<const GameFramePass> GameFramePasses();

// Runs every pass in order.
void RunGameFrame(Game& g);

}  // namespace kelvarn
