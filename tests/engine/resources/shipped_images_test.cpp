// Every texture and image the game ships loads and builds without a log line.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/z_lua.h"
#include "engine/core/z_string.h"
#include "engine/resources/z_sprite.h"
#include "tests/engine/resources/resources_fixture.h"

namespace RM = z_engine::ResourceManager;

namespace {

class ShippedImagesTest : public ztest::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        // Texture files are named relative to the program folder, which the data folder is.
        cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(ZE_TEST_DATA_DIR);
    }
    void TearDown() override {
        // The working directory belongs to the whole process, so it is put back for the tests that
        // run afterwards.
        std::filesystem::current_path(cwd_);
        ResourcesTest::TearDown();
    }
    std::filesystem::path cwd_;
};

TEST_F(ShippedImagesTest, EveryTextureLoadsAndEveryImageBuildsOnItsOwnTexture) {
    z_engine::Lua& lua = z_engine::Lua::Instance();
    // Fills the TEXTURES and IMAGES tables, so it must run before InitTextures and before the
    // loops read their keys.
    ASSERT_EQ(lua.DoFile("z_engine.lua"), 0) << LogText();
    z_engine::InitTextures();
    for (const std::string& name : lua.GetGlobal("TEXTURES").Keys()) {
        SCOPED_TRACE(name);
        const z_engine::TexturePtr texture = FindTexture(name);
        ASSERT_TRUE(texture);
        // Loads the whole group of the texture; for later members of the same group this call
        // finds them loaded already.
        RM::LoadGroup(texture->GetGroup());
        EXPECT_TRUE(texture->IsLoaded()) << z_engine::ToNarrow(texture->GetFile());
    }
    for (const std::string& name : lua.GetGlobal("IMAGES").Keys()) {
        SCOPED_TRACE(name);
        std::string tex;
        z_engine::ReadLuaString(tex, lua.GetGlobal("IMAGES")[name]["tex"]);
        const z_engine::SpritePtr sprite = z_engine::GetSprite(name, true);
        ASSERT_TRUE(sprite->GetTexture());
        // Having a texture is not enough: an image whose texture is missing falls back to
        // "texture.default", and only comparing the name with the descriptor's "tex" tells the two
        // apart.
        EXPECT_EQ(sprite->GetTexture()->GetName(), tex);
    }
    EXPECT_TRUE(LogText().empty()) << LogText();
}

}  // namespace
