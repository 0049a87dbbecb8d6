#pragma once
// The mouse and key handlers of the game window.
#include <cstdint>

#include "game.h"

namespace kelvarn {

void OnMouseDown(Game& g, bool rightButton, int32_t x, int32_t y);
void OnMouseUp(Game& g, bool rightButton, int32_t x, int32_t y);
void OnMouseMove(Game& g, int32_t x, int32_t y);
void OnClick(Game& g);
void OnKeyDown(Game& g, int32_t key);

// The typed-sequence recogniser of the hidden commands (sequences 1..3).
void FeedHiddenSequence(Game& g, int32_t key);
const char* HiddenSequence(int32_t sequence);

}  // namespace kelvarn
