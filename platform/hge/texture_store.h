// The textures a backend hands out and the texels a lock hands out, with the lock rules both
// backends share: a texture is locked once at a time, on a rectangle inside it (all zeros = the
// whole texture).
#pragma once

#include <map>
#include <vector>

#include "platform/hge/hge_types.h"

namespace platform {

struct StoredTexture {
    int width = 0, height = 0;
    // 0xAARRGGBB, rows top to bottom; what Texture_Lock hands out. A backend whose driver keeps
    // the texels may hold them here only while the texture is locked.
    std::vector<DWORD> texels;
    unsigned gpu_name = 0;  // the backend's own copy, when it has one
    bool locked = false, lock_read_only = true;
    int lock_x = 0, lock_y = 0, lock_w = 0, lock_h = 0;
    int locks = 0, unlocks = 0;

    const DWORD* LockedFirst() const {
        return &texels[static_cast<std::size_t>(lock_y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(lock_x)];
    }
};

class TextureStore {
public:
    HTEXTURE Add(int width, int height, std::vector<DWORD> texels);
    StoredTexture* Find(HTEXTURE tex);
    const StoredTexture* Find(HTEXTURE tex) const;
    void Erase(HTEXTURE tex) { textures_.erase(tex); }
    void Clear() { textures_.clear(); }
    int Width(HTEXTURE tex) const;
    int Height(HTEXTURE tex) const;
    int Count() const { return static_cast<int>(textures_.size()); }
    // Null for an unknown or already locked texture, or a rectangle that leaves it.
    DWORD* Lock(HTEXTURE tex, bool read_only, int left, int top, int width, int height);
    // The texture whose locked rectangle changed and must reach the backend's copy, else null.
    StoredTexture* Unlock(HTEXTURE tex);
    std::map<HTEXTURE, StoredTexture>& All() { return textures_; }

private:
    std::map<HTEXTURE, StoredTexture> textures_;
    HTEXTURE next_ = 1;
};

}  // namespace platform
