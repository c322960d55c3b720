// The game's own data folder: every descriptor it ships builds without a log line, every name the
// hover files give exists, and the real game, started over it, runs from its logo through loading
// and the prompt to the first screen: a new player's intro, or a named player's world map, where a
// won level counts up into its building and the map comes back as it was left.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "engine/core/z_lua.h"
#include "engine/core/z_sound.h"
#include "engine/fx/z_fx.h"
#include "engine/particles/z_ps_manager.h"
#include "engine/resources/z_fnt.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_counter.h"
#include "engine/scene/z_node_factory.h"
#include "game/app/game_init.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a31_map_view.h"
#include "game/map/a33_map_events.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/save/game_tables.h"
#include "game/save/level_records.h"
#include "game/save/profile_file.h"
#include "game/save/profile_reset.h"
#include "game/widgets/cover_popups.h"
#include "platform/system/image_decode.h"
#include "tests/game/app/game_run_fixture.h"

namespace {

using enum TransitionId;

class ShippedDataTest : public ztest::ShippedGameRunTest {
protected:
    void SetUp() override {
        ShippedGameRunTest::SetUp();
        GameData().DoString("debug = nil a13_intro = nil a3_map = nil g_interface = nil");
    }
    static std::vector<std::string> Keys(const char* table) {
        const z_engine::LuaRef t = z_engine::Lua::Instance().GetGlobal(table);
        return t.IsTable() ? t.Keys() : std::vector<std::string>{};
    }
    static std::string LinesSince(const HeadlessHge& hge, std::size_t from) {
        std::string text;
        for (std::size_t i = from; i < hge.LogLines().size(); ++i) text += hge.LogLines()[i] + "\n";
        return text;
    }
};

TEST_F(ShippedDataTest, EveryDescriptorBuildsWithoutALogLine) {
    UseLogoScreen();
    std::string start_log, walk_log;
    int built = 0;
    Run([&](HeadlessHge& hge, int frame) {
        if (frame != 1) return;
        start_log = LinesSince(hge, 0);
        const std::size_t before = hge.LogLines().size();
        // The particle templates as the loading makes them: a node of a particle system names one.
        ParticleTemplateManager::LoadTemplates();
        for (const std::string& name : Keys("NODES")) {
            z_engine::NodeFactory::Instance().GetNode(name);
            ++built;
        }
        for (const std::string& name : Keys("FX")) {
            z_engine::CFX fx;
            fx.Load(name, -1000, -1000, -1000, -1000);
            ++built;
        }
        for (const std::string& name : Keys("FONTS")) {
            EXPECT_TRUE(z_engine::GetFont(name, true)) << name;
            ++built;
        }
        for (const std::string& name : Keys("SOUNDS")) {
            EXPECT_TRUE(z_engine::SoundManager::Find(name, true)) << name;
            ++built;
        }
        for (const std::string& name : Keys("COUNTER")) {
            z_engine::CounterSet counter;
            counter.Load(name);
            EXPECT_TRUE(counter.IsLoaded()) << name;
            ++built;
        }
        for (const std::string& name : Keys("PS")) {
            EXPECT_NO_THROW(ParticleTemplateManager::LoadTemplate(name)) << name;
            ++built;
        }
        walk_log = LinesSince(hge, before);
        EngineCore::RequestExit();
    });
    EXPECT_GT(built, 40);
    EXPECT_EQ(walk_log, "");
    // The start itself, with the game data, the links and the logo screen, logs no error but the
    // end of the logo search (the first missing logo number).
    std::vector<std::string> errors;
    for (std::size_t at = start_log.find("| Error"); at != std::string::npos; at = start_log.find("| Error", at + 1))
        errors.push_back(start_log.substr(at, start_log.find('\n', at) - at));
    EXPECT_EQ(errors, std::vector<std::string>{"| Error     | can't find resouce : logo_2. | at z_resource_manager:61"})
        << start_log;
}

// Every hero and the mentor keep their names: a later block of the data once replaced the whole
// table and left the heroes after the first nameless.
TEST_F(ShippedDataTest, EveryHeroAndTheMentorHaveTheirNames) {
    UseLogoScreen();
    std::vector<std::string> nameless;
    Run([&](HeadlessHge&, int frame) {
        if (frame != 1) return;
        const z_engine::LuaRef names = z_engine::Lua::Instance().GetGlobal("texts")["pers_names"];
        for (const char* who : {"h01", "h02", "h03", "h04", "h05", "h06", "h07", "sage"})
            if (!names.IsTable() || names[who].ToString().empty()) nameless.push_back(who);
        EngineCore::RequestExit();
    });
    EXPECT_TRUE(nameless.empty()) << ::testing::PrintToString(nameless);
}

// One look per character: every picture of a hero or of the mentor on the shipped sheets shows the
// key colours of its character in the one table of looks every art tool draws from
// (tools/hero_looks.json): robe, hair and skin each cover a part of the picture's middle, and the
// picture matches no other character's look half as well. A picture drawn in another style, or as
// another character, fails it.
struct Look {
    std::string id;
    std::vector<std::array<int, 3>> keys;  // robe, hair, skin
};

std::vector<Look> ReadLooks() {
    namespace pt = boost::property_tree;
    pt::ptree table;
    pt::read_json((std::filesystem::path(ZE_TEST_DATA_DIR).parent_path() / "tools/hero_looks.json").string(), table);
    std::vector<Look> looks;
    for (const auto& [id, look] : table.get_child("characters")) {
        Look l{id, {}};
        for (const char* key : {"robe", "hair", "skin"}) {
            std::array<int, 3> c{};
            int k = 0;
            for (const auto& v : look.get_child(key)) c[k++] = v.second.get_value<int>();
            l.keys.push_back(c);
        }
        looks.push_back(l);
    }
    return looks;
}

// The share of the opaque pixels inside the picture's middle circle (the face, the hair round it,
// the shoulders, whatever ring or card stands round them) within a step of each key colour: the
// smallest of them.
double LookScore(const platform::DecodedImage& sheet, int x0, int y0, int w, int h, const Look& look) {
    const double r = 0.38 * std::min(w, h);
    std::vector<int> near(look.keys.size(), 0);
    int opaque = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double dx = x + 0.5 - w / 2.0, dy = y + 0.5 - h / 2.0;
            if (dx * dx + dy * dy > r * r) continue;
            const std::uint32_t t = sheet.texels[(y0 + y) * sheet.width + x0 + x];
            if ((t >> 24) < 230) continue;
            ++opaque;
            const int rgb[3] = {static_cast<int>((t >> 16) & 255), static_cast<int>((t >> 8) & 255),
                                static_cast<int>(t & 255)};
            for (std::size_t k = 0; k < look.keys.size(); ++k) {
                int far = 0;
                for (int c = 0; c < 3; ++c) far = std::max(far, std::abs(rgb[c] - look.keys[k][c]));
                near[k] += far <= 28;
            }
        }
    }
    if (opaque == 0) return 0;
    return static_cast<double>(*std::min_element(near.begin(), near.end())) / opaque;
}

TEST_F(ShippedDataTest, EveryPictureOfAHeroOrTheMentorShowsTheKeyColoursOfItsOneLook) {
    const std::vector<Look> looks = ReadLooks();
    ASSERT_EQ(looks.size(), 8u);
    // The pictures that show a character, by the name of the sheet's picture; "sage", "mentor" and
    // "maren" are the mentor, "tamsin" the first hero.
    const std::regex named(
        "a30_face_(h0[1-7]|sage)|a6_hero_(h0[1-7])|g_hero_(h0[1-7])_face|img_a18_heroes_(?:block_mini|full_pic)_(h0[1-7])|"
        "img_a44_hero_(h0[1-7])|img_a8_(mentor)|img_hero_(maren|tamsin)");
    const std::map<std::string, std::string> alias = {{"sage", "maren"}, {"mentor", "maren"}, {"tamsin", "h01"}};
    struct Picture {
        std::string name, who, file;
        int x, y, w, h;
    };
    std::vector<Picture> pictures;
    UseLogoScreen();
    Run([&](HeadlessHge&, int frame) {
        if (frame != 1) return;
        const z_engine::LuaRef images = z_engine::Lua::Instance().GetGlobal("IMAGES");
        const z_engine::LuaRef textures = z_engine::Lua::Instance().GetGlobal("TEXTURES");
        for (const std::string& name : Keys("IMAGES")) {
            std::smatch m;
            if (!std::regex_match(name, m, named)) continue;
            std::string who;
            for (std::size_t i = 1; i < m.size() && who.empty(); ++i) who = m[i].str();
            if (alias.count(who)) who = alias.at(who);
            const z_engine::LuaRef image = images[name];
            pictures.push_back({name, who, textures[image["tex"].ToString()]["file"].ToString(), image["x"].ToInt(),
                                image["y"].ToInt(), image["w"].ToInt(), image["h"].ToInt()});
        }
        EngineCore::RequestExit();
    });
    // The reels' eight speakers, the hero page's seven, the level's seven medallions, the extras'
    // fourteen, the help book's seven, the tips' mentor and the comics' two.
    ASSERT_EQ(pictures.size(), 8u + 7u + 7u + 14u + 7u + 1u + 2u);
    std::map<std::string, platform::DecodedImage> sheets;
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.name + " (" + p.file + ")");
        if (!sheets.count(p.file)) {
            const std::string bytes = ztest::ReadWholeFile(std::filesystem::path(ZE_TEST_DATA_DIR) / p.file);
            ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), sheets[p.file]));
        }
        const platform::DecodedImage& sheet = sheets.at(p.file);
        ASSERT_LE(p.x + p.w, sheet.width);
        ASSERT_LE(p.y + p.h, sheet.height);
        double own = 0, other = 0;
        std::string closest;
        for (const Look& look : looks) {
            const double score = LookScore(sheet, p.x, p.y, p.w, p.h, look);
            if (look.id == p.who) {
                own = score;
            } else if (score > other) {
                other = score;
                closest = look.id;
            }
        }
        EXPECT_GE(own, 0.03) << p.who << "'s robe, hair or skin hardly shows";
        EXPECT_GE(own, 2 * other) << "as near to " << closest << "'s look (" << other << ") as to " << p.who << "'s (" << own
                                  << ")";
    }
}

// The hover files, as the start-up ran them, name only descriptors, window styles, pop-up entries
// and hit shapes that exist.
TEST_F(ShippedDataTest, TheHoverFilesNameOnlyThingsThatExist) {
    using z_engine::LuaRef;
    UseLogoScreen();
    std::vector<std::string> missing;
    int entries = 0;
    Run([&](HeadlessHge&, int frame) {
        if (frame != 1) return;
        z_engine::Lua shapes;
        ASSERT_EQ(shapes.DoFile(std::string(ZE_TEST_DATA_DIR) + "/data/intersects.lua"), 0);
        const auto need = [&](bool found, const std::string& what) {
            if (!found) missing.push_back(what);
        };
        const auto descriptor = [&](const char* table, const std::string& name) {
            const LuaRef t = z_engine::Lua::Instance().GetGlobal(table);
            need(!name.empty() && t.IsTable() && t[name].IsTable(), std::string(table) + "." + name);
        };
        const auto shape = [&](const std::string& group, const std::string& name) {
            const LuaRef g = shapes.GetGlobal(group);
            need(!name.empty() && g.IsTable() && g[name].IsTable(), "shape " + group + "." + name);
        };
        // An entry's own value, else its group's default.
        const auto value = [](const LuaRef& group, const LuaRef& entry, const std::string& key) {
            return (entry[key].IsNil() ? group["default_" + key] : entry[key]).ToString();
        };

        const LuaRef covernodes = CoverNodeState().GetGlobal("covernodes");
        const LuaRef windows = CoverNodeState().GetGlobal("windows");
        const LuaRef managers = CoverNodeState().GetGlobal("managers");
        ASSERT_TRUE(covernodes.IsTable() && windows.IsTable() && managers.IsTable());
        for (const char* group_name : {"g_heroes", "g_tool", "a3_map"}) need(covernodes[group_name].IsTable(), group_name);
        for (const std::string& group_name : covernodes.Keys()) {
            const LuaRef group = covernodes[group_name];
            descriptor("SOUNDS", group["sound_app_name"].ToString());
            descriptor("SOUNDS", group["sound_dis_name"].ToString());
            for (const std::string& name : group.Keys()) {
                const LuaRef entry = group[name];
                if (!entry.IsTable()) continue;
                ++entries;
                descriptor("NODES", entry["node"].ToString());
                descriptor("FX", value(group, entry, "fx_app"));
                descriptor("FX", value(group, entry, "fx_dis"));
                shape(value(group, entry, "intersect_group"), entry["intersect"].ToString());
                const LuaRef win = windows[value(group, entry, "win")];
                need(win.IsTable(), group_name + "." + name + " window");
                if (!win.IsTable()) continue;
                for (const char* corner : {"left_up", "right_up", "right_down", "left_down"}) {
                    descriptor("NODES", win["node"][corner].ToString());
                    need(win["hotspot"][corner].IsTable() && win["hotspot"][corner].Length() == 2, std::string("hotspot ") + corner);
                }
            }
        }
        for (const char* set_name : {"a3_map_info", "g_heroes", "g_interface_gold_tile_timed", "g_interface_bonus"}) {
            const std::string set = set_name;
            const LuaRef pairs = managers[set];
            need(pairs.IsTable() && pairs.Length() >= 1 && pairs.Length() <= 50, "managers." + set);
            for (int i = 1; pairs.IsTable() && pairs[i].IsTable(); ++i) {
                const LuaRef group = covernodes[pairs[i][1].ToString()];
                need(group.IsTable() && group[pairs[i][2].ToString()].IsTable(), set + " pair " + std::to_string(i));
            }
        }

        const LuaRef covertext = CoverTextState().GetGlobal("covertext");
        ASSERT_TRUE(covertext.IsTable());
        for (const std::string& group_name : covertext.Keys()) {
            const LuaRef group = covertext[group_name];
            for (const char* key : {"default_node", "default_node_left", "default_node_right"}) descriptor("NODES", group[key].ToString());
            for (const char* key : {"default_fx_appear", "default_fx_disappear"}) descriptor("FX", group[key].ToString());
            for (const char* key : {"sound_app_name", "sound_dis_name"}) descriptor("SOUNDS", group[key].ToString());
            need(group["default_time_wait"].ToInt() > 0, group_name + ".default_time_wait");
            for (const std::string& name : group.Keys()) {
                const LuaRef entry = group[name];
                if (!entry.IsTable()) continue;
                ++entries;
                shape(group["default_intersect_group"].ToString(), entry["intersect"].ToString());
                need(!entry["text"].ToString().empty(), group_name + "." + name + " text");
            }
        }
        EngineCore::RequestExit();
    });
    EXPECT_GT(entries, 10);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// Every reel the data or the program names exists, and everything its actions name does too: the
// speech windows' nodes, faces, texts and buttons, the hero pages, the map events with their
// objects, creatures and sounds, the reels they chain to. A map reel names the one that follows it.
TEST_F(ShippedDataTest, EveryReelAndAllItsActionsNameOnlyThingsThatExist) {
    using z_engine::LuaRef;
    UseLogoScreen();
    std::vector<std::string> missing;
    int actions = 0;
    Run([&](HeadlessHge&, int frame) {
        if (frame != 1) return;
        z_engine::Lua& data = GameData();
        const LuaRef reels = data.GetGlobal("a30_reel");
        const LuaRef events = data.GetGlobal("a33_feat")["events"];
        const LuaRef texts = z_engine::Lua::Instance().GetGlobal("texts");
        ASSERT_TRUE(reels.IsTable() && events.IsTable() && texts.IsTable());
        const auto need = [&](bool found, const std::string& what) {
            if (!found) missing.push_back(what);
        };
        const auto descriptor = [&](const char* table, const std::string& name, const std::string& where) {
            const LuaRef t = z_engine::Lua::Instance().GetGlobal(table);
            need(!name.empty() && t.IsTable() && t[name].IsTable(), where + ": " + table + "." + name);
        };
        const auto text = [&](const char* table, const std::string& key, const std::string& where) {
            need(!texts[table][key].ToString().empty(), where + ": texts." + table + "." + key);
        };

        // The reels the program starts by name, and the ones the levels' wins start.
        std::vector<std::string> named = {"gamestart", "gamestart_notips", "e1_plant", "p_ispy_tutorial",
                                          "p_ispyd_tutorial", "shellspy", "final", "a3_res_col_1", "a7_extra_forb_win"};
        for (int b = 1; b <= 5; ++b)
            for (int k = 1; k <= 7; ++k)
                if (b != 4 || k != 7) named.push_back("a3_res_" + std::to_string(b) + "_" + std::to_string(k));
        const LuaRef lists = data.GetGlobal("levels_levels");
        for (const char* list : {"main", "extra_group_1", "extra_group_2", "gx"})
            for (int i = 1; lists[list][i].IsTable(); ++i)
                if (!lists[list][i]["reel"].ToString().empty()) named.push_back(lists[list][i]["reel"].ToString());
        for (const std::string& name : named) need(reels[name].IsTable(), "reel " + name);

        for (const std::string& name : reels.Keys()) {
            const LuaRef reel = reels[name];
            const LuaRef list = reel["actions"];
            need(list.IsTable() && list.Length() > 0 && list.Length() <= 100, name + ": actions");
            bool names_next = false;
            for (int i = 1; list.IsTable() && i <= list.Length(); ++i) {
                ++actions;
                const LuaRef a = list[i];
                const std::string type = a["type"].ToString(), data_key = a["data"].ToString();
                const std::string where = name + "[" + std::to_string(i) + "] " + type;
                if (type == "win_ok" || type == "win_empty" || type == "win_yes_no") {
                    descriptor("NODES", a["win_node"].ToString(), where);
                    descriptor("NODES", a["text_node"].ToString(), where);
                    descriptor("NODES", "a30_face_" + a["face"].ToString(), where);
                    descriptor("NODES", a["arrow_name"].ToString(), where);
                    text("a30_reel", data_key, where);
                    text("pers_names", a["face"].ToString(), where);
                    if (type == "win_ok") descriptor("GUI", a["ok_name"].ToString(), where);
                    if (type == "win_yes_no") {
                        descriptor("GUI", a["yes_name"].ToString(), where);
                        descriptor("GUI", a["no_name"].ToString(), where);
                    }
                    need(a["ttime"].ToInt() == -2 || type == "win_empty", where + ": waits for its button");
                } else if (type == "a3_open_hero") {
                    descriptor("NODES", "a6_hero_" + a["face"].ToString(), where);
                    descriptor("NODES", "hero_" + a["face"].ToString(), where);
                    need(!texts["a6_heroopen"][data_key][1].ToString().empty(), where + ": texts.a6_heroopen." + data_key);
                    need(a["ttime"].ToInt() == -2, where + ": waits for the page");
                } else if (type == "feat_event") {
                    const std::string ev = a["event_name"].ToString();
                    need(events[ev].IsTable(), where + ": event " + ev);
                    need(a["ttime"].ToInt() == -2, where + ": waits for the event");
                } else if (type == "reel") {
                    names_next = true;
                    need(data_key.empty() || reels[data_key].IsTable(), where + ": reel " + data_key);
                } else if (type == "int_buttons") {
                    const std::vector<std::string> calls = {"show_all", "hide_all", "fast_show_all", "fast_hide_all",
                                                            "show_a3_but", "hide_a3_but", "fast_show_a3_but", "fast_hide_a3_but"};
                    need(std::find(calls.begin(), calls.end(), data_key) != calls.end(), where + ": " + data_key);
                } else if (type == "click") {
                    descriptor("NODES", data_key, where);
                } else if (type == "award") {
                    need(data_key == "AWARD_ACH_DONE", where + ": " + data_key);
                } else {
                    const std::vector<std::string> others = {"empty", "a3_forb", "new_player", "bubble_add", "bubble_del",
                                                             "feat_goto"};
                    need(std::find(others.begin(), others.end(), type) != others.end(), where);
                }
            }
            if (reel["area"].ToString() == "a3_map") need(names_next, name + ": names the reel that follows");
        }

        // The events' steps: objects, creatures, sounds and movers that exist.
        for (const std::string& name : events.Keys()) {
            const LuaRef steps = events[name];
            need(steps.Length() > 0 && steps.Length() <= 20, name + ": 1 to 20 steps");
            for (int i = 1; i <= steps.Length(); ++i) {
                const LuaRef step = steps[i];
                const std::string type = step[1].ToString(), where = name + "[" + std::to_string(i) + "] " + type;
                if (type == "add" || type == "del") need(step[2].ToInt() >= 0 && step[2].ToInt() < kMapObjects, where);
                if (type == "anim") need(step[2].ToInt() >= 0 && step[2].ToInt() < kFeatAnims, where);
                if (type == "sound") descriptor("SOUNDS", step[2].ToString(), where);
                if (type == "free_node") descriptor("NODES", step[2].ToString(), where);
                if (type == "free_fish") need(data.GetGlobal("a33_feat")["fishes"][step[2].ToString()].IsTable(), where);
            }
        }
        EngineCore::RequestExit();
    });
    EXPECT_GT(actions, 100);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(ShippedDataTest, TheRealGameRunsFromItsLogoThroughLoadingToTheNewPlayersIntro) {
    UseLogoScreen();
    bool saw_logo = false, saw_loading = false, saw_prompt = false;
    int skip_frame = -1, key_frame = -1, intro_frame = -1;
    Run(
        [&](HeadlessHge& hge, int frame) {
            const LogoScreenPhase phase = A13_Phase();
            saw_logo = saw_logo || (phase.logos_active && phase.logo_count == 1);
            saw_loading = saw_loading || phase.loading_active;
            // A key during the logo lets it run on to its end.
            if (phase.logos_active && !IsTransitionActive() && skip_frame < 0) skip_frame = frame;
            if (frame == skip_frame) hge.SetKey(HGEK_ENTER, true);
            if (frame == skip_frame + 1) hge.SetKey(HGEK_ENTER, false);
            if (phase.press_active && !saw_prompt) {
                saw_prompt = true;
                key_frame = frame + 2;
            }
            if (frame == key_frame) hge.SetKey(HGEK_LBUTTON, true);
            if (frame == key_frame + 1) hge.SetKey(HGEK_LBUTTON, false);
            if (intro_frame < 0 && WindowRegistry::IsOpen(23)) intro_frame = frame;
            if (intro_frame >= 0 && !IsTransitionActive()) EngineCore::RequestExit();
        },
        1200);
    EXPECT_TRUE(saw_logo);
    EXPECT_TRUE(saw_loading);
    EXPECT_TRUE(saw_prompt);
    EXPECT_GT(intro_frame, key_frame);
    EXPECT_FALSE(WindowRegistry::IsOpen(13));
}

// The prompt is written where the loading bar stood: no frame draws its words while the bar or
// its "Loading..." still shows, and the prompt does show once they have gone.
TEST_F(ShippedDataTest, ThePromptIsWrittenOnlyOnceTheLoadingBarHasGone) {
    UseLogoScreen();
    // Fonts cached by an earlier run in this process hold that run's textures: this run's own
    // tell the words apart.
    z_engine::ClearFonts();
    const auto handle = [](const char* texture) {
        const auto t = boost::dynamic_pointer_cast<z_engine::Texture>(z_engine::ResourceManager::Find(texture));
        return t ? t->GetHandle() : HTEXTURE(0);
    };
    int skip_frame = -1, bar_frames = 0, prompt_frames = 0;
    std::vector<int> both;
    Run(
        [&](HeadlessHge& hge, int frame) {
            const LogoScreenPhase phase = A13_Phase();
            if (phase.logos_active && !IsTransitionActive() && skip_frame < 0) skip_frame = frame;
            if (frame == skip_frame) hge.SetKey(HGEK_ENTER, true);
            if (frame == skip_frame + 1) hge.SetKey(HGEK_ENTER, false);
            if (!phase.loading_active && !phase.press_active) return;
            // What the frame before drew: the bar and "Loading...", or the prompt in bold.
            const HTEXTURE bar = handle("a13_bar"), loading = handle("nt_main"), prompt = handle("nt_bold");
            bool shows_bar = false, shows_prompt = false;
            for (const hgeQuad& q : hge.Quads()) {
                if ((q.v[0].col >> 24) == 0) continue;
                shows_bar = shows_bar || (bar && q.tex == bar) || (loading && q.tex == loading);
                shows_prompt = shows_prompt || (prompt && q.tex == prompt);
            }
            bar_frames += shows_bar ? 1 : 0;
            prompt_frames += shows_prompt ? 1 : 0;
            if (shows_bar && shows_prompt) both.push_back(frame - 1);
            if (prompt_frames >= 30) EngineCore::RequestExit();
        },
        1200);
    EXPECT_GT(bar_frames, 0) << "the loading bar never showed";
    EXPECT_GE(prompt_frames, 30) << "the prompt never showed";
    EXPECT_EQ(both, std::vector<int>{}) << "frames that wrote the prompt over the bar";
}

// A named player's new game: the logo leads to the world map (change 3), which opens with its
// music and interface; a level won there brings the map back, which counts the gain up into the
// level's building until its first threshold starts the building's reel; the map comes back
// scrolled where it was left and with the objects a map event showed.
TEST_F(ShippedDataTest, ANamedPlayerReachesTheMapAndAWonLevelCountsUpIntoItsBuilding) {
    {
        // The player's files, as the game writes them for a new game.
        z_engine::Lua& data = GameData();
        ASSERT_EQ(data.DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_game.lua"), 0);
        LoadGameTables(data);
        ResetProfileState();
        WriteUserFile("profile_0.lua", ProfileText());
        WriteUserFile("profile_list.lua", "next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
                                          "name = { \"Ann\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };");
    }
    UseLogoScreen();
    for (const int id : {3, 31, 33}) WindowHandlersOf(id) = WindowHandlers{};
    WindowHandlersOf(3) = WindowHandlers{&A3_Input, &A3_Update, &A3_Render};
    WindowHandlersOf(31) = WindowHandlers{&A31_Input, &A31_Update, &A31_Render};
    WindowHandlersOf(33) = WindowHandlers{&A33_Input, &A33_Update, &A33_Render};
    enum Step { kTitle, kMap, kEvent, kLevel, kWon, kCounted } step = kTitle;
    bool saw_logo_to_map = false;
    int key_frame = -1, wait_until = 0;
    float centre = 0;
    int gained = 0;
    std::string log_at_map;
    Run(
        [&](HeadlessHge& hge, int frame) {
            const LogoScreenPhase phase = A13_Phase();
            if (phase.press_active && key_frame < 0) key_frame = frame + 2;
            if (frame == key_frame) hge.SetKey(HGEK_LBUTTON, true);
            if (frame == key_frame + 1) hge.SetKey(HGEK_LBUTTON, false);
            saw_logo_to_map = saw_logo_to_map || TransitionTarget() == LogoToMap;
            if (IsTransitionActive() || frame < wait_until) return;
            switch (step) {
                case kTitle:
                    if (!WindowRegistry::IsOpen(3)) return;
                    log_at_map = LinesSince(hge, 0);
                    step = kMap;
                    wait_until = frame + 90;  // the interface slides in
                    return;
                case kMap:
                    EXPECT_TRUE(A3_GroupsShown());
                    EXPECT_TRUE(WindowRegistry::IsOpen(33));
                    // A map event (as a reel starts it) scrolls to the castle and shows its walls.
                    A33_StartEvent("ev_castle");
                    step = kEvent;
                    return;
                case kEvent:
                    if (A33_Event().running) return;
                    centre = A33_Scene().centre_x;
                    EXPECT_EQ(PlayerProfile.feat_objects[4], 1);
                    A3_StartLevel();
                    step = kLevel;
                    return;
                case kLevel:
                    if (!WindowRegistry::IsOpen(1)) return;
                    // The level is won with one more of building 2's resources than its first
                    // threshold.
                    CurrentLevel.res_uin = 1;
                    CurrentLevel.gold_earned = PlayerProfile.res_need[1][0] + 1;
                    gained = CurrentLevel.gold_earned;
                    CurrentLevel.reel.clear();
                    LevelWin();
                    StartTransition(WinToMap);
                    step = kWon;
                    return;
                case kWon:
                    if (!WindowRegistry::IsOpen(3)) return;
                    EXPECT_EQ(A33_Scene().centre_x, centre);
                    EXPECT_TRUE(A33_Scene().object_shown[4]);
                    EXPECT_EQ(PlayerProfile.res_cur[1], gained);
                    step = kCounted;
                    return;
                case kCounted:
                    if (ReelName.empty()) return;
                    EngineCore::RequestExit();
                    return;
            }
        },
        3000);
    EXPECT_TRUE(saw_logo_to_map);
    EXPECT_EQ(step, kCounted);
    EXPECT_EQ(ReelName, "a3_res_2_1");
    EXPECT_EQ(PlayerProfile.res_show[1], gained);
    EXPECT_EQ(PlayerProfile.reel_name, "a3_res_2_1");
    EXPECT_EQ(log_at_map.find("| Error"), log_at_map.rfind("| Error")) << log_at_map;  // only the logo search's
    // The game's exit saved the player with the map's place.
    const std::string profile = ReadUserFile("profile_0.lua");
    EXPECT_NE(profile.find("reel_name = \"a3_res_2_1\";"), std::string::npos) << profile;
}

}  // namespace
