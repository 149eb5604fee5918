// What lossless-explain needs from the platform: the user's language, progress
// on a terminal (in the page, a message to it), and a Windows console that
// shows accents.
#ifndef LOSSLESS_SZAVAK_KONZOL_H_
#define LOSSLESS_SZAVAK_KONZOL_H_

#include <cstdint>
#include <ostream>
#include <string>

#include "szavak/szotar.h"

// Hungarian when the locale's language is (LC_ALL, LC_MESSAGES, LANG, the
// first one set; on Windows the user's interface language), else English.
tipNyelv AlapNyelv();

// Sets the language: the one --lang names among the arguments, taken before
// the rest so that every message comes in it (up to a --, which ends the
// options), else the locale's. Returns
// what --lang said, for the caller to check.
std::string NyelvArg(int argc, char** argv);

// Shows how far the chase is on standard error, when that is a terminal and
// the work has taken more than a second; at most a few times a second. In
// the page the worker posts it instead.
void Halad(int32_t menet, int64_t lepesek);
// Clears what Halad showed.
void HaladVege();

// Makes `ki`, standard output's stream, write to it through a buffer that
// keeps why a write first failed. Called before KonzolraIr, which replaces it
// on a Windows console.
void KimenetFigyel(std::ostream& ki);
// Why a write to standard output through KimenetFigyel's buffer failed, in
// the system's words.
std::string KiirasHiba();

// On a Windows console, makes `ki` write through the console's own wide
// character output, which shows any character whatever the code page.
void KonzolraIr(std::ostream& ki);

#endif  // LOSSLESS_SZAVAK_KONZOL_H_
