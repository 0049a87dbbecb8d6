#include "app/run_loop.h"

#include <chrono>
#include <cstdio>

#include "app/frame_loop.h"
#include "app/input_handlers.h"
#include "render/png_writer.h"

namespace kelvarn {

void HandleInputEvent(Game& g, const InputEvent& e) {
  using T = InputEvent::Type;
  const bool right = e.Button == MouseButton::Right;
  switch (e.Kind) {
    case T::Quit: g.shell.QuitRequested = true; break;
    case T::MouseMove: DXDraw1MouseMove(g, e.X, e.Y); break;
    case T::MouseDown:
      DXDraw1MouseMove(g, e.X, e.Y);
      DXDraw1MouseDown(g, right, e.X, e.Y);
      break;
    case T::MouseUp:
      DXDraw1MouseMove(g, e.X, e.Y);
      DXDraw1MouseUp(g, right, e.X, e.Y);
      if (!right) DXDraw1Click(g);  // a click is a left press released over the window
      break;
    case T::KeyDown: FormKeyDown(g, e.Key); break;
    case T::FocusLost: g.shell.Active = false; break;
    case T::FocusGained: g.shell.Active = true; break;
    case T::SurfacesLost: DXDraw1RestoreSurface(g); break;
  }
}

void ApplyScriptEvents(Game& g, InputScript& script, int64_t frame) {
  using T = ScriptEvent::Type;
  while (script.Next < script.Events.size() && script.Events[script.Next].Frame <= frame) {
    const ScriptEvent& e = script.Events[script.Next++];
    switch (e.Kind) {
      case T::Move: DXDraw1MouseMove(g, e.X, e.Y); break;
      case T::Down: DXDraw1MouseDown(g, e.Right, g.shell.MouseX, g.shell.MouseY); break;
      case T::Up: DXDraw1MouseUp(g, e.Right, g.shell.MouseX, g.shell.MouseY); break;
      case T::Click:
        DXDraw1MouseMove(g, e.X, e.Y);
        DXDraw1MouseDown(g, false, e.X, e.Y);
        DXDraw1MouseUp(g, false, e.X, e.Y);
        DXDraw1Click(g);
        break;
      case T::Key: FormKeyDown(g, e.Key); break;
      case T::Hold:
        g.shell.KeysHeld[static_cast<size_t>(e.Key)] = true;
        FormKeyDown(g, e.Key);
        break;
      case T::Release: g.shell.KeysHeld[static_cast<size_t>(e.Key)] = false; break;
    }
  }
}

int RunGame(Game& g, const Options& options, InputScript& script) {
  uint64_t seed = options.Seed;
  if (!options.SeedGiven)
    seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  FormCreate(g, seed);
  for (int64_t frame = 1; !g.shell.QuitRequested; ++frame) {
    InputEvent e;
    while (g.platform.PollEvent(e)) HandleInputEvent(g, e);
    if (g.shell.QuitRequested) break;
    ApplyScriptEvents(g, script, frame);
    if (g.shell.Active) DXTimer1Timer(g);
    if (options.Frames >= 0 && frame >= options.Frames) break;
    if (!g.shell.QuitRequested) g.platform.WaitForNextFrame();
  }
  FormClose(g);
  int status = 0;
  if (!options.Screenshot.empty()) {
    std::string error;
    if (!WriteSurfacePng(g.shell.BackBuffer, options.Screenshot, error)) {
      std::fprintf(stderr, "kelvarn: screenshot: %s\n", error.c_str());
      status = 1;
    }
  }
  DXDraw1Finalize(g);
  return status;
}

}  // namespace kelvarn
