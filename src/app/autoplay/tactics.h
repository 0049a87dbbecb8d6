#pragma once
// What every computer player reads of the game and how it judges it: the
// view, the targets and their worth, where to aim and where to bomb. The
// perfect player acts on these at once; the human skills through their eyes
// and hand (human_player.cpp).
#include <cstdint>

#include "app/autoplay/autoplay_state.h"
#include "game.h"
#include "world/unit_kinds.h"

namespace kelvarn {

struct Sight;

// What one frame's decisions read: the view, the time step, the craft.
struct View {
  const Game& g;
  GameType type;
  float left;   // world x of the screen's left edge
  float step;   // time units of a frame
  float speed;  // the difficulty's speed factor
  const TUnit& craft;
};

View ViewOf(const Game& g);

float ScreenX(const View& v, float worldX);
bool OnScreen(const View& v, TPoint2f p, float margin);

bool IsEnemyAircraft(const TUnit& u);
// Enemy mines, torpedoes, bombs and missiles on their way to the craft.
bool IsIncoming(const TUnit& u);
bool IsBonusToStrike(const View& v, const TUnit& u);

// Where a unit moving at (vx, vy) will be when what is fired now reaches it.
TPoint2f LeadPoint(const View& v, const TUnit& u, float vx, float vy);
inline TPoint2f LeadPoint(const View& v, const TUnit& u) { return LeadPoint(v, u, u.VX, u.VY); }

float DistanceToCraft(const View& v, const TUnit& u);

// How much a unit matters now (0: not a target); `aimed` is the slot aimed at so far.
float Priority(const View& v, const TUnit& u, int32_t aimed, int32_t slot);

// The most pressing target whose lead point is on screen (-1: none), and in
// `anywhere` the most pressing one in the whole world, for the scrolling; of
// the units `sight` has seen (all when null), a bonus's worth weighed by
// `bonusInterest`.
int32_t ChooseTarget(const View& v, int32_t aimed, const Sight* sight, float bonusInterest, int32_t& anywhere);

// No friendly aircraft (and outside the battery no bonus) near a point, where the guns would strike them.
bool SparesFriends(const View& v, TPoint2f at);

// The densest bunch of enemy aircraft on screen within a bomb's reach, of
// those `sight` has seen (all when null): its count, and its middle.
int32_t FindCluster(const View& v, float reach, TPoint2f& middle, const Sight* sight);

// A bomb's reach round the pointer.
float BombReach(const View& v);

// The pointer's place for a world point; the battery and the warship keep it
// off the edges, where the pointer scrolls the view.
void PointAt(const View& v, TPoint2f at, int32_t& x, int32_t& y);

// The battery scrolls toward the target with the keys, the warship within its window.
int32_t ScrollToward(const View& v, float worldX);

// Bursts of fire with short pauses, as a person gives them.
bool BurstAllows(const View& v, AutoplayState& s);

// A quiet moment with the gunboat's gun nearly empty: emptying it now lets it
// refill before the next attack rather than during it.
bool WantsReloadInLull(const View& v, bool firing);

}  // namespace kelvarn
