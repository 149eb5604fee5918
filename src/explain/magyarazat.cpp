// The whole explanation of an input already read into the run state, as
// lossless-explain writes it and the page asks for it.
#include <memory>

#include "explain/forma.h"

namespace {

class tipCsendes : public tipFigyelo {};

}  // namespace

void Magyarazat(const std::string& tartalom, const std::string& forma, const tipBeallitas& b,
                std::ostream& ki) {
  Magyarazat(Feladat(tartalom), forma, b, ki);
}

void Magyarazat(const tipFeladat& f, const std::string& forma, const tipBeallitas& b, std::ostream& ki) {
  // A first, silent chase for the summary at the top; the explanation then
  // follows a second one step by step, writing as it goes.
  tipAllas vegso(f);
  tipCsendes csendes;
  const tipVeg veg = Magyaraz(f, vegso, b.mod, csendes);
  std::unique_ptr<tipIro> iro = forma == "text"       ? SzovegIro(ki)
                                : forma == "markdown" ? MarkdownIro(ki)
                                : forma == "latex"    ? LatexIro(ki, f)
                                                      : nullptr;
  if (iro && b.rovid) iro = RovidIro(std::move(iro));
  std::unique_ptr<tipElbeszelo> el = iro ? Elmondo(*iro, f, veg, b) : JsonIro(ki, f, veg, b);
  el->Elore(vegso);
  {
    tipAllas t(f);
    el->Eleje(t);
    if (!b.rovid) Magyaraz(f, t, b.mod, *el);
  }
  el->Vege(vegso);
}
