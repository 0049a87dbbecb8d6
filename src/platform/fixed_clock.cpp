/*
 * Lets the wrapped platform pace the frame, then moves the clock on by exactly 20000 ticks, one 20
 * ms frame at a microsecond frequency.
 */
#include "platform/fixed_clock.h"

namespace kelvarn {

void FixedClockPlatform::WaitForNextFrame() {
  inner_->WaitForNextFrame();
  ticks_ += kFrequency / 50;
}

}  // namespace kelvarn
