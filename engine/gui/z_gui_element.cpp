/*
 * Gives GUI elements their mouse handling and holds the helpers that read name-and-placement
 * pairs. UpdateElement compares the mouse with a stored rectangle, runs the enter, leave, press
 * and release steps, refreshes the rectangle and ends with OnUpdate. Each step plays its sound
 * first and finishes in a virtual hook, where derived classes add their behaviour.
 */
#include "engine/gui/z_gui_element.h"

#include "engine/core/z_input.h"
#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_sound.h"
#include "engine/scene/z_cursor.h"

namespace z_engine {
namespace Gui {

namespace {
bool g_any_button_covered = false;

constexpr int kLeftButton = 1;
// A negative fade starts an effect sound at full volume at once.
constexpr int kPlayAtOnce = -1000;

void PlaySound(const std::string& name) {
    if (!name.empty()) SoundManager::Play(name, kPlayAtOnce);
}
}  // namespace

std::string PairName(const LuaRef& pair) { return pair.IsTable() ? pair[1].ToString() : pair.ToString(); }

// A plain name passes PairName but has no placement, so here it logs an error and the part keeps
// the transform it had.
void ApplyPairPlacement(BasicNode* part, const LuaRef& pair, const std::string& owner, const char* key) {
    if (!part) return;
    const LuaRef data = pair.IsTable() ? pair[2] : pair;
    if (!data.IsTable()) {
        Z_LOGF(EngineLog::Error, boost::format("gui element [%1%]: \"%2%\" has no node_data table") % owner % key);
        return;
    }
    NodeTransform t;
    ReadNodeData(data, t);
    part->SetTransform(t);
}

bool IsAnyButtonCovered() { return g_any_button_covered; }
void SetAnyButtonCovered(bool covered) { g_any_button_covered = covered; }

Element::Element(const LuaRef& descriptor) {
    LoadDescriptor(descriptor);
    width_ = descriptor["width"].ToFloat();
    height_ = descriptor["height"].ToFloat();
    cover_sound_ = descriptor["cover_sound"].ToString();
    uncover_sound_ = descriptor["uncover_sound"].ToString();
    down_sound_ = descriptor["down_sound"].ToString();
    up_sound_ = descriptor["up_sound"].ToString();
    cover_cursor_ = descriptor["cover_cursor"].ToString();
    name_ = descriptor["name"].ToString();
    enabled_ = true;
}

Element::~Element() = default;

void Element::UpdateElement() {
    // A disabled element freezes as it is: covered_ and the rectangle keep their values, and no
    // leave step runs.
    if (!enabled_) return;
    // A callback may drop the owner's last handle (a window closing on a click): the element
    // lives to the end of its step.
    const boost::shared_ptr<Element> keep = weak_from_this().lock();

    // The rectangle of the previous call: whatever moved this frame is tested where it was.
    const hgeVector mouse = InputState::GetMousePos();
    if (hit_rect_.TestPoint(mouse.x, mouse.y)) {
        // The step runs before covered_ changes, so its callbacks still find the old value.
        if (!covered_) CoverStep();
        covered_ = true;
    } else {
        if (covered_) UncoverStep();
        covered_ = false;
    }

    if (covered_) {
        // Press is tested before release, so a quick click with both in one frame still arrives in
        // the right order.
        if (InputState::IsKeyPressed(kLeftButton)) DownStep();
        if (InputState::IsKeyReleased(kLeftButton)) UpStep();
    }

    const NodeTransform& at = GetAbsoluteTransform();
    // Centred on the absolute position: a 100 by 40 element at (200, 150) spans (150, 130) to
    // (250, 170).
    hit_rect_.Set(at.x - width_ / 2, at.y - height_ / 2, at.x + width_ / 2, at.y + height_ / 2);

    OnUpdate();
}

void Element::CoverStep() {
    PlaySound(cover_sound_);
    if (!cover_cursor_.empty()) CursorManager::PushCursor(cover_cursor_);
    if (on_cover_) on_cover_(this);
    OnCover();
}

void Element::UncoverStep() {
    PlaySound(uncover_sound_);
    // Balances the push in CoverStep, so both must test the same condition or the cursor stack
    // drifts.
    if (!cover_cursor_.empty()) CursorManager::PopCursor();
    if (on_uncover_) on_uncover_(this);
    OnUncover();
}

void Element::DownStep() {
    PlaySound(down_sound_);
    OnDown();
}

void Element::UpStep() {
    PlaySound(up_sound_);
    OnUp();
}

}  // namespace Gui
}  // namespace z_engine
