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

}  // namespace
