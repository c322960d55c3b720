// The map-view panel: its slide in at the wide-screen-corrected place, its re-placement when the
// offset changes, the way back by Escape or the button, and the world map's interface coming back
// when it has gone.
#include <gtest/gtest.h>

#include "tests/game/map/map_fixture.h"

namespace {

class MapViewTest : public ztest::MapTest {
protected:
    // Frames that draw the panel (its effect runs as it is drawn) and update the window.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame(20);
            A31_Input();
            A31_Update();
            A31_Render();
        }
    }
    static hgeVector PanelAt() { return A31_View().panel->GetPosition(); }
};

TEST_F(MapViewTest, OnAWideScreenThePanelSlidesFromItsHiddenToItsShownPlaceKeptFromTheLeftEdge) {
    SetOffset(100);
    A31_Open(1);
    EXPECT_EQ(A31_View().hide, hgeVector(-300, 300));
    EXPECT_EQ(A31_View().show, hgeVector(-60, 300));
    EXPECT_EQ(A31_View().panel->GetFx()->GetStartPoint(), hgeVector(-300, 300));
    EXPECT_EQ(A31_View().panel->GetFx()->GetEndPoint(), hgeVector(-60, 300));
    Run(10);
    EXPECT_EQ(PanelAt(), hgeVector(-60, 300));
    EXPECT_TRUE(MapCovered());
    EXPECT_FALSE(MapInputLock());  // the map stays usable under the panel
}

TEST_F(MapViewTest, AnOffsetChangeStopsTheSlideAndPutsThePanelAtItsNewPlace) {
    A31_Open(1);
    Run(1);
    SetOffset(171);
    EXPECT_EQ(PanelAt(), hgeVector(40 - 171, 300));
    Run(3);
    EXPECT_EQ(PanelAt(), hgeVector(40 - 171, 300));
}

TEST_F(MapViewTest, EscapeOrTheBackButtonMakeThePanelVanishAndTheInterfaceComesBackAfterIt) {
    for (const int key : {HGEK_ESCAPE, HGEK_LBUTTON}) {
        A3_Open(false, kWin13Logo, true);
        A31_Open(1);
        EXPECT_FALSE(A3_GroupsShown()) << key;
        Run(10);
        Mouse(A31_View().panel->GetPosition().x, 300);  // over the back button
        Run(1);
        Hge().SetKey(key, true);
        Run(1);
        Hge().SetKey(key, false);
        Run(1);
        EXPECT_TRUE(A31_View().vanishing) << key;
        EXPECT_EQ(FxId(A31_View().panel), 200) << key;  // "a31_vanish"
        EXPECT_TRUE(WindowRegistry::IsOpen(31)) << key;
        Run(20);
        EXPECT_FALSE(WindowRegistry::IsOpen(31)) << key;
        EXPECT_FALSE(MapCovered()) << key;
        EXPECT_TRUE(A3_GroupsShown()) << key;  // the interface slid back in
        A3_Close(true);
    }
}

}  // namespace
