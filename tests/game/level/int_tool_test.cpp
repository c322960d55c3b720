// The tools panel and its flights on field 0: the slot-in stages and positions, the sword's count
// and pop-up, the full panel and the full pools, where a key's flight shows, what a key, a sign and
// a sword do on arrival, the use of held tools from the panel and the slots closing up.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/z_string.h"
#include "engine/core/z_lua.h"
#include "engine/fx/z_fx.h"
#include "game/level/level_screen.h"
#include "game/services/wide_layout.h"
#include "platform/system/image_decode.h"
#include "tests/game/level/level_board_fixture.h"

namespace {

// Each effect of the panel gets its own lifetime, so a node's effect tells which one it plays.
const std::map<std::string, int> kFxMs = {
    {"g_int_tool_show", 301}, {"g_int_tool_hide", 302}, {"g_int_tool_slot_show", 303}, {"g_int_tool_slot_hide", 304},
    {"g_int_tool_slot_move", 305}, {"g_int_tool_addslot_icon_app", 306}, {"g_int_tool_addslot_num_app", 307},
    {"g_int_tool_addslot_num_app2", 308}, {"g_int_tool_addslot_icon_dis", 309}, {"g_int_tool_addslot_num_dis", 310},
    {"g_fly_key_start", 311}, {"g_fly_key_show_right", 312}, {"g_fly_key_show_right_short", 313},
    {"g_fly_key_show_left", 314}, {"g_fly_key_show_left_short", 315}, {"g_fly_key_dis", 316},
    {"g_fly_sign_start", 317}, {"g_fly_swordmedusa_start", 318}, {"noalpha", 319}};

// Runs the shared tools panel on a real field 0 while the test moves the clock. Tools enter either
// directly through AddSlot or as flights through AddFly, which on arrival queue work in s_am, take
// a slot, or both. The work queue is not advanced by these helpers, so queued items stay there to
// be counted. Effects and node templates carry marks of their own, which lets a test read back
// what the panel chose.
class ToolTest : public ztest::LevelAmFieldTest {
protected:
    void SetUp() override {
        ztest::LevelAmFieldTest::SetUp();
        std::string fx = "FX.nofx = {} ";
        // Each effect lives as many milliseconds as its number in kFxMs; FxOf later turns a node's
        // lifetime back into the name, so the numbers must stay distinct.
        for (const auto& [name, ms] : kFxMs) fx += "FX." + name + " = { stopflags = 1, lifetime = " + std::to_string(ms) + " } ";
        RunLua(fx);
        // Flight templates that tell which one was copied.
        RunLua("NODES = NODES or {} for n = 1, 4 do NODES['s_key_fly_' .. n] = { type = 0, id = 'key_' .. n } end "
               "for n = 1, 10 do NODES['s_sign_' .. n .. '_dis'] = { type = 0, id = 'sign_' .. n } end "
               "NODES.s_swordmedusa_fly = { type = 0, id = 'sword' } "
               "NODES.nt_g_int_tool_not = { type = 4, font = '', text = '' }");
        // Position p gets a show point at (0, 50p) and a hide point at (200, 50p). The y of a slot
        // therefore tells its position, and the x tells whether it is in or out.
        ASSERT_EQ(GameData().DoString("g_interface.tool_slot_show, g_interface.tool_slot_hide = {}, {} "
                                      "for p = 1, 15 do g_interface.tool_slot_show[p] = { 0, 50 * p } "
                                      "g_interface.tool_slot_hide[p] = { 200, 50 * p } end"),
                  0);
        // The panel's root rests at x 964 and hides at 1144. Slot points are relative to it, so a
        // pop-up at position 0 belongs at (964 + 0, 300 + 50).
        InLevelPanelPositions.tool_show.pos = hgeVector(964, 300);
        InLevelPanelPositions.tool_hide.pos = hgeVector(1144, 300);
        CurrentLevel.mode = "gold";
        LevelFx.Reset(5000);
        LevelDelayedCalls = z_engine::DelayedCalls();
        g_int_tool.Reset();
        QuietHints();
    }
    void TearDown() override {
        // The panel, the effects, the delayed calls and the positions are globals shared between
        // tests, so they are put back before the base fixture takes the field down.
        g_int_tool.Reset();
        LevelFx.StopAll();
        LevelDelayedCalls = z_engine::DelayedCalls();
        InLevelPanelPositions = InLevelPanelPositionSet{};
        ztest::LevelAmFieldTest::TearDown();
    }
    // One frame of the panel alone.
    void Step(int ms) {
        // The clock moves first, so the update sees the whole step as elapsed time.
        FrameMs(ms);
        g_int_tool.Update();
    }
    // Frames of the panel alone until the slot-in animations are over.
    void SettleSlots() {
        // Up to 200 frames of 20 ms, or 4 seconds, against the 1440 ms a slot-in takes; the bound
        // stops a stuck animation from hanging the test.
        for (int i = 0; i < 200 && AnyAnim(); ++i) Step(20);
    }
    static bool AnyAnim() {
        for (const ToolSlotAnim& a : g_int_tool.anims)
            if (a.used) return true;
        return false;
    }
    // The board calm as the use step sees it.
    static void Calm() {
        // AddSlot raises busy_request, and the panel's frames alone do not give a calm board, so a
        // test clears the flags by hand before it calls UpdateUse.
        s_field.field_busy = s_field.busy_request = false;
        s_field.fall_pending = false;
    }
    static std::string FxOf(const NodePtr& node) {
        const auto fx = node ? node->GetFx() : nullptr;
        if (!fx) return "";
        // Lifetimes are kept in seconds as floats. Adding a half before the cut rounds to the
        // nearest millisecond, so 0.301 s cannot come out as 300.
        const int ms = static_cast<int>(fx->GetLifetime() * 1000.0f + 0.5f);
        for (const auto& [name, lifetime] : kFxMs)
            if (lifetime == ms) return name;
        // An effect outside the table reads as a question mark, which keeps it apart from a node
        // with no effect at all.
        return "?";
    }
    static std::string Number(int slot) { return z_engine::ToNarrow(g_int_tool.num_text[slot]->GetText()); }
    // The door work items queued: number and delay.
    static std::vector<std::pair<int, int>> Works(int kind) {
        std::vector<std::pair<int, int>> out;
        // For the door and sign work checked here, value2 holds the number of the key or sign, not
        // a cell.
        for (const AmWork& w : s_am.work)
            if (w.active && w.kind == kind) out.emplace_back(w.value2, w.delay);
        return out;
    }
    // A flight from the cell's element: its record is the element number's source.
    int FlyFrom(int slot, int kind, int col, int row, int number) {
        const int el = Put(kind, col, row, number);
        // The element leaves the field before its flight starts, but its index is still handed to
        // AddFly, which reads the number from the record.
        Field().DelElFromGF(col, row, kind, true);
        const hgeVector at = Field().GetCellPos(col, row);
        g_int_tool.AddFly(slot, at.x, at.y, col, row, el);
        return el;
    }
    // Frames until flight i reaches stage 2 (or is freed).
    void ToArrival(int i) {
        // Stops at arrival, at a freed flight, or after 400 steps of 10 ms. The steps are short so
        // that the checks which follow see the state close to the moment of arrival.
        for (int k = 0; k < 400 && g_int_tool.flights[i].used && g_int_tool.flights[i].stage < 2; ++k) Step(10);
    }
};

TEST_F(ToolTest, ASlotInRunsItsStagesOf10And1330And100Ms) {
    g_int_tool.Init();
    g_int_tool.AddSlot(2);
    EXPECT_TRUE(s_field.busy_request);
    const ToolSlotAnim& a = g_int_tool.anims[0];
    struct Step_ {
        int ms, stage;
        bool visible;
        bool used;
    };
    // A timer runs out once more than its time has passed.
    const Step_ steps[] = {{10, 0, false, true}, {1, 1, true, true},  {1330, 1, true, true},
                           {1, 2, true, true},   {100, 2, true, true}, {1, 2, true, false}};
    int ms = 0;
    for (const Step_& s : steps) {
        ms += s.ms;
        SCOPED_TRACE(ms);
        Step(s.ms);
        EXPECT_EQ(a.used, s.used);
        // The stage is compared only while the record is in use; the last step frees it after 1443
        // ms in all.
        if (s.used) {
            EXPECT_EQ(a.stage, s.stage);
        }
        EXPECT_EQ(g_int_tool.main[2]->IsVisible(), s.visible);
    }
    // Stage 1 slid the plate in from its hidden point and hid the icon until stage 2 shows it.
    const auto slide = g_int_tool.main[2]->GetFx();
    EXPECT_EQ(FxOf(g_int_tool.main[2]), "g_int_tool_slot_show");
    // The slide runs from the hide point's x of 200 to the show point's x of 0, both relative to
    // the root.
    EXPECT_EQ(slide->GetStartPoint().x, 200);
    EXPECT_EQ(slide->GetEndPoint().x, 0);
    EXPECT_EQ(FxOf(g_int_tool.icon[2]), "g_int_tool_addslot_icon_app");
    EXPECT_EQ(FxOf(g_int_tool.num_text[2]), "g_int_tool_addslot_num_app");
    // Present: its pop-up is on and sits on the slot point.
    EXPECT_TRUE(g_int_tool.covers[2].IsEnabled());
    EXPECT_EQ(g_int_tool.covers[2].ShapeX(), 964);
    EXPECT_EQ(g_int_tool.covers[2].ShapeY(), 350);
    EXPECT_FALSE(g_int_tool.num_text[2]->IsVisible());  // a key never shows its number
}

TEST_F(ToolTest, PositionsFillInArrivalOrderAndASecondToolOnlyFlashesTheNumber) {
    g_int_tool.Init();
    // No frame passes between the three calls, so the positions must be given out by AddSlot
    // itself and not by the animations.
    for (int slot : {9, 0, 4}) g_int_tool.AddSlot(slot);
    EXPECT_EQ(g_int_tool.occupied, 3);
    EXPECT_EQ(g_int_tool.position[0], 9);
    EXPECT_EQ(g_int_tool.position[1], 0);
    EXPECT_EQ(g_int_tool.position[2], 4);
    SettleSlots();

    g_int_tool.AddSlot(0);
    EXPECT_EQ(g_int_tool.occupied, 3);
    // The pool is empty again after settling, so the new animation takes record 0. It is marked as
    // existing and points at position 1, the one tool 0 already holds.
    EXPECT_TRUE(g_int_tool.anims[0].existing);
    EXPECT_EQ(g_int_tool.anims[0].position, 1);
    SettleSlots();
    EXPECT_EQ(FxOf(g_int_tool.main[0]), "g_int_tool_slot_show");  // not slid in again
    EXPECT_EQ(FxOf(g_int_tool.icon[0]), "g_int_tool_addslot_icon_app");
    EXPECT_EQ(FxOf(g_int_tool.num_text[0]), "g_int_tool_addslot_num_app2");
}

TEST_F(ToolTest, TheSwordSlotCountsItsSwordsAndSwitchesItsPopup) {
    // Gives the sword a target on the board; the use from the panel at the end of this test needs
    // one.
    Put(ElId::kMonoMedusa, 5, 5);
    g_int_tool.Init();
    struct Seen {
        int swords;
        const char* text;
        const char* popup;
    };
    // The pop-up changes from the single to the plural form at 2, and the text stops at 9+ from 10
    // on while shown_count keeps the true number.
    const Seen seen[] = {{1, "1", "swordmedusa_o"}, {2, "2", "swordmedusa_m"}, {9, "9", "swordmedusa_m"},
                         {10, "9+", "swordmedusa_m"}, {12, "9+", "swordmedusa_m"}};
    int swords = 0;
    for (const Seen& s : seen) {
        while (swords < s.swords) {
            // Swords go in one at a time and settle, because the count and the text are checked
            // after the animation has finished.
            g_int_tool.AddSlot(G_INT_TOOL::kSwordSlot);
            SettleSlots();
            ++swords;
        }
        SCOPED_TRACE(swords);
        EXPECT_EQ(g_int_tool.shown_count[4], swords);
        EXPECT_EQ(Number(4), s.text);
        EXPECT_TRUE(g_int_tool.num_text[4]->IsVisible());
        EXPECT_EQ(g_int_tool.covers[4].Name(), s.popup);
    }
    EXPECT_EQ(g_int_tool.occupied, 1);

    // Used from the panel down to one sword: back to the single pop-up.
    g_int_tool.shown_count[4] = 2;
    Calm();
    g_int_tool.UpdateUse();
    EXPECT_EQ(g_int_tool.use_slot, 4);
    EXPECT_EQ(g_int_tool.shown_count[4], 1);
    EXPECT_EQ(Number(4), "1");
    EXPECT_EQ(g_int_tool.covers[4].Name(), "swordmedusa_o");
}

TEST_F(ToolTest, AFullPanelAndAFullAnimationPoolRefuseASlot) {
    g_int_tool.Init();
    // Ten slot-ins at once: the eleventh within their time is refused and gets no position.
    for (int slot = 0; slot < 10; ++slot) g_int_tool.AddSlot(slot);
    // At 700 ms all ten animations are still in their second stage, so the pool has no free
    // record. Slot 10 is refused before it gets a position, which is why occupied stays at 10.
    Step(700);
    g_int_tool.AddSlot(10);
    EXPECT_EQ(ScreenLogCount("_G_INT_TOOL::AddSlot: full"), 1);
    EXPECT_EQ(g_int_tool.occupied, 10);
    SettleSlots();
    // With the pool free again the refused slot 10 can be added after all, and 10 + 5 fills all
    // fifteen positions.
    for (int slot = 10; slot < 15; ++slot) g_int_tool.AddSlot(slot);
    SettleSlots();
    EXPECT_EQ(g_int_tool.occupied, 15);
    // With all fifteen positions taken even a tool already in the panel only logs.
    for (int slot : {3, 4}) g_int_tool.AddSlot(slot);
    EXPECT_EQ(ScreenLogCount("_G_INT_TOOL::AddSlot: full"), 3);
    EXPECT_FALSE(AnyAnim());
    // The refused sword is not counted: the one from the first round is still the only one shown.
    EXPECT_EQ(g_int_tool.shown_count[4], 1);
}

TEST_F(ToolTest, AKeyShowsOnTheSideItHasRoomOnAndShorterNearTheTop) {
    struct Case {
        float x, y;
        const char* fx;
        int show_ms;
    };
    // The sides divide at x 512 and the short form applies below y 250. Both borders are tested
    // from either side: 511 goes right and 512 left, 249 is short and 250 is not.
    const Case cases[] = {{511, 249, "g_fly_key_show_right_short", 1200}, {511, 250, "g_fly_key_show_right", 1500},
                          {512, 249, "g_fly_key_show_left_short", 1200}, {512, 250, "g_fly_key_show_left", 1500},
                          {100, 700, "g_fly_key_show_right", 1500}, {900, 10, "g_fly_key_show_left_short", 1200}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.fx);
        g_int_tool.Init();
        // With -1 there is no element to read a number from, so the slot alone picks the template.
        g_int_tool.AddFly(0, k.x, k.y, 0, 0, -1);
        const ToolFlight& f = g_int_tool.flights[0];
        EXPECT_EQ(f.node->GetId(), "key_1");
        EXPECT_EQ(FxOf(f.node), "g_fly_key_start");
        // The start stage lasts 790 ms and ends on the next millisecond. The show stage then lasts
        // 1200 or 1500 ms by the form chosen, and 1701 ms into the last stage the flight is free
        // again.
        Step(790);
        EXPECT_EQ(f.stage, 0);
        Step(1);
        EXPECT_EQ(f.stage, 1);
        EXPECT_EQ(FxOf(f.node), k.fx);
        Step(k.show_ms);
        EXPECT_EQ(f.stage, 1);
        Step(1);
        EXPECT_EQ(f.stage, 2);
        EXPECT_EQ(FxOf(f.node), "g_fly_key_dis");
        Step(1701);
        EXPECT_FALSE(f.used);
    }
}

TEST_F(ToolTest, AFlightTakesTheTemplateOfItsSlotWhateverTheElementsNumber) {
    struct Case {
        int slot, kind, number;
        const char* id;
    };
    // Sign n belongs to slot 4 + n, so sign 3 has slot 7 and sign 10 slot 14; key n has slot n -
    // 1. The flight copies the template of its slot but keeps the element's own number, so number
    // 11 in slot 5 still shows sign 1.
    const Case cases[] = {{7, ElId::kSign, 3, "sign_3"},   {5, ElId::kSign, 11, "sign_1"},
                          {5, ElId::kSign, 20, "sign_1"},  {5, ElId::kSign, 0, "sign_1"},
                          {5, ElId::kSign, 25, "sign_1"},  {14, ElId::kSign, 10, "sign_10"},
                          {0, ElId::kKey, 7, "key_1"},      {3, ElId::kKey, 4, "key_4"},
                          {4, ElId::kSwordMedusa, 0, "sword"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.number);
        g_int_tool.Init();
        FlyFrom(k.slot, k.kind, 3, 3, k.number);
        EXPECT_EQ(g_int_tool.flights[0].number, k.number);
        EXPECT_EQ(g_int_tool.flights[0].node->GetId(), k.id);
    }
}

TEST_F(ToolTest, AKeyOpensTheReachableDoorsOfItsNumberAndTakesASlotForTheRest) {
    struct Case {
        const char* what;
        int reachable, covered;
        bool act;
        int slot_count;  // -1: no slot
    };
    const Case cases[] = {{"two here, one elsewhere", 2, 1, true, 1},
                          {"none here, two elsewhere", 0, 2, false, 2},
                          {"all here", 2, 0, true, -1},
                          {"none left", 0, 0, false, -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The work queue, the field and the element store are all rebuilt for each case, or doors
        // and queued work from the case before would be counted again.
        s_am = S_AM{};
        s_am.Init();
        Field().Reset(0);
        Store().Init(0);
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r) Field().cell[c][r].state = CellState::kPresent;
        for (int i = 0; i < k.reachable; ++i) Put(ElId::kDoor, 2 + i, 2, 2);
        // A cloud lies over each of these doors, so a key cannot open them on arrival and has to
        // be held for later.
        for (int i = 0; i < k.covered; ++i) {
            Put(ElId::kDoor, 8 + i, 8, 2);
            Put(ElId::kCloud, 8 + i, 8, 0, 0, 1);
        }
        Put(ElId::kDoor, 12, 2, 1);  // another number
        g_int_tool.Init();
        // Totals are indexed by slot: index 1 is key 2, so the door of number 1 placed above must
        // not be counted.
        EXPECT_EQ(g_int_tool.total[1], k.reachable + k.covered);
        FlyFrom(1, ElId::kKey, 5, 5, 2);
        ToArrival(0);
        const ToolFlight& f = g_int_tool.flights[0];
        EXPECT_EQ(f.act, k.act);
        // One work item covers the whole number: two reachable doors still queue a single entry
        // for number 2 with a delay of 10.
        const std::vector<std::pair<int, int>> doors = {{2, 10}};
        EXPECT_EQ(Works(AmKind::kDoor), k.act ? doors : decltype(doors)());
        // A slot is taken exactly when covered doors remain, and it shows how many. With two here
        // and one covered, the key both opens doors and takes a slot showing 1; with all doors
        // reachable it opens them and takes none.
        EXPECT_EQ(g_int_tool.PositionOf(1), k.slot_count < 0 ? -1 : 0);
        if (k.slot_count >= 0) {
            EXPECT_EQ(g_int_tool.shown_count[1], k.slot_count);
        }
        EXPECT_EQ(g_int_tool.left[1], k.covered);
        g_int_tool.Reset();
    }
}

TEST_F(ToolTest, ASignBlowsUpItsMonolithsAndASwordStrikesOnlyAMonolithNoSwordTargets) {
    Put(ElId::kMonoSign, 2, 2, 6);
    g_int_tool.Init();
    // Slot 10 is the slot of sign 6, matching the monolith placed above.
    FlyFrom(10, ElId::kSign, 4, 4, 6);
    ToArrival(0);
    EXPECT_TRUE(g_int_tool.flights[0].act);
    EXPECT_FALSE(g_int_tool.flights[0].to_panel);
    EXPECT_EQ(Works(AmKind::kSign), (std::vector<std::pair<int, int>>{{6, 10}}));
    // A sign whose number has no slot flies to the first and acts as sign 1.
    s_am = S_AM{};
    s_am.Init();
    Put(ElId::kMonoSign, 2, 4, 1);
    g_int_tool.Init();
    FlyFrom(5, ElId::kSign, 4, 4, 13);
    ToArrival(0);
    EXPECT_EQ(Works(AmKind::kSign), (std::vector<std::pair<int, int>>{{1, 10}}));
    // The work was queued under number 1; this checks that number 13 was not passed on to DoSign
    // as well.
    EXPECT_EQ(ScreenLogCount("_S_AM::DoSign: no number 13"), 0);

    struct Case {
        int monoliths;
        bool act;
    };
    // A sword already queued claims one monolith. With one monolith none is left, so the arriving
    // sword goes to the panel; with two, one is free and the queue grows to two swords.
    for (const Case k : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(k.monoliths);
        s_am = S_AM{};
        s_am.Init();
        for (int i = 0; i < k.monoliths; ++i) Put(ElId::kMonoMedusa, 8 + 2 * i, 6);
        // A sword on its way, still waiting to strike.
        s_am.AddWorkSword(100, 100, 100000);
        g_int_tool.Init();
        FlyFrom(4, ElId::kSwordMedusa, 5, 5, 0);
        ToArrival(0);
        EXPECT_EQ(g_int_tool.flights[0].act, k.act);
        EXPECT_EQ(g_int_tool.flights[0].to_panel, !k.act);
        EXPECT_EQ(s_am.CountWork(AmKind::kSword), k.act ? 2 : 1);
        EXPECT_EQ(g_int_tool.PositionOf(4), k.act ? -1 : 0);
        // The loop renews the work queue but not the field, so both cells are emptied here;
        // otherwise the second case would start with a monolith too many.
        Field().DelElFromGF(8, 6, ElId::kMonoMedusa, true);
        Field().DelElFromGF(10, 6, ElId::kMonoMedusa, true);
        g_int_tool.Reset();
    }
}

TEST_F(ToolTest, TheTwentyFirstFlightIsRefusedAndTheToolLost) {
    g_int_tool.Init();
    // The slots run through 5 to 14, so the limit reached is the pool of 20 flights and not
    // anything about a single slot.
    for (int i = 0; i < 21; ++i) g_int_tool.AddFly(5 + i % 10, 300, 300, 0, 0, -1);
    EXPECT_EQ(ScreenLogCount("_G_INT_TOOL::AddFly: full"), 1);
    for (const ToolFlight& f : g_int_tool.flights) EXPECT_TRUE(f.used);
    g_int_tool.AddFly(15, 300, 300, 0, 0, -1);  // no such slot: ignored without a word
    g_int_tool.AddFly(-1, 300, 300, 0, 0, -1);
    EXPECT_EQ(ScreenLogCount("_G_INT_TOOL::AddFly: full"), 1);
    Step(16);
    // While flights are under way an update asks the board to treat them as flying pieces.
    EXPECT_TRUE(s_field.fly_request);
}

TEST_F(ToolTest, OfTwoHeldToolsTheLowerPositionGoesFirstOnceTheBoardIsCalm) {
    Put(ElId::kDoor, 2, 2, 1);
    Put(ElId::kDoor, 4, 4, 2);
    Put(ElId::kDoor, 6, 6, 2);
    g_int_tool.Init();
    // Key 2 is added first and so gets position 0. The order of use follows positions, which this
    // sets against the order of the slot numbers.
    for (int slot : {1, 0}) g_int_tool.AddSlot(slot);
    SettleSlots();
    // The counts are set by hand to match the doors on the board: one of number 1 and two of
    // number 2.
    g_int_tool.shown_count[0] = 1;
    g_int_tool.shown_count[1] = 2;

    // A busy board or a pending fall holds the use back.
    Calm();
    s_field.field_busy = true;
    g_int_tool.UpdateUse();
    EXPECT_FALSE(g_int_tool.using_tool);
    Calm();
    s_field.fall_pending = true;
    g_int_tool.UpdateUse();
    EXPECT_FALSE(g_int_tool.using_tool);

    Calm();
    g_int_tool.UpdateUse();
    EXPECT_TRUE(g_int_tool.using_tool);
    EXPECT_EQ(g_int_tool.use_slot, 1);  // key 2, at position 0
    // A use from the panel queues its doors with a delay of 800 ms, against 10 ms for a key that
    // acts on arrival.
    EXPECT_EQ(Works(AmKind::kDoor), (std::vector<std::pair<int, int>>{{2, 800}}));
    // One use spends the key on both doors of its number, so the count falls from 2 to 0 and the
    // slot becomes empty.
    EXPECT_EQ(g_int_tool.shown_count[1], 0);
    EXPECT_EQ(g_int_tool.used_count[1], 2);
    EXPECT_TRUE(s_field.busy_request);
    // Key 1 waits until the first use has ended, though its door is there.
    for (int i = 0; i < 200 && g_int_tool.using_tool; ++i) {
        Step(20);
        // Queued work is not carried out in this test, so the first entry stays and an early use
        // of key 1 would show up as a second.
        EXPECT_EQ(Works(AmKind::kDoor).size(), 1u);
    }
    EXPECT_FALSE(g_int_tool.using_tool);
}

TEST_F(ToolTest, AnEmptiedSlotSlidesOutAndTheLaterOnesCloseUp) {
    // The only door is of number 2, so of the three tools held just the middle one can be used,
    // leaving one slot before it and one after it.
    Put(ElId::kDoor, 4, 4, 2);
    g_int_tool.Init();
    for (int slot : {0, 1, 2}) g_int_tool.AddSlot(slot);
    SettleSlots();
    g_int_tool.shown_count[0] = g_int_tool.shown_count[2] = 1;
    g_int_tool.shown_count[1] = 1;
    Calm();
    g_int_tool.UpdateUse();
    ASSERT_EQ(g_int_tool.use_slot, 1);
    EXPECT_EQ(FxOf(g_int_tool.icon[1]), "g_int_tool_addslot_icon_dis");
    // States 2 and 3 (500 ms each), then the slot slides out.
    Step(501);
    Step(501);
    // Two steps of 501 ms have each run out one 500 ms state. The pop-up is switched off as the
    // slide out starts, so it cannot open over a slot that is leaving.
    EXPECT_EQ(g_int_tool.use_state, 4);
    EXPECT_EQ(FxOf(g_int_tool.main[1]), "g_int_tool_slot_hide");
    EXPECT_FALSE(g_int_tool.covers[1].IsEnabled());
    Step(501);
    EXPECT_EQ(g_int_tool.use_state, 5);
    // The slot gives up its position once it has slid out: the order 0, 1, 2 becomes 0, 2.
    EXPECT_EQ(g_int_tool.occupied, 2);
    EXPECT_EQ(g_int_tool.position[0], 0);
    EXPECT_EQ(g_int_tool.position[1], 2);
    const auto move = g_int_tool.main[2]->GetFx();
    EXPECT_EQ(FxOf(g_int_tool.main[2]), "g_int_tool_slot_move");
    EXPECT_EQ(move->GetStartPoint().y, 150);  // show point of position 2 ...
    EXPECT_EQ(move->GetEndPoint().y, 100);    // ... to that of position 1
    // The pop-up moves at once to where the plate will end, 300 + 100, without waiting for the
    // slide.
    EXPECT_EQ(g_int_tool.covers[2].ShapeY(), 400);
    EXPECT_EQ(FxOf(g_int_tool.main[0]), "g_int_tool_slot_show");  // the one before stays
    Step(501);
    EXPECT_FALSE(g_int_tool.using_tool);
}

TEST_F(ToolTest, ShowHideAndTheWideScreenPlaceTheRoot) {
    g_int_tool.Init();
    EXPECT_EQ(g_int_tool.root->GetPosition().x, 1144);
    g_int_tool.OnLevelStart();
    EXPECT_TRUE(g_int_tool.shown);
    EXPECT_EQ(FxOf(g_int_tool.root), "g_int_tool_show");
    // A tool must be in the panel for the wide-screen step below to have a pop-up to move.
    g_int_tool.AddSlot(0);
    SettleSlots();
    // A wider screen: the panel snaps to its resting point and its pop-ups follow.
    InLevelPanelPositions.tool_show.pos = hgeVector(1064, 300);
    g_int_tool.UpdateWide();
    EXPECT_EQ(g_int_tool.root->GetPosition().x, 1064);
    EXPECT_EQ(g_int_tool.covers[0].ShapeX(), 1064);
    g_int_tool.OnLevelFail();
    EXPECT_FALSE(g_int_tool.shown);
    EXPECT_EQ(FxOf(g_int_tool.root), "g_int_tool_hide");
    // A battle level leaves the panel where it is.
    CurrentLevel.mode = "battle";
    // The panel is hidden at this point, so a start that did show it would turn the flag back on.
    g_int_tool.OnLevelStart();
    EXPECT_FALSE(g_int_tool.shown);
}

TEST_F(ToolTest, MissingOrBrokenSlotPointsAreLoggedAndReadAsTheOrigin) {
    // Three kinds of damage: the show table is missing, hide entry 3 is not a table, and hide
    // entry 4 is a table without numbers.
    ASSERT_EQ(GameData().DoString("g_interface.tool_slot_show = nil g_interface.tool_slot_hide[3] = 'x' "
                                  "g_interface.tool_slot_hide[4] = { 'a' }"),
              0);
    EXPECT_TRUE(g_int_tool.Init());
    // A missing table is logged once, not once for each of its fifteen points, and the broken
    // entries of a table that exists are not logged.
    EXPECT_EQ(CountLog("g_interface.tool_slot_show is missing or not a table"), 1);
    EXPECT_EQ(CountLog("tool_slot_hide"), 0);
    for (const hgeVector& p : g_int_tool.show_point) EXPECT_EQ(p, hgeVector(0, 0));
    // An intact entry is still read although its neighbours are broken; Lua's entry 2 is index 1
    // here.
    EXPECT_EQ(g_int_tool.hide_point[1], hgeVector(200, 100));
    EXPECT_EQ(g_int_tool.hide_point[2], hgeVector(0, 0));
    EXPECT_EQ(g_int_tool.hide_point[3], hgeVector(0, 0));
    g_int_tool.AddSlot(0);
    SettleSlots();
    // A show point at the origin adds nothing, so the pop-up sits at the root's own x.
    EXPECT_EQ(g_int_tool.covers[0].ShapeX(), 964);
}

// No door bears a number: a key's pop-up names its doors by the colour of their lock, and that is
// the colour the door's picture shows (the mean of the lock's middle: the keyhole's dark and the
// plate around it).
TEST(ShippedToolCoversTest, EachKeysPopupNamesTheLockColourItsDoorShows) {
    z_engine::Lua data;
    ASSERT_EQ(data.DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_engine.lua"), 0);
    const std::string png = ztest::ReadWholeFile(std::string(ZE_TEST_DATA_DIR) + "/field/play.png");
    platform::DecodedImage play;
    ASSERT_TRUE(platform::DecodeImage(png.data(), png.size(), play));
    const auto colour_of = [&](const z_engine::LuaRef& image) {
        int sum[3] = {0, 0, 0};
        // Averages the 8 x 8 texels from (32, 32) within the door's picture; the 64 used as
        // divisor below is that count and must change with the range.
        for (int y = 32; y < 40; ++y)
            for (int x = 32; x < 40; ++x) {
                const std::uint32_t p = play.texels[static_cast<std::size_t>(image["y"].ToInt() + y) * play.width +
                                                    static_cast<std::size_t>(image["x"].ToInt() + x)];
                // The shift is 16, 8 and 0 for c = 0, 1 and 2, so the sums are red, green and blue
                // in that order.
                for (int c = 0; c < 3; ++c) sum[c] += static_cast<int>((p >> (16 - 8 * c)) & 0xFF);
            }
        const int r = sum[0] / 64, g = sum[1] / 64, b = sum[2] / 64;
        // The order of the tests matters. A mean of (180, 100, 60) passes both the copper and the
        // gold test and must be caught as copper first; (200, 170, 80) fails copper, since 200 is
        // not above 230, and is gold. Silver is what remains when no channel stands out.
        if (b > r + 40) return "blue";
        if (r > g + 60) return "copper";
        if (r > b + 60) return "gold";
        return "silver";
    };
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const z_engine::LuaRef door = data.GetGlobal("IMAGES")["s_door_" + std::to_string(n)];
        ASSERT_TRUE(door.IsTable());
        // The image's x and y are offsets into its own texture, so they can be used on play.png
        // only if the door is drawn from that one.
        ASSERT_EQ(door["tex"].ToString(), "s_field_play");
        const std::string lock = colour_of(door);
        // The text is in the pop-up's second child, counted from 1 as Lua does.
        const std::string words = data.GetGlobal("NODES")["nt_cover_key_" + std::to_string(n)]["children"][2]["text"].ToString();
        EXPECT_NE(words.find(lock + " lock"), std::string::npos) << words;
        EXPECT_EQ(words.find("marked"), std::string::npos) << words;
    }
}

}  // namespace
