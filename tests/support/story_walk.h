// A new player's way through the game, as a hand makes it, one frame at a time: the title's key,
// the intro comic, the name typed into its window, the game mode, every reel window closed by its
// OK, every hero page by Escape, the comics clicked on, a minigame solved from its menu, each shell
// a level reveals on the map scrolled to and clicked, and the map's play button for the next level.
// What is done in a level in play, and what else a caller wants on the map, are the caller's
// (its hooks). The headless story and the real-window playthrough both walk it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/z_node.h"
#include "platform/hge/hge_vector.h"
#include "tests/support/hands.h"

namespace ztest {

class StoryWalk {
public:
    // `mode`: the game mode window's button the new player picks ("a20_mode_1" the untimed one).
    StoryWalk(std::string name, std::string mode) : name_(std::move(name)), mode_(std::move(mode)) {}
    virtual ~StoryWalk() = default;

    // One frame's input.
    void Step(Hands& hands, int frame);
    // From now on only the hand's last moves: the title's key, a click or key left half done.
    void Stop() { stopped_ = true; }
    bool Stopped() const { return stopped_; }

    // Where a node's centre stands on the canvas: its place in the design, moved by the
    // wide-screen margin.
    static hgeVector At(const z_engine::NodePtr& node);
    static float Offset();
    // The map takes the player's clicks: nothing over it, its groups in, nothing counting.
    static bool MapReady();
    // A map shell revealed and not collected yet; -1 when none.
    static int OpenMapShell();
    static bool DialogStands(int id);
    // What is on the screen, for a walk that lost its way.
    static std::string Where();

protected:
    // What the player meets, noted once: "reel <name>", "hero <hero> <text>", "event <name>",
    // "named", "shell <n>".
    virtual void See(const std::string& what) { (void)what; }
    // A level is loaded in its window: true while the caller plays it; false lets the walk click
    // through its end.
    virtual bool InLevel(Hands& hands, int frame) = 0;
    // No level loaded (the walk left one, or none came yet).
    virtual void OutOfLevel() {}
    // The caller's own moves before the map's: true when it acted this frame.
    virtual bool Act(Hands& hands, int frame) {
        (void)hands;
        (void)frame;
        return false;
    }
    // Asked at a calm map: true ends the walk there.
    virtual bool Done() = 0;

public:
    // A click as a hand makes it: the pointer there now, the button down at the next frame and up
    // at the one after, so that what is under it has seen it arrive. ClickNow also holds the next
    // click back a few frames.
    void Click(Hands& hands, hgeVector at);
    void ClickNow(Hands& hands, int frame, hgeVector at) {
        last_click_ = frame;
        Click(hands, at);
    }
    // A key down now, up at the next frame.
    void Press(Hands& hands, int key);
    int LastClick() const { return last_click_; }

private:
    // Scrolls the map by the pointer at a screen edge until the shell's spot stands in view, then
    // clicks it. True when the click went out.
    bool GoForShell(Hands& hands, int shell);
    // The reel window's button of the action in play, once the window has stood ten frames.
    std::optional<hgeVector> ReelButton(int frame);

    std::string name_, mode_;
    bool stopped_ = false;
    int typed_ = -1, key_frame_ = -1, skip_frame_ = -1, last_click_ = -1000;
    std::string reel_seen_;
    int reel_position_ = -1, reel_since_ = 0;
    std::string reel_of_position_;
    bool press_ = false, release_ = false;
    int release_key_ = -1;
    bool mode_picked_ = false;
};

}  // namespace ztest
