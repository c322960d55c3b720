// The field fixtures as a level entered has the board: the level's panels and statistics emptied,
// its handlers of the board's reports and its answers of whether it is idle installed.
#pragma once

#include "game/level/int_heroes.h"
#include "game/level/int_res.h"
#include "game/level/int_tool.h"
#include "game/level/interface.h"
#include "game/level/level_board.h"
#include "game/level/level_screen.h"
#include "game/level/level_stat.h"
#include "tests/game/field/field_fixture.h"

namespace ztest {

inline void ResetLevelPanels() {
    g_level_stat.Reset();
    g_heroes.Reset();
    g_int_res.Reset();
    g_interface.fx.Reset(G_INTERFACE::kFxLayer);
    g_int_tool.Reset();
}

template <class Base>
class WithLevelBoard : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        ResetLevelPanels();
        InstallLevelBoardEvents();
        InstallLevelIdleAnswers();
    }
};

using LevelFieldTest = WithLevelBoard<FieldTest>;
using LevelAmFieldTest = WithLevelBoard<AmFieldTest>;

}  // namespace ztest
