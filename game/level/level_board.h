// The level's handlers of the board's reports: the statistics, the panels the board's pieces fly
// to, the level's delayed calls and phases. Installed by the level as it enters.
#pragma once

void InstallLevelBoardEvents();
