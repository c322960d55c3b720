#include "game/field/s_gen.h"

S_GEN s_gen;

void S_GEN::Load() { ++load_calls; }
