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
// those measured of people at a mouse and keyboard, not fitted to the game.
inline constexpr std::array<HumanLimits, 4> kHumanLimits{{
    // Novice: someone new to action games.
    {.ReactionMean = 0.32f,      // slower than an average adult: still finding the thing among the rest
     .ReactionSpread = 0.25f,    // reaction times spread by about a quarter
     .SwitchDelay = 0.30f,       // a saccade's 0.2 s and a moment of choosing
     .FittsIntercept = 0.12f,    //
     .FittsSlope = 0.29f,        // about 3.5 bits/s, the low end of measured mouse throughput
     .Overshoot = 0.08f,         // a first move flung at the target stops past it
     .SpreadOfDistance = 0.07f,  //
     .StopJitter = 0.025f,       //
     .SpeedMisjudge = 0.30f,     // people judge an absolute speed far worse than they tell two apart
     .SeeingDelay = 0.15f,       // the eye-to-hand delay of pursuit, slow end
     .SteerInterval = 0.70f,     // sailing is thought about between other things
     .KeyInterval = 0.20f,       // five key changes a second
     .LateChance = 0.30f,        //
     .OverlookChance = 0.35f,    // one thing at a time: the second threat is often missed
     .BombBunch = 5,             // bombs kept for a crowd
     .BombThoughts = 0.2f,       // the bombs are remembered every five seconds
     .BonusInterest = 0.3f},     // bonuses taken when they come by
    // Casual: an average adult who plays now and then.
    {.ReactionMean = 0.25f,      // the measured mean of visual reaction to an unexpected target
     .ReactionSpread = 0.22f,    //
     .SwitchDelay = 0.20f,       // about one saccade's latency
     .FittsIntercept = 0.10f,    //
     .FittsSlope = 0.22f,        // the 4.5 bits/s measured of ordinary mouse users
     .Overshoot = 0.05f,         //
     .SpreadOfDistance = 0.05f,  //
     .StopJitter = 0.020f,       //
     .SpeedMisjudge = 0.20f,     //
     .SeeingDelay = 0.13f,       //
     .SteerInterval = 0.45f,     //
     .KeyInterval = 0.15f,       //
     .LateChance = 0.20f,        //
     .OverlookChance = 0.25f,    //
     .BombBunch = 4,             //
     .BombThoughts = 0.4f,       //
     .BonusInterest = 0.5f},     //
    // Skilled: a regular player of action games, who knows where to look.
    {.ReactionMean = 0.22f,      // practice shortens reaction
     .ReactionSpread = 0.20f,    //
     .SwitchDelay = 0.16f,       //
     .FittsIntercept = 0.08f,    //
     .FittsSlope = 0.17f,        // near 6 bits/s
     .Overshoot = 0.04f,         //
     .SpreadOfDistance = 0.04f,  //
     .StopJitter = 0.015f,       //
     .SpeedMisjudge = 0.12f,     //
     .SeeingDelay = 0.11f,       //
     .SteerInterval = 0.30f,     //
     .KeyInterval = 0.12f,       // eight key changes a second
     .LateChance = 0.10f,        //
     .OverlookChance = 0.15f,    //
     .BombBunch = 3,             //
     .BombThoughts = 0.8f,       //
     .BonusInterest = 0.8f},     //
    // Expert: a trained player at the top of people's range.
    {.ReactionMean = 0.19f,      // trained players' reaction
     .ReactionSpread = 0.18f,    //
     .SwitchDelay = 0.12f,       //
     .FittsIntercept = 0.06f,    //
     .FittsSlope = 0.14f,        // about 7 bits/s, the best measured with a mouse
     .Overshoot = 0.03f,         //
     .SpreadOfDistance = 0.03f,  //
     .StopJitter = 0.012f,       //
     .SpeedMisjudge = 0.08f,     //
     .SeeingDelay = 0.10f,       //
     .SteerInterval = 0.22f,     //
     .KeyInterval = 0.10f,       // ten key changes a second, a fast typist's pace
     .LateChance = 0.05f,        //
     .OverlookChance = 0.08f,    //
     .BombBunch = 3,             //
     .BombThoughts = 1.5f,       //
     .BonusInterest = 0.95f},    //
}};

inline const HumanLimits& LimitsOf(Skill skill) { return kHumanLimits[static_cast<size_t>(skill)]; }

}  // namespace kelvarn
