/*
 * Checks the cursor manager, which keeps a stack of named cursors and shows the top one either as
 * a system pointer or as a scene node. Cursors come from the Lua table CURSOR, whose entries name
 * a node descriptor and a system shape. The node of the top entry hangs under one holder node,
 * which follows the mouse and is visible only in the custom form. The tests change the stack or
 * the global setting, then compare the holder, HGE's hide-mouse state and the platform's pointer
 * shape, which must agree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/z_config.h"
#include "engine/core/z_input.h"
#include "engine/scene/z_cursor.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_node_registry.h"
#include "engine/scene/z_sprite_node.h"
#include "platform/system/system_cursor.h"
#include "tests/engine/scene/scene_fixture.h"
#include "tests/support/engine_reset.h"

namespace CM = z_engine::CursorManager;
using z_engine::NodePtr;
using z_engine::NodeRegistry;

namespace {

// Ids expected for the shapes "arrow", "hand" and "wait"; they equal the Windows IDC_ values of
// those names.
constexpr int kArrow = 32512;
constexpr int kHand = 32649;
constexpr int kWait = 32514;

// Supplies four cursors over three plain nodes. cursor_target always uses its node because of
// force_custom, and cursor_odd names a shape that is not registered.
class CursorTest : public ztest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        EngineConfig::custom_cursor = false;
        RunLua(R"(
            NODES = { c_menu = { type = 0, id = "menu_node" }, c_hand = { type = 0, id = "hand_node" },
                      c_target = { type = 0, id = "target_node" } }
            CURSOR = {
                cursor_menu = { node = "c_menu", system_icon = "arrow" },
                cursor_hand = { node = "c_hand", system_icon = "hand" },
                cursor_target = { node = "c_target", system_icon = "cross", force_custom = true },
                cursor_odd = { node = "c_menu", system_icon = "no_such_shape" },
            })");
        CM::Init();
    }
    // The custom-cursor setting is global and some tests change it, so it is put back for whatever
    // runs next.
    void TearDown() override {
        CM::Release();
        EngineConfig::custom_cursor = false;
        RunLua("CURSOR = nil");
        SceneTest::TearDown();
    }

    NodePtr Holder() const { return CM::GetHolder(); }
    // Gives an empty string unless the holder has exactly one child, so a leftover node of an
    // earlier cursor fails the comparison too.
    std::string ShownNodeId() const {
        return Holder()->GetChildCount() == 1 ? Holder()->GetChild(0)->GetId() : "";
    }
    bool HideMouse() { return Hge().System_GetState(HGE_HIDEMOUSE); }
    // The order matters: HGE moves to a new frame, the input state picks up the mouse, and only
    // then does the manager place the holder from it.
    void Frame() {
        Hge().StepFrame();
        InputState::Update();
        CM::Update();
    }
};

// The node is shown if either the setting or the cursor's force_custom asks for it, so only the
// first case shows the system pointer.
TEST_F(CursorTest, TheSettingAndForceCustomChooseBetweenTheSystemPointerAndTheNode) {
    struct Case {
        bool custom_setting;
        const char* cursor;
        bool node_shown;
        int system_id;  // 0: the system pointer has no shape
    };
    const Case cases[] = {
        {false, "cursor_hand", false, kHand},
        {false, "cursor_target", true, 0},
        {true, "cursor_hand", true, 0},
        {true, "cursor_target", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cursor) + (c.custom_setting ? " custom" : " system"));
        // Each case starts from an empty stack, and the setting is made before the push, which
        // picks the form.
        CM::ClearCursors();
        EngineConfig::custom_cursor = c.custom_setting;
        CM::PushCursor(c.cursor);
        EXPECT_EQ(Holder()->IsVisible(), c.node_shown);
        EXPECT_EQ(HideMouse(), c.node_shown);
        EXPECT_EQ(platform::GetSystemCursor(), c.system_id);
        EXPECT_EQ(CM::IsSystemCursorShown(), !c.node_shown);
        EXPECT_EQ(EngineConfig::custom_cursor, c.custom_setting);  // not stored
    }
}

TEST_F(CursorTest, PoppingShowsTheEntryBelowInItsOwnFormAndNeverRemovesTheBottomEntry) {
    CM::PushCursor("cursor_menu");
    // With a single entry the pop changes nothing, so the size stays at 1.
    CM::PopCursor();
    EXPECT_EQ(CM::GetStackSize(), 1);
    EXPECT_EQ(ShownNodeId(), "menu_node");

    CM::PushCursor("cursor_target");
    EXPECT_EQ(ShownNodeId(), "target_node");
    EXPECT_TRUE(Holder()->IsVisible());
    EXPECT_EQ(Holder()->GetChild(0)->GetLayer(), 10000);

    CM::PopCursor();
    EXPECT_EQ(CM::GetStackSize(), 1);
    EXPECT_EQ(ShownNodeId(), "menu_node");
    EXPECT_FALSE(Holder()->IsVisible());
    EXPECT_FALSE(HideMouse());
    EXPECT_EQ(platform::GetSystemCursor(), kArrow);

    // Unlike PopCursor, this removes the last entry as well and leaves the holder without a child.
    CM::ClearCursors();
    EXPECT_EQ(CM::GetStackSize(), 0);
    EXPECT_EQ(Holder()->GetChildCount(), 0);
}

TEST_F(CursorTest, ReplacingTheTopEntryKeepsTheStackSizeAndLeavesEntriesBelowAlone) {
    CM::ReplaceTopCursor("cursor_menu");  // an empty stack gets its first entry
    EXPECT_EQ(CM::GetStackSize(), 1);
    // The last pass has i = 49, which is odd, so cursor_hand ends up on top.
    for (int i = 0; i < 50; ++i) CM::ReplaceTopCursor(i % 2 ? "cursor_hand" : "cursor_menu");
    EXPECT_EQ(CM::GetStackSize(), 1);
    EXPECT_EQ(ShownNodeId(), "hand_node");
    EXPECT_EQ(platform::GetSystemCursor(), kHand);

    CM::PushCursor("cursor_menu");
    CM::ReplaceTopCursor("cursor_target");
    EXPECT_EQ(CM::GetStackSize(), 2);
    EXPECT_EQ(ShownNodeId(), "target_node");
    CM::PopCursor();
    EXPECT_EQ(ShownNodeId(), "hand_node");
    EXPECT_EQ(platform::GetSystemCursor(), kHand);

    // An unknown name leaves the current top entry in place instead of removing it first.
    CM::ReplaceTopCursor("no_such_cursor");
    EXPECT_EQ(CM::GetStackSize(), 1);
    EXPECT_EQ(ShownNodeId(), "hand_node");
}

TEST_F(CursorTest, UnknownCursorsAndShapesAreReportedOrFallBackToTheArrow) {
    CM::PushCursor("cursor_hand");
    CM::PushCursor("no_such_cursor");
    EXPECT_EQ(CountLog("cursor descriptor [no_such_cursor] not found"), 1);
    EXPECT_EQ(CM::GetStackSize(), 1);
    EXPECT_EQ(ShownNodeId(), "hand_node");

    // The pointer was a hand before this, so the arrow shows that the unknown shape really set the
    // fallback.
    CM::PushCursor("cursor_odd");
    EXPECT_EQ(platform::GetSystemCursor(), kArrow);

    EXPECT_EQ(CM::GetSystemCursorId("wait"), kWait);
    // A name already taken keeps its first id. To change it, the name must be unregistered first,
    // and until it is registered again it resolves to the arrow.
    z_engine::RegisterSystemCursorIcon("wait", 1);
    EXPECT_EQ(CountLog("RegisterSystemCursorIcon : cursor [wait] already registerd"), 1);
    EXPECT_EQ(CM::GetSystemCursorId("wait"), kWait);
    CM::UnregisterSystemCursorIcon("wait");
    EXPECT_EQ(CM::GetSystemCursorId("wait"), kArrow);
    z_engine::RegisterSystemCursorIcon("wait", 7);
    EXPECT_EQ(CM::GetSystemCursorId("wait"), 7);
}

TEST_F(CursorTest, TurningTheCustomSettingOnSwitchesAtOnceAndIsStored) {
    CM::PushCursor("cursor_hand");
    ASSERT_FALSE(Holder()->IsVisible());
    // The first argument says whether the system pointer is shown and the second whether to store
    // the choice. The stored setting is the opposite of the first: hiding the pointer turns
    // custom_cursor on. No frame runs in between, so the switch must happen inside the call.
    CM::ShowSystemCursor(false, true, kHand);
    EXPECT_TRUE(EngineConfig::custom_cursor);
    EXPECT_TRUE(Holder()->IsVisible());
    EXPECT_TRUE(HideMouse());
    EXPECT_FALSE(CM::IsSystemCursorShown());
    CM::ShowSystemCursor(true, true, kHand);
    EXPECT_FALSE(EngineConfig::custom_cursor);
    EXPECT_EQ(platform::GetSystemCursor(), kHand);
}

TEST_F(CursorTest, TheHolderFollowsTheMouseInTheTopLayerAndComesBackAfterTheRegistryIsCleared) {
    EngineConfig::custom_cursor = true;
    CM::PushCursor("cursor_hand");
    Hge().SetMouse(120, 45);
    Frame();
    ASSERT_TRUE(Holder()->IsRegistered());
    EXPECT_EQ(Holder()->GetPosition(), hgeVector(120, 45));
    EXPECT_EQ(Holder()->GetLayer(), 10000);
    NodeRegistry::Instance().Update();
    EXPECT_EQ(NodeRegistry::Instance().FindNode("hand_node"), Holder()->GetChild(0));

    // Clearing the registry drops the holder too, but the manager still owns it, and its next
    // update registers it again together with its child.
    NodeRegistry::Instance().Clear();
    EXPECT_FALSE(Holder()->IsRegistered());
    Hge().SetMouse(300, 200);
    Frame();
    EXPECT_TRUE(Holder()->IsRegistered());
    EXPECT_TRUE(Holder()->GetChild(0)->IsRegistered());
    EXPECT_EQ(Holder()->GetPosition(), hgeVector(300, 200));

    // A replaced cursor node leaves the registry with its entry.
    const NodePtr old = Holder()->GetChild(0);
    CM::ReplaceTopCursor("cursor_menu");
    NodeRegistry::Instance().Update();
    EXPECT_FALSE(old->IsRegistered());
    EXPECT_EQ(NodeRegistry::Instance().FindNode("hand_node"), NodePtr());
    EXPECT_TRUE(Holder()->GetChild(0)->IsRegistered());
}

TEST_F(CursorTest, EachFrameRestoresTheTopEntrysSystemShapeOnlyWhileTheSystemPointerIsShown) {
    CM::PushCursor("cursor_hand");
    platform::SetSystemCursor(kWait);  // something else changed the pointer
    Frame();
    EXPECT_EQ(platform::GetSystemCursor(), kHand);

    CM::PushCursor("cursor_target");
    // The update must not bring back this cursor's "cross" shape while its node stands in for the
    // pointer.
    Frame();
    EXPECT_EQ(platform::GetSystemCursor(), 0);

    // With no entry left there is no shape to restore, so the next frame shows the arrow.
    CM::ClearCursors();
    Frame();
    EXPECT_EQ(platform::GetSystemCursor(), kArrow);
}

TEST_F(CursorTest, EveryShippedCursorShowsASpriteNodeWithItsImage) {
    const std::filesystem::path cwd = std::filesystem::current_path();
    // Changed before the Lua file is read and put back only after the loop, because showing a
    // cursor loads its image by relative name.
    std::filesystem::current_path(ZE_TEST_DATA_DIR);  // file names are relative to the program folder
    // Removes the fixture's cursors, so that the names listed below come from the loaded file
    // alone.
    RunLua("CURSOR = nil");
    ASSERT_EQ(z_engine::Lua::Instance().DoFile("z_engine.lua"), 0) << LogText();
    z_engine::InitTextures();
    EngineConfig::custom_cursor = true;
    const std::vector<std::string> names = z_engine::Lua::Instance().GetGlobal("CURSOR").Keys();
    // Guards against an empty table, with which the loop would check nothing and still pass.
    EXPECT_GE(names.size(), 2u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        CM::ReplaceTopCursor(name);
        ASSERT_EQ(Holder()->GetChildCount(), 1);
        const auto* node = dynamic_cast<const z_engine::SpriteNode*>(Holder()->GetChild(0).get());
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->sprite.GetTexture());
        EXPECT_TRUE(node->sprite.GetTexture()->IsLoaded());
        EXPECT_TRUE(Holder()->IsVisible());
    }
    EXPECT_TRUE(LogText().empty()) << LogText();
    std::filesystem::current_path(cwd);
    ztest::ResetResources();
    // The loaded file set these globals as well, so they are cleared along with the resources to
    // keep them out of later tests.
    RunLua("TEXTURES = nil SOUNDS = nil FONTS = nil GUI = nil PS = nil");
}

}  // namespace
