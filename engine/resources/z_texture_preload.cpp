#include "engine/resources/z_texture_preload.h"

#include <boost/pointer_cast.hpp>
#include <boost/shared_ptr.hpp>

#include <deque>
#include <memory>
#include <new>
#include <string>

#include "engine/core/z_fstreams.h"
#include "engine/core/z_platform.h"
#include "engine/core/z_string.h"
#include "engine/resources/z_resource_manager_state.h"
#include "engine/resources/z_texture.h"
#include "platform/hge/hge_backend.h"
#include "platform/system/decode_queue.h"

namespace z_engine::TexturePreload {

namespace {

struct PreloadState {
    std::unique_ptr<platform::DecodeQueue> decoder;
    std::deque<TexturePtr> queued;  // in the decoder's order
};

PreloadState& S() {
    static PreloadState state;
    return state;
}

platform::DecodeQueue& Decoder() {
    PreloadState& s = S();
    if (!s.decoder) {
        const HgeBackend* backend = InstalledHgeBackend();
        const int workers = backend && backend->decode_workers ? backend->decode_workers() : 0;
        s.decoder = std::make_unique<platform::DecodeQueue>(workers);
    }
    return *s.decoder;
}

bool Queued(const Texture& texture) {
    for (const TexturePtr& t : S().queued)
        if (t.get() == &texture) return true;
    return false;
}

// Takes the first queued texture's decode (waiting for it) and hands it to the platform; a
// failed decode or upload leaves the texture to its own load, which logs why. Memory that cannot
// be had on the way is such a failure. Returns the texels' bytes.
std::size_t LoadFront() {
    PreloadState& s = S();
    const TexturePtr texture = s.queued.front();
    s.queued.pop_front();
    std::uint64_t tag = 0;
    platform::DecodedImage image;
    if (!Decoder().Pop(tag, image)) return 0;
    HGE* hge = GetHGE();
    if (!hge || !image.error.empty() || texture->IsLoaded()) return 0;
    try {
        const HTEXTURE tex = hge->Texture_CreateFromTexels(image.width, image.height, image.texels.data());
        if (tex) texture->Adopt(tex);
    } catch (const std::bad_alloc&) {  // not made: left to its own load
    }
    return image.texels.size() * 4;
}

}  // namespace

// A texture that cannot be queued for want of memory is left to its own load.
void Queue(const TexturePtr& texture) {
    if (!texture || texture->IsLoaded() || texture->GetFile().empty() || Queued(*texture)) return;
    const std::wstring& file = texture->GetFile();
    std::deque<TexturePtr>& queued = S().queued;
    try {
        std::string path = ToNarrow(IsAbsolutePath(file) ? file : EngineCore::GetProgramFolder() + file);
        queued.push_back(texture);
        try {
            Decoder().Push(0, std::move(path));
        } catch (const std::bad_alloc&) {
            queued.pop_back();  // the two queues stay in step
        }
    } catch (const std::bad_alloc&) {  // not queued
    }
}

void Start(const std::vector<std::string>& groups, const std::vector<std::string>& textures) {
    const auto& resources = ResourceManager::Reg().resources;
    for (const std::string& group : groups)
        for (const auto& [name, resource] : resources)
            if (resource->GetGroup() == group) Queue(boost::dynamic_pointer_cast<Texture>(resource));
    for (const std::string& name : textures)
        if (const auto found = resources.find(name); found != resources.end())
            Queue(boost::dynamic_pointer_cast<Texture>(found->second));
}

bool Step() {
    PreloadState& s = S();
    std::size_t bytes = 0;
    for (bool first = true; !s.queued.empty() && (first || bytes < kStepBytes) && Decoder().FrontReady(); first = false)
        bytes += LoadFront();
    return s.queued.empty();
}

bool Pending() { return !S().queued.empty(); }

bool Take(Texture& texture) {
    if (!Queued(texture)) return false;
    while (!S().queued.empty() && S().queued.front().get() != &texture) LoadFront();
    LoadFront();
    return true;
}

void Reset() {
    PreloadState& s = S();
    s.queued.clear();
    s.decoder.reset();
}

}  // namespace z_engine::TexturePreload
