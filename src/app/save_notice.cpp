/*
 * Turns the settings store's outcomes into notices. FollowSaves runs each frame and takes an
 * outcome only when the store's serial changes, rebuilding the short text. For a failure it also
 * writes the long line to standard error and starts a countdown. DrawSaveNotice shows the text
 * centred in the game while the countdown lasts, or at a fixed spot on the menus.
 */
#include "app/save_notice.h"

#include <cstdio>

#include "app/letter_text.h"
#include "render/renderer_state.h"

namespace kelvarn {

namespace {

// Below every menu's panels, left of the buttons; in the game under the top bar.
constexpr int32_t kMenuNoticeX = 20, kMenuNoticeY = 570, kGameNoticeY = 30;

const char* FaultWords(SaveFault fault) {
  switch (fault) {
    case SaveFault::DiskFull: return "DISK FULL";
    case SaveFault::NoPermission: return "NO PERMISSION";
    case SaveFault::ReadOnly: return "READ-ONLY DISK";
    case SaveFault::NotAFile: return "NOT A FILE";
    case SaveFault::Busy: return "IN USE";
    case SaveFault::NoFolder: return "NO FOLDER";
    // None and Other have no words of their own and fall through to "DISK ERROR".
    case SaveFault::None:
    case SaveFault::Other: break;
  }
  return "DISK ERROR";
}

}  // namespace

std::string SaveNoticeText(const SaveOutcome& outcome) {
  return std::string(outcome.Reading ? "SETTINGS NOT READ: " : "NOT SAVED: ") + FaultWords(outcome.Fault);
}

std::string SaveFailureLine(const SaveOutcome& outcome) {
  std::string line = std::string("settings: cannot ") + (outcome.Reading ? "read " : "write ") + outcome.Path +
                     ": " + outcome.Reason;
  if (outcome.Unsaved) line += "; the changes are kept and tried again at the next save";
  return line;
}

void FollowSaves(App& app) {
  SaveNotice& notice = app.shell.Saves;
  // The countdown runs before the serial check, so the notice expires even when no new outcome
  // arrives.
  if (notice.GameFrames > 0) --notice.GameFrames;
  const SettingsStore& store = *app.game.settings.Store;
  if (store.OutcomeSerial() == notice.Seen.Serial) return;
  notice.Seen = store.LastOutcome();
  notice.Text = SaveNoticeText(notice.Seen);
  // A success still replaces Seen, and with Failed unset the drawing hides any earlier failure's
  // notice.
  if (!notice.Seen.Failed) return;
  std::fprintf(stderr, "kelvarn: %s\n", SaveFailureLine(notice.Seen).c_str());
  notice.GameFrames = kSaveNoticeGameFrames;
}

void DrawSaveNotice(App& app) {
  Game& g = app.game;
  const SaveNotice& notice = app.shell.Saves;
  const SaveOutcome& seen = notice.Seen;
  if (!seen.Failed) return;
  const std::string& text = notice.Text;
  if (app.shell.GameScreen == kScreenGame) {
    if (notice.GameFrames > 0) DrawLetterText(g, (kScreenWidth - LetterTextWidth(text)) / 2, kGameNoticeY, text);
  } else if (app.shell.LoadStage == 0 && (seen.Unsaved || seen.Reading)) {
    DrawLetterText(g, kMenuNoticeX, kMenuNoticeY, text);
  }
}

}  // namespace kelvarn
