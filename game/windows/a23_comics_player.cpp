/*
 * Plays a timed script read from Lua. A23_Open loads the resources and has A23_LoadScript parse
 * the steps into g_script and fetch the scene nodes into g_comics. A23_Update then advances one
 * clock and hands each due step to RunStep, while A23_Render draws whatever the steps have left in
 * g_comics. Skipping and closing work by moving the clock and the step index, not by running steps
 * themselves. A23_End stops playback and requests the change to the map; releasing the window is
 * left to a separate A23_Close call.
 */
#include "game/windows/a23_comics_player.h"

#include <algorithm>
#include <optional>

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

#include "engine/core/z_input.h"
#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/gui/z_gui_factory.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/frame_state.h"
#include "game/services/fx_player.h"
#include "game/services/game_keys.h"
#include "game/services/transition_request.h"
#include "game/services/wide_layout.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "platform/hge/hge.h"

namespace {

constexpr WindowId kWindow = kWin23Comics;
constexpr int kMaxSteps = 100;
constexpr int kSlots = 20;
constexpr int kRing = 100;
constexpr int kFxLayer = 23;
constexpr int kSoundNow = -1000;
constexpr int kMusicFadeOut = 3000;
constexpr int kMusicFadeIn = 2000;

// One script step: a flag for each action, with its arguments beside it, which count only while
// the flag is set. close and skip carry a second bool because an absent key leaves the button or
// prompt as it is, while a false value hides it.
struct ComicStep {
    int start = 0;  // ms from the script's start: the running sum of "time"
    bool pers = false;
    std::string pers_name;
    bool pers_appear = false;
    bool reel = false;
    std::string reel_name;
    int reel_mode = 0;
    int reel_slot = 0;
    bool frame = false;
    std::string frame_name;
    bool text = false;
    std::string text_name;
    bool voice = false;
    std::string voice_name;
    bool music = false;
    std::string music_name;
    bool sound = false;
    std::string sound_name;
    int sound_delay = 0;
    bool sound_stop = false;
    std::string sound_stop_name;
    int sound_stop_fade = 0;
    bool close = false;
    bool close_value = false;
    bool skip = false;
    bool skip_value = false;
    bool reelend = false;
};

// The loaded script: refilled by every load.
struct ComicsScriptTable {
    std::string back_name;
    std::string int_name;
    hgeVector reel_pos;
    bool has_closing_part = false;
    // Index from 0 into steps; used only while has_closing_part is true.
    int closing_start = 0;
    int skip_blocked_time = 0;
    ComicStep steps[kMaxSteps];
};
ComicsScriptTable g_script;

// The running comic. clock and next_step form the playhead: the step at next_step runs once clock
// has reached its start. base_show and base_hide come from the script; show and hide are the same
// points after A23_Relayout has shifted them.
struct ComicsPlayer {
    std::string name;
    int step_count = 0;
    int next_step = 0;
    int clock = 0;
    bool closing = false;
    bool close_shown = false;
    bool skip_shown = false;
    bool skip_blocked = false;
    int skip_elapsed = 0;
    bool input_consumed = false;
    // Indexes into holders and contents. caption is the holder now on show and other_caption the
    // one the next text goes into; RunText swaps them, so they are 0 and 1 in one order or the
    // other.
    int caption = 0;
    int other_caption = 1;
    int ring_index = 0;
    std::string voice;
    std::optional<TransitionId> end_transition;  // asked for until the router takes it
    hgeVector base_show, base_hide, show, hide;

    z_engine::NodePtr back, overlay, frame, frame2, portrait, character, skip_node, close_holder;
    z_engine::NodePtr slots[kSlots];
    z_engine::NodePtr ring[kRing];
    z_engine::NodePtr holders[2];
    z_engine::NodePtr contents[2];
    boost::shared_ptr<z_engine::Gui::Button> close_button;
};
ComicsPlayer g_comics;
FxPlayer g_comics_fx;
KeyBinding g_skip_keys;

z_engine::NodePtr Node(const std::string& name) { return z_engine::NodeFactory::Instance().GetNode(name); }

void Draw(const z_engine::NodePtr& node) {
    if (node) z_engine::UpdateAndDrawNode(node);
}

void Fx(const z_engine::NodePtr& node, const std::string& fx) {
    if (node) node->StartFx(fx);
}

void PlaySoundNow(const std::string& name) { z_engine::SoundManager::Play(name, kSoundNow); }

std::string Text(const z_engine::LuaRef& ref) { return ref.ToString(); }

// Reads one step's keys; a present key that must be a table and is not raises Lua::Error.
void ReadStep(const z_engine::LuaRef& s, ComicStep& step, int start, const std::string& comics, int index) {
    // The step table is reused by each comic, so a key absent from this script must not keep the
    // value an earlier script left here.
    step = ComicStep{};
    step.start = start;
    if (!s["pers"].IsNil()) {
        const z_engine::LuaRef p = s["pers"];
        step.pers = true;
        step.pers_name = Text(p[1]);
        step.pers_appear = p[2].ToBool();
    }
    if (!s["reel"].IsNil()) {
        const z_engine::LuaRef r = s["reel"];
        step.reel = true;
        step.reel_name = Text(r[1]);
        step.reel_slot = r[2].ToInt();
        step.reel_mode = r[3].ToInt();
        // RunReel indexes the slots with this number unchecked, so it is forced into range here:
        // -1 becomes 0 and 25 becomes 19.
        if (step.reel_slot < 0 || step.reel_slot >= kSlots) {
            Z_LOGF(EngineLog::Warning, boost::format("a23: comics [%1%] step %2%: slot %3% taken as %4%") % comics %
                                           (index + 1) % step.reel_slot % std::clamp(step.reel_slot, 0, kSlots - 1));
            step.reel_slot = std::clamp(step.reel_slot, 0, kSlots - 1);
        }
    }
    if (!s["frame"].IsNil()) {
        step.frame = true;
        step.frame_name = Text(s["frame"]);
    }
    if (!s["text"].IsNil()) {
        step.text = true;
        step.text_name = Text(s["text"]);
    }
    if (!s["voice"].IsNil()) {
        step.voice = true;
        step.voice_name = Text(s["voice"]);
    }
    if (!s["music"].IsNil()) {
        step.music = true;
        step.music_name = Text(s["music"]);
    }
    if (!s["sound"].IsNil()) {
        const z_engine::LuaRef t = s["sound"];
        step.sound = true;
        step.sound_name = Text(t[1]);
        step.sound_delay = t[2].ToInt();
    }
    if (!s["sound_stop"].IsNil()) {
        const z_engine::LuaRef t = s["sound_stop"];
        step.sound_stop = true;
        step.sound_stop_name = Text(t[1]);
        step.sound_stop_fade = t[2].ToInt();
    }
    if (!s["close"].IsNil()) {
        step.close = true;
        step.close_value = s["close"].ToBool();
    }
    if (!s["skip"].IsNil()) {
        step.skip = true;
        step.skip_value = s["skip"].ToBool();
    }
    // Presence alone counts, so even reelend = false ends the comic, unlike close and skip, whose
    // values are read.
    step.reelend = !s["reelend"].IsNil();
}

// The script's keys into the table; false (logged) when it cannot be read.
bool ReadScript(const std::string& name) {
    try {
        const z_engine::LuaRef comics = GameData().GetGlobal("a23_comics");
        const z_engine::LuaRef script = comics[name];
        const z_engine::LuaRef scenes = script["scenes"];
        int count = scenes.Length();
        // The steps go into a fixed array, so a script of 120 steps keeps its first 100.
        if (count > kMaxSteps) {
            Z_LOGF(EngineLog::Warning,
                   boost::format("a23: comics [%1%] has %2% steps, the first %3% play") % name % count % kMaxSteps);
            count = kMaxSteps;
        }
        g_comics.step_count = count;
        g_script.back_name = Text(script["back_name"]);
        g_script.int_name = Text(script["int_name"]);
        z_engine::ReadLuaVector(g_script.reel_pos, script["reel_pos"]);
        g_script.skip_blocked_time = script["skip_blocked_time"].ToInt();
        // The script counts steps from 1, so 5 becomes index 4. A value of 1 gives index 0, which
        // fails the "> 0" test below: such a comic has no closing part.
        g_script.closing_start = script["final_scenes_start_step"].ToInt() - 1;
        // Keeps A23_CloseAction from jumping past the loaded steps: with 10 steps, a script value
        // of 15 gives index 14 and is pulled back to 9, the last one. With no steps at all the
        // result is -1, and so no closing part.
        if (g_script.closing_start > 0 && g_script.closing_start >= count) {
            Z_LOGF(EngineLog::Warning, boost::format("a23: comics [%1%]: closing part at step %2% of %3%, taken as %3%") %
                                           name % (g_script.closing_start + 1) % count);
            g_script.closing_start = count - 1;
        }
        g_script.has_closing_part = g_script.closing_start > 0;
        z_engine::ReadLuaVector(g_comics.base_show, script["button_close_show_pos"]);
        z_engine::ReadLuaVector(g_comics.base_hide, script["button_close_hide_pos"]);
        int start = 0;
        for (int i = 0; i < count; ++i) {
            const z_engine::LuaRef step = scenes[i + 1];
            // Each "time" is the wait after the step before it: times of 0, 500 and 300 give
            // starts of 0, 500 and 800.
            start += step["time"].ToInt();
            ReadStep(step, g_script.steps[i], start, name, i);
        }
        return true;
    } catch (const z_engine::Lua::Error&) {
        Z_LOGF(EngineLog::Error, boost::format("a23: comics [%1%] can't be read: a table is missing") % name);
        // The count may already have been set when the error came, and a half-read script must not
        // play. The false result makes A23_LoadScript end the comic.
        g_comics.step_count = 0;
        return false;
    }
}

// Leaves end_transition set, so the same request can be repeated on later updates; A23_Close
// clears it.
void AskForTheEnd() {
    if (g_comics.end_transition) RequestTransition(*g_comics.end_transition);
}

// Setting closing makes A23_Input return early and turns A23_Update into a loop that only repeats
// the request. Rendering does not look at the flag, so the last picture stays on screen meanwhile.
// Any name but "final" asks for the intro's transition.
void A23_End() {
    g_comics.closing = true;
    g_comics.end_transition = g_comics.name == "final" ? TransitionId::FinalToMap : TransitionId::IntroToMap;
    AskForTheEnd();
}

// Runs nothing itself: it sets the clock to the next step's start, and the following A23_Update
// runs that step. With the clock at 1200 and the next start at 4000, the clock becomes 4000 and
// later steps keep their spacing. After the last step it does nothing.
void A23_Skip() {
    if (g_comics.next_step < g_comics.step_count) g_comics.clock = g_script.steps[g_comics.next_step].start;
}

void MoveCloseHolder(const char* fx, const hgeVector& to) {
    const z_engine::NodePtr& holder = g_comics.close_holder;
    if (!holder) return;
    // Read before the effect starts, so that the path given to Play begins where the holder stood
    // until now.
    const hgeVector at = holder->GetPosition();
    holder->StartFx(fx);
    if (const auto f = holder->GetFx()) f->Play(at.x, at.y, to.x, to.y);
}

void A23_ShowClose() {
    MoveCloseHolder("a31_show", g_comics.show);
    // Set at once rather than at the end of the move, so A23_Input accepts the button and Escape
    // from the next frame on.
    g_comics.close_shown = true;
}

void A23_HideClose() {
    MoveCloseHolder("a31_hide", g_comics.hide);
    g_comics.close_shown = false;
}

void A23_UnloadGroups() {
    z_engine::ResourceManager::UnloadGroup("450");
    z_engine::ResourceManager::UnloadGroup("23");
}

// boost::bind in RunStep stores its own copy of the name, so a delayed sound does not depend on
// the step table staying unchanged.
void PlayLater(const std::string& sound) { PlaySoundNow(sound); }

// Appearing builds a new pair of nodes from the name: "zeus" would give hero_zeus placed inside
// a23_hero_zeus. Leaving keeps the portrait pointer, since the node must still be drawn while its
// effect runs. That effect goes to the current portrait whatever name the step gives; the name
// only selects the g_comics_fx effect.
void RunPers(const ComicStep& s) {
    if (s.pers_appear) {
        if (g_comics.portrait) g_comics.portrait->RemoveAllChildren(false);
        g_comics.character = Node("hero_" + s.pers_name);
        if (g_comics.character) g_comics.character->SetPosition(0, 0, true);
        g_comics.portrait = Node("a23_hero_" + s.pers_name);
        if (g_comics.portrait && g_comics.character) g_comics.portrait->AddChild(g_comics.character, true);
        Fx(g_comics.portrait, "a6_hero_app");
        g_comics_fx.Play("a23_hero_" + s.pers_name + "_app", "a6_heroapp");
        PlaySoundNow("a23_hero_app");
    } else {
        Fx(g_comics.portrait, "a6_hero_dis");
        g_comics_fx.Play("a23_hero_" + s.pers_name + "_dis", "a6_herodis");
        PlaySoundNow("a23_hero_dis");
    }
}

// Mode 0 puts a node into the slot, 1 starts an effect on the slot's node, 2 hides it, and 3 adds
// a further node as its child. reel_name is therefore a node name in modes 0 and 3, an effect name
// in mode 1, and unused in mode 2. Other modes do nothing.
void RunReel(const ComicStep& s) {
    z_engine::NodePtr& slot = g_comics.slots[s.reel_slot];
    switch (s.reel_mode) {
        case 0:
            slot = Node(s.reel_name);
            if (slot) slot->SetVisible(true);
            break;
        case 1:
            Fx(slot, s.reel_name);
            break;
        case 2:
            // Hidden, not emptied: the slot keeps its node, and a later mode 3 step makes it
            // visible again with the new child added.
            if (slot) slot->SetVisible(false);
            break;
        case 3: {
            // The ring wraps: an entry reused leaves its old node on the slot it was added to.
            z_engine::NodePtr& extra = g_comics.ring[g_comics.ring_index];
            extra = Node(s.reel_name);
            // After entry 99 comes entry 0, so the 101st extra picture takes over the first one's
            // entry.
            g_comics.ring_index = (g_comics.ring_index + 1) % kRing;
            if (slot) {
                if (extra) slot->AddChild(extra, true);
                slot->SetVisible(true);
            }
            break;
        }
        default:
            break;
    }
}

// The old caption keeps its content while its holder plays the disappearing effect; that content
// is removed only when the holder's turn comes again. The first text goes into holder 1, the
// second into holder 0, and so on.
void RunText(const ComicStep& s) {
    Fx(g_comics.holders[g_comics.caption], "a23_text_dis");
    const int other = g_comics.other_caption;
    g_comics.contents[other] = Node(s.text_name);
    if (g_comics.holders[other]) {
        g_comics.holders[other]->RemoveAllChildren(false);
        if (g_comics.contents[other]) g_comics.holders[other]->AddChild(g_comics.contents[other], true);
    }
    Fx(g_comics.holders[other], "a23_text_app");
    std::swap(g_comics.caption, g_comics.other_caption);
    // Each new caption starts the skip block afresh, so a click cannot pass over it until
    // A23_Update has counted off skip_blocked_time.
    g_comics.skip_blocked = true;
    g_comics.skip_elapsed = 0;
    PlaySoundNow("a23_text_app");
}

// The actions run in this fixed order, whatever order the script lists its keys in. A sound is
// started before sound_stop is handled, so a step naming the same undelayed sound in both starts
// it and then stops it. reelend comes last, so the step's other actions still take place.
void RunStep(const ComicStep& s) {
    if (s.pers) RunPers(s);
    if (s.reel) RunReel(s);
    if (s.frame) g_comics.frame = Node(s.frame_name);
    if (s.text) RunText(s);
    if (s.voice) {
        // One voice at a time: a line still playing is cut before the new one starts.
        if (z_engine::SoundManager::IsPlaying(g_comics.voice)) z_engine::SoundManager::Stop(g_comics.voice, kSoundNow);
        g_comics.voice = s.voice_name;
        PlaySoundNow(g_comics.voice);
    }
    if (s.music) z_engine::SoundManager::PlayMusic(s.music_name, kMusicFadeOut, kMusicFadeIn);
    if (s.sound) {
        if (s.sound_delay == 0)
            PlaySoundNow(s.sound_name);
        else
            GameDelayedCalls.Add(boost::bind(&PlayLater, s.sound_name), s.sound_delay);
    }
    if (s.sound_stop) z_engine::SoundManager::Stop(s.sound_stop_name, s.sound_stop_fade);
    if (s.close) s.close_value ? A23_ShowClose() : A23_HideClose();
    if (s.skip) {
        // The flag only decides whether A23_Input accepts a skip. A23_Render draws the prompt node
        // either way, so its look depends on the effect started here.
        g_comics.skip_shown = s.skip_value;
        Fx(g_comics.skip_node, s.skip_value ? "a23_skip_app" : "a23_skip_dis");
    }
    if (s.reelend) A23_End();
}

// The order matters: ReadScript supplies the picture names and the button positions that the Node
// calls and A23_Relayout below rely on. Playback state is reset first, so nothing of an earlier
// comic carries over.
void A23_LoadScript(const std::string& name) {
    g_comics.name = name;
    g_comics.closing = false;
    g_comics.end_transition.reset();
    g_comics.clock = 0;
    g_comics.next_step = 0;
    g_comics.close_shown = false;
    const bool read = ReadScript(name);

    g_comics.back = Node(g_script.back_name);
    g_comics.overlay = Node(g_script.int_name);
    g_comics.character = Node("empty");
    g_comics.portrait = Node("empty");
    // Slots start with a placeholder node instead of a null pointer, so a mode 3 step can attach a
    // picture to a slot that no mode 0 step has filled.
    for (z_engine::NodePtr& slot : g_comics.slots) slot = Node("empty");
    for (z_engine::NodePtr& extra : g_comics.ring) extra.reset();
    g_comics.ring_index = 0;
    g_comics.frame = Node("a23_sky_frame");
    g_comics.frame2 = Node("a23_sky_frame2");
    for (int i = 0; i < 2; ++i) {
        g_comics.holders[i] = Node("a23_text_main");
        g_comics.contents[i] = Node("empty");
    }
    g_comics.caption = 0;
    g_comics.other_caption = 1;
    // Gives the IsPlaying checks in RunStep and A23_Close a name to ask about before the first
    // voice step.
    g_comics.voice = "a23_voice_01";

    g_comics.close_holder = Node("a23_button_close");
    g_comics.close_button = z_engine::GuiFactory::Instance().GetElementAs<z_engine::Gui::Button>("a23_close");
    if (g_comics.close_button) {
        g_comics.close_button->SetOnClick(&A23_CloseAction);
        if (g_comics.close_holder) g_comics.close_holder->AddChild(g_comics.close_button, true);
    }
    // Needs the holder, the base positions and close_shown, all set above; as close_shown is
    // false, the button starts at its hidden place.
    A23_Relayout();

    g_comics.skip_shown = false;
    g_comics.skip_node = Node("nt_a23_skip");
    Fx(g_comics.skip_node, "noalpha");
    g_comics.skip_blocked = false;
    g_comics.skip_elapsed = 0;
    // Nothing to play: the comic ends, and the player goes on to the map.
    if (!read) A23_End();
}

}  // namespace

void A23_Open(const std::string& comics) {
    WindowRegistry::Open(kWindow);
    g_skip_keys.Clear();
    g_skip_keys.AddKey(HGEK_LBUTTON);
    g_comics.input_consumed = false;
    // The profile is changed on opening, so these values hold even if the script turns out
    // unreadable or the player closes the comic early.
    if (comics == "intro") PlayerProfile.reel_name = "gamestart";
    if (comics == "final") {
        PlayerProfile.is_game_ending = false;
        PlayerProfile.is_game_win = true;
        PlayerProfile.last_played_level = 1;
    }
    z_engine::ResourceManager::LoadGroup("23");
    g_comics_fx.Reset(kFxLayer);
    A23_LoadScript(comics);
}

void A23_Input() {
    if (IsTransitionRunning() || g_comics.closing) return;
    g_comics.input_consumed = false;
    if (g_comics.close_shown) {
        // Escape counts only while the close button is shown; at other times it is ignored.
        if (key_escape.IsReleased()) {
            A23_CloseAction();
            return;
        }
        if (g_comics.close_button) g_comics.close_button->UpdateElement();
    }
    // UpdateElement may just have run A23_CloseAction, which sets this flag; the same mouse
    // release must not count as a skip as well.
    if (g_comics.input_consumed) return;
    if (g_comics.skip_shown && !g_comics.skip_blocked && g_skip_keys.IsReleased()) A23_Skip();
}

void A23_Update() {
    if (g_comics.closing) {
        // A change refused while another ran is asked for again until the router takes it.
        if (!IsTransitionRunning()) AskForTheEnd();
        return;
    }
    // Counted before any step runs, so a block set by a caption in this update starts counting in
    // the next one. The limit itself is still blocked: with 500 ms, a total of exactly 500 does
    // not lift it.
    if (g_comics.skip_blocked) {
        g_comics.skip_elapsed += EngineTime::GetDeltaMs();
        if (g_comics.skip_elapsed > g_script.skip_blocked_time) g_comics.skip_blocked = false;
    }
    g_comics.clock += EngineTime::GetDeltaMs();
    // At most one step runs per update, even when several are due. If the clock goes from 900 to
    // 2100 and steps start at 1000 and 2000, the first runs now and the second on the next update,
    // so script order is kept.
    if (g_comics.next_step < g_comics.step_count && g_comics.clock >= g_script.steps[g_comics.next_step].start) {
        const int index = g_comics.next_step++;
        RunStep(g_script.steps[index]);
    }
}

// Draws from back to front: a higher slot covers a lower one, and the close button comes last.
// Both caption holders are drawn because one may still be disappearing while the other appears.
void A23_Render() {
    Draw(g_comics.back);
    for (const z_engine::NodePtr& slot : g_comics.slots) Draw(slot);
    Draw(g_comics.frame);
    Draw(g_comics.portrait);
    g_comics_fx.UpdateAndRender();
    Draw(g_comics.frame2);
    Draw(g_comics.overlay);
    Draw(g_comics.skip_node);
    Draw(g_comics.holders[0]);
    Draw(g_comics.holders[1]);
    Draw(g_comics.close_holder);
}

void A23_Close() {
    if (z_engine::SoundManager::IsPlaying(g_comics.voice)) z_engine::SoundManager::Stop(g_comics.voice, kSoundNow);
    // Effects are stopped while their resource groups are still loaded.
    g_comics_fx.StopAll();
    A23_UnloadGroups();
    WindowRegistry::Close(kWindow);
    z_engine::NodeRegistry::Instance().Clear();
    // closing stays true after a comic has ended, so a further A23_Update would still reach
    // AskForTheEnd; with the request cleared, that call does nothing.
    g_comics.end_transition.reset();
}

// Shifts only x: a base of 900 with an offset of 100 gives 800. The holder is then set directly at
// the place that fits close_shown, without a move, so this can be called again whenever the offset
// changes.
void A23_Relayout() {
    const float offset = static_cast<float>(CurrentWideScreenOffset());
    g_comics.show = hgeVector(g_comics.base_show.x - offset, g_comics.base_show.y);
    g_comics.hide = hgeVector(g_comics.base_hide.x - offset, g_comics.base_hide.y);
    if (!g_comics.close_holder) return;
    g_comics.close_holder->StartFx("nofx");
    const hgeVector& at = g_comics.close_shown ? g_comics.show : g_comics.hide;
    g_comics.close_holder->SetPosition(at.x, at.y, true);
}

void A23_CloseAction(z_engine::Gui::Button*) {
    if (g_script.has_closing_part) {
        // Index and clock must move together: for a closing part at index 8 starting at 30000,
        // both are set so that step 8 is due at the next update and the later ones keep their
        // spacing. Steps jumped over never run, so pictures and music stay as they were until the
        // closing part changes them.
        g_comics.next_step = g_script.closing_start;
        g_comics.clock = g_script.steps[g_script.closing_start].start;
    } else {
        A23_End();
    }
    g_comics.input_consumed = true;
}

ComicsView A23_View() {
    ComicsView v;
    v.step_count = g_comics.step_count;
    v.next_step = g_comics.next_step;
    v.clock = g_comics.clock;
    v.closing = g_comics.closing;
    v.close_shown = g_comics.close_shown;
    v.skip_shown = g_comics.skip_shown;
    v.skip_blocked = g_comics.skip_blocked;
    v.ring_index = g_comics.ring_index;
    v.has_closing_part = g_script.has_closing_part;
    v.closing_start = g_script.closing_start;
    return v;
}

z_engine::NodePtr A23_SlotNode(int slot) {
    return slot >= 0 && slot < kSlots ? g_comics.slots[slot] : z_engine::NodePtr();
}

// Also empty inside the range for an entry that no mode 3 step has filled since the load.
z_engine::NodePtr A23_RingNode(int index) {
    return index >= 0 && index < kRing ? g_comics.ring[index] : z_engine::NodePtr();
}

z_engine::NodePtr A23_CloseNode() { return g_comics.close_holder; }
