#include "game/field/chain_input.h"

void S_INPUT::CancelChain(int, int) {}
