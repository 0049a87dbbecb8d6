#pragma once
// How each kind of unit turns and is pushed: one rule per kind, read from
// rows of kind ranges. Kinds without a row neither turn nor thrust.
#include <array>
#include <cstddef>
#include <cstdint>

#include "world/unit_kinds.h"

namespace kelvarn {

enum class TurnRule : uint8_t {
  None,
  TowardWantAngle,     // helicopters and bombers turn to the heading they want
  TowardGoal,          // fighters turn to their goal point
  WreckSpin,           // a wreck piece spins, ever slower
  FlakShell,           // constant speed on a path bent only by gravity
  FollowVelocitySide,  // lies across its path, the side chosen by its heading
  TailLeads,           // turns its tail into its path
  NoseLeads,           // turns its nose into its path
  Homing,              // lead pursuit of its target
};

enum class ThrustRule : uint8_t {
  None,
  TowardGoal,             // pushed straight at the goal point whatever the heading
  AlongHeading,           // pushed along the heading
  ShotTravel,             // no engine; counts the distance flown
  AlongHeadingAndTravel,  // a straight missile: pushed, and ends after its range
};

struct TurnRow {
  uint8_t First, Last;
  TurnRule Rule;
};
struct ThrustRow {
  uint8_t First, Last;
  ThrustRule Rule;
};

inline constexpr TurnRow kTurnRows[] = {
    {kFirstHelicopter, kLastHelicopter, TurnRule::TowardWantAngle},
    {kFirstFighter, kLastFighter, TurnRule::TowardGoal},
    {kFirstBomber, kBonusCarrier, TurnRule::TowardWantAngle},
    {kWreckPiece, kWreckPiece, TurnRule::WreckSpin},
    {kFirstFlakShell, kLastFlakShell, TurnRule::FlakShell},
    {121, 121, TurnRule::FollowVelocitySide},
    {kFirstTorpedo, kLastTorpedo, TurnRule::FollowVelocitySide},
    {122, 124, TurnRule::TailLeads},
    {127, 127, TurnRule::TailLeads},
    {137, 138, TurnRule::TailLeads},
    {140, 141, TurnRule::TailLeads},
    {144, 144, TurnRule::TailLeads},
    {kFirstBomb, 133, TurnRule::NoseLeads},
    {142, 143, TurnRule::NoseLeads},
    {145, kLastBomb, TurnRule::NoseLeads},
    {kFirstMissile, 149, TurnRule::Homing},
    {151, kLastMissile, TurnRule::Homing},
};

inline constexpr ThrustRow kThrustRows[] = {
    {kFirstHelicopter, kLastHelicopter, ThrustRule::TowardGoal},
    {kFirstFighter, kLastFighter, ThrustRule::AlongHeading},
    {kFirstBomber, kBonusCarrier, ThrustRule::TowardGoal},
    {kFirstShot, kLastShot, ThrustRule::ShotTravel},
    {kFirstMissile, 149, ThrustRule::AlongHeading},
    {150, 150, ThrustRule::AlongHeadingAndTravel},
    {151, kLastMissile, ThrustRule::AlongHeading},
};

namespace detail {
template <typename Rule, typename Row, std::size_t N>
constexpr std::array<Rule, 256> RuleByKind(const Row (&rows)[N]) {
  std::array<Rule, 256> byKind{};
  for (const Row& row : rows)
    for (int32_t k = row.First; k <= row.Last; ++k) byKind[static_cast<std::size_t>(k)] = row.Rule;
  return byKind;
}
inline constexpr std::array<TurnRule, 256> kTurnRuleByKind = RuleByKind<TurnRule>(kTurnRows);
inline constexpr std::array<ThrustRule, 256> kThrustRuleByKind = RuleByKind<ThrustRule>(kThrustRows);
}  // namespace detail

constexpr TurnRule TurnRuleOf(uint8_t kind) { return detail::kTurnRuleByKind[kind]; }
constexpr ThrustRule ThrustRuleOf(uint8_t kind) { return detail::kThrustRuleByKind[kind]; }

}  // namespace kelvarn
