#include <gtest/gtest.h>

#include "engine/lossless.h"

namespace {

using Nevek = std::vector<std::string>;

struct VagEset {
  std::string lista;
  Nevek teljes;
  Nevek oldal;
};

TEST(Vag, FullAndSideCuts) {
  const VagEset esetek[] = {
      {"A,B", {"A", "B"}, {"A", "B"}},
      {"A,B,", {"A", "B", ""}, {"A", "B"}},
      {",A", {"", "A"}, {"", "A"}},
      {"A,,B", {"A", "", "B"}, {"A", "", "B"}},
      {"", {""}, {}},
      {",", {"", ""}, {""}},
      {"A, B", {"A", " B"}, {"A", " B"}},
      {" ", {" "}, {" "}},
      {std::string("a\xE1\x00z,b", 6),
       {std::string("a\xE1\x00z", 4), "b"},
       {std::string("a\xE1\x00z", 4), "b"}},
  };
  for (const VagEset& e : esetek) {
    SCOPED_TRACE("list \"" + e.lista + "\"");
    EXPECT_EQ(Vag(e.lista, true), e.teljes);
    EXPECT_EQ(Vag(e.lista, false), e.oldal);
  }
}

TEST(Rendezes, KeysOrderByUnsignedBytesShorterPrefixFirst) {
  std::set<std::string> kulcsok{"B", "a", "A", "AB", "z", "\xE1", "", std::string(1, '\0')};
  EXPECT_EQ(Nevek(kulcsok.begin(), kulcsok.end()),
            (Nevek{"", std::string(1, '\0'), "A", "AB", "B", "a", "z", "\xE1"}));
}

// Names of up to 12 bytes are compared in the table's slot, longer ones
// where they lie: names that differ only in their last byte, on either side
// of that length, and names that are prefixes of others must stay apart,
// also once the table has grown.
TEST(Nevtar, TellsNamesApartByEveryByte) {
  const Nevek nevek = {"",
                       std::string(1, '\0'),
                       std::string(2, '\0'),
                       "A",
                       "AB",
                       "abcdefghijkl",
                       "abcdefghijkm",
                       "abcdefghijklm",
                       "abcdefghijkln",
                       "a\xE1",
                       "a\xE2"};
  tipNevtar tar;
  for (size_t i = 0; i < nevek.size(); ++i)
    EXPECT_TRUE(tar.betesz(nevek[i], static_cast<int32_t>(i + 1))) << i;
  Nevek tobb;
  for (int i = 0; i < 5000; ++i) tobb.push_back("x" + std::to_string(i));
  for (size_t i = 0; i < tobb.size(); ++i) tar.betesz(tobb[i], static_cast<int32_t>(100 + i));

  for (size_t i = 0; i < nevek.size(); ++i) {
    EXPECT_EQ(tar[nevek[i]], static_cast<int32_t>(i + 1)) << i;
    EXPECT_FALSE(tar.betesz(std::string(nevek[i]), -1)) << i;
  }
  for (size_t i = 0; i < tobb.size(); ++i) EXPECT_EQ(tar[tobb[i]], static_cast<int32_t>(100 + i));
  for (const char* nincs : {"B", "abcdefghijk", "abcdefghijklmn", "x5000", "\xE1"})
    EXPECT_EQ(tar[nincs], 0) << nincs;
  EXPECT_EQ(tar.size(), nevek.size() + tobb.size());
}

}  // namespace
