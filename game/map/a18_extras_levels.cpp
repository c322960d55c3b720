// The extras screen's levels page: the 36 edition levels as a grid of spots, locked until the game
// is won and then opened one after another; an open level starts through the world map's level
// start, one won before first asks with the message box.
#include <boost/format.hpp>

#include "engine/scene/z_node_factory.h"
#include "game/map/a18_extras.h"
#include "game/map/a18_extras_state.h"
#include "game/map/a3_map_screen.h"
#include "game/progress/level_select.h"
#include "game/save/level_records.h"
#include "game/services/frame_state.h"
#include "game/services/game_keys.h"
#include "game/services/intersect_shapes.h"
#include "game/services/window_ids.h"
#include "game/widgets/dialog_window.h"
#include "game/windows/a11_message_box.h"

namespace {

constexpr int kConfirmKind = 19;

// Each open opens at most the levels that directly follow a won or skipped one; they lock again
// while the game is not won.
void OpenLevels() {
    if (!PlayerProfile.is_game_win) {
        for (LevelRecord& r : gx_levels) r.status = 0;
        return;
    }
    if (gx_levels[0].status == 0) {
        gx_levels[0].status = 1;
        return;
    }
    // A level opened in this pass has status 1: it does not open the next.
    for (int r = 1; r < kEditionLevels; ++r)
        if (gx_levels[r - 1].status > 1 && gx_levels[r].status == 0) gx_levels[r].status = 1;
}

// The level spot's pictures for its status.
void BuildSpot(int r, float x, float y) {
    ExtrasLevelSpot& s = Extras.spots[r];
    const LevelRecord& rec = gx_levels[r];
    const bool won = rec.status == 2;
    s = ExtrasLevelSpot{};
    // Every edition level shows the crystal level's picture, whatever its kind.
    s.main = DialogNode("a18_lev_main_crystal");
    s.medal = won ? DialogNode((boost::format("a18_lev_com_%1%") % rec.medal).str()) : DialogNode("empty");
    s.shadow = DialogNode(won ? "a18_lev_shadow_c" : "a18_lev_shadow");
    s.cover = DialogNode(won ? "a18_lev_cover_c" : "a18_lev_cover");
    ExtrasFx(s.cover, "noalpha");
    // The extras' own number node: the map's stands under its spot, on the next row here.
    s.number = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("nt_a18_lev_num");
    if (s.number) s.number->SetText(std::to_string(r + 1));
    s.shape = won ? "a7_nlevels_spot_done" : "a7_nlevels_spot_undone";
    AddDialogChild(s.main, s.medal);
    AddDialogChild(s.main, s.shadow);
    AddDialogChild(s.main, s.cover);
    if (s.main) s.main->SetPosition(0, 0, true);
    s.container = DialogNode("empty");
    if (s.container) s.container->SetPosition(x, y, true);
    AddDialogChild(s.container, s.main);
    AddDialogChild(Extras.pages[kModeLevels], s.container);
    // The number stands over the spot but outside its parts that a lock greys: greyed, its light
    // ink on the hexagon's dark foot was hardly to be seen.
    const z_engine::NodePtr number_holder = DialogNode("empty");
    if (number_holder && s.main) {
        number_holder->SetPosition(x, y, true);
        number_holder->SetZ(s.main->GetZ());
    }
    AddDialogChild(number_holder, s.number);
    AddDialogChild(Extras.pages[kModeLevels], number_holder);
    s.position = hgeVector(x, y);
    if (rec.status == 0) {
        ExtrasFx(s.shadow, "noalpha");
        ExtrasFx(s.container, "a7_levels_not_active");
    }
}

void Lower(ExtrasLevelSpot& s) {
    s.hovered = false;
    ExtrasFx(s.cover, "a7_levels_spot_cover_dis");
    if (Extras.level_pressed) {
        ExtrasFxPath(s.shadow, "a7_levels_spot_cover_move1", -1, -1, 0, 0);
        ExtrasFxPath(s.main, "a7_levels_spot_cover_move1", 1, 1, 0, 0);
    } else {
        ExtrasFxPath(s.shadow, "a7_levels_spot_cover_move22", 2, 2, 0, 0);
        ExtrasFxPath(s.main, "a7_levels_spot_cover_move1", -2, -2, 0, 0);
    }
}

}  // namespace

void A18_BuildLevels() {
    OpenLevels();
    const int hsize = ExtrasInt("levels_table_hsize");
    const int hd = ExtrasInt("levels_table_hd");
    const int vd = ExtrasInt("levels_table_vd");
    const hgeVector start = ExtrasVector("levels_table_start");
    Extras.hints[kModeLevels] = DialogNode("a18_levels_closedshow");
    float x = start.x, y = start.y;
    int column = 0;
    for (int r = 0; r < kExtrasLevels; ++r) {
        BuildSpot(r, x, y);
        x += static_cast<float>(hd);
        if (++column >= hsize) {
            column = 0;
            x = start.x;
            y += static_cast<float>(vd);
        }
    }
}

void A18_EnterLevels() {
    Extras.hovered_level = -1;
    Extras.level_pressed = false;
}

void A18_LevelsInput() {
    const bool over_closed = !PlayerProfile.is_game_win &&
                             IntersectShapes::Hit("common", "a18_levels_closed", IntersectShapes::kKeepPlace,
                                                  IntersectShapes::kKeepPlace);
    ExtrasHintStep(over_closed);
    Extras.hovered_level = -1;
    const int wx = ExtrasWindowX(), wy = ExtrasWindowY();
    for (int r = 0; r < kExtrasLevels; ++r) {
        if (gx_levels[r].status == 0) continue;
        ExtrasLevelSpot& s = Extras.spots[r];
        const int x = static_cast<int>(static_cast<float>(wx) + s.position.x);
        const int y = static_cast<int>(static_cast<float>(wy) + s.position.y);
        if (IntersectShapes::Hit("common", s.shape, x, y)) {
            SetFrameCursor("cursor_hand");
            Extras.hovered_level = r;
            if (!s.hovered) {
                ExtrasSound("menu_cover");
                s.hovered = true;
                ExtrasFx(s.cover, "a7_levels_spot_cover_app");
                ExtrasFxPath(s.shadow, "a7_levels_spot_cover_move21", 0, 0, 2, 2);
                ExtrasFxPath(s.main, "a7_levels_spot_cover_move1", 0, 0, -2, -2);
            }
        } else if (s.hovered) {
            Lower(s);
        }
    }
    if (Extras.hovered_level == -1) {
        Extras.level_pressed = false;
        return;
    }
    ExtrasLevelSpot& s = Extras.spots[Extras.hovered_level];
    if (!Extras.level_pressed && key_click.IsPressed()) {
        ExtrasSound("menu_up");
        Extras.level_pressed = true;
        ExtrasFxPath(s.shadow, "a7_levels_spot_cover_move22", 2, 2, -1, -1);
        ExtrasFxPath(s.main, "a7_levels_spot_cover_move1", -2, -2, 1, 1);
    }
    if (key_click.IsReleased()) A18_PlayLevel(false);
}

void A18_AskReplay() {
    DialogFrame(kWin18Extras).child_open = true;
    A11_Open(kConfirmKind, [](bool yes) {
        DialogFrame(kWin18Extras).child_open = false;
        if (yes) A18_PlayLevel(true);
    });
}

void A18_PlayLevel(bool confirmed) {
    const int r = Extras.hovered_level;
    if (r < 0 || r >= kExtrasLevels) return;
    const LevelRecord& rec = gx_levels[r];
    if (!confirmed && rec.status == 2) {
        A18_AskReplay();
        return;
    }
    LevelChoice.edition = true;
    LevelChoice.edition_replay = rec.status == 2 || rec.status == 3;
    LevelChoice.edition_name = rec.name;
    LevelChoice.edition_index = r;
    A3_StartLevel();
}
