// Hover pop-ups and hover texts. At start-up "covernode.lua" (the pop-ups: tables "covernodes",
// "windows" and "managers") and "covertext.lua" (the hover texts: table "covertext") run from the
// shared configuration folder, each into a state of its own that lives until shutdown; every pop-up
// and set load reads its tables from the pop-up state.
//
// A pop-up opens beside the pointer once the pointer has rested on its hit shape for its time,
// follows the pointer while it stays on the shape and fades out where it stands when it leaves. Its window is chosen by the quarter of
// the layout the pointer is in when it opens. A set holds up to 50 pop-ups of which one is open at
// a time: the first listed wins where shapes overlap, and an open pop-up holds back later ones.
#pragma once

#include <string>

#include "engine/core/z_lua.h"
#include "engine/scene/z_node.h"
#include "engine/scene/z_text_node.h"
#include "platform/hge/hge_vector.h"

// One hover pop-up: an entry covernodes[group][name]. Its tree: root (follows the pointer) >
// middle (carries the appear and disappear effects) > window of the chosen corner (at the corner's
// hotspot) > content node, extra node. A pop-up whose entry could not be read holds no nodes and
// never opens.
class CoverNode {
public:
    // Corners in the order of the file's "windows" keys.
    enum Corner { kLeftUp, kRightUp, kRightDown, kLeftDown, kCorners };

    // Reload, then enabled and idle (not open, waiting or visible, no wait, no shape placement).
    void Load(const std::string& group, const std::string& name);
    // Reads the entry and builds a new tree; the flags, the wait and the placement stay.
    void Reload(const std::string& group, const std::string& name);
    // One hover step; true when the pointer is over the shape.
    bool Update();
    // Draws it while visible; an open one follows the pointer on its shape and closes, where it
    // stands, once the pointer is off the shape.
    void Draw();
    // true opens the pop-up (window by the pointer's quarter, appear effect and sound); false
    // closes an open one (disappear effect and sound; it stays drawn until the effect is over).
    void Show(bool open);
    // Gone at once, without effect or sound; a wait goes on.
    void HideNow();
    // false also makes an open, closing or waiting pop-up idle at once, without effect or sound.
    void SetEnabled(bool on);
    void Disable() { enabled_ = false; }
    void SetShape(const std::string& shape) { shape_ = shape; }
    // The hit test moves the shape's reference point to (x, y) from now on.
    void SetShapePos(float x, float y);
    // The shape follows the wide-screen offset by the entry's "wide_s": 1 right, 2 left.
    void UpdateWide(int offset);
    void SetTime(int ms) { ttime_ = ms; }
    // The extra or content node replaced by a deep copy of the node (or one built by name).
    void SetExtraNode(const z_engine::NodePtr& node);
    void SetExtraNodeByName(const std::string& name);
    void SetContentNode(const z_engine::NodePtr& node);
    void SetContentNodeByName(const std::string& name);
    // Closed and hidden at once and the wait dropped (a click that opens what the pop-up explains).
    void ClearHover();

    bool IsEnabled() const { return enabled_; }
    bool IsOpen() const { return open_; }
    bool IsWaiting() const { return waiting_; }
    bool IsVisible() const { return visible_; }
    int Elapsed() const { return elapsed_; }
    int Time() const { return ttime_; }
    int WideRule() const { return wide_s_; }
    // The corner of the last opening, -1 before the first.
    int CornerShown() const { return corner_; }
    const std::string& WindowName(int corner) const { return window_names_[corner]; }
    const hgeVector& Hotspot(int corner) const { return hotspots_[corner]; }
    const std::string& Group() const { return group_; }
    const std::string& Name() const { return name_; }
    const std::string& Shape() const { return shape_; }
    const std::string& ShapeGroup() const { return shape_group_; }
    bool ShapePlaced() const { return shape_placed_; }
    float ShapeX() const { return shape_pos_.x; }
    float ShapeY() const { return shape_pos_.y; }
    const z_engine::NodePtr& Root() const { return root_; }
    const z_engine::NodePtr& Middle() const { return middle_; }
    const z_engine::NodePtr& Window() const { return window_; }
    const z_engine::NodePtr& Content() const { return content_; }
    const z_engine::NodePtr& Extra() const { return extra_; }

private:
    bool Hit() const;
    bool ClosingDone() const;
    void Replace(z_engine::NodePtr& slot, const z_engine::NodePtr& with);
    void Forget();

    std::string group_, name_;
    z_engine::NodePtr content_, extra_;
    bool open_ = false;
    bool enabled_ = false;
    bool waiting_ = false;
    bool visible_ = false;
    std::string shape_group_, shape_;
    int ttime_ = 0;
    std::string win_, node_name_, fx_app_, fx_dis_;
    std::string window_names_[kCorners];
    hgeVector hotspots_[kCorners];
    z_engine::NodePtr root_, middle_, window_;
    int elapsed_ = 0;
    std::string sound_app_, sound_dis_;
    bool shape_placed_ = false;
    hgeVector shape_pos_;
    int wide_s_ = 0;
    int corner_ = -1;
};

// A set of up to 50 pop-ups, loaded from managers[set]. Operations by (group, name) act on the
// used slot of lowest index with that group and name, and do nothing when none matches.
class CoverNodeManager {
public:
    static constexpr int kMaxPopups = 50;

    // Clears the set, then adds the pairs of managers[set] up to the first that is not a table
    // (50 at most). A set the file lacks is logged and stays empty.
    void Load(const std::string& set);
    void Clear();
    // Into the free slot of lowest index; ignored when the set is full.
    void Add(const std::string& group, const std::string& name);
    void Remove(const std::string& group, const std::string& name);
    // The set's hover step: the open pop-ups first, then, up to the last open one, the others in
    // order until one has the pointer over its shape, which closes every other open pop-up.
    void Update();
    void Draw();
    // Every pop-up gone at once, without effect or sound, and every wait dropped.
    void HideAll();
    void Hide(const std::string& group, const std::string& name);
    void ShowAll(bool open);
    void SetEnabled(const std::string& group, const std::string& name, bool on);
    void SetEnabledAll(bool on);
    void SetShape(const std::string& group, const std::string& name, const std::string& shape);
    void SetShapePos(const std::string& group, const std::string& name, float x, float y);
    void SetTime(const std::string& group, const std::string& name, int ms);
    void SetExtraNode(const std::string& group, const std::string& name, const z_engine::NodePtr& node);
    void SetExtraNodeByName(const std::string& group, const std::string& name, const std::string& node_name);
    void UpdateWide(int offset);
    // The slot of the pop-up, -1 when the set has none of that name.
    int Find(const std::string& group, const std::string& name) const;

    bool IsEnabled(const std::string& group, const std::string& name) const;
    // The pop-up's hit shape; empty when the set has no such pop-up.
    std::string ShapeOf(const std::string& group, const std::string& name) const;
    const std::string& Name() const { return name_; }
    int UsedCount() const;
    bool Used(int slot) const { return used_[slot]; }
    CoverNode& Slot(int slot) { return slots_[slot]; }
    const CoverNode& Slot(int slot) const { return slots_[slot]; }

private:
    CoverNode* Match(const std::string& group, const std::string& name);

    CoverNode slots_[kMaxPopups];
    std::string name_;
    bool used_[kMaxPopups] = {};
    std::string groups_[kMaxPopups];
    std::string names_[kMaxPopups];
};

extern CoverNodeManager InterfaceCoverSet;
extern CoverNodeManager HeroesCoverSet;

// A set of hover texts of covertext[group]: a text node under a holder that follows the pointer,
// shown once the pointer has rested on an entry's shape for its time. Offered for screens that want
// one; the game creates none.
class CoverTextManager {
public:
    static constexpr int kMaxEntries = 100;

    void Load(const std::string& group);
    // Ignored when full or the name is empty; counted only with both a shape and a text.
    void AddEntry(const std::string& name);
    void RemoveEntry(const std::string& name);
    void Clear();
    void Reset();
    void Update();
    void Draw();

    bool IsActive() const { return active_; }
    bool IsShown() const { return shown_; }
    int Count() const { return count_; }
    int Current() const { return current_; }
    const std::string& EntryName(int i) const { return names_[i]; }
    const std::string& EntryText(int i) const { return texts_[i]; }
    int EntryTime(int i) const { return times_[i]; }
    const z_engine::NodePtr& Holder() const { return holder_; }
    const boost::shared_ptr<z_engine::TextNode>& TextNode() const { return text_node_; }

private:
    void ShowEntry(int i);

    bool active_ = false;
    std::string group_, shape_group_;
    std::string names_[kMaxEntries];
    int times_[kMaxEntries] = {};
    std::string shapes_[kMaxEntries];
    std::string texts_[kMaxEntries];
    bool attached_ = false;
    z_engine::NodePtr holder_;
    boost::shared_ptr<z_engine::TextNode> text_node_;
    int current_ = -1, previous_ = -1;
    int hover_ms_ = 0;
    bool shown_ = false, ready_ = false;
    int count_ = 0;
    std::string sound_app_, sound_dis_;
    std::string node_left_, node_right_, fx_app_, fx_dis_;
};

// Start-up steps: each runs its file into a fresh state of its own (the previous one is dropped).
void LoadCoverTextConfig();
void LoadCoverNodeConfig();
// The states the files ran into; empty states before the start-up steps.
z_engine::Lua& CoverTextState();
z_engine::Lua& CoverNodeState();
// Drops both states (at shutdown).
void ReleaseCoverConfig();
