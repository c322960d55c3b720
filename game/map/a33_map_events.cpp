/*
 * Runs one scripted map event at a time out of g_event. A33_StartEvent reads the named list into a
 * fixed array and runs the first step; A33_UpdateEvent counts the current step's wait and calls
 * A33_RunEventStep for the next, until A33_EndEvent stores the outcome in the profile and lets the
 * reel go on. A goto step also needs A33_EventGotoEnded to report its scroll done before its wait
 * counts. Free nodes and fish have slots of their own, which the end of an event leaves alone.
 */
#include "game/map/a33_map_events.h"

#include <algorithm>

#include "engine/core/z_log.h"
#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/scene/z_node_factory.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a33_map_scene.h"
#include "game/save/level_records.h"
#include "game/save/map_tables.h"
#include "game/scenery/map_ambient_anims.h"

namespace {

constexpr int kSoundNow = -1000;

MapEventState g_event;

// An index out of range becomes 0, so a bad number in the data acts on object 0 instead of
// reaching outside the arrays.
int ObjectIndex(int o) { return o >= 0 && o < kMapObjects ? o : 0; }
int KindIndex(int k) { return k >= 0 && k < kAnimKinds ? k : 0; }
bool ValidSheet(int s) { return s >= 0 && s < kMapSheets; }

// Reads the items after the type into the step; each type writes its own fields only.
void ReadStep(const LuaRef& item, MapEventStep& step) {
    using namespace MapTables;
    step.type = TextAt(item, 1);
    const std::string& t = step.type;
    int default_time = 0;
    if (t == "goto") {
        step.x = FloatAt(item, 2);
        step.time = IntAt(item, 3);
    } else if (t == "add" || t == "del") {
        step.object = ObjectIndex(IntAt(item, 2));
        step.fx = TextAt(item, 3);
        if (step.fx.empty()) step.fx = t == "add" ? "a33_event_object_app_normal" : "a33_event_object_dis_normal";
        step.time = IntAt(item, 4);
        if (t == "add") default_time = 1000;
    } else if (t == "pause") {
        step.time = IntAt(item, 2);
        default_time = 1000;
    } else if (t == "anim") {
        step.kind = KindIndex(IntAt(item, 2));
        step.count_start = IntAt(item, 3);
        step.count_after = IntAt(item, 4);
        step.time = IntAt(item, 5);
    } else if (t == "free_node" || t == "free_fish") {
        step.name = TextAt(item, 2);
        step.sheet = IntAt(item, 3);
        step.time = IntAt(item, 4);
    } else if (t == "sound") {
        step.sound = TextAt(item, 2);
        step.time = IntAt(item, 3);
    } else {
        return;
    }
    // A time of 0 stands for the type's default: a pause of 0 waits 1000 ms, while a del of 0
    // stays 0 and is over as soon as the timer moves.
    if (step.time == 0) step.time = default_time;
}

bool IsObjectStep(const MapEventStep& step) { return step.type == "add" || step.type == "del"; }

void Wait(const MapEventStep& step) {
    g_event.timer = 0;
    g_event.wait = step.time;
}

}  // namespace

void A33_StartEvent(const std::string& name) {
    MapEventState& e = g_event;
    e.running = true;
    e.name = name;
    e.current = e.next = 0;
    const LuaRef events = MapTables::Table(MapTables::Global("a33_feat"), "a33_feat", "events");
    const LuaRef list = MapTables::Field(events, name);
    if (!list.IsTable()) {
        e.running = false;
        Z_LOG(EngineLog::Error, "map event [" + name + "] not found");
        // A reel waiting for this event goes on.
        A30_Continue();
        return;
    }
    A33_StopScroll();
    // Steps past kEventSteps are dropped. An empty list gives a count of 0, and A33_RunEventStep
    // then ends the event at once, which still tells the reel.
    e.count = std::min(list.Length(), kEventSteps);
    for (int i = 0; i < e.count; ++i) ReadStep(MapTables::Item(list, i + 1), e.steps[i]);
    A33_RunEventStep();
}

void A33_RunEventStep() {
    MapEventState& e = g_event;
    e.current = e.next;
    if (e.current >= e.count) {
        A33_EndEvent();
        return;
    }
    MapEventStep* step = &e.steps[e.current];
    if (step->type == "pause") {
        Wait(*step);
    } else if (step->type == "goto") {
        Wait(*step);
        // Cleared before the scroll starts: if the scroll ended inside the call, clearing the flag
        // afterwards would leave the event waiting for good.
        e.goto_done = false;
        A33_ScrollTo(step->x);
    } else if (IsObjectStep(*step)) {
        // Neighbouring object steps run in one go, and each Wait replaces the one before, so only
        // the last time counts: an add of 1000 followed by a del of 300 waits 300 ms in all.
        for (;;) {
            Wait(*step);
            // A building's stage and the wake of its part of the land raise some objects both:
            // whichever comes second finds them standing and leaves them so.
            if (step->type == "add") {
                if (!A33_Scene().object_shown[step->object]) A33_ShowObject(step->object, true, step->fx);
            } else {
                A33_HideObject(step->object, step->fx);
            }
            if (e.current + 1 >= e.count || !IsObjectStep(e.steps[e.current + 1])) break;
            step = &e.steps[++e.current];
        }
    }
    step = &e.steps[e.current];
    if (step->type == "anim") {
        Wait(*step);
    } else if (step->type == "free_node") {
        Wait(*step);
        A33_AddFreeNode(step->name, step->sheet);
    } else if (step->type == "free_fish") {
        Wait(*step);
        A33_AddFreeFish(step->name, step->sheet);
    } else if (step->type == "sound") {
        Wait(*step);
        z_engine::SoundManager::Play(step->sound, kSoundNow);
    }
    e.next = e.current + 1;
}

void A33_UpdateEvent() {
    MapEventState& e = g_event;
    if (!e.running) return;
    // The timer stands still until the scroll is over, so a goto's time is a pause after the
    // arrival, not the length of the scroll.
    if (e.steps[e.current].type == "goto" && !e.goto_done) return;
    e.timer += EngineTime::GetDeltaMs();
    if (e.timer > e.wait) A33_RunEventStep();
}

void A33_EndEvent() {
    MapEventState& e = g_event;
    e.running = false;
    // The steps are gone through in order, so the last one for an object wins: add, then del,
    // stores 0. A33_ClearEvent skips all of this.
    for (int i = 0; i < e.count; ++i) {
        const MapEventStep& step = e.steps[i];
        if (step.type == "add") PlayerProfile.feat_objects[step.object] = 1;
        if (step.type == "del") PlayerProfile.feat_objects[step.object] = 0;
    }
    for (int i = 0; i < e.count; ++i) {
        const MapEventStep& step = e.steps[i];
        if (step.type != "anim") continue;
        int& count = PlayerProfile.feat_anim[step.kind];
        // The reference is to the profile itself. From 0, A33_StartAnim runs while the profile
        // holds count_start, and count_after replaces it afterwards: with 3 and 1 the start runs
        // at 3 and 1 is kept.
        if (count == 0) {
            count = step.count_start;
            A33_StartAnim(step.kind);
            count = step.count_after;
        } else {
            count = step.count_after;
            A33_TriggerAnim(step.kind);
        }
    }
    // Comes last because a reel that goes on may start another event, which overwrites the steps
    // the loops above read.
    A30_Continue();
}

void A33_AddFreeNode(const std::string& name, int sheet) {
    MapEventState& e = g_event;
    if (e.free_nodes >= kFreeSlots) return;
    const int slot = e.free_nodes++;
    if (!ValidSheet(sheet)) return;
    e.free_node[slot] = z_engine::NodeFactory::Instance().GetNode(name);
    if (const z_engine::NodePtr& s = A33_SheetNode(sheet)) s->AddChild(e.free_node[slot], false);
}

void A33_AddFreeFish(const std::string& name, int sheet) {
    MapEventState& e = g_event;
    if (e.free_fish >= kFreeSlots) return;
    const int slot = e.free_fish++;
    if (!ValidSheet(sheet)) return;
    const LuaRef fishes = MapTables::Table(MapTables::Global("a33_feat"), "a33_feat", "fishes");
    PathMover& mover = e.fish[slot];
    mover.Load(MapTables::Field(fishes, name), true);
    if (!mover.IsLoaded()) return;
    if (const z_engine::NodePtr& s = A33_SheetNode(sheet)) s->AddChild(mover.Group(), true);
}

void A33_UpdateFreeFish() {
    for (int i = 0; i < g_event.free_fish; ++i) g_event.fish[i].Update();
}

void A33_ResetFreeNodes() {
    // Only the counts are reset; the nodes stay in their slots until new ones overwrite them, and
    // nothing is taken off the sheets here.
    g_event.free_nodes = 0;
    g_event.free_fish = 0;
}

void A33_ClearEvent() { g_event.running = false; }

bool A33_EventGotoEnded() {
    if (!g_event.running) return false;
    g_event.goto_done = true;
    return true;
}

const MapEventState& A33_Event() { return g_event; }
