// Shared set-up of the field tests: the engine on a headless interface, the geometry built and
// field 0 current, with every cell present and its element store emptied.
#pragma once

#include <string>

#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_geom.h"
#include "game/field/s_gf.h"
#include "game/progress/current_level.h"
#include "game/save/level_records.h"
#include "game/services/screen_log.h"
#include "tests/engine/scene/scene_fixture.h"

namespace ztest {

class FieldTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RunLua("FX = { nofx = { pos = { -1000, -1000, -1000, -1000 } }, "
               "s_chain_shake = { pos = { -1000, -1000, -1000, -1000 } } }");
        ScreenLog::Clear();
        CurrentLevel = CurrentLevelState{};
        s_am = S_AM{};
        for (int& c : trigger_count) c = 0;
        s_geom.Build();
        cur_field = 0;
        lea_amount = 1;
        Field().Reset(0);
        Field().Layout();
        Store().Init(0);
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r) Field().cell[c][r].state = CellState::kPresent;
    }
    void TearDown() override {
        for (int i = 0; i < kFieldCount; ++i) {
            s_gf[i].root.reset();
            for (ElRecord& r : s_el[i].el) r = ElRecord{};
        }
        SceneTest::TearDown();
    }

    static S_GF& Field() { return s_gf[0]; }
    static S_EL& Store() { return s_el[0]; }
    static ElRecord& Rec(int index) { return s_el[0].el[index]; }
    // Adds an element of a kind on a cell of field 0; returns its record index.
    static int Put(int kind, int col, int row, int add = 0, int num = 0, int skin = 1) {
        return Field().AddEl(kind, col, row, add, num, skin, 0, 0);
    }
    static int ScreenLogCount(const std::string& text) {
        int n = 0;
        for (int i = 0; i < ScreenLog::kLines; ++i)
            if (ScreenLog::GetLine(i) == text) ++n;
        return n;
    }
};

}  // namespace ztest
