// Window 6, the hero and collections window: a full-screen page over the world map. A reel's
// hero action opens it on a hero with rays, a line of text and an OK button (the final hero page
// marks the game won when it closes); the main menu opens it on the collection page, which places
// the collected parts into the collection's picture one by one and, when the picture is complete,
// makes the collection's reel the pending one. It comes in and goes out in timed steps; its end
// lets a reel waiting for it go on and hands the music back to the map.
#pragma once

#include <string>

#include "engine/gui/z_gui_button.h"
#include "engine/scene/z_node.h"
#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"
#include "game/map/a6_collection_counter.h"
#include "game/services/game_timer.h"
#include "platform/hge/hge_vector.h"

enum HeroWindowMode { kHeroPage = 1, kFinalHeroPage = 2, kCollectionPage = 3 };

inline constexpr int kColDelays = 10;

struct CollectionSlot {
    bool done = false;
    int total = 0, collected = 0, placed = 0;
    bool has_new = false;
    z_engine::NodePtr root, icon, desc_text, empty_pic, done_pic;
    boost::shared_ptr<z_engine::TextNode> count_text;
    boost::shared_ptr<z_engine::SpriteNode> full_pic, white_pic;
    float full_frame[4] = {}, white_frame[4] = {};
};

struct HeroWindowState {
    int mode = 0;
    std::string hero, text_key, text;
    bool appearing = false, vanishing = false;
    int appear_step = 0, vanish_step = 0;
    CountdownTimer appear_timer, vanish_timer;
    bool ok_active = false;
    bool back_shown = false;
    bool previous_shadow = false;
    hgeVector back_show_base, back_hide_base, back_show, back_hide;
    z_engine::NodePtr shadow, sky, cover, back, panel, second_text, continue_text, hero_node, picture, prompt, rays;
    boost::shared_ptr<z_engine::TextNode> hero_text;
    boost::shared_ptr<z_engine::Gui::Button> ok;
    // The collection page.
    CollectionSlot col;
    std::string count_pattern;
    hgeVector pic_pos, icon_pos, icontext_pos, desctext_pos, help_pos;
    int delay_count = 0;
    int thresholds[kColDelays] = {}, delays[kColDelays] = {};
    int selected = 0;
    bool placing = false;
    int placing_step = 0, placing_col = 0, placing_delay = 0;
    CountdownTimer placing_timer;
    bool help_open = false;
    int help_step = 0;
    CountdownTimer help_timer;
    boost::shared_ptr<z_engine::Gui::Button> help_button;
    z_engine::NodePtr help_window, done_fx;
};

void A6_Open(const std::string& hero, const std::string& text_key, int mode);
void A6_Input();
void A6_Update();
void A6_Render();
void A6_Close();
void A6_Relayout();
void A6_OnOk();
void A6_ShowBackButton();
void A6_HideBackButton();

// The collection page.
void A6_SelectCollection(int collection, bool opening);
void A6_SetCollectionCount(int collection);
void A6_SetCollectionFill(int collection);
void A6_FlashPlacedShell(int collection);
void A6_ShowCollectionDone(int collection);
void A6_OnHelp();

const HeroWindowState& A6_State();
