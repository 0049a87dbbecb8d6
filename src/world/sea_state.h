#pragma once
// The sea's per-column arrays.
namespace kelvarn {

struct Sea {};

}  // namespace kelvarn
