#include "game/field/chain_input.h"

S_INPUT s_input;

void S_INPUT::Init() { ++init_calls; }

void S_INPUT::Input() { ++input_calls; }

void S_INPUT::CancelChain(int, int) { ++s_input.cancel_calls; }
