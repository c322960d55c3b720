/*
 * Shows the monster card at the start of a battle level. Open reads the sounds and positions from
 * the game tables and builds the nodes, Update plays the intro, and Input accepts a click or
 * escape once that is over. Update then plays the outro and calls Close, which starts the level
 * phase. All of this shares one g_card, and outside battle mode every entry point returns at once.
 */
#include "game/level/a35_battle_card.h"

#include <string>

#include "engine/core/z_sound.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "engine/scene/z_text_node.h"
#include "game/level/level_state.h"
#include "game/level/panel_nodes.h"
#include "game/progress/current_level.h"
#include "game/save/map_tables.h"
#include "game/services/fx_player.h"
#include "game/services/game_keys.h"
#include "game/services/game_timer.h"
#include "game/services/hero_names.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"

// Becomes true as soon as the player continues, about 1.9 seconds before the card has closed, and
// false again when a card opens.
bool A35_Dismissed = false;

namespace {

using z_engine::NodePtr;
using namespace MapTables;

constexpr WindowId kWindow = kWin35BattleCard;
// A short wait before both the intro and the outro; their effects start when it ends.
constexpr int kStartWaitMs = 10;
constexpr int kIntroMs = 2500;
constexpr int kOutroMs = 1900;
constexpr int kStartSoundMs = 100;
constexpr int kEndSoundMs = 200;

struct BattleCard {
    std::string monster;
    std::string start_sound, end_sound;
    hgeVector card_from, card_to, cover_from, cover_to;
    bool intro = false;
    bool intro_started = false;
    bool can_continue = false;
    bool closing = false;
    bool outro_started = false;
    CountdownTimer intro_timer, outro_timer;
    FxPlayer fx;
    NodePtr cover, portrait, card, text, proceed;
};
BattleCard g_card;

// The mode must stay "battle" from opening to closing: otherwise A35_Close returns early and the
// window remains open.
bool Battle() { return CurrentLevel.mode == "battle"; }

void Sound(const std::string& name) { z_engine::SoundManager::Play(name, -1000); }

void Fx(const NodePtr& node, const char* fx) {
    if (node) node->StartFx(fx);
}

NodePtr WithText(const char* node, const char* text) {
    const NodePtr n = PanelNode(node);
    n->AddChild(z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>(text), true);
    return n;
}

void Draw(const NodePtr& node) {
    if (node) z_engine::UpdateAndDrawNode(node);
}

}  // namespace

void A35_Open() {
    if (!Battle()) return;
    WindowRegistry::Open(kWindow);
    g_card.fx.Reset(kWindow);
    g_card.monster = MonsterName(1);
    const LuaRef data = Field(Global("g_battle"), g_card.monster);
    g_card.start_sound = Text(data, "snd_startlevel_app");
    g_card.end_sound = Text(data, "snd_startlevel_dis");
    const LuaRef start = Global("a35_levelstart");
    // The table key is built from the monster's name: a monster "x" has its positions under
    // "x_pos", with the outer point first and the resting point second.
    const LuaRef card_pos = Field(start, g_card.monster + "_pos");
    g_card.card_from = Pair(Item(card_pos, 1));
    g_card.card_to = Pair(Item(card_pos, 2));
    const LuaRef cover_pos = Field(start, "battle_cover_pos");
    g_card.cover_from = Pair(Item(cover_pos, 1));
    g_card.cover_to = Pair(Item(cover_pos, 2));

    g_card.cover = PanelNode("a35_battle_cover");
    Fx(g_card.cover, "noalpha");
    g_card.portrait = PanelNode("monster_" + g_card.monster);
    g_card.card = PanelNode("a35_monster_" + g_card.monster);
    // As a child of the card the portrait moves and is drawn with it, so A35_Render does not list
    // it.
    g_card.card->AddChild(g_card.portrait, true);
    Fx(g_card.card, "noalpha");
    g_card.text = WithText("a35_battle_text", "nt_empty");
    Fx(g_card.text, "noalpha");
    g_card.proceed = WithText("a35_battle_continue", "nt_a35_battle_continue");
    Fx(g_card.proceed, "noalpha");

    g_card.can_continue = false;
    g_card.intro = true;
    g_card.intro_started = false;
    g_card.intro_timer.Start(kStartWaitMs);
    g_card.closing = false;
    // A card opened again waits for its own continue.
    A35_Dismissed = false;
}

void A35_Close() {
    if (!Battle()) return;
    SetLevelPhaseStart();
    g_card.fx.StopAll();
    z_engine::ResourceManager::UnloadGroup("460");
    z_engine::ResourceManager::UnloadGroup("35");
    WindowRegistry::Close(kWindow);
}

// Input counts only after the intro. Clearing can_continue makes a second press do nothing;
// otherwise it would restart the outro.
void A35_Input() {
    if (!Battle() || !g_card.can_continue) return;
    if (!key_click.IsReleased() && !key_escape.IsReleased()) return;
    g_card.closing = true;
    g_card.outro_started = false;
    g_card.outro_timer.Start(kStartWaitMs);
    g_card.can_continue = false;
    A35_Dismissed = true;
}

// Intro and outro each take two timer steps, the short wait and then the playing time. The
// *_started flags tell which step the timer is measuring.
void A35_Update() {
    if (!Battle()) return;
    if (g_card.intro) {
        if (!g_card.intro_started) {
            if (g_card.intro_timer.Update()) {
                g_card.intro_started = true;
                g_card.intro_timer.Start(kIntroMs);
                PlayPanelFx(g_card.card, "a35_battle_monster_app", g_card.card_from, g_card.card_to);
                PlayPanelFx(g_card.cover, "a35_battle_cover_app", g_card.cover_from, g_card.cover_to);
                Fx(g_card.text, "a35_battle_text_app");
                Sound("a35_battle_monster_app");
                // The name is copied into the delayed call, which runs 100 ms later and so does
                // not depend on what g_card holds by then.
                const std::string sound = g_card.start_sound;
                LevelDelayedCalls.Add([sound] { Sound(sound); }, kStartSoundMs);
            }
        } else if (g_card.intro_timer.Update()) {
            g_card.intro = false;
            // From here on A35_Input accepts a key, at the same moment the continue text appears.
            g_card.can_continue = true;
            Fx(g_card.proceed, "a35_battle_continue_app");
        }
    }
    if (g_card.closing) {
        if (!g_card.outro_started) {
            if (g_card.outro_timer.Update()) {
                g_card.outro_started = true;
                g_card.outro_timer.Start(kOutroMs);
                Fx(g_card.proceed, "a35_battle_continue_dis");
                // The outro swaps the end points, so card and cover leave by the way they came.
                PlayPanelFx(g_card.card, "a35_battle_monster_dis", g_card.card_to, g_card.card_from);
                PlayPanelFx(g_card.cover, "a35_battle_cover_dis", g_card.cover_to, g_card.cover_from);
                Fx(g_card.text, "a35_battle_text_dis");
                Sound("a35_battle_monster_dis");
                const std::string sound = g_card.end_sound;
                LevelDelayedCalls.Add([sound] { Sound(sound); }, kEndSoundMs);
            }
        } else if (g_card.outro_timer.Update()) {
            // Cleared before closing, so later updates do not run the outro branch again.
            g_card.closing = false;
            A35_Close();
        }
    }
}

void A35_Render() {
    if (!Battle()) return;
    // The order sets the layers: the cover is drawn over the card, and both texts over the cover.
    for (const NodePtr& n : {g_card.card, g_card.cover, g_card.text, g_card.proceed}) Draw(n);
    g_card.fx.UpdateAndRender();
}
