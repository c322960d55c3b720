/*
 * Keeps textures in a map under increasing handles and tracks one lock per texture. Lock records
 * the rectangle and Unlock hands the texture back for upload if it was locked for writing.
 */
#include "platform/hge/texture_store.h"

namespace platform {

HTEXTURE TextureStore::Add(int width, int height, std::vector<DWORD> texels) {
    StoredTexture t;
    t.width = width;
    t.height = height;
    t.texels = std::move(texels);
    // Counting starts at 1, which leaves 0 free to mean no texture.
    const HTEXTURE handle = next_++;
    textures_[handle] = std::move(t);
    return handle;
}

StoredTexture* TextureStore::Find(HTEXTURE tex) {
    auto it = textures_.find(tex);
    return it == textures_.end() ? nullptr : &it->second;
}

const StoredTexture* TextureStore::Find(HTEXTURE tex) const {
    auto it = textures_.find(tex);
    return it == textures_.end() ? nullptr : &it->second;
}

int TextureStore::Width(HTEXTURE tex) const {
    const StoredTexture* t = Find(tex);
    return t ? t->width : 0;
}

int TextureStore::Height(HTEXTURE tex) const {
    const StoredTexture* t = Find(tex);
    return t ? t->height : 0;
}

DWORD* TextureStore::Lock(HTEXTURE tex, bool read_only, int left, int top, int width, int height) {
    StoredTexture* t = Find(tex);
    if (!t || t->locked) return nullptr;
    if (left == 0 && top == 0 && width == 0 && height == 0) {
        width = t->width;
        height = t->height;
    }
    // Subtracting, not adding left + width, avoids integer overflow: on a 64-wide texture, left 60
    // and width 8 fail because 8 > 4.
    if (left < 0 || top < 0 || width <= 0 || height <= 0 || width > t->width - left || height > t->height - top)
        return nullptr;
    t->locked = true;
    t->lock_read_only = read_only;
    t->lock_x = left;
    t->lock_y = top;
    t->lock_w = width;
    t->lock_h = height;
    ++t->locks;
    // Rows stay a full texture width apart, and texels must already be filled.
    return const_cast<DWORD*>(t->LockedFirst());
}

StoredTexture* TextureStore::Unlock(HTEXTURE tex) {
    StoredTexture* t = Find(tex);
    if (!t || !t->locked) return nullptr;
    t->locked = false;
    ++t->unlocks;
    // The lock rectangle stays set for the caller's upload.
    return t->lock_read_only ? nullptr : t;
}

}  // namespace platform
