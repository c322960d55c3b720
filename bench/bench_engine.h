// The engine on the headless backend for one benchmark fixture: started with its textures and a
// fixed frame step, and put back to its start when the fixture ends. Declare it before the
// fixture's own resources so that they go first.
#pragma once

#include <string>

#include <boost/pointer_cast.hpp>

#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_texture.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_hge.h"
#include "tests/support/engine_reset.h"

class BenchEngine {
public:
    explicit BenchEngine(float frame_delta = 1.0f / 60.0f) {
        ztest::ResetEngine();
        InstallHgeBackend(&HeadlessBackend());
        hge_ = new HeadlessHge();
        ztest::AttachHge(hge_);
        hge_->System_Initiate();
        hge_->SetFrameDelta(frame_delta);
        z_engine::InitTextures();
    }
    ~BenchEngine() {
        ztest::AttachHge(nullptr);
        ztest::ResetEngine();
        hge_->Release();
    }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    HeadlessHge& Hge() { return *hge_; }

    // An empty texture of the size, registered under the name in the group "bench".
    static z_engine::TexturePtr EmptyTexture(const std::string& name, int width, int height) {
        z_engine::TexturePtr texture = boost::dynamic_pointer_cast<z_engine::Texture>(
            z_engine::ResourceManager::Create("texture", name, "bench"));
        texture->CreateEmpty(width, height);
        return texture;
    }

private:
    HeadlessHge* hge_ = nullptr;
};
