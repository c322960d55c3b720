// Pictures that could not be had for lack of memory. Each is refused where it runs short (its
// decode, its upload to the driver) and its load goes on as a broken file's would; the game asks
// here whether any was, since a game whose pictures went missing for want of memory plays blind.
#pragma once

namespace platform {

// Noted by the decode and the backends, on any thread.
void NotePictureShortOfMemory();

// Whether a picture has been refused for lack of memory since the process started.
bool PictureShortOfMemory();

}  // namespace platform
