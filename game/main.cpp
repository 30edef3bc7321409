// main.cpp: the program's entry point: the game takes no command-line input.
#include "engine/logset.h"
#include "game/game.h"

// The one log set is built before main and torn down at exit, yet nothing writes to it. The linker
// takes an object out of the engine's archive only for a name the program refers to, so this is
// what keeps the log set (and its construction before main) in the program.
[[gnu::used]] static KLogSet* const kProgramLogSet = &gLogSet;

int main() { return WinMain(); }
