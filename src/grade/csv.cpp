#include "grade/csv.h"

bool CsvOlvas(const std::string& s, std::vector<tipCsvSor>& sorok, size_t& hol) {
  sorok.clear();
  size_t i = s.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (i < s.size()) {
    tipCsvSor sor;
    sor.eleje = i;
    for (bool tovabb = true; tovabb;) {
      tipCsvMezo m;
      m.eleje = i;
      if (i < s.size() && s[i] == '"') {
        for (++i;; ++i) {
          if (i >= s.size()) {
            hol = m.eleje;
            return false;
          }
          if (s[i] != '"') {
            m.ertek += s[i];
          } else if (i + 1 < s.size() && s[i + 1] == '"') {
            m.ertek += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        }
        if (i < s.size() && s[i] != ',' && s[i] != '\n' && s[i] != '\r') {
          hol = i;
          return false;
        }
      } else {
        while (i < s.size() && s[i] != ',' && s[i] != '\n' && s[i] != '\r') {
          if (s[i] == '"') {
            hol = i;
            return false;
          }
          m.ertek += s[i++];
        }
      }
      m.vege = i;
      sor.mezok.push_back(std::move(m));
      tovabb = i < s.size() && s[i] == ',';
      if (tovabb) ++i;
    }
    sor.vege = i;
    if (i < s.size() && s[i] == '\r') ++i;
    if (i < s.size() && s[i] == '\n') ++i;
    sor.zaras = i;
    sorok.push_back(std::move(sor));
  }
  return true;
}

std::string CsvMezo(const std::string& s, bool mindig) {
  const std::string v = !s.empty() && std::string("=+-@\t\r").find(s[0]) != std::string::npos ? "'" + s : s;
  if (!mindig && v.find_first_of(",\"\r\n") == std::string::npos) return v;
  std::string ki = "\"";
  for (char c : v) ki += c == '"' ? std::string("\"\"") : std::string(1, c);
  return ki + "\"";
}
