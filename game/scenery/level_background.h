// The level's animated background: the background file (program data under "g_back/" of the game
// data folder) names its texture groups, its ambient sound packs, the colour of the darkening mask
// and the wide factors and effect tables of its scenario. One of five hand-arranged scenarios,
// chosen by the background's name, draws its decor nodes back to front with its effects between
// them; the mask lies over the scenario and under the board.
#pragma once

#include <string>

#include "engine/core/z_lua.h"
#include "engine/scene/z_node.h"
#include "game/scenery/chains_effect.h"
#include "game/scenery/clouds_effect.h"
#include "game/scenery/flying_objects.h"

// One scenario: its decor nodes in load order, the draw order over them (effects drawn where the
// order names them), and the nodes that stand further left on narrower screens.
class BackgroundScenario {
public:
    static constexpr int kMaxNodes = 14;
    static constexpr int kMaxShifted = 6;
    static constexpr int kMaxFlying = 5;
    static constexpr int kWidestOffset = 171;

    // The scenario of that background name; nullptr for a name that matches none.
    static BackgroundScenario* ForName(const std::string& name);

    void Load(int number, const z_engine::LuaRef& globals);
    void Render();
    void UpdateWide();
    // x of a shifted node at that offset: base - (171 - offset, clamped to 0..171) * factor / 100.
    static float ShiftedX(float base_x, float factor, int offset);

    const z_engine::NodePtr& Node(int i) const { return nodes_[i]; }
    int NodeCount() const;
    int Number() const { return number_; }
    const CloudsEffect& Clouds() const { return clouds_; }
    const ChainsEffect& Chains() const { return chains_; }
    const FlyingObjectsEffect& Flying(int i) const { return flying_[i]; }

    struct Layout;
    explicit BackgroundScenario(const Layout& layout) : layout_(layout) {}

private:
    const Layout& layout_;
    int number_ = 0;
    z_engine::NodePtr nodes_[kMaxNodes];
    float base_x_[kMaxShifted] = {};
    float base_y_[kMaxShifted] = {};
    float factor_[kMaxShifted] = {};
    CloudsEffect clouds_;
    ChainsEffect chains_;
    FlyingObjectsEffect flying_[kMaxFlying];
};

namespace LevelBackground {

inline constexpr int kMaxGroups = 20;

// A game starts with no background: no mask, and no ambient pack for a first background without
// packs of its own to keep.
void Init();
// Runs the background file (restricted, bounded), loads its groups, picks an ambient pack, builds
// the mask and loads the scenario. False, logged, when the file cannot be run: the level is left.
bool Load(const std::string& name, int scenario);
void Unload();
void Input();
void Update();
void Render();
void UpdateWide();
// The mask's fade in (true) or out; nothing before a background was loaded.
void SetMask(bool on);
// The mask's last asked state, kept also before a load.
bool MaskOn();

bool IsActive();
const std::string& Name();
int GroupCount();
BackgroundScenario* Scenario();
const z_engine::NodePtr& MaskHolder();
const z_engine::NodePtr& Mask();

}  // namespace LevelBackground
