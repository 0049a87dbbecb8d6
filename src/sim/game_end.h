#pragma once
// The end of a level and of a game: the next level and checkpoints, the loss
// test, and the sequence after a game is won or lost.
#include "game.h"

namespace kelvarn {

// When the level's enemies are gone: the next level (or the won game) and, at
// every checkpoint, the saved progress.
void CompleteLevel(Game& g);

// Sets GameOver when time runs out (the battery) or the hull is gone.
void TestForLoss(Game& g);

// While GameOver is set: fireworks or the burning wreck, then the scores or
// the game setup (`g.frame.Exit` says which). Draws no banner; the frame does.
void RunAfterGame(Game& g);

// Ends the game at once: Yes in the exit box, and Enter after the game has ended.
// Like the end of the after-game sequence, it sets `g.frame.Exit`.
void EndGameAtOnce(Game& g);

// Inserts the finished game's score into the table (the player's name, its
// points, game type and difficulty); NameRank becomes its place.
void UpdateScores(Game& g);

}  // namespace kelvarn
