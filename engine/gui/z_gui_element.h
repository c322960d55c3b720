// The base of every GUI element: a scene node that also owns a hit rectangle centred on it, four
// sounds, a hover cursor and two hover callbacks. Its owner calls UpdateElement once per frame;
// the element then tests the mouse against the rectangle of the previous call (so an element
// never reacts on its first call, and one moved this frame is tested at its old place), runs its
// cover, uncover, down and up steps and its own per-frame work. There is no focus and no
// keyboard navigation; the only input of the base is the mouse position and the left button.
#pragma once

#include <functional>
#include <string>

#include <boost/enable_shared_from_this.hpp>

#include "engine/scene/z_node.h"
#include "platform/hge/hge_rect.h"

namespace z_engine {

class LuaRef;

namespace Gui {

// Set by every covered button in its per-frame work; the engine's frame clears it before the
// game's frame runs, so the game can read after its window updates whether any button is under
// the mouse.
bool IsAnyButtonCovered();
void SetAnyButtonCovered(bool covered);

// A reference pair is a Lua array { name, node_data }: the name of a part (a "GUI" name for
// buttons, a "NODES" name for nodes) and the part's placement.
// Entry 1 of the pair; a pair that is no table gives its own text (a bare name) instead.
std::string PairName(const LuaRef& pair);
// Entry 2 read as node_data and set as the part's whole local placement. A pair without a
// node_data table leaves the part where it is (logged with the owner's name and the key).
void ApplyPairPlacement(BasicNode* part, const LuaRef& pair, const std::string& owner, const char* key);

class Element : public BasicNode, public boost::enable_shared_from_this<Element> {
public:
    typedef std::function<void(Element*)> Callback;

    ~Element() override;

    // The per-frame step: hover test, events, the new rectangle, then OnUpdate. A disabled element
    // does nothing at all.
    void UpdateElement();

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }
    bool IsCovered() const { return covered_; }
    const std::string& GetName() const { return name_; }
    const hgeRect& GetHitRect() const { return hit_rect_; }

    void SetOnCover(const Callback& callback) { on_cover_ = callback; }
    void SetOnUncover(const Callback& callback) { on_uncover_ = callback; }

protected:
    // Loads the node keys and children, then "width", "height", "cover_sound", "uncover_sound",
    // "down_sound", "up_sound", "cover_cursor" and "name".
    explicit Element(const LuaRef& descriptor);

    virtual void OnUpdate() {}
    virtual void OnCover() {}
    virtual void OnUncover() {}
    virtual void OnDown() {}
    virtual void OnUp() {}

    float GetWidth() const { return width_; }
    float GetHeight() const { return height_; }

private:
    void CoverStep();
    void UncoverStep();
    void DownStep();
    void UpStep();

    bool enabled_ = true;
    bool covered_ = false;
    float width_ = 0;
    float height_ = 0;
    hgeRect hit_rect_;
    std::string cover_sound_;
    std::string uncover_sound_;
    std::string down_sound_;
    std::string up_sound_;
    std::string cover_cursor_;
    Callback on_cover_;
    Callback on_uncover_;
    std::string name_;
};

}  // namespace Gui
}  // namespace z_engine
