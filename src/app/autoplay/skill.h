#pragma once
// How well the computer plays. `Perfect` reacts within a frame and aims at
// the very point; the other skills play with the same tactics inside the
// limits of a person's eyes, attention and hand, one row of limits each.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvarn {

enum class Skill : uint8_t { Novice, Casual, Skilled, Expert, Perfect };

inline constexpr std::array<std::string_view, 5> kSkillNames{"novice", "casual", "skilled", "expert", "perfect"};

std::optional<Skill> ParseSkill(std::string_view name);
std::string_view SkillName(Skill skill);

// A person's limits, in seconds and screen pixels.
struct HumanLimits {
  // Eyes and attention.
  float ReactionMean;    // a new thing on screen is noticed this long after it shows, on average
  float ReactionSpread;  // the spread of that delay, as a share of it (log-normal)
  float SwitchDelay;     // moving the eyes and the mind to another target, before the hand follows
  // The hand on the mouse: a move of D pixels to a target W wide takes
  // FittsIntercept + FittsSlope * log2(D / W + 1) (Fitts's law).
  float FittsIntercept;
  float FittsSlope;        // seconds per bit
  float Overshoot;         // the mean of where a move stops past its aim, as a share of its length
  float SpreadOfDistance;  // the spread of where it stops, as a share of its length
  float StopJitter;        // the hand stops this much early or late: the spread grows with its speed
  // Leading.
  float SpeedMisjudge;  // a target's speed is judged with this error (a share of it, one draw a target)
  float SeeingDelay;    // what the eye sees of a moving target is this old
  // The keys.
  float SteerInterval;  // a new choice of where to sail, about this often
  float KeyInterval;    // the keys are pressed or let go no more often than this
  float LateChance;     // a choice comes a reaction time late
  float OverlookChance;  // with several threats, each one beyond the first is overlooked in a choice
  // Bombs and bonuses.
  int32_t BombBunch;     // aircraft a bunch must hold before a bomb seems worth it
  float BombThoughts;    // times a second the player thinks of the bombs at all
  float BonusInterest;   // how much bonuses draw the player, of what they are worth
};

// One row a skill below `Perfect`, in the order of `Skill`. The figures are
// those measured of people at a mouse and keyboard, not fitted to the game:
// the rows differ as practice changes people, not to make levels pass.
inline constexpr std::array<HumanLimits, 4> kHumanLimits{{
    // Novice: someone new to action games, who must still look for things.
    {.ReactionMean = 0.32f,      // slower than the 0.25 s of an average adult: searching a busy screen
     .ReactionSpread = 0.25f,    // reaction times of one person spread by about a quarter
     .SwitchDelay = 0.30f,       // a saccade's 0.2 s, and a moment to decide where to look
     .FittsIntercept = 0.12f,    // the time to start and settle a stroke, slow end of mouse studies
     .FittsSlope = 0.29f,        // 3.5 bits a second, the low end of measured mouse throughput
     .Overshoot = 0.08f,         // a first stroke flung at the target stops well past it
     .SpreadOfDistance = 0.07f,  // an untrained hand's end points spread 7% of the distance
     .StopJitter = 0.025f,       // the stop comes 25 ms early or late: at speed, pixels off
     .SpeedMisjudge = 0.30f,     // absolute speed is judged some 30% off without practice
     .SeeingDelay = 0.15f,       // the eye-to-hand delay of following a moving thing, slow end
     .SteerInterval = 0.70f,     // sailing is thought of between aiming, less than twice a second
     .KeyInterval = 0.20f,       // five key changes a second, a beginner's tapping pace
     .LateChance = 0.30f,        // busy aiming, a third of the choices come late
     .OverlookChance = 0.35f,    // attention on one thing: other threats are often missed
     .BombBunch = 5,             // bombs are kept for a crowd, out of caution
     .BombThoughts = 0.2f,       // the bombs are remembered about every five seconds
     .BonusInterest = 0.3f},     // bonuses are taken when they come by, not sought
    // Casual: an average adult who plays now and then.
    {.ReactionMean = 0.25f,      // the measured mean of visual reaction to an unexpected target
     .ReactionSpread = 0.22f,    // the usual spread of one person's reaction times
     .SwitchDelay = 0.20f,       // about one saccade's latency
     .FittsIntercept = 0.10f,    // the middle of the intercepts measured for mouse pointing
     .FittsSlope = 0.22f,        // 4.5 bits a second, measured of ordinary mouse users
     .Overshoot = 0.05f,         // fast aimed strokes stop a little past the target
     .SpreadOfDistance = 0.05f,  // end points spread 5% of the distance
     .StopJitter = 0.020f,       // the stop comes 20 ms early or late
     .SpeedMisjudge = 0.20f,     // absolute speed judged 20% off, far worse than telling two apart
     .SeeingDelay = 0.13f,       // the eye-to-hand delay of pursuit
     .SteerInterval = 0.45f,     // a look at what is falling about twice a second
     .KeyInterval = 0.15f,       // six or seven key changes a second
     .LateChance = 0.20f,        // one choice in five comes late
     .OverlookChance = 0.25f,    // a quarter of the threats beside the first are missed
     .BombBunch = 4,             // a bunch that looks worth a bomb
     .BombThoughts = 0.4f,       // the bombs are remembered every two or three seconds
     .BonusInterest = 0.5f},     // bonuses are wanted, but less than shooting
    // Skilled: a regular player of action games, who knows where to look.
    {.ReactionMean = 0.22f,      // practice shortens reaction to the things one expects
     .ReactionSpread = 0.20f,    // and makes it steadier
     .SwitchDelay = 0.16f,       // the eyes go straight to where threats come from
     .FittsIntercept = 0.08f,    // strokes start and settle sooner with practice
     .FittsSlope = 0.17f,        // near 6 bits a second, as practised mouse users reach
     .Overshoot = 0.04f,         // a practised stroke stops closer
     .SpreadOfDistance = 0.04f,  // and scatters less
     .StopJitter = 0.015f,       // the stop is timed within 15 ms
     .SpeedMisjudge = 0.12f,     // speeds judged from experience of the aircraft
     .SeeingDelay = 0.11f,       // pursuit with practice
     .SteerInterval = 0.30f,     // the sea is watched three times a second
     .KeyInterval = 0.12f,       // eight key changes a second
     .LateChance = 0.10f,        // one choice in ten comes late
     .OverlookChance = 0.15f,    // more threats are kept in mind
     .BombBunch = 3,             // knows a bomb pays off on three
     .BombThoughts = 0.8f,       // thinks of the bombs about once a second
     .BonusInterest = 0.8f},     // knows what bonuses are worth
    // Expert: a trained player at the top of people's range.
    {.ReactionMean = 0.19f,      // the reaction of trained players, near the human floor
     .ReactionSpread = 0.18f,    // and the steadiest
     .SwitchDelay = 0.12f,       // saccades at their fastest, targets chosen without a pause
     .FittsIntercept = 0.06f,    // the shortest intercepts measured
     .FittsSlope = 0.14f,        // about 7 bits a second, the best measured with a mouse
     .Overshoot = 0.03f,         // strokes stop near the aim
     .SpreadOfDistance = 0.03f,  // and scatter 3% of the distance
     .StopJitter = 0.012f,       // the stop is timed within 12 ms
     .SpeedMisjudge = 0.08f,     // speeds known from long play
     .SeeingDelay = 0.10f,       // the shortest pursuit delay
     .SteerInterval = 0.22f,     // the sea is watched four or five times a second
     .KeyInterval = 0.10f,       // ten key changes a second, a fast typist's pace
     .LateChance = 0.05f,        // one choice in twenty comes late
     .OverlookChance = 0.08f,    // few threats are missed
     .BombBunch = 3,             // as the skilled player
     .BombThoughts = 1.5f,       // the bombs are always in mind
     .BonusInterest = 0.95f},    // bonuses wanted nearly as much as they are worth
}};

inline const HumanLimits& LimitsOf(Skill skill) { return kHumanLimits[static_cast<size_t>(skill)]; }

}  // namespace kelvarn
