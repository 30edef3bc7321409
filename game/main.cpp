// main.cpp: the program's entry point: the game takes no command-line input.
#include "game/game.h"

int main() { return WinMain(); }
