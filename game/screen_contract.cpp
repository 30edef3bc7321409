// screen_contract.cpp: screen 7, the contract and the coach talk.
#include "game/game.h"

// The contract screen's drawing comes with its own screen.
void DrawContractScreen() {}

// The contract screen's buttons come with its own screen.
void UpdateContractScreen() {}
