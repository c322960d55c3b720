// The engine's one resource type: an image file of the program folder decoded into a platform
// texture, and the texture groups of the Lua table "TEXTURES".
#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "engine/resources/z_resource_manager.h"
#include "platform/hge/hge_types.h"

namespace z_engine {

class Texture : public Resource {
public:
    Texture(const std::string& name, const std::string& group) : Resource(name, group) {}
    ~Texture() override;

    // Takes "file" (UTF-8, relative to the program folder or absolute) from the descriptor.
    bool LoadDescriptor(const LuaRef& descriptor) override;

    // An empty ARGB texture that counts as loaded. False (logged, left unloaded) on failure.
    bool CreateEmpty(int width, int height);
    // Takes a platform texture made from this texture's file ahead of its load (see
    // z_texture_preload.h): it counts as loaded.
    void Adopt(HTEXTURE texture);
    // 32-bit ARGB texels of the rectangle (all zeros: the whole texture); null when there is no
    // texture or the rectangle is outside it.
    DWORD* Lock(bool read_only, int left, int top, int width, int height);
    void Unlock();

    HTEXTURE GetHandle() const { return texture_; }  // 0 while not created
    int GetWidth() const { return surface_width_; }
    int GetHeight() const { return surface_height_; }
    int GetImageWidth() const { return image_width_; }
    int GetImageHeight() const { return image_height_; }

protected:
    // Decodes the file; fails silently for a missing or undecodable file.
    bool Create() override;
    void Release() override;

private:
    HTEXTURE texture_ = 0;
    int surface_width_ = 0;
    int surface_height_ = 0;
    int image_width_ = 0;
    int image_height_ = 0;
};

using TexturePtr = boost::intrusive_ptr<Texture>;

// Registers the type "texture", the built-in textures and the groups of "TEXTURES". Needs the
// platform interface initiated.
void InitTextures();
// "texture.null" (never has data) and "texture.default" (2x2 red, green, blue, white), both in
// "engine_group".
void CreateBuiltinTextures();
// One unloaded texture per "TEXTURES" entry, in its "group" or "default_group".
void LoadTextureDescriptors();

}  // namespace z_engine
