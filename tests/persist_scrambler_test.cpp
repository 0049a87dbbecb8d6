#include <gtest/gtest.h>

#include <climits>

#include "persist/scrambler.h"

using namespace kelvarn;

TEST(PersistScrambler, KeyStepWrapsLike32BitRegisters) {
  struct Case {
    int32_t key;
    uint8_t b;
    int32_t mul, add, modulus;
    int32_t next;
  };
  const Case cases[] = {
      {5, 2, 3, 4, 1000, 25},                    // plain: 4 + 3 * 7
      {INT32_MAX, 0xBE, 2, 0, 1000, 378},        // key + b wraps, the product wraps back
      {0x40000000, 0, 2, 0, 1000, -648},         // product wraps negative: remainder keeps the sign
      {0, 1, 1, INT32_MAX, 1000, -648},          // the addition wraps
      {-5, 3, 3, 7, 1000, 1},                    // negative key
      {-1000, 0, 1, 1, 7, -5},                   // -999 mod 7 takes the dividend's sign
      {INT32_MIN, 0, 1, 0, kScrambleModulus, INT32_MIN % kScrambleModulus},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextScrambleKey(c.key, c.b, c.mul, c.add, c.modulus), c.next)
        << c.key << " " << int(c.b) << " " << c.mul << " " << c.add;
}

TEST(PersistScrambler, ShiftIsLogical) {
  // Key -256 is the pattern FFFFFF00: shifted right by 8 its low byte is FF.
  EXPECT_EQ(EncodeScrambled("A", -256, 1, 0), "BE");
  EXPECT_EQ(DecodeScrambled("BE", -256, 1, 0), "A");
}

TEST(PersistScrambler, RoundTripGivesTwoDigitsPerCharacter) {
  std::string allBytes;
  for (int c = 0; c < 256; ++c) allBytes += static_cast<char>(c);
  const std::string texts[] = {"", "X", "47136801258304016147250183064201", "5|123|2|0|ANNA|1500|", allBytes};
  const ScrambleParams params[] = {kProgressScramble, kScoreScramble, {INT32_MIN, INT32_MAX, INT32_MIN},
                                   {-1, -1, -1}, {0, 0, 0}};
  for (const auto& p : params) {
    for (const auto& text : texts) {
      const std::string hex = EncodeScrambled(text, p);
      EXPECT_EQ(hex.size(), 2 * text.size());
      EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
      EXPECT_EQ(DecodeScrambled(hex, p), text);
    }
  }
}

TEST(PersistScrambler, StoredFormsStayReadable) {
  // Fixed vectors: stored data must read back across versions of the game.
  EXPECT_EQ(EncodeScrambled("47136801258304016147250183064201", kProgressScramble),
            "87C69CEFA05D8332A6FE3122FF083A2A89738B69903D28F45726F062C8DA80B4");
  EXPECT_EQ(EncodeScrambled("Kelvarn|0", kScoreScramble), "5C29B8759F53D54A6C");
}

TEST(PersistScrambler, DecodingOddAndBadText) {
  const std::string hex = EncodeScrambled("AB", kScoreScramble);
  EXPECT_EQ(DecodeScrambled(hex + "7", kScoreScramble), "AB");  // a last single digit is ignored
  std::string lower = hex;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(DecodeScrambled(lower, kScoreScramble), "AB");
  EXPECT_EQ(DecodeScrambled("0G", kScoreScramble), std::nullopt);
  EXPECT_EQ(DecodeScrambled("12 4", kScoreScramble), std::nullopt);
  EXPECT_EQ(DecodeScrambled("", kScoreScramble), "");
}
