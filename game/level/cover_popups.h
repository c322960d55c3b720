// Hover pop-ups and hover texts. At start-up "covernode.lua" (the pop-ups: tables "covernodes",
// "windows" and "managers") and "covertext.lua" (the hover texts: table "covertext") run from the
// shared configuration folder, each into a state of its own that lives until shutdown; the pop-up
// loads read their tables from the pop-up state. The pop-ups themselves are not built yet: the
// sets hold no pop-up, and no hover text is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/z_lua.h"

// One hover pop-up of an entry of "covernodes". Not built yet: it keeps its names, shape and
// switch, and never opens.
class CoverNode {
public:
    void Load(const std::string& group, const std::string& name) {
        Reload(group, name);
        enabled_ = true;
    }
    void Reload(const std::string& group, const std::string& name) {
        set_ = group;
        name_ = name;
    }
    bool Update() { return false; }
    void Draw() {}
    void Show(bool) {}
    void HideNow() {}
    void SetEnabled(bool on) { enabled_ = on; }
    void Disable() { enabled_ = false; }
    void SetShape(const std::string& shape) { shape_ = shape; }
    void SetShapePos(float x, float y) {
        shape_x_ = x;
        shape_y_ = y;
    }
    void SetTime(int) {}
    void UpdateWide(int) {}
    void ClearHover() {}
    bool IsEnabled() const { return enabled_; }
    const std::string& Group() const { return set_; }
    const std::string& Name() const { return name_; }
    const std::string& Shape() const { return shape_; }
    float ShapeX() const { return shape_x_; }
    float ShapeY() const { return shape_y_; }

private:
    std::string set_, name_, shape_;
    bool enabled_ = false;
    float shape_x_ = 0, shape_y_ = 0;
};

class CoverNodeManager {
public:
    static constexpr int kMaxPopups = 50;

    // Fills the set from "managers"[name] of the pop-up state; the set keeps only the name yet, and
    // forgets the shapes and switches of the pairs named since the last load.
    void Load(const std::string& name) {
        name_ = name;
        pairs_.clear();
    }
    // A pop-up's hover shape and its switch, by (group, pop-up name). Until the pop-ups are built
    // the set keeps them for the first 50 pairs named; a disabled pop-up never opens.
    void SetShape(const std::string& group, const std::string& name, const std::string& shape);
    void SetEnabled(const std::string& group, const std::string& name, bool on);
    void SetAllEnabled(bool on);
    bool IsEnabled(const std::string& group, const std::string& name) const;
    std::string ShapeOf(const std::string& group, const std::string& name) const;
    // The hover step and the drawing of the open pop-ups; none opens yet.
    void Update() {}
    void Draw() {}
    // Closes every open pop-up of the set and restarts the hover timers.
    void HideAll();
    void UpdateWide(int) {}
    const std::string& Name() const { return name_; }

private:
    struct Pair {
        std::string group, name, shape;
        bool enabled = false;
    };
    Pair* Find(const std::string& group, const std::string& name, bool add);
    const Pair* Find(const std::string& group, const std::string& name) const;

    std::string name_;
    std::vector<Pair> pairs_;
};

extern CoverNodeManager InterfaceCoverSet;
extern CoverNodeManager HeroesCoverSet;

// Start-up steps: each runs its file into a fresh state of its own (the previous one is dropped).
void LoadCoverTextConfig();
void LoadCoverNodeConfig();
// The states the files ran into; empty states before the start-up steps.
z_engine::Lua& CoverTextState();
z_engine::Lua& CoverNodeState();
// Drops both states (at shutdown).
void ReleaseCoverConfig();
