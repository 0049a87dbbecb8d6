/*
 * Converts between a skill and its name, whose index in kSkillNames is the enum's value.
 */
#include "app/autoplay/skill.h"

namespace kelvarn {

// Matching is exact and case-sensitive; any other name gives nullopt.
std::optional<Skill> ParseSkill(std::string_view name) {
  for (size_t i = 0; i < kSkillNames.size(); ++i)
    if (kSkillNames[i] == name) return static_cast<Skill>(i);
  return std::nullopt;
}

std::string_view SkillName(Skill skill) { return kSkillNames[static_cast<size_t>(skill)]; }

}  // namespace kelvarn
