#pragma once
// The software renderer's working state.
namespace kelvarn {

struct Renderer {};

}  // namespace kelvarn
