/*
 * Builds a button's node tree from its descriptor and turns the element's hover and press steps
 * into effect reloads and a swap between the normal and pressed groups. The constructor must fill
 * the holders and effect names before ResetVisuals starts the first effects; later changes go
 * through LoadHolderEffects. Two pieces of state drive the rest: state_ decides whether a release
 * counts as a click, and cover_fx_on_ makes the uncover effects load once per hover.
 */
#include "engine/gui/z_gui_button.h"

#include "engine/core/z_lua.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"

namespace z_engine {
namespace Gui {

namespace {
// Holder z order: normal visual, normal text, cover visual, cover text.
constexpr float kHolderZ[] = {0.0f, 0.02f, 0.01f, 0.03f};
// Above every holder's z, with the pressed text over the pressed visual.
constexpr float kPressedVisualZ = 0.04f;
constexpr float kPressedTextZ = 0.05f;
// Indexed like the holders, as are kUncoverKeys and kHolderZ; reordering one means reordering all.
const char* const kCoverKeys[] = {"fx_normal_cover", "fx_txt_normal_cover", "fx_cover_cover", "fx_txt_cover_cover"};
const char* const kUncoverKeys[] = {"fx_normal_uncover", "fx_txt_normal_uncover", "fx_cover_uncover",
                                    "fx_txt_cover_uncover"};
}  // namespace

Button::Button(const LuaRef& descriptor) : Element(descriptor) {
    NodeFactory& nodes = NodeFactory::Instance();
    normal_group_ = NodeFactory::CreateBasicNode();
    pressed_group_ = NodeFactory::CreateBasicNode();
    for (int i = 0; i < kHolders; ++i) {
        holders_[i] = nodes.CreateNodeAs<BasicNode>();
        holders_[i]->SetZ(kHolderZ[i]);
        normal_group_->AddChild(holders_[i], true);
    }

    // Attached to the button itself and not to a group, so swapping the groups never hides it.
    const std::string constant = descriptor["constant_node"].ToString();
    if (!constant.empty()) AddChild(nodes.GetNode(constant), true);

    holders_[0]->AddChild(nodes.GetNode(descriptor["normal_visual"].ToString()), true);
    holders_[2]->AddChild(nodes.GetNode(descriptor["cover_visual"].ToString()), true);
    normal_text_ = nodes.GetNodeAs<TextNode>(descriptor["normal_text"].ToString());
    holders_[1]->AddChild(normal_text_, true);
    cover_text_ = nodes.GetNodeAs<TextNode>(descriptor["cover_text"].ToString());
    holders_[3]->AddChild(cover_text_, true);

    const NodePtr pressed_visual = nodes.GetNode(descriptor["pressed_visual"].ToString());
    pressed_visual->SetZ(kPressedVisualZ);
    pressed_group_->AddChild(pressed_visual, true);
    pressed_text_ = nodes.GetNodeAs<TextNode>(descriptor["pressed_text"].ToString());
    pressed_text_->SetZ(kPressedTextZ);
    pressed_group_->AddChild(pressed_text_, true);

    for (int i = 0; i < kHolders; ++i) {
        cover_fx_[i] = descriptor[kCoverKeys[i]].ToString();
        uncover_fx_[i] = descriptor[kUncoverKeys[i]].ToString();
    }

    // Writes to all three text nodes, so they have to be fetched by now.
    SetText(descriptor["text"].ToString());

    AddChild(pressed_group_, true);
    AddChild(normal_group_, true);
    ResetVisuals();
}

Button::~Button() = default;

void Button::SetText(const std::string& utf8) {
    normal_text_->SetText(utf8);
    cover_text_->SetText(utf8);
    pressed_text_->SetText(utf8);
}

// Starting and then stopping leaves each holder with an effect that is loaded but not running. If
// the mouse is over the button at this point, the cover effects do not return until it leaves and
// enters again, because OnCover runs only on entry.
void Button::ResetVisuals() {
    for (int i = 0; i < kHolders; ++i) holders_[i]->StartFx(cover_fx_[i]);
    for (int i = 0; i < kHolders; ++i) holders_[i]->GetFx()->Stop();
    state_ = kReleased;
    cover_fx_on_ = false;
    pressed_group_->SetVisible(false);
    normal_group_->SetVisible(true);
}

void Button::LoadHolderEffects(const std::string (&names)[kHolders]) {
    for (int i = 0; i < kHolders; ++i) {
        // Every holder got an effect in ResetVisuals; one dropped since gets a fresh one.
        if (!holders_[i]->GetFx())
            holders_[i]->StartFx(names[i]);
        else
            holders_[i]->GetFx()->Load(names[i], CFX::kDescriptorCoord, CFX::kDescriptorCoord,
                                       CFX::kDescriptorCoord, CFX::kDescriptorCoord);
    }
}

void Button::OnCover() {
    LoadHolderEffects(cover_fx_);
    cover_fx_on_ = true;
}

// Leaving drops the press, so coming back and releasing gives no click. The uncover effects are
// left to OnUpdate.
void Button::OnUncover() {
    if (state_ == kPressed) {
        pressed_group_->SetVisible(false);
        normal_group_->SetVisible(true);
    }
    state_ = kReleased;
}

void Button::OnDown() {
    state_ = kPressed;
    // The callback already sees kPressed, but the normal group is still the one shown.
    if (on_down_) on_down_(this);
    pressed_group_->SetVisible(true);
    normal_group_->SetVisible(false);
}

void Button::OnUp() {
    if (state_ == kPressed) {
        pressed_group_->SetVisible(false);
        normal_group_->SetVisible(true);
        // The normal look is back before the callback runs, while GetState still returns kPressed.
        // The write to state_ afterwards relies on the element outliving the callback, which
        // UpdateElement ensures by holding a handle.
        if (on_click_) on_click_(this);
    }
    state_ = kReleased;
}

void Button::OnUpdate() {
    if (!IsCovered() && cover_fx_on_) {
        LoadHolderEffects(uncover_fx_);
        cover_fx_on_ = false;
    }
    // Only ever raises the flag here, so an uncovered button cannot wipe out what another one
    // reported.
    if (IsCovered()) SetAnyButtonCovered(true);
}

}  // namespace Gui
}  // namespace z_engine
