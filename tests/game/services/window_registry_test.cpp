// The window-state table: three flags per window id that open and close together.
#include <gtest/gtest.h>

#include "engine/core/z_lua.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node.h"
#include "game/services/window_registry.h"

namespace {

// Reads five answers per window id into one value, so a single comparison shows when one flag
// moves without the others. The registry is reached through static calls and its table is shared
// by the tests, so the first test calls Init before it opens anything. The last test turns to
// IsNodeFxDone and follows one node from having no effect, through a running one, to a finished
// one.
struct Snapshot {
    bool open, closed, input, update, render;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Read(int id) {
    return {WindowRegistry::IsOpen(id), WindowRegistry::IsClosed(id), WindowRegistry::TakesInput(id),
            WindowRegistry::Updates(id), WindowRegistry::Renders(id)};
}

TEST(WindowRegistry, OpenAndCloseMoveAllThreeFlagsOfThatWindowOnly) {
    WindowRegistry::Init();
    WindowRegistry::Open(13);
    WindowRegistry::Open(13);  // opening twice changes nothing
    // The loop runs from -2 to kWindowCount + 1, two ids past either end, so ids outside the table
    // must also read as closed with all three flags off.
    for (int id = -2; id < WindowRegistry::kWindowCount + 2; ++id) {
        SCOPED_TRACE(id);
        const bool open = id == 13;
        EXPECT_EQ(Read(id), (Snapshot{open, !open, open, open, open}));
    }
    WindowRegistry::Open(59);
    WindowRegistry::Close(13);
    WindowRegistry::Close(13);
    EXPECT_EQ(Read(13), (Snapshot{false, true, false, false, false}));
    EXPECT_EQ(Read(59), (Snapshot{true, false, true, true, true}));
}

TEST(WindowRegistry, InitClosesEveryWindowAndIdsOutsideTheTableStayClosed) {
    for (int id = 0; id < WindowRegistry::kWindowCount; ++id) WindowRegistry::Open(id);
    WindowRegistry::Open(-1);
    WindowRegistry::Open(WindowRegistry::kWindowCount);
    EXPECT_TRUE(WindowRegistry::IsClosed(-1));
    EXPECT_TRUE(WindowRegistry::IsClosed(WindowRegistry::kWindowCount));
    WindowRegistry::Init();
    for (int id = 0; id < WindowRegistry::kWindowCount; ++id) EXPECT_TRUE(WindowRegistry::IsClosed(id)) << id;
}

TEST(IsNodeFxDone, TrueOnlyOnceTheNodesEffectHasFinished) {
    ASSERT_EQ(z_engine::Lua::Instance().DoString("FX = { short = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 } } }"), 0);
    EXPECT_FALSE(IsNodeFxDone(z_engine::NodePtr()));
    const z_engine::NodePtr node(new z_engine::BasicNode());
    EXPECT_FALSE(IsNodeFxDone(node));  // no effect at all
    node->StartFx("short");
    ASSERT_TRUE(node->GetFx());
    EXPECT_FALSE(IsNodeFxDone(node));
    node->GetFx()->Update(0.5f);
    EXPECT_TRUE(IsNodeFxDone(node));
    // The Lua instance is shared by the whole process, so the effect table is taken out again
    // before other tests run.
    z_engine::Lua::Instance().DoString("FX = nil");
}

}  // namespace
