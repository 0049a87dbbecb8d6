/*
 * Checks the sound-name table and its lookup. Some names from each family the play code uses must
 * be found, and every name must be non-empty, shorter than 16 characters and unique.
 * `FindSampleName` must match whole names regardless of case, return a negative value for unknown
 * names, and otherwise return an index into `SampleNames`.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/sample_names.h"

using namespace kelvarn;

TEST(SoundsSampleNames, HoldsEveryNameThePlayCodeUsesOnce) {
  // The names are played from many places; a sample of each family.
  for (const char* name : {"Klick", "HitUnit1", "HitUnit7", "HitTo3", "HitWater", "Blast1", "Blast8", "BlastSea",
                           "SeaBlast2", "Splash1", "Splash2", "SplashUnit", "Shield1", "Fire", "Gun1", "Gun4",
                           "Plazma1", "Plazma5", "Electro1", "Electro2", "Bomb1", "Bomb2", "Missile1", "Missile5",
                           "Bonus", "Helicopter", "Fighter"}) {
    EXPECT_GE(FindSampleName(name), 0) << name;
  }
  std::set<std::string> unique;
  for (std::string_view n : SampleNames()) {
    EXPECT_FALSE(n.empty());
    EXPECT_LT(n.size(), 16u) << n;  // fits the name field of the sound record
    unique.insert(std::string(n));
  }
  // The set drops duplicates, so its size equals the table's only when no name repeats exactly.
  EXPECT_EQ(unique.size(), SampleNames().size());
}

TEST(SoundsSampleNames, FindIgnoresCaseAndRejectsUnknownNames) {
  const struct {
    const char* Name;
    bool Found;
  } cases[] = {{"klick", true}, {"BLAST8", true}, {"hitunit5", true}, {"Blast9", false},
               {"HitUnit0", false}, {"", false}, {"Klick ", false}, {"Gun", false}};
  // The trailing space and the bare "Gun" show matching is on the whole name, not a prefix; Blast9
  // and HitUnit0 fall outside their families.
  for (const auto& c : cases) EXPECT_EQ(FindSampleName(c.Name) >= 0, c.Found) << "\"" << c.Name << "\"";
  EXPECT_EQ(FindSampleName("klick"), FindSampleName("Klick"));
  // The index returned for a lower-case query gives back the name as the table spells it.
  EXPECT_EQ(SampleNames()[static_cast<size_t>(FindSampleName("fighter"))], "Fighter");
}
