#pragma once
// The window on the desktop: how the 800x600 picture fills it, where the
// picture lies in it, and where the window opens.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvarn {

inline constexpr int32_t kPictureWidth = 800, kPictureHeight = 600;

// How the picture is scaled to the window or screen.
enum class Scaling : uint8_t {
  Smooth,   // fills the most it can with its aspect kept, filtered
  Sharp,    // the same size, every pixel a block of the nearest one
  Integer,  // the largest whole multiple that fits, centred
};

const char* ScalingName(Scaling scaling);  // "smooth", "sharp", "integer"
std::optional<Scaling> ParseScaling(std::string_view name);

struct ScreenRect {
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// The window's place when it is not full screen, kept between runs.
struct WindowPlace {
  bool Known = false;   // false: none kept, a window of 800x600 opens centred
  int32_t Display = 0;  // the monitor it was on (also the full-screen one)
  int32_t X = 0, Y = 0;
  int32_t Width = kPictureWidth, Height = kPictureHeight;
  bool Maximized = false;
  bool operator==(const WindowPlace&) const = default;
};

// The smallest window kept or opened.
inline constexpr int32_t kMinWindowWidth = 400, kMinWindowHeight = 300;

// Where the picture lies in an output of the given size (window pixels).
// When not even one whole multiple fits, Integer shrinks the picture as Sharp
// does rather than show only a part of it.
ScreenRect PictureRect(Scaling scaling, int32_t outputWidth, int32_t outputHeight);

// A point of the output in picture pixels, kept on the picture (0..799, 0..599).
void OutputToPicture(const ScreenRect& picture, float ox, float oy, float& px, float& py);
// The output point at the centre of a picture pixel.
void PictureToOutput(const ScreenRect& picture, float px, float py, int32_t& ox, int32_t& oy);

// Where the window opens, given the place kept from the last run, the monitor
// asked for on the command line (-1 for none) and the monitors' bounds. The
// kept place is used when its centre lies on the chosen monitor (the asked
// one, else the kept one while it is there, else the first); otherwise the
// window opens centred there, no larger than the monitor.
WindowPlace ChooseWindowPlace(const WindowPlace& kept, int32_t askedDisplay, const std::vector<ScreenRect>& displays);

}  // namespace kelvarn
