// The quality sections as fields of the JSON object: columns and rows as
// numbered in `attributes` and `schemes`.
#include <string>

#include "explain/forma.h"

namespace {

std::string Lista(const std::vector<int32_t>& l) {
  std::string s = "[";
  for (size_t i = 0; i < l.size(); ++i) s += (i == 0 ? "" : ", ") + std::to_string(l[i]);
  return s + "]";
}

template <typename Fn>
std::string Tomb(size_t db, const char* behuz, Fn elem) {
  std::string s = "[";
  for (size_t i = 0; i < db; ++i) s += std::string(i == 0 ? "\n" : ",\n") + behuz + elem(i);
  return s + (db == 0 ? "]" : std::string("\n") + (behuz + 2) + "]");
}

const char* Forma(tipForma f) {
  return f == tipForma::kBCNF  ? "BCNF"
         : f == tipForma::k3NF ? "3NF"
         : f == tipForma::k2NF ? "2NF"
                               : "1NF";
}

const char* Miert(tipMiert m) {
  switch (m) {
    case tipMiert::kKulcsResze:
      return "part_of_key_not_prime";
    case tipMiert::kNemSzuperkulcs:
      return "not_superkey_not_prime";
    case tipMiert::kElsodleges:
      return "not_superkey_prime";
    default:
      return "not_superkey";
  }
}

std::string Kulcsok(const std::vector<tipOszlopok>& kulcsok) {
  std::string s = "[";
  for (size_t i = 0; i < kulcsok.size(); ++i) s += (i == 0 ? "" : ", ") + Lista(kulcsok[i]);
  return s + "]";
}

}  // namespace

std::string MinosegJson(const tipMinosegBe& be) {
  const tipMinoseg q = Minoseg(be);
  std::string s = ",\n  \"left_out\": " + Lista(be.kihagyott);
  std::vector<const tipNoves*> lepesek;
  std::vector<int32_t> fuggosegek;
  for (const tipMegorzes& d : q.megorzes)
    for (const tipNoves& n : d.lepesek) {
      lepesek.push_back(&n);
      fuggosegek.push_back(d.index);
    }
  s += ",\n  \"preservation\": {\"preserved\": " +
       std::string(q.elveszett.empty() ? "true" : "false") + ", \"lost\": " + Lista(q.elveszett) +
       ",\n    \"dependencies\": " +
       Tomb(q.megorzes.size(), "      ",
            [&](size_t i) {
              const tipMegorzes& d = q.megorzes[i];
              return "{\"dependency\": " + std::to_string(d.index) +
                     ", \"preserved\": " + (d.megmarad ? "true" : "false") +
                     ", \"closure\": " + Lista(d.z) + "}";
            }) +
       ",\n    \"steps\": " +
       Tomb(lepesek.size(), "      ",
            [&](size_t i) {
              return "{\"dependency\": " + std::to_string(fuggosegek[i]) +
                     ", \"row\": " + std::to_string(lepesek[i]->sor) +
                     ", \"from\": " + Lista(lepesek[i]->metszet) +
                     ", \"added\": " + Lista(lepesek[i]->uj) + "}";
            }) +
       "}";
  s += ",\n  \"normal_forms\": " + Tomb(q.semak.size(), "    ", [&](size_t i) {
         const tipSemaMinoseg& f = q.semak[i];
         std::string v = "null";
         if (f.miert != tipMiert::kNincs)
           v = "{\"left_columns\": " + Lista(f.bal) + ", \"right_columns\": [" +
               std::to_string(f.jobb) + "], \"violates\": \"" + Forma(f.sertett) +
               "\", \"reason\": \"" + Miert(f.miert) + "\"" +
               (f.miert == tipMiert::kKulcsResze ? ", \"key\": " + Lista(f.kulcs) : std::string()) +
               "}";
         return "{\"row\": " + std::to_string(f.sor) + ", \"form\": \"" + Forma(f.forma) +
                "\", \"violation\": " + v + ", \"decided\": " + (f.eldontott ? "true" : "false") +
                ", \"keys\": " + Kulcsok(f.kulcsok) +
                ", \"keys_complete\": " + (f.kulcsok_teljes ? "true" : "false") +
                ", \"closure\": " + Lista(f.lezart) + "}";
       });
  s += ",\n  \"keys\": " + Kulcsok(q.kulcsok);
  s += ",\n  \"keys_complete\": " + std::string(q.kulcsok_teljes ? "true" : "false");
  s += ",\n  \"two_schemes\": ";
  if (q.ket.empty()) {
    s += "null";
  } else {
    const tipKetSema& k = q.ket[0];
    s += "{\"intersection\": " + Lista(k.metszet) + ", \"closure\": " + Lista(k.lezart) +
         ", \"first_minus_second_determined\": " + (k.elso ? "true" : "false") +
         ", \"second_minus_first_determined\": " + (k.masodik ? "true" : "false") +
         ", \"lossless\": " + (k.elso || k.masodik ? "true" : "false") + "}";
  }
  return s;
}
