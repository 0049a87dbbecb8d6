#include "platform/sdl/sdl_platform.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#if defined(KELVARN_HAVE_ALSA)
#include <alsa/asoundlib.h>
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

SdlPlatform::SdlPlatform(bool windowed) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const Uint32 flags = windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Kelvarn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, flags);
  if (!window_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
  // Logical size keeps the aspect (black bars) and maps mouse events to 800x600.
  SDL_RenderSetLogicalSize(renderer_, kWidth, kHeight);
  SDL_ShowCursor(SDL_DISABLE);  // the game draws its own pointer
}

SdlPlatform::~SdlPlatform() {
  CloseAudio();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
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
    default: return 0;
  }
}

bool SdlPlatform::PollEvent(InputEvent& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    out = InputEvent{};
    switch (e.type) {
      case SDL_QUIT:
        out.Kind = InputEvent::Type::Quit;
        return true;
      case SDL_MOUSEMOTION:
        out.Kind = InputEvent::Type::MouseMove;
        out.X = e.motion.x;
        out.Y = e.motion.y;
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
        out.Kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
        out.Button = e.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
        out.X = e.button.x;
        out.Y = e.button.y;
        return true;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)) {
          if (!e.key.repeat) ToggleFullscreen();
          break;
        }
        out.Kind = InputEvent::Type::KeyDown;
        out.Key = VirtualKeyOf(e.key.keysym.sym);
        if (out.Key == 0) break;
        return true;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          out.Kind = InputEvent::Type::FocusLost;
          return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          out.Kind = InputEvent::Type::FocusGained;
          return true;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        out.Kind = InputEvent::Type::SurfacesLost;
        return true;
      default:
        break;
    }
  }
  return false;
}

bool SdlPlatform::SteerLeft() const {
  const Uint8* k = SDL_GetKeyboardState(nullptr);
  return k[SDL_SCANCODE_H] || k[SDL_SCANCODE_LEFT] || k[SDL_SCANCODE_KP_4];
}

bool SdlPlatform::SteerRight() const {
  const Uint8* k = SDL_GetKeyboardState(nullptr);
  return k[SDL_SCANCODE_L] || k[SDL_SCANCODE_RIGHT] || k[SDL_SCANCODE_KP_6];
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
  return texture_ != nullptr;
}

void SdlPlatform::Present(const Surface& back) {
  if (!EnsureTexture(back.BitsPerPixel())) return;
  SDL_UpdateTexture(texture_, nullptr, back.Pixels(), back.Pitch());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlPlatform::WaitForNextFrame() {
  // Frames are due every 20 ms; sleep most of the wait, then yield to the edge.
  const uint64_t freq = SDL_GetPerformanceFrequency();
  const uint64_t period = freq / 50;
  uint64_t now = SDL_GetPerformanceCounter();
  if (nextFrameAt_ == 0 || now > nextFrameAt_ + period) nextFrameAt_ = now;
  nextFrameAt_ += period;
  while ((now = SDL_GetPerformanceCounter()) < nextFrameAt_) {
    const uint64_t leftMs = (nextFrameAt_ - now) * 1000 / freq;
    SDL_Delay(leftMs > 2 ? static_cast<Uint32>(leftMs - 1) : 0);
  }
}

std::vector<DisplayMode> SdlPlatform::DisplayModes() const {
  std::vector<DisplayMode> modes;
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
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
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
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

std::string SdlPlatform::DataDir() const { return DefaultDataDir(); }

}  // namespace kelvarn
