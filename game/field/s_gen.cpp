#include "game/field/s_gen.h"

S_GEN s_gen;

void S_GEN::Load() { ++load_calls; }

void S_GEN::Step() { ++step_calls; }

void S_GEN::Rebuild() { ++rebuild_calls; }
