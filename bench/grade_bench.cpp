// A class marked: 500 answers to an exercise of 12 attributes, read from
// their files, marked on every criterion and written as CSV, as
// lossless-grade does it. A teacher waits for this; it should take well
// under 5 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "grade/diak.h"
#include "grade/feladatok.h"
#include "grade/jegy.h"
#include "grade/lapok.h"
#include "grade/tenyek.h"

namespace {

namespace fs = std::filesystem;

// A generated exercise of `attr` attributes and `fuggo` dependencies, read
// as lossless-grade reads it, its closure line apart.
struct tipPeldany {
  tipGeneralt e;
  std::string lezartja;
  tipGyakorlat g;
};

tipPeldany Peldany(uint64_t mag, int32_t attr, int32_t fuggo) {
  tipGeneralas kert;
  kert.mag = mag, kert.attr = attr, kert.fuggo = fuggo;
  tipGeneralt e = General(kert).front();
  std::string lezartja;
  tipGyakorlat g = Gyakorlat(LezartSorKivesz(e.feladat, lezartja));
  return {std::move(e), std::move(lezartja), std::move(g)};
}

// The answers `szovegek` as a class's files in the folder `mappanev`, marked
// as lossless-grade marks them, the exercise's facts shared, and written as
// CSV.
void OsztalytJegyez(benchmark::State& state, const tipGyakorlat& g, const tipPontok& p, const std::string& mappanev,
                    const std::vector<std::string>& szovegek) {
  const fs::path mappa = fs::temp_directory_path() / mappanev;
  fs::create_directories(mappa);
  std::vector<std::string> utak;
  for (const std::string& szoveg : szovegek) {
    utak.push_back((mappa / ("student" + std::to_string(utak.size()) + ".txt")).string());
    std::ofstream(utak.back(), std::ios::binary) << szoveg;
  }
  int64_t teljes = 0;
  for (auto _ : state) {
    std::vector<tipJegy> jegyek;
    tipTenyek tenyek(g);
    for (const std::string& ut : utak) jegyek.push_back(JegyezFajl(g, ut, tipForma::k3NF, p, tenyek));
    std::ostringstream ki;
    JegyekKiir(ki, g, jegyek, "csv");
    benchmark::DoNotOptimize(ki.str());
    teljes = 0;
    for (const tipJegy& j : jegyek) teljes += j.hiba == tipHiba::kNincs && j.pont == j.max;
  }
  state.counters["full_marks"] = static_cast<double>(teljes);
  fs::remove_all(mappa);
}

void Osztaly(benchmark::State& state) {
  const tipPeldany pl = Peldany(12, 12, 8);
  const tipGeneralt& e = pl.e;
  const tipGyakorlat& g = pl.g;
  const std::string& megoldas = e.megoldasok.front().second;
  // Of every shape: the synthesis, the whole relation, random schemes (most
  // of them lossy), the synthesis with a scheme dropped.
  std::mt19937 v(5);
  std::vector<std::string> szovegek;
  for (int i = 0; i < 500; ++i) {
    std::string szoveg;
    switch (i % 4) {
      case 0: szoveg = megoldas; break;
      case 1: szoveg = "A,B,C,D,E,F,G,H,I,J,K,L\n"; break;
      case 2:
        for (int s = 0; s < 5; ++s) {
          std::string sema;
          for (int c = 0; c < 12; ++c)
            if (v() % 3 == 0 || c % 5 == s) sema += (sema.empty() ? "" : ",") + std::string(1, static_cast<char>('A' + c));
          szoveg += sema + "\n";
        }
        break;
      default: szoveg = megoldas.substr(megoldas.find('\n') + 1); break;
    }
    szovegek.push_back(std::move(szoveg));
  }
  OsztalytJegyez(state, g, tipPontok{}, "lossless-grade-bench", szovegek);
}
BENCHMARK(Osztaly)->Name("grade/class_500_answers_12_attributes")->Unit(benchmark::kMillisecond);

// 5,000 answers of one task, from their files, marked and written as CSV,
// as `lossless-grade --task` does it: a third the generator's solution, a
// third with its first line left out, a third with a line of another task's
// added. Well under 2 s each.
void Feladatra(benchmark::State& state, const std::string& feladat) {
  const tipPeldany pl = Peldany(35, 8, 6);
  const tipGeneralt& e = pl.e;
  const std::string& lezartja = pl.lezartja;
  const tipGyakorlat& g = pl.g;
  tipPontok p;
  if (feladat != "decomposition") p.feladat = feladat;
  std::string rossz;
  LezartjaOlvas(g, lezartja, p.lezartja, rossz);
  std::string megoldas;
  for (const auto& [nev, szoveg] : e.megoldasok)
    if (nev == feladat) megoldas = szoveg;
  std::vector<std::string> szovegek;
  for (int i = 0; i < 5000; ++i) {
    szovegek.push_back(i % 3 == 0   ? megoldas
                       : i % 3 == 1 ? megoldas.substr(megoldas.find('\n') + 1) + "\n"
                                    : megoldas + (feladat == "cover" ? "A,B\n" : "A->B\n"));
  }
  OsztalytJegyez(state, g, p, "lossless-grade-bench-" + feladat, szovegek);
}
BENCHMARK_CAPTURE(Feladatra, decomposition, std::string("decomposition"))
    ->Name("grade/task_decomposition_5000_answers")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Feladatra, keys, std::string("keys"))
    ->Name("grade/task_keys_5000_answers")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Feladatra, cover, std::string("cover"))
    ->Name("grade/task_cover_5000_answers")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Feladatra, closure, std::string("closure"))
    ->Name("grade/task_closure_5000_answers")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Feladatra, normal_form, std::string("normal-form"))
    ->Name("grade/task_normal_form_5000_answers")->Unit(benchmark::kMillisecond);

// 5,000 answers of the keys task on a relation of 20 attributes with
// multivalued dependencies, which change its keys (K ->> L with L <-> M
// gives K -> L): 16 keys, each one of every pair A<->B ... G<->H with I, J,
// N, O, R, S, T. A third name them all, a third leave the last out, a third
// add a set that is no key. The keys are searched once for the class.
void TobbKulcsra(benchmark::State& state) {
  const tipGyakorlat g = Gyakorlat(
      "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T\n\nA->B\nB->A\nC->D\nD->C\nE->F\nF->E\nG->H\nH->G\n"
      "K->>L\nL->M\nM->L\nN,O->P\nP->Q\nR->>S,T\nI,J->K\n",
      true);
  tipPontok p;
  p.feladat = "keys";
  std::string kulcsok;
  for (int v = 0; v < 16; ++v) {
    for (int i = 0; i < 4; ++i) kulcsok += std::string(1, static_cast<char>('A' + 2 * i + ((v >> i) & 1))) + ",";
    kulcsok += "I,J,N,O,R,S,T\n";
  }
  std::vector<std::string> szovegek;
  for (int i = 0; i < 5000; ++i) {
    szovegek.push_back(i % 3 == 0   ? kulcsok
                       : i % 3 == 1 ? kulcsok.substr(0, kulcsok.rfind('\n', kulcsok.size() - 2) + 1)
                                    : kulcsok + "A,C,E,G,I,J\n");
  }
  OsztalytJegyez(state, g, p, "lossless-grade-bench-mvd-keys", szovegek);
}
BENCHMARK(TobbKulcsra)->Name("grade/task_keys_5000_answers_mvd_20_attributes")->Unit(benchmark::kMillisecond);

// A class of 5,000 from Moodle's download: the students named from their
// folders, then the grading worksheet of 5,000 rows filled. A teacher
// waits for this too; well under 2 s.
void Munkalapra(benchmark::State& state) {
  std::vector<std::string> utak;
  std::string lap =
      "\xEF\xBB\xBF\"Identifier\",\"Full name\",\"Email address\",\"Status\",\"Grade\",\"Maximum Grade\","
      "\"Grade can be changed\",\"Last modified (submission)\",\"Last modified (grade)\",\"Feedback comments\"\r\n";
  for (int i = 0; i < 5000; ++i) {
    const std::string szam = std::to_string(100000 + i), nev = "Student Number" + std::to_string(i);
    utak.push_back("dl/" + nev + "_" + szam + "_assignsubmission_file_/answer.txt");
    lap += "\"Participant " + szam + "\",\"" + nev + "\",s" + szam +
           "@example.org,\"Submitted for grading\",,\"100,00\",Yes,\"Sunday, 3 January 2027, 9:00 AM\",-,\r\n";
  }
  size_t kitoltve = 0;
  for (auto _ : state) {
    const std::vector<tipDiak> d = Diakok(utak);
    std::vector<tipBeiras> b(d.size());
    for (size_t i = 0; i < d.size(); ++i) {
      b[i].platform = d[i].platform;
      b[i].azon = d[i].azon;
      b[i].pontozott = true;
      b[i].pont = static_cast<int64_t>(i % 5);
      b[i].max = 4;
      b[i].visszajelzes = "The schemes name exactly the relation's attributes. Score: 3 of 4.";
    }
    const tipLap e = Munkalap("ws.csv", lap, b);
    benchmark::DoNotOptimize(e.ki);
    kitoltve = b.size() - e.arvak.size();
  }
  state.counters["filled"] = static_cast<double>(kitoltve);
}
BENCHMARK(Munkalapra)->Name("grade/worksheet_5000_rows")->Unit(benchmark::kMillisecond);

// The same worksheet filled from a real download: 5,000 answers in Moodle's
// folders read from their files and marked, each one's feedback in one
// paragraph, the sheet filled. Under 2 s.
void MunkalapJegyekkel(benchmark::State& state) {
  const tipPeldany pl = Peldany(35, 8, 6);
  const tipGeneralt& e = pl.e;
  const tipGyakorlat& g = pl.g;
  const std::string& megoldas = e.megoldasok.front().second;
  const fs::path mappa = fs::temp_directory_path() / "lossless-grade-bench-moodle";
  std::vector<std::string> utak;
  std::string lap =
      "\xEF\xBB\xBF\"Identifier\",\"Full name\",\"Email address\",\"Status\",\"Grade\",\"Maximum Grade\","
      "\"Grade can be changed\",\"Last modified (submission)\",\"Last modified (grade)\",\"Feedback comments\"\r\n";
  for (int i = 0; i < 5000; ++i) {
    const std::string szam = std::to_string(100000 + i), nev = "Student Number" + std::to_string(i);
    const fs::path hova = mappa / (nev + "_" + szam + "_assignsubmission_file_");
    fs::create_directories(hova);
    utak.push_back((hova / "answer.txt").string());
    std::ofstream(utak.back(), std::ios::binary) << (i % 2 == 0 ? megoldas : megoldas.substr(megoldas.find('\n') + 1));
    lap += "\"Participant " + szam + "\",\"" + nev + "\",s" + szam +
           "@example.org,\"Submitted for grading\",,\"100,00\",Yes,\"Sunday, 3 January 2027, 9:00 AM\",-,\r\n";
  }
  size_t kitoltve = 0;
  for (auto _ : state) {
    const std::vector<tipDiak> d = Diakok(utak);
    std::vector<tipBeiras> b(d.size());
    tipTenyek tenyek(g);
    for (size_t i = 0; i < d.size(); ++i) {
      const tipJegy j = JegyezFajl(g, utak[i], tipForma::k3NF, tipPontok{}, tenyek);
      b[i].platform = d[i].platform;
      b[i].azon = d[i].azon;
      b[i].pontozott = j.hiba == tipHiba::kNincs;
      b[i].pont = j.pont;
      b[i].max = j.max;
      for (const std::string& m : Visszajelzes(g, j)) b[i].visszajelzes += (b[i].visszajelzes.empty() ? "" : " ") + m;
    }
    const tipLap l = Munkalap("ws.csv", lap, b);
    benchmark::DoNotOptimize(l.ki);
    kitoltve = b.size() - l.arvak.size();
  }
  state.counters["filled"] = static_cast<double>(kitoltve);
  fs::remove_all(mappa);
}
BENCHMARK(MunkalapJegyekkel)->Name("grade/worksheet_5000_answers_marked")->Unit(benchmark::kMillisecond);

}  // namespace
