/*
 * Runs a hidden object minigame whose items hang from the map's sheets while a panel shows the
 * progress. A click in Input goes to Collect, which claims a flight; UpdateFlights carries it to
 * the panel, and only on landing does the counter drop. At zero UpdateCounter asks P_Main to start
 * the finish, and Complete plays the ending. Two variants share this path: 0 has separate parts on
 * the panel, 1 has one picture that is cut by the number remaining and may end with a shell to
 * click. Start must come first, as it fills the node arrays the rest index by part.
 */
#include "game/minigame/ispy_game.h"

#include <boost/format.hpp>

#include "engine/core/z_input.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a6_hero_window.h"
#include "game/minigame/minigame_frame.h"
#include "game/minigame/minigame_nodes.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/frame_state.h"
#include "game/services/game_keys.h"
#include "game/services/intersect_shapes.h"
#include "game/services/wide_layout.h"

IspyGame Ispy;

namespace {

using namespace minigame;
using z_engine::LuaRef;
using z_engine::NodePtr;

constexpr int kCollectWaitMs = 500;
constexpr int kArrivedMs = 2000;
constexpr int kHintMs = 3500;
constexpr int kCompleteMs = 3500;
constexpr int kShellCompleteMs = 1500;
constexpr int kRewardLeaveMs = 2000;
constexpr int kRewardStage = 5;
constexpr const char* kShapes = "ispy";


hgeVector PositionOf(const NodePtr& node) { return node ? node->GetPosition() : hgeVector(0, 0); }

// Both helpers hand a value that is no table straight back, so a chain of lookups through absent
// data never indexes something that is not a table.
LuaRef Field(const LuaRef& t, const std::string& key) { return t.IsTable() ? t[key] : t; }
LuaRef Item(const LuaRef& t, int index) { return t.IsTable() ? t[index] : t; }

hgeVector Pair(const LuaRef& v) {
    hgeVector p(0, 0);
    if (v.IsTable()) z_engine::ReadLuaVector(p, v);
    return p;
}

// "%1%part_0%2%" up to 9, "%1%part_%2%" from 10.
std::string PartName(const std::string& prefix, const char* kind, int n) {
    return (boost::format(n < 10 ? "%1%%2%_0%3%" : "%1%%2%_%3%") % prefix % kind % n).str();
}

// Any value other than 0 or 1 falls back to variant 0.
int ReadVariant(const LuaRef& own) {
    const int v = Field(own, "game_mode").ToInt();
    return v == 0 || v == 1 ? v : 0;
}

// A count outside 0..kIspyMaxParts becomes 0 and is not clamped, so the fixed arrays are never
// overrun and no partial set is played.
int ReadPartCount(const LuaRef& own) {
    const int n = Field(own, "num_parts").ToInt();
    return n < 0 || n > kIspyMaxParts ? 0 : n;
}

bool MouseOver(const std::string& shape, int x, int y) { return IntersectShapes::Hit(kShapes, shape, x, y); }

}  // namespace

// Returns the name of the first entry found absent, or an empty string when all are there. Lua
// lists count from 1, hence the loop's range, and pos_part is asked for only in variant 0, the one
// that places parts on the panel.
std::string IspyGame::MissingData(const std::string& minigame) {
    const LuaRef own = GameData().GetGlobal(minigame);
    if (!own.IsTable()) return "its table";
    if (!own["pos_object"].IsTable()) return "pos_object";
    const int n = ReadPartCount(own);
    const LuaRef items = own["ispy"];
    const LuaRef parts = own["pos_part"];
    for (int i = 1; i <= n; ++i) {
        if (!Item(items, i).IsTable()) return (boost::format("ispy[%1%]") % i).str();
        if (ReadVariant(own) == 0 && !Item(parts, i).IsTable()) return (boost::format("pos_part[%1%]") % i).str();
    }
    return {};
}

void IspyGame::Start(const std::string& minigame) {
    active = true;
    name = minigame;
    completed = false;
    completion_stage = 0;
    flights_busy = hint_busy = false;
    const LuaRef own = GameData().GetGlobal(name);
    const LuaRef common = GameData().GetGlobal("p_common");
    variant = ReadVariant(own);
    prefix = Field(own, "prist_name").ToString();
    panel_show = Pair(Field(common, "ispy_pos_int_main_show"));
    panel_hide = Pair(Field(common, "ispy_pos_int_main_hide"));
    shadow_offset = Pair(Field(common, "ispy_shadow_d"));
    panel = Node("p_int_ispy_main");
    part_count = ReadPartCount(own);

    const LuaRef parts = Field(own, "pos_part");
    for (int i = 0; i < part_count; ++i) {
        const int n = i + 1;
        fly_node[i] = Node("p_ispy_collect_fly");
        // Variant 0 puts each part and its shadow on the panel at its own point. Variant 1 fills
        // the same arrays with empty nodes, which lets Solve start effects on them without asking
        // for the variant.
        if (variant == 0) {
            part_point[i] = Pair(Item(parts, n));
            part[i] = Node(PartName(prefix, "part", n));
            Place(part[i], part_point[i]);
            flying_copy[i] = Node(PartName(prefix, "part", n));
            part_shadow[i] = Node(PartName(prefix, "partsh", n));
            Place(part_shadow[i], part_point[i] + shadow_offset);
            AddChild(panel, part[i]);
            AddChild(panel, part_shadow[i]);
        } else {
            part_point[i] = hgeVector(0, 0);
            part[i] = Node("empty");
            part_shadow[i] = Node("empty");
            flying_copy[i] = Node(PartName(prefix, "int", n));
        }
        Place(flying_copy[i], hgeVector(0, 0));
        AddChild(fly_node[i], flying_copy[i]);
    }

    counter = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("nt_p_ispyh_int_num");
    remaining = part_count;
    // UpdateCounter starts the finish when nothing remains, so with a part count of 0 the finish
    // is requested from within Start.
    UpdateCounter();
    AddChild(panel, counter);

    object_point = Pair(Field(own, "pos_object"));
    object.reset();
    picture.reset();
    picture_copy.reset();
    picture_shadow.reset();
    if (variant == 0) {
        object = Node(prefix + "int_full");
        Place(object, object_point);
        StartFx(object, "noalpha");
        AddChild(panel, object);
    } else {
        auto& factory = z_engine::NodeFactory::Instance();
        picture = factory.GetNodeAs<z_engine::SpriteNode>(prefix + "int_full");
        picture_copy = factory.GetNodeAs<z_engine::SpriteNode>(prefix + "int_full");
        picture_shadow = Node(prefix + "int_shadow");
        float w = 0, h = 0;
        // The full texture rectangle is kept as corners because CutPicture overwrites the sprite's
        // own; each cut is measured from these values, so cuts do not add up.
        picture->sprite.GetTextureRect(&x1, &y1, &w, &h);
        x2 = x1 + w;
        y2 = y1 + h;
        Place(picture, object_point);
        Place(picture_copy, object_point);
        Place(picture_shadow, object_point);
        AddChild(panel, picture_shadow);
        AddChild(panel, picture);
        AddChild(panel, picture_copy);
        StartFx(picture_copy, "noalpha");
        picture_copy->SetVisible(false);
    }
    Place(panel, panel_hide);
    hint = IspyHint{};
    hint.node = Node("p_ispy_hint");

    const LuaRef items = Field(own, "ispy");
    for (int i = 0; i < part_count; ++i) {
        const LuaRef entry = Item(items, i + 1);
        int sheet = Item(entry, 1).ToInt();
        // A sheet number outside the map's range would index past its sheets, so it falls back to
        // sheet 0.
        if (sheet < 0 || sheet >= kMapSheets) sheet = 0;
        item_sheet[i] = sheet;
        item_point[i] = Pair(Item(entry, 2));
        item_scroll_x[i] = Item(entry, 3).ToInt();
        item_name[i] = PartName(prefix, "ispy", i + 1);
        item[i] = Node(item_name[i]);
        // Items become children of a map sheet and so move with it as the map scrolls; Render here
        // does not draw them.
        if (const NodePtr& sheet_node = A33_SheetNode(sheet)) sheet_node->AddChild(item[i], true);
        StartFx(item[i], "p_ispy_ispy_app");
        found[i] = false;
    }
    for (IspyFlight& f : flights) f = IspyFlight{};
    const int shell = CurrentLevel.shell;
    reward = shell >= 0 && shell < shell_count ? Node(shell_info[shell].nodeobj) : Node("empty");
}

void IspyGame::Stop() {
    // The sheets belong to the map scene, so the items have to be taken off them here or they
    // would stay on the map after the minigame.
    for (int i = 0; i < part_count; ++i)
        if (const NodePtr& sheet = A33_SheetNode(item_sheet[i])) sheet->RemoveChild(item[i], false);
    z_engine::ResourceManager::UnloadGroup("501");
    active = false;
}

// An item's position is relative to its sheet, so the sheet's current one is added: a sheet at
// -200 and an item at 500 give 300. The result holds only until the next scroll.
hgeVector IspyGame::ItemScreenPoint(int i) const {
    return PositionOf(A33_SheetNode(item_sheet[i])) + PositionOf(item[i]);
}

void IspyGame::Input() {
    if (!active) return;
    if (completed) {
        // Once completed, the one thing left to click is the shell of variant 1, and only in
        // completion stage 1, after the completion timer has run out.
        if (variant != 1 || completion_stage != 1) return;
        if (!MouseOver("p_ispy_shell", IntersectShapes::kKeepPlace, IntersectShapes::kKeepPlace)) return;
        SetFrameCursor("cursor_hand");
        if (!key_click.IsReleased()) return;
        // Moves the frame's finish on to the reward stage by hand and gives it 2000 ms there.
        P_Main.finish_stage = kRewardStage;
        P_Main.finish_timer.Start(kRewardLeaveMs);
        const hgeVector at = PositionOf(panel) + PositionOf(reward);
        A6_CaFly(CurrentLevel.shell, at.x, at.y);
        StartFx(reward, "noalpha");
        P_Main.RecordWin();
        // Stage 2 shuts this branch, so further clicks cannot send the shell off or record the win
        // again.
        completion_stage = 2;
        return;
    }
    // The panel, menu and help areas lie over the map; a pointer on them must not reach an item
    // beneath.
    if (MouseOver("p_ispy_int_main", IntersectShapes::kKeepPlace, IntersectShapes::kKeepPlace) ||
        MouseOver("p_ispy_int_menu", menu_area_x, 0) || MouseOver("p_ispy_int_help", help_area_x, 0))
        return;
    // The first unfound item under the pointer, in index order, takes it and ends the search, so
    // overlapping items are never collected by one click.
    for (int i = 0; i < part_count; ++i) {
        if (found[i]) continue;
        const hgeVector at = ItemScreenPoint(i);
        if (!MouseOver(item_name[i], static_cast<int>(at.x), static_cast<int>(at.y))) continue;
        SetFrameCursor("cursor_hand");
        if (key_click.IsReleased()) Collect(i, at);
        return;
    }
}

void IspyGame::Collect(int i, const hgeVector& at) {
    int f = 0;
    while (f < kIspyFlights && flights[f].busy) ++f;
    // Ten parts on their way already: the item stays to be clicked again.
    if (f == kIspyFlights) return;
    // Set at the click and not on landing, so the item can be neither clicked again nor chosen by
    // a hint while its part is on the way.
    found[i] = true;
    IspyFlight& flight = flights[f];
    flight.busy = true;
    flight.item = i;
    flight.stage = 0;
    flight.timer.Start(kCollectWaitMs);
    if (variant == 0) {
        Place(fly_node[i], at);
        StartFx(fly_node[i], "p_ispy_collect_start");
        P_Main.effects.PlayAt("p_ispy_collect_fx", "p_ispy_collect_fx", at);
        PlaySound("p_ispy_collect_start");
        StartFx(item[i], "p_ispy_collect_dis");
    } else {
        P_Main.effects.PlayAt("p_ispy_d_collect_fx", "p_ispy_d_collect_fx", at);
        PlaySound("p_ispy_d_collect_start");
        StartFx(item[i], "p_ispy_d_collect_dis");
        Place(fly_node[i], at);
        StartFx(fly_node[i], "p_ispy_collect_start");
    }
}

// A flight waits 500 ms in stage 0, flies in stage 1 until its effect ends, then keeps its slot
// for 2000 ms in stage 2. flights_busy is raised by the first two stages only. Stages are tested
// in order within one pass, so a flight leaving stage 0 is checked as stage 1 in the same update.
void IspyGame::UpdateFlights() {
    flights_busy = false;
    for (IspyFlight& f : flights) {
        if (!f.busy) continue;
        const NodePtr& node = fly_node[f.item];
        if (f.stage == 0) {
            flights_busy = true;
            if (f.timer.Update()) {
                f.stage = 1;
                const hgeVector from = PositionOf(node);
                // The target is worked out once, at takeoff: the part's own point on the panel in
                // variant 0, the panel's origin in variant 1.
                const hgeVector to = PositionOf(panel) + (variant == 0 ? part_point[f.item] : hgeVector(0, 0));
                StartFx(node, to.x <= from.x ? "p_ispy_collect_fly_left" : "p_ispy_collect_fly_right");
                if (node && node->GetFx()) node->GetFx()->Play(from.x, from.y, to.x, to.y);
                PlaySound("p_ispy_collect_fly");
            }
        }
        if (f.stage == 1) {
            flights_busy = true;
            const auto fx = node ? node->GetFx() : boost::shared_ptr<z_engine::CFX>();
            // A flight without an effect counts as landed at once; otherwise it would stay busy
            // and the counter could never reach zero.
            if (!fx || fx->IsFinished()) {
                f.stage = 2;
                f.timer.Start(kArrivedMs);
                // Only the copy comes off on landing; the fly node itself is still drawn while the
                // slot is busy.
                if (node) node->RemoveChild(flying_copy[f.item], false);
                if (variant == 0) {
                    StartFx(part[f.item], "p_ispy_collect_part_dis");
                    StartFx(part_shadow[f.item], "p_ispy_collect_part_dis");
                }
                PlaySound("p_ispy_collect_place");
                // The count follows landings, not clicks: with 5 remaining and two parts in the
                // air it shows 5, then 4, then 3.
                --remaining;
                UpdateCounter();
            }
        }
        if (f.stage == 2 && f.timer.Update()) f.busy = false;
    }
}

void IspyGame::UpdateCounter() {
    if (remaining <= 0) remaining = 0;
    if (counter) counter->SetText((boost::format("%1%") % remaining).str());
    if (remaining == 0) P_Main.StartFinish();
}

void IspyGame::Update() {
    if (!active) return;
    if (completed && completion_stage == 0 && completion_timer.Update()) completion_stage = 1;
    // The hint is handled before the return for a completed minigame, so a hint still running at
    // the end releases the map's input all the same.
    if (hint.active) {
        // The marker waits for the scroll to end, because its place is taken from the sheet's
        // position, which changes until then.
        if (hint.stage == 0 && !A33_Scene().goto_active) {
            hint.stage = 1;
            hint.timer.Start(kHintMs);
            hint.node = Node("p_ispy_hint");
            Place(hint.node, ItemScreenPoint(hint.item));
        } else if (hint.stage == 1 && hint.timer.Update()) {
            hint.active = false;
            A33_HoldInput(false);
            hint_busy = false;
        }
    }
    if (completed) return;
    UpdateFlights();
    // Tells the frame that a part is still on its way or a hint is running.
    P_Main.kind_busy = flights_busy || hint_busy;
}

void IspyGame::Hint() {
    if (!active) return;
    hint.active = true;
    hint.stage = 0;
    for (int i = 0; i < part_count; ++i) {
        if (found[i]) continue;
        hint.item = i;
        break;
    }
    float x = static_cast<float>(item_scroll_x[hint.item]);
    // A stored scroll target of 0 means none was given, and it is derived from the item: a screen
    // x of 300 on a sheet with ratio 1.5 scrolls to 450. A stored 640 is used as it is.
    if (item_scroll_x[hint.item] == 0)
        x = ItemScreenPoint(hint.item).x * A33_SheetRatio(A33_SheetIndex(item_sheet[hint.item]));
    A33_ScrollTo(x);
    A33_HoldInput(true);
    hint_busy = true;
}

void IspyGame::Complete() {
    if (!active) return;
    completed = true;
    completion_stage = 0;
    completion_timer.Start(kCompleteMs);
    PlaySound("a33_object_add");
    if (variant == 0) {
        StartFx(object, "p_ispy_complete_object_app");
    } else {
        StartFx(picture_shadow, "p_ispy_d_complete_shadow_dis");
        StartFx(picture, "p_ispy_d_complete_shadow_dis");
        if (CurrentLevel.shell >= 0) {
            Place(reward, hgeVector(0, 0));
            AddChild(panel, reward);
            StartFx(reward, "p_ispyd_shell_app");
            // Restarts the timer with 1500 ms in place of 3500, so the shell can be clicked
            // sooner.
            completion_timer.Start(kShellCompleteMs);
        }
    }
    const int id = P_Main.effects.Play("p_int_ispy_complete_fx", "p_int_ispy_complete_fx");
    const int slot = P_Main.effects.SlotOf(id);
    if (slot >= 0) Place(P_Main.effects.NodeAt(slot), panel_show);
    StartFx(counter, "p_ispy_complete_num_dis");
}

// Shrinks the picture of variant 1 in step with the parts still to come and sets it lower by the
// height removed. With a height of 200, 10 parts and 4 remaining, cut is 80 and shown 120, so an
// 80 high strip stands 120 below object_point. With all 10 remaining, shown would be 0 and is
// raised to 1.
void IspyGame::CutPicture() {
    // With no parts there is nothing to cut by: the minigame is finishing already.
    if (part_count <= 0 || !picture) return;
    const float h = y2 - y1;
    const float cut = remaining * h / part_count;
    float shown = h - cut;
    if (shown <= 0) shown = 1;
    if (shown >= h) shown = h;
    picture->sprite.SetTextureRect(x1, y1, x2 - x1, cut, true);
    Place(picture, hgeVector(object_point.x, object_point.y + shown));
}

void IspyGame::Render() {
    if (!active) return;
    if (hint.active && hint.stage == 1) Draw(hint.node);
    // Done before the panel is drawn, as the picture is its child, and skipped once completed,
    // when the ending's effects have taken over.
    if (variant == 1 && !completed) CutPicture();
    Draw(panel);
    RenderFlights();
}

void IspyGame::RenderFlights() {
    for (const IspyFlight& f : flights)
        if (f.busy) Draw(fly_node[f.item]);
}

// Goes to the frame's finish directly, without flights: found and remaining keep their values, and
// only items not yet found get the vanishing effects.
void IspyGame::Solve() {
    if (!active) return;
    for (int i = 0; i < part_count; ++i) {
        if (found[i]) continue;
        StartFx(item[i], "p_ispy_ispy_dis");
        StartFx(part[i], "p_ispy_collect_part_dis");
        StartFx(part_shadow[i], "p_ispy_collect_part_dis");
    }
    P_Main.StartFinish();
}

void IspyGame::ShowInterface() {
    if (!panel) return;
    // Starting from where the panel is now, not from panel_hide, lets a show take over from a hide
    // halfway without a jump.
    const hgeVector from = panel->GetPosition();
    panel->StartFx("p_ispy_int_main_show");
    if (const auto fx = panel->GetFx()) fx->Play(from.x, from.y, panel_show.x, panel_show.y);
}

void IspyGame::HideInterface() {
    // During the first stage of the finish the panel stays in view.
    if (!panel || (P_Main.finish_started && P_Main.finish_stage == 1)) return;
    const hgeVector from = panel->GetPosition();
    panel->StartFx("p_ispy_int_main_hide");
    if (const auto fx = panel->GetFx()) fx->Play(from.x, from.y, panel_hide.x, panel_hide.y);
}

void IspyGame::Abort() {
    for (int i = 0; i < part_count; ++i)
        if (!found[i]) StartFx(item[i], "p_ispy_ispy_dis");
}

// The two areas shift by the same amount in opposite directions: an offset of 80 gives 80 for the
// menu and -80 for the help. Input passes these to its hit tests.
void IspyGame::UpdateWide() {
    menu_area_x = CurrentWideScreenOffset();
    help_area_x = -menu_area_x;
}
