/*
 * Names the scaling modes and fits the 800x600 picture into an output. It maps points between
 * output and picture, and picks the window's opening place from the kept place and the monitors.
 * PictureRect yields the rectangle that both point mappings take as their frame.
 */
#include "platform/window_place.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvarn {

namespace {

constexpr std::array<std::pair<Scaling, const char*>, 3> kScalingNames = {{
    {Scaling::Smooth, "smooth"},
    {Scaling::Sharp, "sharp"},
    {Scaling::Integer, "integer"},
}};

bool Contains(const ScreenRect& r, int32_t x, int32_t y) {
  return x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + r.Height;
}

}  // namespace

const char* ScalingName(Scaling scaling) {
  for (const auto& [s, name] : kScalingNames)
    if (s == scaling) return name;
  // A value not in the table falls back to "smooth".
  return "smooth";
}

std::optional<Scaling> ParseScaling(std::string_view name) {
  for (const auto& [s, n] : kScalingNames)
    if (name == n) return s;
  return std::nullopt;
}

ScreenRect PictureRect(Scaling scaling, int32_t w, int32_t h) {
  if (w <= 0 || h <= 0) return {0, 0, 0, 0};
  // For a 1920x1080 output the quotients are 2 and 1, so Integer gives 800x600 at 560,240.
  const int32_t multiple = std::min(w / kPictureWidth, h / kPictureHeight);
  int32_t pw = 0, ph = 0;
  // With multiple 0 the output is smaller than the picture, and Integer falls through to the
  // aspect fit below.
  if (scaling == Scaling::Integer && multiple >= 1) {
    pw = kPictureWidth * multiple;
    ph = kPictureHeight * multiple;
  } else if (int64_t{w} * kPictureHeight >= int64_t{h} * kPictureWidth) {
    ph = h;  // a wider output: bars left and right
    pw = static_cast<int32_t>(int64_t{h} * kPictureWidth / kPictureHeight);
  } else {
    pw = w;
    ph = static_cast<int32_t>(int64_t{w} * kPictureHeight / kPictureWidth);
  }
  return {(w - pw) / 2, (h - ph) / 2, pw, ph};
}

void OutputToPicture(const ScreenRect& r, float ox, float oy, float& px, float& py) {
  if (r.Width <= 0 || r.Height <= 0) {
    px = py = 0;
    return;
  }
  px = std::clamp((ox - static_cast<float>(r.X)) * kPictureWidth / static_cast<float>(r.Width), 0.0f,
                  static_cast<float>(kPictureWidth - 1));
  py = std::clamp((oy - static_cast<float>(r.Y)) * kPictureHeight / static_cast<float>(r.Height), 0.0f,
                  static_cast<float>(kPictureHeight - 1));
}

void PictureToOutput(const ScreenRect& r, float px, float py, int32_t& ox, int32_t& oy) {
  // Flooring first aims at the pixel's centre. For width 1600, px 10.7 becomes 10.5 and maps to
  // r.X + 21.
  ox = r.X + static_cast<int32_t>(std::floor((std::floor(px) + 0.5f) * static_cast<float>(r.Width) / kPictureWidth));
  oy = r.Y + static_cast<int32_t>(std::floor((std::floor(py) + 0.5f) * static_cast<float>(r.Height) / kPictureHeight));
}

WindowPlace ChooseWindowPlace(const WindowPlace& kept, int32_t asked, const std::vector<ScreenRect>& displays) {
  const auto count = static_cast<int32_t>(displays.size());
  WindowPlace place = kept;
  place.Known = true;
  // With no monitors, only the display is reset and the kept size and position stay as they were.
  if (count == 0) {
    place.Display = 0;
    return place;
  }
  if (asked >= 0 && asked < count)
    place.Display = asked;
  else if (!(kept.Known && kept.Display >= 0 && kept.Display < count))
    place.Display = 0;
  const ScreenRect& d = displays[static_cast<size_t>(place.Display)];
  if (!kept.Known) {
    place.Width = kPictureWidth;
    place.Height = kPictureHeight;
    place.Maximized = false;
  }
  // The max keeps the clamp's range valid when a monitor is smaller than the minimum window.
  place.Width = std::clamp(place.Width, kMinWindowWidth, std::max(kMinWindowWidth, d.Width));
  place.Height = std::clamp(place.Height, kMinWindowHeight, std::max(kMinWindowHeight, d.Height));
  // The test uses the kept corner with the clamped size, so a shrunk window is still judged by its
  // new centre.
  const bool keptFits = kept.Known && Contains(d, kept.X + place.Width / 2, kept.Y + place.Height / 2);
  if (!keptFits) {
    place.X = d.X + (d.Width - place.Width) / 2;
    place.Y = d.Y + (d.Height - place.Height) / 2;
  }
  return place;
}

}  // namespace kelvarn
