// Shared set-up of the resource tests: an initiated headless interface, a fresh resource manager
// and descriptor tables, and PNG files made on the spot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_texture.h"
#include "platform/system/image_decode.h"
#include "tests/support/engine_fixture.h"

namespace ztest {

class ResourcesTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_TRUE(Hge().System_Initiate());
        RunLua("TEXTURES = {} IMAGES = {}");
    }

    static void RunLua(const std::string& chunk) { ASSERT_EQ(z_engine::Lua::Instance().DoString(chunk), 0) << chunk; }

    // A PNG in the temporary folder; returns its absolute path.
    std::string Png(const std::string& name, int width, int height, const std::vector<std::uint32_t>& texels) {
        const std::string path = (dir_.Path() / name).string();
        EXPECT_TRUE(platform::WritePng(path.c_str(), width, height, texels.data()));
        return path;
    }
    // Every texel distinct, so a wrong offset or row shows.
    static std::vector<std::uint32_t> Pattern(int width, int height) {
        std::vector<std::uint32_t> texels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                texels.push_back(0xFF000000u | static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint32_t>(y) << 8 |
                                 static_cast<std::uint32_t>((x * 7 + y * 13) & 0xFF));
        return texels;
    }

    static z_engine::TexturePtr FindTexture(const std::string& name) {
        return boost::dynamic_pointer_cast<z_engine::Texture>(z_engine::ResourceManager::Find(name));
    }

    // The log line of an engine message at its level, as it must appear word for word.
    static std::string Line(const std::string& level, const std::string& text) {
        std::string padded = level;
        padded.resize(10, ' ');
        return "| " + padded + "| " + text + ". |";
    }

    TempDir dir_;
};

}  // namespace ztest
