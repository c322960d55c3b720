/*
 * Defines the shared link rows, all unavailable until filled in.
 */
#include "game/services/game_links.h"

GameLinksState GameLinkRows;
