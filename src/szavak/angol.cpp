// The English texts.
#include "szavak/szotar.h"

const char* Angol(tipSzo szo) {
  using S = tipSzo;
  switch (szo) {
    case S::kHasznalat:
      return "Usage: lossless-explain INPUT [--format text|markdown|latex|json] [--lang en|hu]\n"
             "                        [--pairwise] [--brief] [--until witness] [--design]\n"
             "                        [--exact] [--max-rows N]\n"
             "       lossless-explain -h | --help | --version\n"
             "Shows the lossless-join test of INPUT step by step: the tableau, the symbols\n"
             "the dependencies replace, the verdict, and the row that proves a lossless\n"
             "decomposition or a counterexample for a lossy one.\n"
             "  --format F        the output's format: text (unless given), markdown, latex\n"
             "                    or json\n"
             "  --lang L          en or hu: the locale's language unless given, Hungarian\n"
             "                    when it is Hungarian, English otherwise\n"
             "  --pairwise        take the rows two by two, as the literal chase does\n"
             "  --brief           only the summary, the warnings, the initial and final\n"
             "                    tableau, the verdict and the sections after it\n"
             "  --until witness   stop when a row becomes entirely distinguished\n"
             "  --design          at the end, good decompositions of the relation of all the\n"
             "                    schemes' attributes: a minimal cover, a 3NF synthesis and a\n"
             "                    BCNF decomposition, each with its proof\n"
             "  --exact           read INPUT as lossless reads it, byte for byte\n"
             "  --max-rows N      the most rows multivalued dependencies may add (20000\n"
             "                    unless given); the chase stops there, undecided unless a\n"
             "                    row is entirely distinguished\n"
             "  -h, --help        this help\n"
             "  --version         the version and the licence\n"
             "  --                ends the options: what follows is the input, even if it\n"
             "                    begins with -\n"
             "INPUT is read in the notations of textbooks (R(A,B,C), AB->C, A -> B, ...),\n"
             "each line read otherwise than lossless reads it said under Warnings.\n";
    case S::kNincsBemenet: return "no input given";
    case S::kTobbBemenet: return "more than one input: {1}";
    case S::kIsmeretlenOpcio: return "unknown option: {1}";
    case S::kIsmeretlenForma: return "unknown format: {1}";
    case S::kIsmeretlenNyelv: return "unknown language: {1}";
    case S::kIsmeretlenMeddig: return "--until takes witness, not {1}";
    case S::kRosszKorlat: return "--max-rows takes a number of rows, not {1}";
    case S::kNemOlvashato: return "cannot read {1}: {2}";
    case S::kNincsMemoria: return "not enough memory";
    case S::kHianyzoErtek: return "{1} needs a value after it";
    case S::kNemIrhato: return "cannot write the output: {1}";
    case S::kProbald: return "Try '{1} --help' for more information.";
    case S::kValtozat:
      return "Copyright (C) 2026 the lossless developers\n"
             "License MIT (Expat): <https://opensource.org/license/mit>\n"
             "This is free software: you are free to change and redistribute it.\n"
             "There is NO WARRANTY, to the extent permitted by law.\n";
    case S::kHibak:
      return "\nReport bugs to: {1}\n"
             "Home page: <https://github.com/lossless-tool/lossless>\n";
    case S::kLHasznalat:
      return "Usage: lossless INPUT RESULT\n"
             "       lossless --help | --version\n"
             "Decides whether the decomposition in INPUT, its schemes and functional\n"
             "dependencies, is a lossless join; RESULT gets the input and the verdict,\n"
             "\"vesztesegmentes\" (lossless) or \"nem vesztesegmentes\" (not lossless).\n"
             "  --help     this help\n"
             "  --version  the version and the licence\n";
    case S::kLHibak: return Angol(S::kHibak);
    case S::kLValtozat: return Angol(S::kValtozat);
    case S::kHaladas: return "lossless-explain: pass {1}, {2} symbols replaced";
    case S::kTexMegjegyzes:
      return "Compile with pdflatex for Latin and Cyrillic names; names in other scripts "
             "need lualatex.";
    case S::kCim: return "The lossless-join test, step by step";
    case S::kOsszegzes: return "Summary";
    case S::kMeretek: return "Rows (schemes): {1}; columns (attributes): {2}; dependencies: {3}.";
    case S::kMenetek: return "Passes of the chase: {1}, the last of them changing nothing.";
    case S::kMegallMenet:
      return "The chase stops in pass {1}, at the first row entirely distinguished.";
    case S::kValtoztatok: return "Dependencies that changed something: {1}.";
    case S::kSemmiNemValtoztat: return "No dependency changes anything.";
    case S::kItelet: return "Verdict: {1} ({2}).";
    case S::kIgen: return "lossless";
    case S::kNem: return "not lossless";
    case S::kTanuOsszegzes:
      return "Row {1}, of the scheme {2}, becomes entirely distinguished in pass {3}, by "
             "dependency {4}.";
    case S::kTanuKezdettol: return "Row {1}, of the scheme {2}, is entirely distinguished from the start.";
    case S::kNincsTanu:
      return "No row becomes entirely distinguished; a counterexample ends the explanation.";
    case S::kFigyelmeztetesek: return "Warnings";
    case S::kFIsmeretlen:
      return "line {1}: no scheme has the name {2}: on a left side it never tells rows apart, "
             "on a right side it changes nothing.";
    case S::kFSzokoz:
      return "line {1}: the name {2} begins or ends with a blank, and the blank belongs to the name.";
    case S::kFUres:
      return "line {1}: a leading, trailing or doubled comma makes the empty name, a name like "
             "any other.";
    case S::kFIsmetelt: return "line {1}: the scheme {2} is given again; it is a row of its own.";
    case S::kFNyilnelkul:
      return "line {1}: {2} has no \"->\": its left side is what comes before the first \"-\", "
             "its right side what comes after the first \">\" (all of the line without one).";
    case S::kFCr:
      return "line {1}: a carriage return without a line feed after it ends no line; it belongs "
             "to the line.";
    case S::kFUresElvalaszto:
      return "line {1}: {2} holds only blanks: it is no empty line, so it does not end the "
             "schemes but is a scheme itself.";
    case S::kFNyilJel:
      return "line {1}: the name {2} holds \"-\" or \">\": a dependency's left side ends at "
             "the line's first \"-\" and its right side begins after the first \">\", so the "
             "name cannot stand on a left side, nor, holding \">\", on a right side.";
    case S::kFKettosNyil:
      return "line {1}: {2} holds \"=>\", which is no arrow; only \"->\" is.";
    case S::kFTobberteku:
      return "line {1}: {2} holds \"->>\", a multivalued dependency, which lossless does not "
             "know: it reads the line as a functional dependency whose right side begins at "
             "the second \">\".";
    case S::kOszlopok: return "Columns (attributes)";
    case S::kSorok: return "Rows (schemes)";
    case S::kFuggosegek: return "Dependencies";
    case S::kNincs: return "None.";
    case S::kSemaPont: return "{1}: {2} (line {3})";
    case S::kFuggPont: return "{1}: {2} (line {3})";
    case S::kKezdo: return "Initial tableau";
    case S::kKezdoMagyaraz:
      return "Row r holds the distinguished symbol {1}, {2}, ... of each column whose attribute "
             "its scheme has, and elsewhere a symbol of its own: {3} is the symbol that started "
             "in row 1 of column 1.";
    case S::kSzabaly:
      return "When rows agree on a dependency's left side, their symbols in each column of its "
             "right side are made one: the distinguished symbol survives if one of them is "
             "distinguished, otherwise the one that started in the lowest row, and each symbol "
             "replaced is replaced in the whole column.";
    case S::kNagy:
      return "Beyond {1} rows or columns the tableau is not shown after each dependency; the "
             "steps name every change.";
    case S::kReszTabla:
      return "The tableau has {1} rows and {2} columns, too many to show whole; shown here: {3}.";
    case S::kReszRelacio:
      return "r has {1} rows and {2} columns, too many to show whole; shown here: {3}.";
    case S::kReszOszlopban: return "{1}, in columns {2}";
    case S::kReszOszlop: return "Of its {1} columns, only columns {2} are shown.";
    case S::kReszTanu: return "Row {1} is shown because it ends entirely distinguished.";
    case S::kReszKozel:
      return "Beside the first rows it shows those that end with the most distinguished "
             "symbols, the nearest to an entirely distinguished row.";
    case S::kReszForras: return "Rows {1} and {2}, which it was added from, are shown too.";
    case S::kHosszuNev: return "... ({1} bytes in all)";
    case S::kPontokResz: return "{1} more, not shown here (--brief).";
    case S::kSorokResz: return "{1} more lines of the file are not shown here (--brief).";
    case S::kFigyelmeztetesResz: return "{1} more warnings are not shown here (--brief).";
    case S::kReszVetulet:
      return "Shown here: the projections on the schemes of the rows shown above ({1} of {2}), in "
             "the columns shown above.";
    case S::kMenet: return "Pass {1}";
    case S::kEgyezik: return "Dependency {1}, {2}: {3} agree on its left side.";
    case S::kCsere1: return "column {1} ({2}): {3} becomes {4} in {5}.";
    case S::kCsereT: return "column {1} ({2}): {3} become {4} in {5}.";
    case S::kSorszam: return "{1}";
    case S::kSor1: return "row {1}";
    case S::kSorT: return "rows {1}";
    case S::kEs: return " and ";
    case S::kUtana: return "The tableau after dependency {1} ({2}):";
    case S::kJelSzoveg: return "* marks a changed cell";
    case S::kJelMarkdown: return "a changed cell is bold";
    case S::kJelLatex: return "a changed cell is underlined";
    case S::kHianySzoveg: return "* marks the tuple r lacks";
    case S::kHianyMarkdown: return "the tuple r lacks is bold";
    case S::kHianyLatex: return "the tuple r lacks is underlined";
    case S::kSemmiElso:
      return "No two rows agree on a left side where they differ on its right side: nothing "
             "changes, and the chase ends.";
    case S::kSemmiVeg: return "Nothing changes: the chase ends.";
    case S::kMegall: return "Row {1} is now entirely distinguished: the chase stops here.";
    case S::kVegso: return "Final tableau";
    case S::kVerdikt: return "Verdict";
    case S::kVerdiktSor: return "{1} ({2}).";
    case S::kTanuSor:
      return "Row {1}, of the scheme {2}, became entirely distinguished in pass {3}, by "
             "dependency {4}.";
    case S::kVesztesegmentes:
      return "So the decomposition is lossless: for every relation that satisfies the "
             "dependencies, the join of its projections on the schemes is the relation itself.";
    case S::kNincsSema: return "There are no schemes, so there is nothing to join.";
    case S::kEllenpelda: return "Counterexample";
    case S::kRelacio:
      return "Read the final tableau as a relation r: each distinguished symbol becomes the "
             "value 0, each other symbol the number of the row it started in.";
    case S::kTeljesul:
      return "r satisfies every dependency: the chase stopped because no two rows that agree on "
             "a left side differ on its right side.";
    case S::kVetuletek: return "The projections of r on the schemes:";
    case S::kVetulet: return "On the scheme of row {1}, {2}:";
    case S::kVetuletCsonka: return "On the scheme of row {1}, {2}: {3} tuples, of which the first {4}:";
    case S::kIllesztes: return "The join of the projections ({1}):";
    case S::kIllesztesCsonka:
      return "The join of the projections has {1} tuples; the first {2}, in ascending order ({3}):";
    case S::kTulNagy:
      return "The join of the projections has more than {1} tuples. It holds every tuple of r, as "
             "the join of a relation's projections always does, and the tuple r lacks; a few of "
             "them ({2}):";
    case S::kHianyzik:
      return "The join holds the tuple {1}, which r does not: the decomposition loses "
             "information.";
    case S::kTipp:
      return "To make it lossless, add the scheme {1}: with it, the test finds a row entirely "
             "distinguished. It was found by starting from all the attributes and leaving out, "
             "column by column, each one that is not needed for that.";
    case S::kSzabalyTobb:
      return "A multivalued dependency adds rows instead: for two rows that agree on its left "
             "side, the row that takes the columns of its left and right side from the first and "
             "every other column from the second is added, as the next row, when no row equals "
             "it. No symbol is ever made, so the chase ends; but the rows can multiply, so it "
             "stops once it has added {1} rows, and says so.";
    case S::kUjSor: return "row {1} added: {2} from row {3}, {4} from row {5}: ({6}).";
    case S::kUtanaUj:
      return "The tableau after dependency {1}, with {2} added, their cells marked as changed "
             "({3}):";
    case S::kNagyTobb:
      return "The tableau now has more than {1} rows: it is not shown after each dependency any "
             "more; the steps name every change.";
    case S::kKorlatMegall:
      return "The chase has added {1} rows, the most it may add: it stops here, before its end.";
    case S::kKorlatMenet:
      return "The chase stops in pass {1}, before its end: it has added {2} rows, the most it "
             "may add.";
    case S::kUjSorok: return "Rows added by multivalued dependencies: {1}.";
    case S::kNemDontott:
      return "Verdict: not decided. No row became entirely distinguished before the bound on "
             "added rows stopped the chase.";
    case S::kKorlatTabla: return "The tableau where the chase stopped";
    case S::kKorlatVerdikt:
      return "Not decided: the chase stopped after adding {1} rows, the most it may add, before "
             "its end, and no row had become entirely distinguished. A row might still become so "
             "with more rows, so the test says neither that the decomposition is lossless nor "
             "that it is not.";
    case S::kTanuUj:
      return "Row {1}, which dependency {2} added from rows {3} and {4}, became entirely "
             "distinguished in pass {5}, by dependency {6}.";
    case S::kTeljesulTobb:
      return "r satisfies every dependency: the chase stopped because no two rows that agree on "
             "a functional dependency's left side differ on its right side, and for any two rows "
             "that agree on a multivalued dependency's left side, r has the row that takes its "
             "left and right side from the first and the rest from the second.";
    case S::kKetTobb:
      return "With multivalued dependencies, two schemes R1 and R2 make a lossless decomposition "
             "exactly when R1{1}R2 {2} R1{3}R2 follows from the dependencies, that is, when "
             "R1{3}R2 is a union of blocks of the dependency basis of R1{1}R2. Here R1{1}R2 = {4}, "
             "whose dependency basis is {5}; R1{3}R2 = {6} {7}.";
    case S::kKetBlokk: return "is a union of its blocks";
    case S::kKetNemBlokk: return "is not";
    case S::kSorFej: return "row";
    case S::kUresNev: return "(empty)";
    case S::kMegorzes: return "Dependency preservation";
    case S::kKihagyott1:
      return "Warning: {1} names an attribute that no scheme has. The relation has no such "
             "attribute, so it is left out of this section and those after it.";
    case S::kKihagyottT:
      return "Warning: {1} name an attribute that no scheme has. The relation has no such "
             "attribute, so they are left out of this section and those after it.";
    case S::kKihagyottFugg: return "dependency {1}, {2}";
    case S::kMegorzesMagyaraz:
      return "A dependency {3}{1}{4} is preserved when it follows from the dependencies projected "
             "onto the schemes. The test does not list the projections: {5} starts as {3} and "
             "grows, scheme by scheme {6}, by {2}, round after round, until it holds {4} "
             "(preserved) or stops growing (lost).";
    case S::kMegorzesFugg: return "Dependency {1}, {2}: {4} = {3}.";
    case S::kNoves: return "row {1} ({2}): {8}{3}{9} = {4}, {5} = {6} adds {7}.";
    case S::kMarMegvan: return "{2} already holds {1}: preserved.";
    case S::kMegmarad: return "{2} holds {1}: preserved.";
    case S::kElveszett: return "{3} stops at {1}, which lacks {2}: lost.";
    case S::kMegorzesTobbes:
      return "With multivalued dependencies given, the closures are taken under both kinds, so "
             "the projections hold every functional dependency that follows from them all; the "
             "functional dependencies are the ones tested.";
    case S::kMegorzesResz:
      return "{1} more dependencies are not shown here (--brief): {2} of them preserved, {3} lost.";
    case S::kMegorzesEgybenMagyaraz:
      return "A dependency whose attributes all lie in one scheme {1} is among the dependencies "
             "projected onto {1}: it is preserved without the test.";
    case S::kMegorzesEgyben:
      return "Dependency {1}, {2}: all its attributes, {3}, lie in the scheme of row {4} ({5}): "
             "preserved.";
    case S::kMegorzesReszEgyben:
      return "{1} more dependencies are not shown here (--brief): {2} of them preserved ({4} of "
             "these lying in one scheme), {3} lost.";
    case S::kFormakResz: return "{1} more schemes are not shown here (--brief): {2}.";
    case S::kFormaDb: return "{1} in {2}";
    case S::kFormaDbNyitott: return "{1} with its form not decided";
    case S::kLezartakResz: return "The closures of {1} more schemes are not shown here (--brief).";
    case S::kMegTobb: return "{1} more";
    case S::kNincsMegorzendo: return "There are no dependencies to preserve.";
    case S::kMindMegmarad: return "Every dependency is preserved.";
    case S::kElveszett1:
      return "Dependency {1} is lost: the decomposition does not preserve the dependencies.";
    case S::kElveszettT:
      return "Dependencies {1} are lost: the decomposition does not preserve the dependencies.";
    case S::kFormak: return "Normal forms";
    case S::kFormakMagyaraz:
      return "Each scheme under the dependencies projected onto it, worked out from closures: a "
             "key is a minimal set of the scheme's attributes whose closure holds the whole "
             "scheme, and an attribute is prime when a key holds it.";
    case S::kSemaForma: return "Row {1} ({2}): {3}.";
    case S::kSemaFormaNyitott: return "Row {1} ({2}): {3} at least; not decided.";
    case S::kSemaKulcsai: return "keys: {1}.";
    case S::kNincsKulcs: return "none found";
    case S::kTobbKulcs: return "{1} more found";
    case S::kKulcsokNyitott: return "{1} (the search stopped after {2} closures: there may be more)";
    case S::kNem2NF: return "not 2NF: {1} holds, {2} is part of the key {3} and {4} is not prime.";
    case S::kNem3NF: return "not 3NF: {1} holds, {2} is not a superkey and {3} is not prime.";
    case S::kNemBCNFElsodleges:
      return "not BCNF: {1} holds and {2} is not a superkey ({3} is prime, so 3NF allows it).";
    case S::kNemBCNFNemTudott:
      return "not BCNF: {1} holds and {2} is not a superkey; whether lower forms hold needs "
             "every key.";
    case S::kSertesNyitott:
      return "the search for a violation stopped after {1} closures without finding one.";
    case S::kBCNF:
      return "every dependency {2} {1} {3} of the projection with {3} not in {2} has a superkey {2}.";
    case S::kKulcsai: return "Keys of the relation";
    case S::kRelacioKulcsai: return "The candidate keys of the relation of all {1} attributes: {2}.";
    case S::kLezartak: return "The closure of each scheme:";
    case S::kLezartPont: return "row {1} ({2}): {3}.";
    case S::kLezartSzuper: return "row {1} ({2}): {3}, every attribute: a superkey.";
    case S::kLezartResz: return "row {1} ({2}): {3} and {4} more attributes.";
    case S::kLezartSzuperResz: return "row {1} ({2}): all {3} attributes, a superkey.";
    case S::kKetCim: return "Two schemes: the classic test";
    case S::kKet:
      return "Two schemes R1 and R2 make a lossless decomposition exactly when R1{1}R2 "
             "determines R1{9}R2 or R2{9}R1. Here R1{1}R2 = {2}, whose closure is {3}; "
             "R1{9}R2 = {4} {5}, and R2{9}R1 = {6} {7}.";
    case S::kKetBenne: return "lies within it";
    case S::kKetNincs: return "does not";
    case S::kKetMintChase: return "So the decomposition is {1}, as the chase found.";
    case S::kKetMasChase:
      return "So the decomposition is {1}; the chase, which also used the dependencies left "
             "out, found otherwise.";
    case S::kKetVeg: return "So the decomposition is {1}.";
    case S::kTervRelacio:
      return "The relation to design: the {1} attributes the schemes name, {2}, with the "
             "dependencies that name only them.";
    case S::kTervUres: return "No scheme names an attribute: there is nothing to design.";
    case S::kFedesCim: return "Design: a minimal cover";
    case S::kFedesMagyaraz:
      return "The textbook's three steps: the right sides split into single attributes; "
             "extraneous attributes removed from the left sides; redundant dependencies "
             "removed. The dependencies are taken in the input's order, the attributes of a "
             "left side in column order, and each test takes the closure under the "
             "dependencies as they stand by then. A minimal cover is not unique: another order "
             "can give another cover, equally right, if it is equivalent to the dependencies, "
             "each right side one attribute, with no extraneous attribute and no redundant "
             "dependency.";
    case S::kFedesSzet:
      return "With the right sides split: {1} dependencies, each with one attribute on the right.";
    case S::kForras: return "{1} (from dependency {2})";
    case S::kFedesTrivialis:
      return "{1}: {2} is on its left side, so it holds trivially and is dropped.";
    case S::kFedesFelesleges:
      return "{1} is extraneous in {2}: {3} already holds the right side, {4}.";
    case S::kFedesRedundans:
      return "{1} is redundant: without it, {2} already holds the right side.";
    case S::kFedesNyitott:
      return "The search stopped after {1} closures: this cover is equivalent to the "
             "dependencies, but may still hold an extraneous attribute or a redundant "
             "dependency.";
    case S::kFedesNincsValtozas: return "No step removes anything.";
    case S::kFedesEredmeny: return "The minimal cover, {1} dependencies:";
    case S::kFedesUres: return "There are no dependencies: the cover is empty.";
    case S::kSzintCim: return "Design: a 3NF synthesis";
    case S::kSzintMagyaraz:
      return "From the minimal cover: one scheme per left side, holding the left side and the "
             "right sides of its dependencies in the cover; a scheme of a key of the relation, added when no "
             "scheme holds one; then every scheme that another holds is dropped. Such a "
             "decomposition is lossless, preserves the dependencies, and each of its schemes is "
             "in 3NF: the proof below checks it.";
    case S::kSzintCsoport: return "{1}: the left side {2}, by {3}.";
    case S::kSzintNincsCsoport: return "The cover is empty: no scheme comes from it.";
    case S::kSzintVanKulcs:
      return "{1} holds a key of the relation: no scheme is added for one.";
    case S::kSzintKulcs:
      return "No scheme holds a key of the relation: its key {1} is added as a scheme.";
    case S::kSzintKulcsNyitott:
      return "No scheme holds a key of the relation: its key {1} is added as a scheme. The "
             "search for a shortest key stopped after {2} closures, so this one was found by "
             "leaving out attributes in column order while the rest still determines the "
             "relation.";
    case S::kSzintBenne: return "{1} is dropped: {2} holds it.";
    case S::kSzintEredmeny: return "The synthesis: {1}.";
    case S::kBcnfCim: return "Design: a BCNF decomposition";
    case S::kBcnfMagyaraz:
      return "A scheme {5} that breaks BCNF, where {3} {1} {4} holds on it with {4} not in {3} "
             "and {3} not a superkey of {5}, is split into {2} and the rest of {5} with {3}, "
             "until every scheme is in BCNF. The relation itself is split by the violation its "
             "normal form test shows, the one the Normal forms section shows for a scheme of "
             "all its attributes; every other scheme by the first dependency of the minimal "
             "cover that lies within it and breaks BCNF there, or when none does, the first "
             "found from closures, attribute by attribute in column order. Another choice of violation can give another decomposition, equally "
             "valid. The splits:";
    case S::kBcnfHasit:
      return "{1}: {2} holds and {3} is not a superkey: split into {4} and {5}.";
    case S::kBcnfJo: return "{1}: in BCNF.";
    case S::kBcnfNyitott:
      return "{1}: not known whether in BCNF: the search stopped after {2} closures without "
             "finding a violation.";
    case S::kBcnfEredmeny: return "The splits give: {1}.";
    case S::kBcnfMegoriz: return "It preserves every dependency.";
    case S::kBcnfElveszett1: return "It does not preserve the input's dependency {1}.";
    case S::kBcnfElveszettT: return "It does not preserve the input's dependencies {1}.";
    case S::kBizonyitas:
      return "Proof, by this tool's own tests, on the proposal read back as an input file:";
    case S::kBizChase: return "the chase: {1};";
    case S::kBizMegoriz: return "dependency preservation: every dependency preserved;";
    case S::kBizElveszett: return "dependency preservation: of the cover's dependencies, lost {1};";
    case S::kBizFormak: return "normal forms: {1}.";
    case S::kBizForma: return "{1} {2}";
    case S::kBizFormaNyitott: return "{1} at least {2} (not decided)";
    case S::kFajlkent:
      return "As an input file, its schemes, an empty line and the cover, which lossless and "
             "lossless-explain read:";
    case S::kTervNemIrhato:
      return "This proposal cannot be written as an input file that reads back as it is: a "
             "name holds '-' or '>', which cannot stand on a dependency's left side, or a "
             "scheme is the empty name alone. It is not proven here.";
    case S::kTervBcnf:
      return "The relation is already in BCNF: it needs no decomposition. The synthesis below is "
             "shown as what the algorithm gives, not as something the relation needs, and its BCNF "
             "decomposition is the relation itself.";
    case S::kTerv3nf:
      return "The relation is already in 3NF, though not in BCNF: the synthesis below is shown as "
             "what the algorithm gives, not as something 3NF needs.";
    case S::kFedesSzet1:
      return "With the right sides split: 1 dependency, with one attribute on the right.";
    case S::kFedesEredmeny1: return "The minimal cover, 1 dependency:";
    case S::kFedesDuplikat: return "{1} is a duplicate of dependency {2}, which stays: dropped.";
    case S::kFedesKanonikus:
      return "The canonical cover Fc: the minimal cover with the right sides of each left side "
             "merged. Textbooks name the two apart: the minimal cover (also called a minimal "
             "basis) has one attribute on each right side, the canonical cover one dependency per "
             "left side; they are equivalent, and neither holds an extraneous attribute.";
    case S::kFedesKanonikusUgyanaz:
      return "Each left side has one dependency here, so the minimal cover is also the canonical "
             "cover Fc. Textbooks name the two apart: the minimal cover (also called a minimal "
             "basis) has one attribute on each right side, the canonical cover one dependency per "
             "left side, the right sides of a left side merged.";
    case S::kSzintCsoport1: return "{1}: the left side {2}, by {3}.";
    case S::kBcnfMasik:
      return "This is the rule that splits into {2} and the rest. The other textbook rule splits "
             "{5} by {3} {6} {4} into {3}{4} and {5}{7}{4}, one attribute of the right side at a "
             "time; with the same choice of violation it gives {1}.";
    case S::kBcnfMasikUgyanaz:
      return "This is the rule that splits into {2} and the rest. The other textbook rule splits "
             "{5} by {3} {6} {4} into {3}{4} and {5}{7}{4}, one attribute of the right side at a "
             "time; with the same choice of violation it gives the same decomposition here.";
    case S::kBcnfMasikMegoriz: return "That one preserves every dependency.";
    case S::kBcnfMasikElveszett1: return "That one does not preserve the input's dependency {1}.";
    case S::kBcnfMasikElveszettT: return "That one does not preserve the input's dependencies {1}.";
    case S::kFormakNegyedik:
      return "With multivalued dependencies given, the forms up to BCNF below are those of the "
             "functional dependencies; 4NF takes both kinds. A scheme {4} is in 4NF when every "
             "multivalued dependency {2} {1} {3} that holds on it and is not trivial there (of "
             "the attributes of {4} outside {2}, some are in {3} and some are not) has a "
             "superkey {2}; which ones hold is read from the dependency basis of {2}. A scheme "
             "in 4NF is also in BCNF under every functional dependency that follows from both "
             "kinds.";
    case S::kNegyedikJo:
      return "4NF: every multivalued dependency {2} {1} {3} that holds on the scheme and is not "
             "trivial there has a superkey {2}.";
    case S::kNemNegyedik:
      return "not 4NF: {1} holds on the scheme and is not trivial there, and {2} is not a "
             "superkey.";
    case S::kNegyedikNyitott:
      return "whether it is in 4NF is not known: the search stopped after {1} dependency bases "
             "without finding a violation.";
    case S::kNegyCim:
      return "Design: a 4NF decomposition";
    case S::kNegyMagyaraz:
      return "A scheme {4} that breaks 4NF, where {2} {1} {3} holds on it and is not trivial "
             "there and {2} is not a superkey of {4}, is split into {2}{3} and {4}{5}{3}, until "
             "every scheme is in 4NF; each split is lossless, since {2} {1} {3} holds on {4}. "
             "The violation taken: one with a left side as small as any, the first in column "
             "order, and as its right side that of a multivalued dependency given with that left "
             "side, within the scheme, or else the first block of the left side's dependency "
             "basis that meets the scheme. Another choice can give another decomposition, equally "
             "valid. The splits:";
    case S::kNegyHasit:
      return "{1}: {2} holds and {3} is not a superkey: split into {4} and {5}.";
    case S::kNegyJo:
      return "{1}: in 4NF.";
    case S::kNegyNyitott:
      return "{1}: not known whether in 4NF: the search stopped after {2} dependency bases "
             "without finding a violation.";
    case S::kNegyBizonyitas:
      return "Proof, by this tool's own tests:";
    case S::kNegyChaseJo:
      return "the chase, with the multivalued dependencies too: lossless (row {1} becomes "
             "entirely distinguished);";
    case S::kNegyChaseJoUj:
      return "the chase, with the multivalued dependencies too: lossless (row {1}, one the chase "
             "added, becomes entirely distinguished);";
    case S::kTervTobbes:
      return "The minimal cover, the 3NF synthesis and the BCNF decomposition take the functional "
             "dependencies alone; the 4NF decomposition at the end takes the multivalued ones "
             "too.";
    case S::kNegyChaseNem:
      return "the chase, with the multivalued dependencies too: not lossless;";
    case S::kNegyChaseKorlat:
      return "the chase, with the multivalued dependencies too: not finished, since it "
             "stopped at its bound of {1} rows added before a row became entirely "
             "distinguished;";
    case S::kNegyFormak:
      return "4NF: {1}.";
    case S::kNegyFormaNem:
      return "{1} not in 4NF";
    case S::kNegyFormaNyitott:
      return "{1} not decided";
    case S::kBcnfRelacio:
      return "The relation is in BCNF: its BCNF decomposition is the relation itself.";
    case S::kBcnfSzintezis:
      return "The 3NF synthesis above is in BCNF as well, and it is lossless and preserves every "
             "dependency: it is the BCNF decomposition proposed here, {1}.";
    case S::kBcnfNemKell:
      return "The dependencies the splits lose are lost by their choices, not by BCNF.";
    case S::kBcnfKereses:
      return "A BCNF decomposition that preserves every dependency exists all the same: a search "
             "over the largest BCNF subsets of the relation ({1} closures) finds {2}. It is the "
             "BCNF decomposition proposed here.";
    case S::kBcnfNincs:
      return "No BCNF decomposition of this relation preserves every dependency: every one loses "
             "dependency {1} ({2}), since not even all the BCNF subsets of the relation together "
             "preserve it (a search of {3} closures). 3NF is then the form that keeps every "
             "dependency: the synthesis above. The BCNF decomposition proposed is the one the "
             "splits give.";
    case S::kBcnfNemTudni:
      return "Whether some BCNF decomposition preserves every dependency is not known: the search "
             "over the BCNF subsets of the relation stopped after {1} closures. The BCNF "
             "decomposition proposed is the one the splits give.";
    case S::kJHasznalat:
      return "Usage: lossless-grade EXERCISE ANSWER... [--target 3nf|bcnf|4nf]\n"
             "                      [--task decomposition|keys|cover|closure|normal-form]\n"
             "                      [--canonical] [--of A,B]\n"
             "                      [--format text|markdown|csv|json] [--lang en|hu]\n"
             "                      [--points attributes=1,lossless=1,preserving=1,normal_form=1]\n"
             "                      [--feedback DIR]\n"
             "                      [--worksheet FILE | --gradebook FILE --column NAME]\n"
             "       lossless-grade --generate N --out DIR [--seed S] [--attributes K]\n"
             "                      [--dependencies M] [--target 3nf|bcnf|4nf]\n"
             "                      [--preserving yes|no] [--quiz moodle|gift]\n"
             "       lossless-grade -h | --help | --version\n"
             "Marks each ANSWER, a student's decomposition of the relation of EXERCISE (an\n"
             "input file as lossless reads it), one scheme per line: the attributes named,\n"
             "the lossless join, dependency preservation and the normal form of every\n"
             "scheme against the target (3NF unless given).\n"
             "  --target T        the normal form every scheme must reach: 3nf, bcnf or 4nf\n"
             "                    (4nf: lossless by the chase with the exercise's\n"
             "                    multivalued dependencies too, X->>Y; with --generate,\n"
             "                    exercises with them, whose one task is the decomposition)\n"
             "  --task T          what each answer gives: decomposition (unless given), keys\n"
             "                    (the candidate keys, one per line), cover (a minimal cover,\n"
             "                    one dependency per line), closure (the closure of a set) or\n"
             "                    normal-form (the relation's highest normal form, and a\n"
             "                    dependency that breaks the next one)\n"
             "  --canonical       cover: one dependency per left side, not one attribute per\n"
             "                    right side\n"
             "  --of A,B          closure: the set, unless the exercise has a line\n"
             "                    closure: A,B\n"
             "  --format F        the marks' format: text (unless given), markdown, csv or\n"
             "                    json\n"
             "  --lang L          en or hu: the locale's language unless given\n"
             "  --points P        the points of each criterion met, 1 each unless given;\n"
             "                    each task's criteria are in man lossless-grade\n"
             "  --feedback DIR    one feedback file per answer in DIR\n"
             "  --worksheet FILE  fill Moodle's grading worksheet FILE, on standard output\n"
             "  --gradebook FILE  fill the column --column names of Canvas's gradebook FILE,\n"
             "                    on standard output\n"
             "  --column NAME     the column of --gradebook to fill\n"
             "  --generate N      write N exercises and their solutions, every task's, in DIR\n"
             "  --out DIR         the folder --generate writes to\n"
             "  --seed S          the seed of --generate, 1 unless given; the same seed\n"
             "                    gives the same exercises\n"
             "  --attributes K    the attributes of each exercise, 4 to 12 (5 to 8 unless\n"
             "                    given)\n"
             "  --dependencies M  the dependencies of each exercise, 1 to 12 (3 to 5 unless\n"
             "                    given)\n"
             "  --preserving P    with --generate --target bcnf: yes, only exercises where\n"
             "                    some BCNF decomposition preserves every dependency; no,\n"
             "                    only where none does\n"
             "  --quiz Q          with --generate: the exercises' questions also in DIR,\n"
             "                    quiz.xml (moodle, Moodle's XML) or quiz.txt (gift, GIFT)\n"
             "  -h, --help        this help\n"
             "  --version         the version and the licence\n"
             "  --                ends the options: every argument after it is a file, even\n"
             "                    if it begins with -\n";
    case S::kJNincsGyakorlat:
      return "no exercise given";
    case S::kJNincsValasz:
      return "no answer given";
    case S::kJIsmeretlenCel:
      return "unknown target: {1}";
    case S::kJRosszPont:
      return "--points takes criterion=points, not {1}";
    case S::kJRosszSzam:
      return "{1} takes a number from {2} to {3}, not {4}";
    case S::kJNincsKimenet:
      return "--generate needs --out";
    case S::kJUresGyakorlat:
      return "the exercise {1} names no attribute";
    case S::kJNemIrhato:
      return "cannot write {1}: {2}";
    case S::kJMappaBemenet:
      return "the feedback folder {1} holds {2}, an input it could overwrite: no feedback "
             "is written; name another folder";
    case S::kJBemenetFelett:
      return "the feedback file {1} is the input {2}: no feedback is written; name another "
             "folder";
    case S::kJAttrJo:
      return "The schemes name exactly the relation's attributes.";
    case S::kJHianyzik:
      return "Missing attributes: {1}.";
    case S::kJTobblet:
      return "Names the exercise does not have: {1}.";
    case S::kJNemFelbontas:
      return "This is not a decomposition of the relation, so it fails every other criterion too.";
    case S::kJVesztesegmentes:
      return "Lossless: the chase makes a row entirely distinguished.";
    case S::kJVeszteseges:
      return "Not lossless: no row becomes entirely distinguished. The final tableau, read as a "
             "relation, satisfies every dependency, yet the join of its projections holds the "
             "tuple of distinguished symbols, which it lacks: {1}.";
    case S::kJMegoriz:
      return "Every dependency is preserved.";
    case S::kJElveszett:
      return "Not preserved: the exercise's dependencies {1}.";
    case S::kJFormaJo:
      return "Every scheme is at least in {1}.";
    case S::kJForma:
      return "Line {1}, {2}: {3}.";
    case S::kJFormaNyitott:
      return "Line {1}, {2}: at least {3}; not decided.";
    case S::kJAlatta:
      return "Line {1}, {2}: {3}, below {4}; {5}";
    case S::kJBenne:
      return "Note: the scheme on line {1} lies within the one on line {2}.";
    case S::kJIsmetelt:
      return "Note: the scheme on line {1} repeats line {2}.";
    case S::kJPontszam:
      return "Score: {1} of {2}.";
    case S::kJHibaUres:
      return "the answer names no scheme";
    case S::kJHibaOlvas:
      return "cannot read the answer: {1}";
    case S::kJHibaNemFajl:
      return "the answer is not a regular file (a folder, a FIFO or a device), so it is not opened";
    case S::kJHibaOrias:
      return "the answer is larger than {1} bytes";
    case S::kJHibaMemoria:
      return "not enough memory for the answer";
    case S::kJHibaBelso:
      return "the answer could not be marked ({1})";
    case S::kJUresNev:
      return "the empty name";
    case S::kJNyitott:
      return "undecided";
    case S::kJAlattaNyitott:
      return "Line {1}, {2}: below {3}; {4}";
    case S::kJFormaDontetlen:
      return "Whether every scheme is at least in {1} is not decided: the search stopped at its "
             "limit of {2} closures. The points of this criterion ({3}) are neither given nor "
             "taken: the score is out of {4}.";
    case S::kJValasz:
      return "answer";
    case S::kJPont:
      return "score";
    case S::kJAttr:
      return "attributes";
    case S::kJVeszt:
      return "lossless";
    case S::kJMeg:
      return "preserving";
    case S::kJNf:
      return "normal form ({1})";
    case S::kJVissza:
      return "feedback";
    case S::kJHiba:
      return "error";
    case S::kJIgen:
      return "yes";
    case S::kJNem:
      return "no";
    case S::kJFej:
      return "{1}: {2} of {3}";
    case S::kJOsszesen:
      return "{1} answers, {2} of them with full marks; {3} could not be marked.";
    case S::kJOsszesen1:
      return "{1} answer, {2} with full marks; {3} could not be marked.";
    case S::kJKevesFeladat:
      return "cannot make {1} different exercises of {2} attributes and {3} dependencies";
    case S::kJHibaMondat:
      return "The answer could not be marked: {1}.";
    case S::kJElveszett1:
      return "Not preserved: the exercise's dependency {1}.";
    case S::kJElveszettFd:
      return "{1} (line {2})";
    case S::kJMegorizFd:
      return "Every functional dependency is preserved.";
    case S::kJKviz4nf:
      return "--quiz goes with --target 3nf or bcnf: a 4NF exercise has no questions a platform marks";
    case S::kGBontas4NF:
      return "1. Give a lossless decomposition of R into 4NF that preserves every functional dependency, one "
             "scheme per line.";
    case S::kTLezartTobb:
      return "Missing: {1}; the exercise's multivalued dependencies with its functional ones add it to "
             "the closure of {2} (from X ->> Y and Z -> {1}, {1} in Y, Z outside Y, X -> {1} follows).";
    case S::kTKulcsKeret:
      return "the search for the candidate keys stopped after {1} closures, so the keys missing cannot be counted";
    case S::kTFormaKeret:
      return "the relation's normal form is not decided within the search's budget, so the answer cannot be checked against it";
    case S::kJUjSor:
      return "row {1}, added";
    case S::kJTobbKorlat:
      return "the chase with multivalued dependencies added {1} rows without deciding whether the "
             "decomposition is lossless";
    case S::kJNegyAlatta:
      return "Line {1}, {2}: below 4NF; {3} ->> {4} holds on it, is not trivial there, and {3} is no "
             "superkey of it.";
    case S::kJNegyNyitott:
      return "Line {1}, {2}: whether it is in 4NF is not decided.";
    case S::kJNegyDontetlen:
      return "Whether every scheme is in 4NF is not decided: the search stopped at its limit of {1} "
             "dependency bases. The points of this criterion ({2}) are neither given nor taken: the "
             "score is out of {3}.";
    case S::kJTobbCsak4nf:
      return "line {1}: {2} is a multivalued dependency; an exercise with multivalued dependencies is "
             "marked only as a decomposition into 4NF (--target 4nf), its keys (--task keys) or a closure "
             "(--task closure)";
    case S::kJHibaAzonos:
      return "its name is that of another answer, {1}; rename one of them";
    case S::kJVisszaHiba:
      return "the feedback file {1} could not be written: {2}";
    case S::kJFejHiba:
      return "{1}: not marked";
    case S::kJLapNemCsv:
      return "the sheet {1} is not CSV as it stands: a quote out of place at byte {2}";
    case S::kJLapUres:
      return "the sheet {1} is empty";
    case S::kJLapOszlop:
      return "the sheet {1} has no column {2}";
    case S::kJLapMax:
      return "the sheet {1} gives no Maximum Grade as a number for {2}";
    case S::kJLapLehet:
      return "the sheet {1} gives no Points Possible as a number for {2}";
    case S::kJArva:
      return "the answer {1} ({2}) has no student in the sheet, so its mark is in no row";
    case S::kJKetLap:
      return "--worksheet and --gradebook cannot be given together";
    case S::kTIsmeretlen:
      return "Line {1}: {2} is no attribute of the relation.";
    case S::kTNemFugg:
      return "Line {1} is not a dependency X->Y: `{2}`.";
    case S::kTNemHalmaz:
      return "Line {1} is a dependency, not a set of attributes: `{2}`.";
    case S::kTUresHalmaz:
      return "Line {1} names no attribute: `{2}`.";
    case S::kTNemOlvas:
      return "Line {1} names neither a normal form nor a dependency: `{2}`.";
    case S::kTTagadott:
      return "Line {1} names only normal forms it says the relation is not in: `{2}`; the answer is the "
             "highest one it is in.";
    case S::kTKulcs:
      return "Line {1}: {2} is a candidate key.";
    case S::kTSzuper:
      return "Line {1}: {2} is a superkey but not minimal: {3}+ already holds every attribute.";
    case S::kTNemSzuper:
      return "Line {1}: {2} is not a superkey: {2}+ = {3} lacks {4}.";
    case S::kTIsmetelt:
      return "Note: line {1} repeats line {2}.";
    case S::kTKulcsMind:
      return "Every candidate key is named.";
    case S::kTKulcsHiany:
      return "Candidate keys missing: {1} of {2}.";
    case S::kTNemKovet:
      return "Line {1}: {2} does not follow from the exercise's dependencies: {3}+ = {4}.";
    case S::kTNemFedi:
      return "The exercise's {1} (its line {2}) does not follow from the answer: there {3}+ = {4}.";
    case S::kTTobbJobb:
      return "Line {1}: {2} has more than one attribute on its right side.";
    case S::kTKetBal:
      return "Line {1}: {2} has the left side of line {3}; a canonical cover gives each left side once.";
    case S::kTFelesleges:
      return "Line {1}: {2} is extraneous in {3}: {4}+ = {5} already holds its right side.";
    case S::kTRedundans:
      return "Line {1}: {2} is redundant: without it {3}+ = {4} holds its right side.";
    case S::kTJobbFelesleges:
      return "Line {1}: {2} need not be on the right side of {3}: without it there {4}+ = {5} holds it.";
    case S::kTEkvivalens:
      return "The answer is equivalent to the exercise's dependencies.";
    case S::kTJobbJo:
      return "Every right side is one attribute.";
    case S::kTBalJo:
      return "Every left side is given once.";
    case S::kTNincsFelesleges:
      return "No left side has an extraneous attribute.";
    case S::kTNincsRedundans:
      return "No dependency is redundant.";
    case S::kTCsakEkvivalens:
      return "The other criteria earn points only for an answer equivalent to the exercise's dependencies.";
    case S::kTLezartHiany:
      return "Missing: {1}; the exercise's {2} (its line {3}) adds it to the closure.";
    case S::kTLezartTobblet:
      return "Not in {2}+: {1}.";
    case S::kTLezartJo:
      return "{1}+ = {2}: right.";
    case S::kTElsodleges:
      return "{1} is prime";
    case S::kTNemKulcsresz:
      return "{1} is no proper part of a key";
    case S::kTSzuperkulcs:
      return "{1} is a superkey";
    case S::kTSertFolosleg:
      return "Line {1}: the relation is in BCNF, so no dependency breaks a normal form.";
    case S::kTTrivialis:
      return "Line {1}: {2} is trivial.";
    case S::kTNemSerti:
      return "Line {1}: {2} does not break {3}: {4}.";
    case S::kTSerti:
      return "Line {1}: {2}";
    case S::kTFormaNincs:
      return "The answer names no normal form (1NF, 2NF, 3NF or BCNF).";
    case S::kTFormaJo:
      return "The relation's highest normal form is {1}: right.";
    case S::kTFormaMagas:
      return "The relation is not in {1}.";
    case S::kTFormaAlacsony:
      return "The relation is in {1} as well.";
    case S::kTSertHiany:
      return "No dependency that breaks {1} is given.";
    case S::kTSzKulcsok:
      return "every line a key";
    case S::kTSzTeljes:
      return "every key named";
    case S::kTSzEkvivalens:
      return "equivalent";
    case S::kTSzJobb:
      return "single right sides";
    case S::kTSzBal:
      return "each left side once";
    case S::kTSzFelesleges:
      return "no extraneous attribute";
    case S::kTSzRedundans:
      return "no redundant dependency";
    case S::kTSzLezart:
      return "closure";
    case S::kTSzForma:
      return "normal form";
    case S::kTSzSertes:
      return "violating dependency";
    case S::kJIsmeretlenFeladat:
      return "unknown task {1}: decomposition, keys, cover, closure or normal-form";
    case S::kJNincsLezart:
      return "the closure task needs its set: a line closure: A,B in the exercise, or --of A,B";
    case S::kJRosszLezart:
      return "the set whose closure is asked, {1}, names no attribute of the exercise: {2}";
    case S::kTHibaUres:
      return "the answer is empty";
    case S::kTLezartOnmaga:
      return "Missing: {1}, which {2} holds itself.";
    case S::kGFej:
      return "Task: the relation R({1}) with the dependencies above.";
    case S::kGKulcsok:
      return "1. Give every candidate key of R, one per line.";
    case S::kGFedes:
      return "2. Give a minimal cover of the dependencies, one dependency per line.";
    case S::kGLezart:
      return "3. Give the closure of this set: {1}.";
    case S::kGForma:
      return "4. Give the highest normal form of R and, unless it is BCNF, a dependency that breaks the next one.";
    case S::kGBontas3NF:
      return "5. Give a lossless decomposition of R into 3NF that preserves every dependency, one scheme per line.";
    case S::kGBontasBCNF:
      return "5. Give a lossless decomposition of R into BCNF, one scheme per line.";
    case S::kGVanMegorzo:
      return "   Some such decomposition preserves every dependency: give one.";
    case S::kGNincsMegorzo:
      return "   No such decomposition preserves every dependency.";
    case S::kJRosszMegorzo:
      return "--preserving takes yes or no: {1}";
    case S::kJMegorzoCel:
      return "--preserving goes with --generate and --target bcnf";
    case S::kGMegoldasNincs:
      return "This decomposition loses a dependency: no BCNF decomposition of R keeps them all.";
    case S::kQLeiras:
      return "R({1}) with the dependencies {2}";
    case S::kQKulcs:
      return "{1}. Which of these are candidate keys of R?";
    case S::kQForma:
      return "{1}. What is the highest normal form of R?";
    case S::kQVeszt:
      return "{1}. Is the decomposition of R into {2} lossless?";
    case S::kQMeg:
      return "{1}. Does the decomposition of R into {2} preserve every dependency?";
    case S::kQLezart:
      return "{1}. Give the closure of {2}: its attributes in alphabetical order, separated by commas (for example A,B,C).";
    case S::kQBontas3NF:
      return "{1}. Give a lossless decomposition of R into 3NF that preserves every dependency, one scheme per line.";
    case S::kQBontasBCNF:
      return "{1}. Give a lossless decomposition of R into BCNF, one scheme per line.";
    case S::kQJavit:
      return "Marked by lossless-grade: lossless-grade exercise-{1}.txt answers/*.txt{2}. One right answer: {3}";
    case S::kQKulcsok:
      return "keys";
    case S::kQNf:
      return "normal form";
    case S::kQVesztN:
      return "lossless";
    case S::kQMegN:
      return "preserving";
    case S::kQLezartN:
      return "closure";
    case S::kQBontasN:
      return "decomposition";
    case S::kJRosszKviz:
      return "--quiz takes moodle or gift: {1}";
    case S::kJKvizKell:
      return "--quiz goes with --generate";
    case S::kJOszlopKell:
      return "--gradebook and --column go together: the sheet and the column to fill";
    case S::kJNemPontozott:
      return "the answer {1} ({2}) could not be marked; its grade in the sheet is left as it was";
    case S::kJCim:
      return "Marks";
    case S::kJelSema:
      return "line {1}: {2} is read as the scheme {3}.";
    case S::kJelSemak:
      return "line {1}: {2} is read as the schemes {3}.";
    case S::kJelHalmaz:
      return "line {1}: {2} is read as the set {3}.";
    case S::kJelHalmazok:
      return "line {1}: {2} is read as the sets {3}.";
    case S::kJelFugg:
      return "line {1}: {2} is read as the dependency {3}.";
    case S::kJelFuggMaskent:
      return "line {1}: {2} is read as the dependency {3}, a name on its left side holding \"-\" or \">\"; lossless cuts the left side at the line's first \"-\" and the right side after its first \">\", and so reads the line otherwise.";
    case S::kJelFuggSemanak:
      return "line {1}: {2} is read as the dependency {3}; lossless reads every line before the first empty line as a scheme, this one too: for lossless, put an empty line after the schemes.";
    case S::kJelKihagyva:
      return "line {1}: {2} is skipped, as a comment, a heading or blanks.";
    case S::kJelValaszFugg:
      return "line {1}: {2} is a dependency; an answer is marked by its schemes, so the line is skipped.";
    case S::kJelUtf16:
      return "line {1}: the file is UTF-16, and is read as text.";
    case S::kJelCrVeg:
      return "line {1}: a carriage return alone ends this line and every line like it, as old Mac editors end lines.";
    case S::kJelOsszevonva:
      return "line {1}: {2} writes accents as marks of their own; each is read as one letter with its base (NFC).";
    case S::kJelKisbetu:
      return "line {1}: {2} is taken as the name {3}, which differs from it only in case.";
    case S::kJelNemUtf8:
      return "line {1}: the file is not UTF-8 text, so it is read byte for byte, as lossless reads it, and no other notation is read; save it as UTF-8 to have its names read as text.";
    case S::kOhNemSzoveg:
      return "line {1}: the file is not text in UTF-8, nor UTF-16 with its byte order mark; save it as UTF-8 (in Notepad: Save As, Encoding: UTF-8) and try again.";
    case S::kOhKetertelmu:
      return "line {1}: {2} can be read two ways: {3} is a name, and so are {4}; write {5} for these, or {6} for the name {3}.";
    case S::kOhTobberteku:
      return "line {1}: {2} is a multivalued dependency, which is not read yet; write functional dependencies with \"->\".";
    case S::kOhTobbNyil:
      return "line {1}: {2} has more than one arrow; write one dependency a line, like A,B->C.";
    case S::kOhNyilnelkul:
      return "line {1}: {2} has no arrow, but comes after the dependencies; write the schemes first, then one dependency a line, like A,B->C.";
    case S::kOhZarojel:
      return "line {1}: {2} has a bracket that is not closed, or names outside the brackets; write a scheme like R1(A,B,C) or A,B,C.";
    case S::kOhIsmeretlen:
      return "line {1}: {2} names {3}, which no scheme of the exercise has.";
    case S::kOhGyakorlat:
      return "the exercise {1} cannot be marked against: {2}";
    case S::kOhExact:
      return "To read the file as lossless reads it, give --exact.";
    case S::kFSzokozNelkul:
      return "line {1}: the name {2} begins or ends with a blank, and the blank belongs to the name; without it, write {3}.";
    case S::kFIsmeteltEgy:
      return "line {1}: the scheme {2} is given again; lossless makes one row of the two.";
    case S::kFIsmeretlenBetuk:
      return "line {1}: no scheme has the name {2}: on a left side it never tells rows apart, on a right side it changes nothing; for {3} write {4}.";
    case S::kJelFuggek:
      return "line {1}: {2} is read as the dependencies {3}.";
    case S::kJelRelacio:
      return "line {1}: {2} is read as the relation {3}, which the other schemes decompose, and not as a scheme of the decomposition: as one, it would make the decomposition lossless whatever the dependencies.";
    case S::kJelMinden:
      return "line {1}: the scheme {3} holds every attribute, so the decomposition is lossless whatever the dependencies. If the line is the relation decomposed, not one of its schemes, name it R and write it first, as R(A,B,C), to have it read as the relation, or leave it out.";
    case S::kOhVagas:
      return "line {1}: {2} holds several dependencies, and {3}, between two of them, can belong to the right side of the one before or to the left side of the one after; write one dependency a line, like A,B->C, or cut them by semicolons: A->B,C; D->E.";
    case S::kOhRelacioBovebb:
      return "line {1}: {2} is read as the relation {3}, and it has {4}, which no scheme after it has, though a decomposition keeps every attribute of the relation; add {4} to a scheme, or, if the line is a scheme itself, name it otherwise than {3}.";
    case S::kOhRelacioSzukebb:
      return "line {1}: {2} is read as the relation {3}, by the names of the schemes after it, yet they have {4}, which it lacks; add {4} to the relation, or, if the line is a scheme itself, name it otherwise than {3}.";
  }
  return "";
}
