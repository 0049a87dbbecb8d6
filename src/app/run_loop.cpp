#include "app/run_loop.h"

#include <chrono>
#include <cstdio>

#include "app/frame_loop.h"
#include "app/input_handlers.h"
#include "app/run_report.h"
#include "app/scenes.h"
#include "render/png_writer.h"

namespace kelvarn {

void HandleInputEvent(Game& g, const InputEvent& e) {
  using T = InputEvent::Type;
  const bool right = e.Button == MouseButton::Right;
  switch (e.Kind) {
    case T::Quit: g.shell.QuitRequested = true; break;
    case T::MouseMove: OnMouseMove(g, e.X, e.Y); break;
    case T::MouseDown:
      OnMouseMove(g, e.X, e.Y);
      OnMouseDown(g, right, e.X, e.Y);
      break;
    case T::MouseUp:
      OnMouseMove(g, e.X, e.Y);
      OnMouseUp(g, right, e.X, e.Y);
      if (!right) OnClick(g);  // a click is a left press released over the window
      break;
    case T::KeyDown: OnKeyDown(g, e.Key); break;
    case T::FocusLost: g.shell.Active = false; break;
    case T::FocusGained: g.shell.Active = true; break;
    case T::SurfacesLost: RestoreDisplay(g); break;
  }
}

void ApplyScriptEvents(Game& g, InputScript& script, int64_t frame) {
  using T = ScriptEvent::Type;
  while (script.Next < script.Events.size() && script.Events[script.Next].Frame <= frame) {
    const ScriptEvent& e = script.Events[script.Next++];
    switch (e.Kind) {
      case T::Move: OnMouseMove(g, e.X, e.Y); break;
      case T::Down: OnMouseDown(g, e.Right, g.shell.MouseX, g.shell.MouseY); break;
      case T::Up: OnMouseUp(g, e.Right, g.shell.MouseX, g.shell.MouseY); break;
      case T::Click:
        OnMouseMove(g, e.X, e.Y);
        OnMouseDown(g, false, e.X, e.Y);
        OnMouseUp(g, false, e.X, e.Y);
        OnClick(g);
        break;
      case T::Key: OnKeyDown(g, e.Key); break;
      case T::Hold:
        g.shell.KeysHeld[static_cast<size_t>(e.Key)] = true;
        OnKeyDown(g, e.Key);
        break;
      case T::Release: g.shell.KeysHeld[static_cast<size_t>(e.Key)] = false; break;
    }
  }
}

int RunGame(Game& g, const Options& options, InputScript& script) {
  uint64_t seed = options.Seed;
  if (!options.SeedGiven)
    seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  StartUp(g, seed);
  if (!options.Scene.empty()) StartScene(g, options.Scene);
  for (int64_t frame = 1; !g.shell.QuitRequested; ++frame) {
    InputEvent e;
    while (g.platform.PollEvent(e)) HandleInputEvent(g, e);
    if (g.shell.QuitRequested) break;
    ApplyScriptEvents(g, script, frame);
    if (g.shell.Active) {
      RunFrame(g);
      RecordFrame(g);
    }
    if (options.Frames >= 0 && frame >= options.Frames) break;
    if (!g.shell.QuitRequested) g.platform.WaitForNextFrame();
  }
  ShutDown(g);
  int status = 0;
  if (!options.Screenshot.empty()) {
    std::string error;
    if (!WriteSurfacePng(g.shell.BackBuffer, options.Screenshot, error)) {
      std::fprintf(stderr, "kelvarn: screenshot: %s\n", error.c_str());
      status = 1;
    }
  }
  if (!options.Report.empty()) {
    std::string error;
    if (!WriteRunReport(g, options.Report, error)) {
      std::fprintf(stderr, "kelvarn: report: %s\n", error.c_str());
      status = 1;
    }
  }
  CloseDisplay(g);
  return status;
}

}  // namespace kelvarn
