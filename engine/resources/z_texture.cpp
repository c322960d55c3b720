#include "engine/resources/z_texture.h"

#include <cstdio>
#include <new>

#include <boost/shared_ptr.hpp>

#include "engine/core/z_platform.h"
#include "engine/core/z_fstreams.h"
#include "engine/core/z_log.h"
#include "engine/core/z_string.h"
#include "engine/resources/z_texture_preload.h"

namespace z_engine {

namespace {

ResourcePtr CreateTexture(const std::string& name, const std::string& group) {
    return ResourcePtr(new Texture(name, group));
}

// What the log says of a file that was not read whole (empty: read, but nothing in it).
const char* ReadRefusal(const std::string& why) {
    if (why == "cannot open file") return "no such file";
    if (why == "cannot read file") return "cannot read file";
    return "file too large or empty";
}

// A picture short of memory draws as a blank rectangle: said on stderr as well, where a player
// sees it with the log off, as a shipped game has it.
void SayOutOfMemory(const std::wstring& file) {
    std::fprintf(stderr, "can't load texture [%s]: out of memory\n", ToNarrow(file).c_str());
}

}  // namespace

Texture::~Texture() {
    // Normally unloaded by the manager first; a texture made outside it frees its own data.
    if (texture_ != 0) Release();
}

bool Texture::LoadDescriptor(const LuaRef& descriptor) {
    std::string file;
    ReadLuaString(file, descriptor["file"]);
    file_ = ToWide(file);
    return true;
}

bool Texture::Create() {
    HGE* hge = GetHGE();
    // "texture.null" has no file; the program folder itself is no image.
    if (!hge || file_.empty()) return false;
    // The engine log is the one place a missing or broken image shows; the game draws on
    // without it. Memory that cannot be had for the file, its texels or their upload is such a
    // refusal too, on the way ahead as here: the game goes on without the picture.
    HTEXTURE tex = 0;
    try {
        // Queued to load ahead: taken now. One that failed there loads here, and logs why.
        if (TexturePreload::Take(*this) && texture_ != 0) return true;
        const std::string path = ToNarrow(IsAbsolutePath(file_) ? file_ : EngineCore::GetProgramFolder() + file_);
        std::string bytes, why;
        if (!ReadWholeFile(path, kMaxWholeFileBytes, bytes, &why) || bytes.empty()) {
            Z_LOGF(EngineLog::Error, boost::format("can't load texture [%1%]: %2%") % ToNarrow(file_) %
                                         ReadRefusal(why));
            return false;
        }
        tex = hge->Texture_LoadFromMemory(bytes.data(), bytes.size());
    } catch (const std::bad_alloc&) {
        SayOutOfMemory(file_);
        Z_LOGF(EngineLog::Error, boost::format("can't load texture [%1%]: out of memory") % ToNarrow(file_));
        return false;
    }
    if (tex == 0) {
        const std::string why = hge->System_GetErrorMessage();
        if (why.find("memory") != std::string::npos) SayOutOfMemory(file_);  // "out of memory", "no memory for"
        Z_LOGF(EngineLog::Error, boost::format("can't load texture [%1%]: %2%") % ToNarrow(file_) % why);
        return false;
    }
    texture_ = tex;
    // The platform makes the surface exactly the image's size.
    surface_width_ = image_width_ = hge->Texture_GetWidth(tex);
    surface_height_ = image_height_ = hge->Texture_GetHeight(tex);
    return true;
}

void Texture::Adopt(HTEXTURE texture) {
    Release();
    HGE* hge = GetHGE();
    texture_ = texture;
    surface_width_ = image_width_ = hge ? hge->Texture_GetWidth(texture) : 0;
    surface_height_ = image_height_ = hge ? hge->Texture_GetHeight(texture) : 0;
    loaded_ = 1;
}

void Texture::Release() {
    if (texture_ == 0) return;
    // Without an interface the texture went with it.
    if (HGE* hge = GetHGE()) hge->Texture_Free(texture_);
    texture_ = 0;
}

bool Texture::CreateEmpty(int width, int height) {
    Release();
    loaded_ = 1;
    HGE* hge = GetHGE();
    texture_ = hge ? hge->Texture_Create(width, height) : 0;
    if (texture_ == 0) {
        Z_LOG(EngineLog::Error, "Can't create texture");
        loaded_ = 0;
        return false;
    }
    surface_width_ = image_width_ = hge->Texture_GetWidth(texture_);
    surface_height_ = image_height_ = hge->Texture_GetHeight(texture_);
    return true;
}

DWORD* Texture::Lock(bool read_only, int left, int top, int width, int height) {
    HGE* hge = GetHGE();
    if (!hge || texture_ == 0) return nullptr;
    return hge->Texture_Lock(texture_, read_only, left, top, width, height);
}

void Texture::Unlock() {
    if (HGE* hge = GetHGE(); hge && texture_ != 0) hge->Texture_Unlock(texture_);
}

void InitTextures() {
    ResourceManager::RegisterType("texture", &CreateTexture);
    CreateBuiltinTextures();
    LoadTextureDescriptors();
}

void CreateBuiltinTextures() {
    ResourceManager::Create("texture", "texture.null", "engine_group");

    const TexturePtr def =
        boost::dynamic_pointer_cast<Texture>(ResourceManager::Create("texture", "texture.default", "engine_group"));
    // Without a texture there is nothing to fill: sprites falling back to it draw untextured.
    if (!def || !def->CreateEmpty(2, 2)) return;
    DWORD* texels = def->Lock(false, 0, 0, 0, 0);
    if (!texels) return;
    // Rows of a locked texture are its surface width apart.
    const int pitch = def->GetWidth();
    texels[0] = 0xFFFF0000;
    texels[1] = 0xFF00FF00;
    texels[pitch] = 0xFF0000FF;
    texels[pitch + 1] = 0xFFFFFFFF;
    def->Unlock();
}

void LoadTextureDescriptors() {
    Lua& lua = Lua::Instance();
    const LuaRef textures = lua.GetGlobal("TEXTURES");
    for (const std::string& name : textures.Keys()) {
        const LuaRef entry = textures[name];
        // An entry that is no table reads like an empty one: default group, no file.
        std::string group;
        if (entry.IsTable()) ReadLuaString(group, entry["group"]);
        if (group.empty()) group = "default_group";
        const ResourcePtr texture = ResourceManager::Create("texture", name, group);
        // A name that already exists (a built-in one) is logged by Create and keeps its resource.
        if (!texture) continue;
        if (entry.IsTable()) texture->LoadDescriptor(entry);
    }
}

}  // namespace z_engine
