#include "game/field/s_power.h"

S_POWER s_power;

void S_POWER::Init() { ++init_calls; }

void S_POWER::Update() { ++update_calls; }

void S_POWER::Render() { ++render_calls; }
