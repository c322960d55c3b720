// The windows the world map opens before they are built (extras): the map's next update
// closes them again and brings the interface back, unless the window covers the map as every built
// one does.
#include <gtest/gtest.h>

#include "game/map/unbuilt_windows.h"
#include "tests/game/map/map_fixture.h"

namespace {

using UnbuiltWindowsTest = ztest::MapTest;

TEST_F(UnbuiltWindowsTest, AWindowThatIsNotBuiltYetClosesAtTheNextUpdateAndTheInterfaceComesBack) {
    A3_Open(false, 13, true);
    for (const int id : {18}) {
        WindowRegistry::Open(id);
        A3_HideAll();
        A3_Update();
        EXPECT_FALSE(WindowRegistry::IsOpen(id)) << id;
        EXPECT_TRUE(A3_GroupsShown()) << id;
    }
    // A window that covers the map while it is open stays.
    WindowRegistry::Open(18);
    MapCovered = true;
    A3_Update();
    EXPECT_TRUE(WindowRegistry::IsOpen(18));
}

}  // namespace
