// F2's screenshot: the next free "shot001.png" .. "shot999.png" in the user-data folder, which
// unlike the program folder is the player's to write.
#pragma once

void TakeGameScreenshot();
