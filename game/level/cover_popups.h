// Hover pop-ups and hover texts. At start-up "covernode.lua" (the pop-ups: tables "covernodes",
// "windows" and "managers") and "covertext.lua" (the hover texts: table "covertext") run from the
// shared configuration folder, each into a state of its own that lives until shutdown; the pop-up
// loads read their tables from the pop-up state. The pop-ups themselves are not built yet: the
// sets hold no pop-up, and no hover text is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/z_lua.h"

// One hover pop-up of an entry of "covernodes". Not built yet: it keeps its names and shape, and
// never opens.
class CoverNode {
public:
    void Load(const std::string& set, const std::string& name) {
        set_ = set;
        name_ = name;
    }
    void SetShape(const std::string& shape) { shape_ = shape; }
    void Update() {}
    void Draw() {}
    void UpdateWide(int) {}
    void ClearHover() {}
    const std::string& Name() const { return name_; }
    const std::string& Shape() const { return shape_; }

private:
    std::string set_, name_, shape_;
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
