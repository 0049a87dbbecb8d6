#pragma once
// The mouse and key handlers of the game window.
#include <cstdint>

#include "app/app.h"

namespace kelvarn {

void OnMouseDown(App& app, bool rightButton, int32_t x, int32_t y);
void OnMouseUp(App& app, bool rightButton, int32_t x, int32_t y);
void OnMouseMove(App& app, int32_t x, int32_t y);
void OnClick(App& app);
void OnKeyDown(App& app, int32_t key);

// The typed-sequence recogniser of the hidden commands (sequences 1..3).
void FeedHiddenSequence(App& app, int32_t key);
const char* HiddenSequence(int32_t sequence);

}  // namespace kelvarn
