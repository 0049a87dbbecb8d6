#pragma once
// Prepared sea scenes (--scene NAME): a game started straight into a sea
// worth looking at, for screenshots and benchmarks. The scenes are made with
// the game's own creation functions, on a level with nothing else released;
// the bonus scenes drop one bonus onto the cruiser in a level with its enemies.
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"

namespace kelvarn {

// The scene names, separated by ", ", for the usage text.
const char* SceneNames();
bool IsSceneName(std::string_view name);
// Every scene's name, the bonus scenes' among them, in the usage text's order.
std::vector<std::string> EverySceneName();

// Finishes the sprite preparation the main menu would run, starts a game and
// makes the scene. Does nothing for an unknown name.
void StartScene(App& app, std::string_view name);

// The scenes' contents, each into a game already running at their level.
void MakeFireCarpetScene(Game& g);
void MakeAlgaeOverFireScene(Game& g);
void MakeIceUnderFieldScene(Game& g);
void MakeSeaBlastRowScene(Game& g);
void MakeWonGameScene(Game& g);
void MakeWreckScene(Game& g);
// As much as the pools and the graphic detail allow at once: 800 units, the
// blast list full, fire carpets, algae and ice floes. The heaviest frame.
void MakeBusiestScene(Game& g);

}  // namespace kelvarn
