#include "game/app/game_entry.h"

int main() { return GameMain(); }
