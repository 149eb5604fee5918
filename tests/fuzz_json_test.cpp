// The fuzz targets' JSON reader and schema check, which must agree with
// Python's json and jsonschema on the fixtures, or a fuzzing run would trap
// on good output or pass bad output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "json.h"

namespace {

namespace fs = std::filesystem;

std::string Olvas(const fs::path& ut) {
  std::ifstream be(ut, std::ios::binary);
  std::ostringstream ss;
  ss << be.rdbuf();
  return ss.str();
}

tipJson Sema() {
  tipJson s;
  std::string hiba;
  EXPECT_TRUE(JsonOlvas(Olvas(fs::path(TESTS_DIR) / "explain_schema.json"), s, hiba)) << hiba;
  return s;
}

TEST(FuzzJson, ReadsWhatRfc8259AllowsAndNothingElse) {
  struct {
    std::string szoveg;
    bool jo;
  } esetek[] = {
      {"{}", true},
      {" [1, -0, 2.5e-3, 1E+2, true, false, null] ", true},
      {"\"\\u00e9\\ud83d\\ude00\\\"\\\\\\/\\b\\f\\n\\r\\t\"", true},
      {"\"\xC3\xA9\"", true},
      {"", false},
      {"[1,]", false},
      {"{\"a\":1,}", false},
      {"01", false},
      {"1.", false},
      {".5", false},
      {"+1", false},
      {"\"\\ud83d\"", false},        // a high surrogate alone
      {"\"\\ude00\"", false},        // a low one alone
      {"\"a\tb\"", false},           // a raw control character
      {"\"\xC3\"", false},           // not UTF-8
      {"\"\xED\xA0\x80\"", false},   // a surrogate in UTF-8
      {"{\"a\":1,\"a\":2}", false},  // a key twice
      {"[1] [2]", false},
      {"\"\\x41\"", false},
      {"nul", false},
      {std::string(300, '[') + std::string(300, ']'), false},
  };
  for (const auto& e : esetek) {
    tipJson v;
    std::string hiba;
    EXPECT_EQ(JsonOlvas(e.szoveg, v, hiba), e.jo) << e.szoveg << ": " << hiba;
  }
  tipJson v;
  std::string hiba;
  ASSERT_TRUE(JsonOlvas("{\"s\": \"\\u00e9\\ud83d\\ude00\", \"n\": 12, \"x\": 1.5}", v, hiba));
  EXPECT_EQ(v.Tag("s")->szoveg, "\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_TRUE(v.Tag("n")->egesz);
  EXPECT_FALSE(v.Tag("x")->egesz);
}

// Every JSON fixture is valid against the schema, as explain_schema_check
// finds with jsonschema; each broken in one way is not.
TEST(FuzzJson, SchemaCheckAgreesOnTheFixtures) {
  const tipJson sema = Sema();
  size_t db = 0;
  for (const auto& e : fs::directory_iterator(fs::path(TESTS_DIR) / "explain_cases"))
    for (const char* nev : {"json", "json.hu"}) {
      if (!fs::exists(e.path() / nev)) continue;
      tipJson v;
      std::string hiba;
      ASSERT_TRUE(JsonOlvas(Olvas(e.path() / nev), v, hiba)) << e.path() << ": " << hiba;
      EXPECT_TRUE(SemaSzerint(sema, sema, v, hiba)) << e.path() << ": " << hiba;
      ++db;
    }
  EXPECT_GT(db, 10u);

  tipJson jo;
  std::string hiba;
  ASSERT_TRUE(JsonOlvas(Olvas(fs::path(TESTS_DIR) / "explain_cases/textbook/json"), jo, hiba));
  const auto tag = [](tipJson& v, const std::string& nev) -> tipJson& {
    for (auto& [k, t] : v.tagok)
      if (k == nev) return t;
    ADD_FAILURE() << "no " << nev;
    return v;
  };
  const auto elront = [&](auto valtoztat) {
    tipJson v = jo;
    valtoztat(v);
    return SemaSzerint(sema, sema, v, hiba);
  };
  EXPECT_FALSE(elront([&](tipJson& v) { tag(v, "version").szam = 2; }));  // const
  EXPECT_FALSE(elront([&](tipJson& v) { v.tagok.emplace_back("extra", tipJson{}); }));
  EXPECT_FALSE(elront([&](tipJson& v) { v.tagok.erase(v.tagok.begin()); }));  // required
  EXPECT_FALSE(elront([&](tipJson& v) { tag(v, "language").szoveg = "de"; }));  // enum
  EXPECT_FALSE(elront([&](tipJson& v) { tag(v, "lossless").fajta = tipJson::tipFajta::kSzoveg; }));  // type
  EXPECT_FALSE(elront([&](tipJson& v) { tag(tag(v, "summary"), "rows").szam = -1; }));  // minimum
  EXPECT_FALSE(elront([&](tipJson& v) { tag(tag(v, "summary"), "rows").szam = 1.5; }));  // integer
  // A tableau's symbol, through $ref and items, against its pattern.
  EXPECT_FALSE(elront([&](tipJson& v) { tag(v, "initial").elemek[0].elemek[0].szoveg = "c1"; }));
  EXPECT_FALSE(SemaSzerint(sema, tipJson{tipJson::tipFajta::kObjektum, false, 0, false, "", {},
                                         {{"unknownKeyword", tipJson{}}}},
                           jo, hiba));
}

// The keywords no fixture's check reaches: if, then, else; not; anyOf.
TEST(FuzzJson, ConditionsAndNegation) {
  tipJson sema;
  std::string hiba;
  ASSERT_TRUE(JsonOlvas(R"({"anyOf": [{"type": "boolean"},
      {"if": {"type": "integer"}, "then": {"minimum": 0}, "else": {"not": {"type": "null"}}}]})",
                        sema, hiba))
      << hiba;
  for (const auto& [szoveg, jo] : std::initializer_list<std::pair<const char*, bool>>{
           {"5", true}, {"-1", false}, {"1.5", true}, {"\"x\"", true}, {"null", false}, {"true", true}}) {
    tipJson v;
    ASSERT_TRUE(JsonOlvas(szoveg, v, hiba)) << szoveg;
    EXPECT_EQ(SemaSzerint(sema, sema, v, hiba), jo) << szoveg << ": " << hiba;
  }
}

}  // namespace
