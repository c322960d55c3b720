// The program's start, main loop and exit.
#pragma once

int GameMain();
