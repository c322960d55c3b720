/*
 * Shows hover help beside the pointer: pop-up node trees and plain texts, both described in Lua
 * tables. The configuration has to be loaded before the managers, which look up their groups in
 * it. Update tests the shapes against the mouse, counts the waiting time and starts the opening or
 * closing effects; Draw places the tree at the pointer and draws it. A pop-up or text that is
 * closing is still drawn until its effect ends. When a group or entry is not found, the failure is
 * logged.
 */
#include "game/widgets/cover_popups.h"

#include <memory>

#include "engine/core/z_input.h"
#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/services/intersect_shapes.h"
#include "game/services/screen_log.h"
#include "game/services/shared_config_file.h"

CoverNodeManager InterfaceCoverSet;
CoverNodeManager HeroesCoverSet;

using z_engine::LuaRef;
using z_engine::NodePtr;

namespace {

constexpr int kSoundNow = -1000;
// The mouse is read in units of the 1024x768 layout, whatever the window's size, so the quarters of
// the screen meet at the layout's middle.
constexpr float kHalfWidth = 512.0f;
constexpr float kHalfHeight = 384.0f;
// The order must match the corner constants, since one index picks the key here, the window name
// and the hotspot.
const char* const kCornerKeys[CoverNode::kCorners] = {"left_up", "right_up", "right_down", "left_down"};

NodePtr Built(const std::string& name) { return z_engine::NodeFactory::Instance().GetNode(name); }

// The entry's own value when it has the key, else the group's "default_" one.
LuaRef Own(const LuaRef& entry, const LuaRef& group, const std::string& key) {
    const LuaRef own = entry[key];
    return own.IsNil() ? group["default_" + key] : own;
}

// t[key] when t is a table, else nil (the indexing of a nil would raise).
LuaRef Field(const LuaRef& t, const std::string& key) { return t.IsTable() ? t[key] : t; }

int AddMs(int elapsed, int ms) {
    // Stops at the largest int, so a very long hover cannot wrap round to a negative time and fall
    // below its limit again.
    const long long sum = static_cast<long long>(elapsed) + ms;
    return sum > 2147483647LL ? 2147483647 : static_cast<int>(sum);
}

// A node without an effect has nothing left to play.
bool FxOver(const NodePtr& node) {
    const auto fx = node ? node->GetFx() : boost::shared_ptr<z_engine::CFX>();
    return !fx || fx->IsFinished();
}

}  // namespace

// --- CoverNode ---

void CoverNode::Load(const std::string& group, const std::string& name) {
    Reload(group, name);
    enabled_ = true;
    open_ = waiting_ = visible_ = false;
    elapsed_ = 0;
    shape_placed_ = false;
    shape_pos_ = hgeVector(0, 0);
}

// Empties what Reload fills, so that a failed load leaves no mix of old and new. The null root_ is
// what makes Update, Draw and Show return at once. The group, the name and the hover flags stay.
void CoverNode::Forget() {
    shape_group_.clear();
    shape_.clear();
    ttime_ = wide_s_ = 0;
    win_.clear();
    node_name_.clear();
    fx_app_.clear();
    fx_dis_.clear();
    sound_app_.clear();
    sound_dis_.clear();
    for (int c = 0; c < kCorners; ++c) {
        window_names_[c].clear();
        hotspots_[c] = hgeVector(0, 0);
    }
    root_.reset();
    middle_.reset();
    window_.reset();
    content_.reset();
    extra_.reset();
    corner_ = -1;
}

// Reads the settings before it builds a node, so an error in the data does not leave half a tree.
// The enabled, open and waiting flags and the shape's place are not touched; Load resets those
// after the call.
void CoverNode::Reload(const std::string& group, const std::string& name) {
    group_ = group;
    name_ = name;
    const auto fail = [this](const std::string& why) {
        ScreenLog::Error("CoverNode::Reload: " + why);
        Forget();
    };
    try {
        z_engine::Lua& state = CoverNodeState();
        const LuaRef g = Field(state.GetGlobal("covernodes"), group);
        if (!g.IsTable()) return fail("no covernodes group [" + group + "]");
        const LuaRef e = g[name];
        if (!e.IsTable()) return fail("no covernodes entry [" + group + "." + name + "]");
        // The settings read through Own may come from the group's defaults. The wide-screen mode,
        // shape and node belong to the entry alone, and the sounds to the group.
        ttime_ = Own(e, g, "ttime").ToInt();
        win_ = Own(e, g, "win").ToString();
        shape_group_ = Own(e, g, "intersect_group").ToString();
        fx_app_ = Own(e, g, "fx_app").ToString();
        fx_dis_ = Own(e, g, "fx_dis").ToString();
        wide_s_ = e["wide_s"].ToInt();
        sound_app_ = g["sound_app_name"].ToString();
        sound_dis_ = g["sound_dis_name"].ToString();
        shape_ = e["intersect"].ToString();
        node_name_ = e["node"].ToString();

        const LuaRef w = Field(state.GetGlobal("windows"), win_);
        if (!w.IsTable()) return fail("no window style [" + win_ + "] for [" + group + "." + name + "]");
        const LuaRef nodes = w["node"];
        const LuaRef spots = w["hotspot"];
        if (!nodes.IsTable() || !spots.IsTable())
            return fail("window style [" + win_ + "] lacks its node or hotspot table");
        for (int c = 0; c < kCorners; ++c) window_names_[c] = nodes[kCornerKeys[c]].ToString();
        for (int c = 0; c < kCorners; ++c) {
            const LuaRef spot = spots[kCornerKeys[c]];
            if (!spot.IsTable()) return fail("window style [" + win_ + "] lacks the hotspot " + kCornerKeys[c]);
            z_engine::ReadLuaVector(hotspots_[c], spot);
        }
    } catch (const z_engine::Lua::Error&) {
        return fail("the pop-up state cannot be read for [" + group + "." + name + "]");
    }

    // The tree is root, middle, window, then content and extra. The root carries the pointer's
    // position, the middle node the opening and closing effects, and the window its hotspot
    // offset, so each can change without disturbing the others. The left-up window is only a first
    // choice; Show swaps it for the corner in use.
    root_ = Built("empty");
    middle_ = Built("empty");
    window_ = Built(window_names_[kLeftUp]);
    content_ = Built(node_name_);
    extra_ = Built("empty");
    window_->AddChild(content_, false);
    window_->AddChild(extra_, false);
    middle_->AddChild(window_, false);
    root_->AddChild(middle_, false);
}

bool CoverNode::Hit() const {
    if (shape_placed_) return IntersectShapes::HitF(shape_group_, shape_, shape_pos_.x, shape_pos_.y);
    return IntersectShapes::Hit(shape_group_, shape_, IntersectShapes::kKeepPlace, IntersectShapes::kKeepPlace);
}

// A middle node without an effect (a tree built anew by Reload) has nothing left to play.
bool CoverNode::ClosingDone() const { return FxOver(middle_); }

// Runs one hover step and returns whether the pointer is on the shape, even while the pop-up is
// still waiting; the manager uses that to give the pointer to one pop-up.
bool CoverNode::Update() {
    if (!enabled_ || !root_) return false;
    const bool over = Hit();
    if (over) {
        if (!open_ && !waiting_) {
            waiting_ = true;
            elapsed_ = 0;
        }
    } else {
        if (open_) Show(false);
        waiting_ = false;
    }
    // Ends a pop-up whose closing effect has played. A wait begun during that effect is dropped as
    // well, and starts from 0 on the next frame if the pointer is still there.
    if (visible_ && !open_ && ClosingDone()) waiting_ = open_ = visible_ = false;
    if (waiting_) {
        // The arrival frame already counts, and the limit must be passed, not just met: with
        // ttime_ 100 and frames of 16 ms, the sixth gives 96 and the seventh, at 112, opens.
        elapsed_ = AddMs(elapsed_, EngineTime::GetDeltaMs());
        if (elapsed_ > ttime_) Show(true);
    }
    return over;
}

void CoverNode::Draw() {
    if (!enabled_ || !visible_ || !root_) return;
    // An open pop-up stands beside the pointer only while the pointer is on its shape. Its hover
    // step may not have run since the pointer left (a window over the screen holds the screen's
    // input, not its drawing): then it closes where it stands, beside its shape.
    if (open_) {
        if (Hit()) {
            const hgeVector m = InputState::GetMousePos();
            root_->SetPosition(m.x, m.y, true);
        } else {
            Show(false);
        }
    }
    z_engine::UpdateAndDrawNode(root_);
}

void CoverNode::Show(bool open) {
    if (!root_) return;
    if (!open) {
        if (!open_) return;
        middle_->StartFx(fx_dis_);
        open_ = waiting_ = false;
        z_engine::SoundManager::Play(sound_dis_, kSoundNow);
        return;
    }
    if (open_) return;
    waiting_ = false;
    open_ = visible_ = true;
    const hgeVector m = InputState::GetMousePos();
    // The content and the extra node are taken off the old window first, because they are kept and
    // hung under a new one; the window itself is built anew for the corner at each opening.
    middle_->RemoveChild(window_, false);
    window_->RemoveChild(content_, false);
    window_->RemoveChild(extra_, false);
    // Later matches win: on the vertical centre line the upper half counts as right, the lower as left.
    corner_ = kLeftUp;  // also for a pointer no test matches (not a number)
    // The pointer at (600, 100) gives right_up. The exact middle, (512, 384), passes both lower
    // tests and ends as left_down.
    if (m.x >= kHalfWidth && m.y < kHalfHeight) corner_ = kRightUp;
    if (m.x >= kHalfWidth && m.y >= kHalfHeight) corner_ = kRightDown;
    if (m.x <= kHalfWidth && m.y >= kHalfHeight) corner_ = kLeftDown;
    window_ = Built(window_names_[corner_]);
    window_->SetPosition(hotspots_[corner_].x, hotspots_[corner_].y, true);
    window_->AddChild(content_, false);
    window_->AddChild(extra_, false);
    middle_->AddChild(window_, false);
    middle_->StartFx(fx_app_);
    z_engine::SoundManager::Play(sound_app_, kSoundNow);
}

// Vanishes without effect or sound. A wait under way is not cancelled, and an enabled pop-up
// starts a new one at its next Update if the pointer is still on the shape.
void CoverNode::HideNow() { open_ = visible_ = false; }

void CoverNode::SetEnabled(bool on) {
    enabled_ = on;
    // Disabling drops the pop-up at once, with no closing effect, since Update and Draw no longer
    // run for it.
    if (!on) open_ = waiting_ = visible_ = false;
}

void CoverNode::ClearHover() {
    open_ = waiting_ = visible_ = false;
    elapsed_ = 0;
}

void CoverNode::SetShapePos(float x, float y) {
    shape_placed_ = true;
    shape_pos_ = hgeVector(x, y);
}

void CoverNode::UpdateWide(int offset) {
    // Mode 1 shifts the shape right and mode 2 left: with offset 171 and a reference point at 0
    // they give +171 and -171. The place is set, not added to, so repeated calls do not drift.
    // Mode 0 keeps whatever place was set before.
    switch (wide_s_) {
        case 0: break;
        case 1: SetShapePos(static_cast<float>(offset), 0); break;
        case 2: SetShapePos(-static_cast<float>(offset), 0); break;
        default: SetShapePos(0, 0); break;
    }
}

// slot is content_ or extra_ itself, by reference. Both are taken off before it changes, since
// afterwards the old node could no longer be named for removal. The given node is cloned, so the
// caller's own one does not join the tree; a null one leaves everything as it was.
void CoverNode::Replace(NodePtr& slot, const NodePtr& with) {
    if (!window_ || !with) return;
    window_->RemoveChild(content_, false);
    window_->RemoveChild(extra_, false);
    slot = with->CloneNode(true);
    // The content stays before the extra node, as built.
    window_->AddChild(content_, false);
    window_->AddChild(extra_, false);
}

void CoverNode::SetExtraNode(const NodePtr& node) { Replace(extra_, node); }
void CoverNode::SetExtraNodeByName(const std::string& name) { Replace(extra_, Built(name)); }
void CoverNode::SetContentNode(const NodePtr& node) { Replace(content_, node); }
void CoverNode::SetContentNodeByName(const std::string& name) { Replace(content_, Built(name)); }

// --- CoverNodeManager ---

void CoverNodeManager::Clear() {
    for (bool& u : used_) u = false;
}

void CoverNodeManager::Load(const std::string& set) {
    Clear();
    name_ = set;
    try {
        const LuaRef pairs = Field(CoverNodeState().GetGlobal("managers"), set);
        if (!pairs.IsTable()) {
            ScreenLog::Error("CoverNodeManager::Load: no managers set [" + set + "]");
            return;
        }
        // The list ends at its first gap, and pairs past kMaxPopups are not read.
        for (int i = 1; i <= kMaxPopups; ++i) {
            const LuaRef pair = pairs[i];
            if (!pair.IsTable()) break;
            Add(pair[1].ToString(), pair[2].ToString());
        }
    } catch (const z_engine::Lua::Error&) {
        ScreenLog::Error("CoverNodeManager::Load: the pop-up state cannot be read for [" + set + "]");
    }
}

void CoverNodeManager::Add(const std::string& group, const std::string& name) {
    // Takes the first free slot, which may be a gap left by Remove; with none free the request is
    // dropped. The slot counts as used even if its entry failed to load, so it can still be found
    // by name.
    for (int i = 0; i < kMaxPopups; ++i) {
        if (used_[i]) continue;
        groups_[i] = group;
        names_[i] = name;
        slots_[i].Load(group, name);
        used_[i] = true;
        return;
    }
}

int CoverNodeManager::Find(const std::string& group, const std::string& name) const {
    for (int i = 0; i < kMaxPopups; ++i)
        if (used_[i] && groups_[i] == group && names_[i] == name) return i;
    return -1;
}

CoverNode* CoverNodeManager::Match(const std::string& group, const std::string& name) {
    const int i = Find(group, name);
    return i < 0 ? nullptr : &slots_[i];
}

void CoverNodeManager::Remove(const std::string& group, const std::string& name) {
    const int i = Find(group, name);
    if (i < 0) return;
    slots_[i].Disable();
    used_[i] = false;
}

// Runs the open pop-ups first, then lets closed ones claim the pointer in slot order, so among
// closed ones the lower slot wins where shapes overlap.
void CoverNodeManager::Update() {
    int last_open = -1;
    for (int i = 0; i < kMaxPopups; ++i) {
        if (!used_[i] || !slots_[i].IsOpen()) continue;
        slots_[i].Update();
        last_open = i;
    }
    // With slot 3 the last that was open, only slots 0 to 2 are tried; with none open, all are.
    const int limit = last_open < 0 ? kMaxPopups : last_open;
    for (int i = 0; i < limit; ++i) {
        if (!used_[i] || slots_[i].IsOpen()) continue;
        if (!slots_[i].Update()) continue;
        // Being on the shape is enough: the others start closing while this one may still be
        // waiting. The closed slots after it are not updated in this pass.
        for (int j = 0; j < kMaxPopups; ++j)
            if (j != i && used_[j] && slots_[j].IsOpen()) slots_[j].Show(false);
        break;
    }
}

void CoverNodeManager::Draw() {
    for (int i = 0; i < kMaxPopups; ++i)
        if (used_[i]) slots_[i].Draw();
}

void CoverNodeManager::HideAll() {
    // The waits start again too: a click that opens a window over the screen must not leave a wait
    // that ends in the same frame and opens a pop-up under the window.
    for (int i = 0; i < kMaxPopups; ++i)
        if (used_[i]) slots_[i].ClearHover();
}

void CoverNodeManager::Hide(const std::string& group, const std::string& name) {
    if (CoverNode* n = Match(group, name)) n->HideNow();
}

void CoverNodeManager::ShowAll(bool open) {
    for (int i = 0; i < kMaxPopups; ++i)
        if (used_[i]) slots_[i].Show(open);
}

void CoverNodeManager::SetEnabled(const std::string& group, const std::string& name, bool on) {
    if (CoverNode* n = Match(group, name)) n->SetEnabled(on);
}

void CoverNodeManager::SetEnabledAll(bool on) {
    for (int i = 0; i < kMaxPopups; ++i)
        if (used_[i]) slots_[i].SetEnabled(on);
}

void CoverNodeManager::SetShape(const std::string& group, const std::string& name, const std::string& shape) {
    if (CoverNode* n = Match(group, name)) n->SetShape(shape);
}

void CoverNodeManager::SetShapePos(const std::string& group, const std::string& name, float x, float y) {
    if (CoverNode* n = Match(group, name)) n->SetShapePos(x, y);
}

void CoverNodeManager::SetTime(const std::string& group, const std::string& name, int ms) {
    if (CoverNode* n = Match(group, name)) n->SetTime(ms);
}

void CoverNodeManager::SetExtraNode(const std::string& group, const std::string& name, const NodePtr& node) {
    if (CoverNode* n = Match(group, name)) n->SetExtraNode(node);
}

void CoverNodeManager::SetExtraNodeByName(const std::string& group, const std::string& name,
                                          const std::string& node_name) {
    if (CoverNode* n = Match(group, name)) n->SetExtraNodeByName(node_name);
}

void CoverNodeManager::UpdateWide(int offset) {
    for (int i = 0; i < kMaxPopups; ++i)
        if (used_[i]) slots_[i].UpdateWide(offset);
}

bool CoverNodeManager::IsEnabled(const std::string& group, const std::string& name) const {
    const int i = Find(group, name);
    return i >= 0 && slots_[i].IsEnabled();
}

std::string CoverNodeManager::ShapeOf(const std::string& group, const std::string& name) const {
    const int i = Find(group, name);
    return i < 0 ? std::string() : slots_[i].Shape();
}

int CoverNodeManager::UsedCount() const {
    int n = 0;
    for (bool u : used_) n += u ? 1 : 0;
    return n;
}

// --- CoverTextManager ---

void CoverTextManager::Load(const std::string& group) {
    // AddEntry looks up entries under this group, so Load has to come first. holder_ is built
    // last: after a failed lookup it is still null, and Update and Draw do nothing.
    group_ = group;
    count_ = 0;
    attached_ = false;
    holder_.reset();
    text_node_.reset();
    Reset();
    try {
        const LuaRef g = Field(CoverTextState().GetGlobal("covertext"), group);
        if (!g.IsTable()) {
            ScreenLog::Error("CoverTextManager::Load: no covertext group [" + group + "]");
            return;
        }
        shape_group_ = g["default_intersect_group"].ToString();
        sound_app_ = g["sound_app_name"].ToString();
        sound_dis_ = g["sound_dis_name"].ToString();
        node_left_ = g["default_node_left"].ToString();
        node_right_ = g["default_node_right"].ToString();
        fx_app_ = g["default_fx_appear"].ToString();
        fx_dis_ = g["default_fx_disappear"].ToString();
        holder_ = Built(g["default_node"].ToString());
    } catch (const z_engine::Lua::Error&) {
        ScreenLog::Error("CoverTextManager::Load: the hover-text state cannot be read for [" + group + "]");
    }
}

void CoverTextManager::AddEntry(const std::string& name) {
    if (count_ >= kMaxEntries || name.empty()) return;
    try {
        const LuaRef g = Field(CoverTextState().GetGlobal("covertext"), group_);
        const LuaRef e = Field(g, name);
        if (!e.IsTable()) {
            ScreenLog::Error("CoverTextManager::AddEntry: no covertext entry [" + group_ + "." + name + "]");
            return;
        }
        // The values go into the slot just past the end and count only when both a shape and a
        // text are there; otherwise the next entry overwrites them.
        names_[count_] = name;
        times_[count_] = (e["ttime"].IsNil() ? g["default_time_wait"] : e["ttime"]).ToInt();
        shapes_[count_] = e["intersect"].ToString();
        if (!shapes_[count_].empty()) texts_[count_] = e["text"].ToString();
        if (!shapes_[count_].empty() && !texts_[count_].empty()) ++count_;
    } catch (const z_engine::Lua::Error&) {
        ScreenLog::Error("CoverTextManager::AddEntry: the hover-text state cannot be read for [" + name + "]");
    }
}

void CoverTextManager::RemoveEntry(const std::string& name) {
    for (int i = 0; i < count_; ++i) {
        if (names_[i] != name) continue;
        // Closes the gap in order, because an earlier entry wins where shapes overlap. The text on
        // screen then goes at once, without its closing effect.
        for (int k = i; k + 1 < count_; ++k) {
            names_[k] = names_[k + 1];
            times_[k] = times_[k + 1];
            shapes_[k] = shapes_[k + 1];
            texts_[k] = texts_[k + 1];
        }
        --count_;
        active_ = false;
        return;
    }
}

void CoverTextManager::Clear() {
    count_ = 0;
    Reset();
}

void CoverTextManager::Reset() {
    active_ = shown_ = ready_ = false;
    current_ = previous_ = -1;
    hover_ms_ = 0;
}

void CoverTextManager::ShowEntry(int i) {
    // Runs on each frame for the entry under the pointer, but builds the text only when the Update
    // before set ready_.
    current_ = i;
    if (!ready_ || !holder_) return;
    const hgeVector m = InputState::GetMousePos();
    // attached_ tells that the holder has the old text as a child; it must go, or both would hang
    // under the holder.
    if (attached_ && text_node_) holder_->RemoveChild(text_node_, false);
    text_node_ =
        z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>(m.x < kHalfWidth ? node_left_ : node_right_);
    text_node_->SetText(texts_[i]);
    text_node_->StartFx(fx_app_);
    holder_->AddChild(text_node_, false);
    holder_->SetPosition(m.x, m.y, true);
    z_engine::SoundManager::Play(sound_app_, kSoundNow);
    shown_ = attached_ = active_ = true;
}

// A text passes through waiting, ready, shown and closing. With a time of 100 and frames of 20 ms,
// the arrival frame gives 0, the sixth 100 and the seventh 120, which sets ready_; the eighth
// builds the text in ShowEntry.
void CoverTextManager::Update() {
    if (!holder_) return;
    current_ = -1;
    for (int i = 0; i < count_; ++i) {
        if (!IntersectShapes::Hit(shape_group_, shapes_[i], IntersectShapes::kKeepPlace, IntersectShapes::kKeepPlace))
            continue;
        ShowEntry(i);
        break;
    }
    ready_ = false;
    // No entry counts as moved, which also keeps -1 from being used as an index into times_.
    const bool moved = current_ < 0 || current_ != previous_;
    if (!shown_) {
        hover_ms_ = AddMs(hover_ms_, EngineTime::GetDeltaMs());
        if (moved)
            hover_ms_ = 0;
        else if (hover_ms_ > times_[current_])
            ready_ = true;
        // Here the text is closing: shown_ is off while active_ keeps Draw running until the
        // effect ends. Reset also restarts a wait begun meanwhile.
        if (active_ && FxOver(text_node_)) Reset();
    } else if (moved) {
        shown_ = false;
        hover_ms_ = 0;
        if (active_) {
            z_engine::SoundManager::Play(sound_dis_, kSoundNow);
            if (text_node_) text_node_->StartFx(fx_dis_);
        }
    }
    // Must come after Reset, which sets previous_ to -1; otherwise the next frame would count as
    // moved.
    previous_ = current_;
}

void CoverTextManager::Draw() {
    if (!active_ || !holder_) return;
    const hgeVector m = InputState::GetMousePos();
    holder_->SetPosition(m.x, m.y, true);
    z_engine::UpdateAndDrawNode(holder_);
}

// --- the start-up files ---

namespace {

std::unique_ptr<z_engine::Lua> g_text_state;
std::unique_ptr<z_engine::Lua> g_node_state;

z_engine::Lua& Existing(std::unique_ptr<z_engine::Lua>& state) {
    // A load that gave null, or none at all, yields an empty state, so the managers report missing
    // tables instead of following a null pointer.
    if (!state) state = std::make_unique<z_engine::Lua>();
    return *state;
}

}  // namespace

void LoadCoverTextConfig() { g_text_state = RunSharedConfigFile("covertext.lua"); }
void LoadCoverNodeConfig() { g_node_state = RunSharedConfigFile("covernode.lua"); }

z_engine::Lua& CoverTextState() { return Existing(g_text_state); }
z_engine::Lua& CoverNodeState() { return Existing(g_node_state); }

void ReleaseCoverConfig() {
    g_text_state.reset();
    g_node_state.reset();
}
