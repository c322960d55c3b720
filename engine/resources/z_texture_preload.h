// The textures of the next screen loaded while the screen before it still shows (under a screen
// change's cover): their files are read and decoded off the game's thread where the platform has
// decode workers (platform/hge/hge_backend.h), and handed to the platform a few a frame, so that
// no frame takes the whole load. A queued texture asked for before its turn is loaded then,
// perhaps already decoded; either way it ends up with the texels a load of its own would give it.
#pragma once

#include <string>
#include <vector>

namespace z_engine {

class Texture;

namespace TexturePreload {

// Texels handed to the platform in one Step at most (always one texture at least).
constexpr std::size_t kStepBytes = 2u << 20;

// Queues every texture of the groups, then the textures named, that is not loaded or queued yet.
void Start(const std::vector<std::string>& groups, const std::vector<std::string>& textures = {});
// Once a frame: loads the queued textures whose decode is done, in queue order, up to
// kStepBytes of texels. True when nothing is left queued.
bool Step();
// Whether textures are queued and not loaded yet.
bool Pending();
// Loads the texture now when it is queued (with the ones queued before it): true when it was,
// loaded or not. Called by the texture's own load.
bool Take(Texture& texture);
// Forgets everything queued; the decode workers stop.
void Reset();

}  // namespace TexturePreload

}  // namespace z_engine
