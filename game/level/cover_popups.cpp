#include "game/level/cover_popups.h"

CoverNodeManager InterfaceCoverSet;
CoverNodeManager HeroesCoverSet;

void CoverNodeManager::HideAll() {}

void LoadCoverTextConfig() {}
void LoadCoverNodeConfig() {}
