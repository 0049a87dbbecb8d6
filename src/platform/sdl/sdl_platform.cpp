#include "platform/sdl/sdl_platform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#if defined(KELVARN_HAVE_ALSA)
#include <alsa/asoundlib.h>
#endif
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "base/surface.h"
#include "platform/data_dir.h"

namespace kelvarn {

namespace {
constexpr int kWidth = 800, kHeight = 600;

#if defined(KELVARN_HAVE_ALSA)
// The sound library reports every step of a failed device search on the
// terminal; the game says once, in its own words, that it plays silently.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

void ReportNoSound() {
  std::fprintf(stderr, "kelvarn: no sound device (%s); the game runs without sound\n", SDL_GetError());
}
}  // namespace

SdlPlatform::SdlPlatform(const SdlWindowOptions& options) : options_(options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  // Without controller support the game still plays with mouse and keys.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (const char* padFile = std::getenv("KELVARN_TEST_PAD"); padFile && *padFile) {
    try {
      padScript_ = std::make_unique<PadScript>(padFile);
    } catch (...) {
      SDL_Quit();
      throw;
    }
  }
  DataLocation data = DefaultDataLocation();
  dataDir_ = std::move(data.Dir);
  dataInstalled_ = data.Installed;
}

SdlPlatform::~SdlPlatform() {
  CloseAudio();
  padScript_.reset();
  controllers_.CloseAll();  // before SDL frees them
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlPlatform::OpenWindow(const WindowPlace& kept, Scaling scaling) {
  if (window_) return;
  scaling_ = options_.ScalingChoice.value_or(scaling);
#if defined(__EMSCRIPTEN__)
  // In a browser the window is the page's canvas, as large as the page makes
  // it (its style sizes it: SDL takes that size for a resizable window);
  // the browser paces the frames and composes them itself.
  (void)kept;
  window_ = SDL_CreateWindow("Kelvarn", 0, 0, kWidth, kHeight, SDL_WINDOW_RESIZABLE);
  if (!window_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
#else
  std::vector<ScreenRect> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r{0, 0, kWidth, kHeight};
    SDL_GetDisplayBounds(i, &r);
    displays.push_back({r.x, r.y, r.w, r.h});
  }
  windowed_ = ChooseWindowPlace(kept, options_.Display, displays);
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  SDL_Rect at{windowed_.X, windowed_.Y, windowed_.Width, windowed_.Height};
  if (!options_.Windowed) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Full screen covers the monitor the window's place lies on. The window
    // is made that large from the start: with no window manager to carry out
    // the request for full screen, it would stay at its windowed size while
    // the picture is laid out for the whole monitor.
    if (windowed_.Display < static_cast<int32_t>(displays.size())) {
      const ScreenRect& d = displays[static_cast<size_t>(windowed_.Display)];
      at = {d.X, d.Y, d.Width, d.Height};
    }
  } else if (windowed_.Maximized) {
    flags |= SDL_WINDOW_MAXIMIZED;
  }
  window_ = SDL_CreateWindow("Kelvarn", at.x, at.y, at.w, at.h, flags);
  if (!window_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
#endif
  if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
  ApplyVsync();
  SDL_ShowCursor(SDL_DISABLE);  // the game draws its own pointer
  WindowChanged();
}

WindowPlace SdlPlatform::CurrentWindowPlace() const {
  if (!window_) return WindowPlace{};
  WindowPlace place = windowed_;
  PlaceAsWindow(place);
  place.Known = true;
  place.Display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  return place;
}

void SdlPlatform::PlaceAsWindow(WindowPlace& place) const {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if (flags & SDL_WINDOW_FULLSCREEN) return;  // the place as a window is the one noted before
  place.Maximized = flags & SDL_WINDOW_MAXIMIZED;
  if (place.Maximized || (flags & SDL_WINDOW_MINIMIZED)) return;
  SDL_GetWindowPosition(window_, &place.X, &place.Y);
  SDL_GetWindowSize(window_, &place.Width, &place.Height);
  // SDL reports where the picture area lies, but a window asked for at (x, y)
  // has its frame's corner put there: kept without the frame, the window
  // would creep down by a title bar every run.
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
    place.X -= left;
    place.Y -= top;
  }
}

void SdlPlatform::WindowChanged() {
  if (!window_) return;
  const bool fullScreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  PlaceAsWindow(windowed_);
  // The refresh of the monitor the window is on now.
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  refreshHz_ = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
  // Full screen, the hidden system pointer stays over the picture, so the
  // game's pointer follows the mouse straight back out of a side bar. A
  // window lets it go, so the player can reach the desktop.
  if (fullScreen) {
    const ScreenRect r = PictureInWindow();
    const SDL_Rect rect{r.X, r.Y, r.Width, r.Height};
    SDL_SetWindowMouseRect(window_, &rect);
  } else {
    SDL_SetWindowMouseRect(window_, nullptr);
  }
}

ScreenRect SdlPlatform::PictureInWindow() const {
  if (!window_) return {};
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) ow = ww, oh = wh;
  // The picture is laid out in the output's pixels (whole multiples are whole
  // there), then brought to window coordinates, which differ on a dense screen.
  const ScreenRect o = PictureRect(scaling_, ow, oh);
  const auto scale = [](int32_t v, int a, int b) { return static_cast<int32_t>(int64_t{v} * a / b); };
  return {scale(o.X, ww, ow), scale(o.Y, wh, oh), scale(o.Width, ww, ow), scale(o.Height, wh, oh)};
}

int32_t VirtualKeyOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 65 + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return 48 + (key - SDLK_0);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_KP_0: return 96;
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_SPACE: return 32;
    case SDLK_DELETE: return 46;
    case SDLK_HOME: return 36;
    case SDLK_END: return 35;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_PAUSE: return 19;
    default: return 0;
  }
}

bool SdlPlatform::MouseToPicture(int32_t wx, int32_t wy, int32_t& x, int32_t& y) {
  if (warped_ && wx == warpX_ && wy == warpY_) {
    // The stick put the mouse here: the pointer is already on its place, to
    // a fraction of a pixel that rounding it again would lose.
    warped_ = false;
    return false;
  }
  warped_ = false;
  OutputToPicture(PictureInWindow(), static_cast<float>(wx) + 0.5f, static_cast<float>(wy) + 0.5f, pointerX_,
                  pointerY_);
  x = static_cast<int32_t>(pointerX_);
  y = static_cast<int32_t>(pointerY_);
  return true;
}

bool SdlPlatform::TranslateEvent(const SDL_Event& e, InputEvent& out) {
  out = InputEvent{};
  switch (e.type) {
    case SDL_QUIT:
      out.Kind = InputEvent::Type::Quit;
      return true;
    case SDL_MOUSEMOTION:
      out.Kind = InputEvent::Type::MouseMove;
      return MouseToPicture(e.motion.x, e.motion.y, out.X, out.Y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) return false;
      out.Kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
      out.Button = e.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
      if (!MouseToPicture(e.button.x, e.button.y, out.X, out.Y)) {
        out.X = static_cast<int32_t>(pointerX_);
        out.Y = static_cast<int32_t>(pointerY_);
      }
      return true;
    case SDL_KEYDOWN:
      // Alt+Enter is the desktop's own way to full screen and back, whatever
      // the controls say.
      if (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)) {
        if (!e.key.repeat) ToggleFullscreen();
        return false;
      }
      out.Kind = InputEvent::Type::KeyDown;
      out.Key = VirtualKeyOf(e.key.keysym.sym);
      out.Scancode = e.key.keysym.scancode;
      out.Repeat = e.key.repeat != 0;
      return IsScancode(out.Scancode);
    case SDL_KEYUP:
      out.Kind = InputEvent::Type::KeyUp;
      out.Scancode = e.key.keysym.scancode;
      return IsScancode(out.Scancode);
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: out.Kind = InputEvent::Type::FocusLost; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.Kind = InputEvent::Type::FocusGained; return true;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: WindowChanged(); return false;
        default: return false;
      }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = nullptr;
      out.Kind = InputEvent::Type::SurfacesLost;
      return true;
    default:
      controllers_.Translate(e);
      return false;
  }
}

bool SdlPlatform::PollEvent(InputEvent& out) {
  for (;;) {
    if (controllers_.NextButtonChange(out)) return true;
    SDL_Event e;
    if (!SDL_PollEvent(&e)) break;
    if (TranslateEvent(e, out)) return true;
  }
  if (!stickMovedThisFrame_) {
    stickMovedThisFrame_ = true;
    return MovePointerByStick(out);
  }
  return false;
}

bool SdlPlatform::MovePointerByStick(InputEvent& out) {
  // The platform's own clock, so that a run on a steady clock moves the
  // pointer as far every time.
  const uint64_t now = ClockTicks();
  // A long stall (a dragged window, a debugger) is not one long push.
  const float seconds = stickAt_ == 0 ? 0.02f
                                      : std::min(0.1f, static_cast<float>(now - stickAt_) /
                                                           static_cast<float>(ClockFrequency()));
  stickAt_ = now;
  if (!controllers_.MovePointer(seconds, pointerX_, pointerY_)) return false;
  if (window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS)) {
    // The system pointer goes along, so the mouse carries on from here.
    PictureToOutput(PictureInWindow(), pointerX_, pointerY_, warpX_, warpY_);
    warped_ = true;
    SDL_WarpMouseInWindow(window_, warpX_, warpY_);
  }
  out = InputEvent{};
  out.Kind = InputEvent::Type::MouseMove;
  out.X = static_cast<int32_t>(pointerX_);
  out.Y = static_cast<int32_t>(pointerY_);
  return true;
}

bool SdlPlatform::KeyHeld(Action side) const {
  int count = 0;
  const Uint8* k = SDL_GetKeyboardState(&count);
  for (const int16_t sc : side == Action::SteerLeft ? steerLeftKeys_ : steerRightKeys_)
    if (sc > 0 && sc < count && k[sc]) return true;
  return false;
}

bool SdlPlatform::SteerLeft() const { return KeyHeld(Action::SteerLeft) || controllers_.SteerLeft(); }

bool SdlPlatform::SteerRight() const { return KeyHeld(Action::SteerRight) || controllers_.SteerRight(); }

void SdlPlatform::UseControls(const Controls& c) {
  steerLeftKeys_ = c.Keys[ActionIndex(Action::SteerLeft)];
  steerRightKeys_ = c.Keys[ActionIndex(Action::SteerRight)];
  controllers_.Use(c);
}

std::string SdlPlatform::KeyName(int32_t scancode) const {
  if (!IsScancode(scancode)) return "";
  const char* name = SDL_GetKeyName(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode)));
  // The game's letters are those of Latin-1: a layout's key beyond them (a
  // Cyrillic or Greek letter) is named by its place, as on a US keyboard.
  // (UTF-8 writes Latin-1 with lead bytes up to 0xC3.)
  bool latin1 = name && *name;
  for (const char* p = name; latin1 && *p; ++p) latin1 = static_cast<unsigned char>(*p) < 0xC4;
  if (latin1) return name;
  const char* place = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
  return place && *place ? std::string(place) : UsKeyName(scancode);
}

bool SdlPlatform::CanDraw() const {
  return renderer_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED);
}

bool SdlPlatform::EnsureTexture(int32_t bits) {
  if (texture_ && textureBits_ == bits) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  const Uint32 format = bits == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
  texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
  textureBits_ = bits;
  if (texture_)
    SDL_SetTextureScaleMode(texture_, scaling_ == Scaling::Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return texture_ != nullptr;
}

void SdlPlatform::Present(const Surface& back) {
  if (!EnsureTexture(back.BitsPerPixel())) return;
#if defined(__EMSCRIPTEN__)
  const double start = emscripten_get_now();
#endif
  SDL_UpdateTexture(texture_, nullptr, back.Pixels(), back.Pitch());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const ScreenRect r = PictureRect(scaling_, ow, oh);
  const SDL_Rect dst{r.X, r.Y, r.Width, r.Height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
#if defined(__EMSCRIPTEN__)
  // The handing of the picture to the page's canvas, apart from the frame's
  // own work, for the page's measurements.
  EM_ASM({ if (Module.onPresentTime) Module.onPresentTime($0); }, emscripten_get_now() - start);
#endif
}

void SdlPlatform::WaitForNextFrame() {
  stickMovedThisFrame_ = false;
#if defined(__EMSCRIPTEN__)
  return;  // a browser calls for the next frame with its animation frames
#endif
  const uint64_t freq = SDL_GetPerformanceFrequency();
  const uint64_t period = FramePeriod(pacing_, refreshHz_, freq);
  uint64_t now = SDL_GetPerformanceCounter();
  if (pacing_ == FramePacing::Display && vsync_) {
    nextFrameAt_ = NextFrameDue(frameStartedAt_, period, true);
  } else {
    // Frames are due a period apart; one late by more than a period starts the count anew.
    if (nextFrameAt_ == 0 || now > nextFrameAt_ + period) nextFrameAt_ = now;
    nextFrameAt_ = NextFrameDue(nextFrameAt_, period, false);
  }
  // Sleep most of the wait, then yield to the edge.
  while ((now = SDL_GetPerformanceCounter()) < nextFrameAt_) {
    const uint64_t leftMs = (nextFrameAt_ - now) * 1000 / freq;
    SDL_Delay(leftMs > 2 ? static_cast<Uint32>(leftMs - 1) : 0);
  }
  frameStartedAt_ = now;
  if (padScript_) padScript_->Step();
}

void SdlPlatform::SetFramePacing(FramePacing pacing) {
  pacing_ = pacing;
  nextFrameAt_ = 0;
  ApplyVsync();
}

void SdlPlatform::ApplyVsync() {
#if defined(__EMSCRIPTEN__)
  return;  // the browser's animation frames follow the display
#endif
  if (!renderer_) return;
  const bool wanted = pacing_ == FramePacing::Display;
  SDL_RendererInfo info;
  vsync_ = SDL_RenderSetVSync(renderer_, wanted ? 1 : 0) == 0 && wanted && SDL_GetRendererInfo(renderer_, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

std::vector<DisplayMode> SdlPlatform::DisplayModes() const {
  std::vector<DisplayMode> modes;
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : std::max(0, options_.Display);
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(display, &desktop) == 0)
    modes.push_back({desktop.w, desktop.h, static_cast<int32_t>(SDL_BITSPERPIXEL(desktop.format))});
  const int n = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(display, i, &m) == 0)
      modes.push_back({m.w, m.h, static_cast<int32_t>(SDL_BITSPERPIXEL(m.format))});
  }
  return modes;
}

void SdlPlatform::ToggleFullscreen() {
#if defined(__EMSCRIPTEN__)
  // The page goes full screen, and the canvas that fills it with it: the
  // window only sees its size change. The browser allows it for a while
  // after a key or a click.
  EM_ASM({
    if (document.fullscreenElement)
      document.exitFullscreen();
    else if (document.documentElement.requestFullscreen)
      document.documentElement.requestFullscreen().catch(function() {});
  });
#else
  if (!window_) return;
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (full) {
    // Back to the window's own place: a game started full screen made its
    // window as large as the monitor.
    const WindowPlace place = windowed_;
    SDL_SetWindowSize(window_, place.Width, place.Height);
    SDL_SetWindowPosition(window_, place.X, place.Y);
    if (place.Maximized) SDL_MaximizeWindow(window_);
  }
  WindowChanged();
#endif
}

bool SdlPlatform::OpenAudio(int32_t frequency, AudioCallback callback, void* user) {
  CloseAudio();
#if defined(KELVARN_HAVE_ALSA)
  snd_lib_error_set_handler(IgnoreAlsaMessage);
#endif
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    ReportNoSound();
    return false;
  }
  audioCallback_ = callback;
  audioUser_ = user;
  SDL_AudioSpec want{}, have{};
  want.freq = frequency;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.userdata = this;
  want.callback = [](void* self, Uint8* stream, int len) {
    auto* p = static_cast<SdlPlatform*>(self);
    p->audioCallback_(p->audioUser_, reinterpret_cast<int16_t*>(stream), len / 4);
  };
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audio_ == 0) {
    ReportNoSound();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(audio_, 0);
  return true;
}

void SdlPlatform::CloseAudio() {
  if (audio_ == 0) return;
  SDL_CloseAudioDevice(audio_);
  audio_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace kelvarn
