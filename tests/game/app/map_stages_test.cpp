// What the reels say of the world map against what the map draws as they say it, in the shipped
// game played headless as a player plays it. Every building's stages are reached one after another
// from a new game's map (the library of stars, which grows once the story is won, from a won
// game's map, where every object stands): the won resources count up, the stage's reel plays and
// the stage rises on its card. Every other reel whose words name a thing of the map plays from a
// new game's map. Each line that names a thing (a tent, a farmhouse with a brown roof, two
// towers...) must find it drawn on the map at the moment the line shows: in view once the reel has
// scrolled the map, and where the line places it ("by the fields", "by the forest", "by the
// bridge"). Every stage's line names at least one thing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "game/app/game_frame.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a33_map_events.h"
#include "game/map/a33_map_scene.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/game_screens.h"
#include "tests/support/hands.h"
#include "tests/support/story_walk.h"

namespace {

// The things of the map a line can name, by the words for them, and the object pictures that draw
// them.
struct Kind {
    const char* words;
    std::vector<std::string> pictures;
};
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"tents?", {"a33_obj_tent"}},
        {"farmhouses?|houses?|cabins?", {"a33_obj_house_red", "a33_obj_house_blue", "a33_obj_house_brown"}},
        {"halls?", {"a33_obj_hall_red", "a33_obj_hall_blue"}},
        {"orchards?", {"a33_obj_orchard"}},
        {"barns?", {"a33_obj_barn"}},
        {"windmills?|mills?", {"a33_obj_windmill"}},
        {"wells?", {"a33_obj_well"}},
        {"towers?|watchtowers?", {"a33_obj_tower"}},
        {"statues?", {"a33_obj_statue"}},
        {"temples?", {"a33_obj_temple"}},
        {"piers?", {"a33_obj_pier"}},
        {"ships?", {"a33_obj_ship"}},
        {"lighthouses?", {"a33_obj_lighthouse"}},
        {"markets?", {"a33_obj_market"}},
        {"castle walls?|walls", {"a33_obj_castle_wall"}},
        {"castles?(?! walls?)", {"a33_obj_castle"}},
        {"mines?", {"a33_obj_mine"}},
        {"bridges?", {"a33_obj_bridge"}},
    };
    return kinds;
}

// Where a line can place a thing: the stretch of the land's x it must stand in.
struct Place {
    const char* words;
    float from, to;
};
constexpr Place kPlaces[] = {{"by the fields", 950, 1460}, {"by the forest", 0, 470}, {"by the bridge", 700, 1000}};
constexpr float kPlaceSlack = 60;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One part of a map object as the map draws it now.
struct DrawnPart {
    std::string picture;
    float x;
};

// The parts of the shown objects whose nodes stand on their sheets.
std::vector<DrawnPart> DrawnParts() {
    std::vector<DrawnPart> parts;
    const z_engine::LuaRef objects = GameData().GetGlobal("a33_feat")["objects"];
    const MapSceneState& map = A33_Scene();
    for (int o = 0; o < kMapObjects; ++o) {
        if (!map.object_shown[o]) continue;
        for (int p = 0; p < kMapObjectParts; ++p) {
            const z_engine::NodePtr& node = map.object_node[o][p];
            if (!node || !node->GetParent() || !node->IsVisible()) continue;
            const z_engine::LuaRef part = objects[o + 1][p + 1];
            parts.push_back({part[1].ToString(), part[5].ToFloat()});
        }
    }
    return parts;
}

// What is wrong with a line against the map drawn now (empty: nothing); `named` counts the things
// it names. With `in_view`, a thing must stand in the view.
std::string CheckLine(const std::string& line, bool in_view, int& named) {
    named = 0;
    std::string text = Lower(line);
    text = std::regex_replace(text, std::regex("well done"), "");
    const MapSceneState& map = A33_Scene();
    const float left = map.centre_x - map.half_view, right = map.centre_x + map.half_view;
    const std::vector<DrawnPart> drawn = DrawnParts();
    std::string wrong;
    // Sentence by sentence: a colour, a count and a place belong to the sentence they are in.
    const std::regex sentence_end("[.!?]+");
    for (std::sregex_token_iterator s(text.begin(), text.end(), sentence_end, -1), end; s != end; ++s) {
        const std::string sentence = *s;
        const Place* place = nullptr;
        for (const Place& p : kPlaces)
            if (sentence.find(p.words) != std::string::npos) place = &p;
        for (const Kind& kind : Kinds()) {
            const std::regex word(std::string("\\b(") + kind.words + ")\\b");
            for (std::sregex_iterator m(sentence.begin(), sentence.end(), word), none; m != none; ++m) {
                ++named;
                const std::string before = m->prefix().str(), after = m->suffix().str();
                const int need = std::regex_search(before, std::regex("\\b(second|two)\\s+(new\\s+)?$")) ? 2 : 1;
                std::smatch colour;
                std::vector<std::string> pictures = kind.pictures;
                if (std::regex_search(after, colour, std::regex("^[^,;]*?\\b(red|blue|brown) roof")) ||
                    std::regex_search(after, colour, std::regex("^, with a (red|blue|brown) roof"))) {
                    std::erase_if(pictures, [&](const std::string& p) { return !p.ends_with("_" + colour[1].str()); });
                }
                int found = 0;
                for (const DrawnPart& d : drawn) {
                    if (std::find(pictures.begin(), pictures.end(), d.picture) == pictures.end()) continue;
                    if (in_view && (d.x < left || d.x > right)) continue;
                    if (place && (d.x < place->from - kPlaceSlack || d.x > place->to + kPlaceSlack)) continue;
                    ++found;
                }
                if (found < need)
                    wrong += "\"" + m->str() + "\" wants " + std::to_string(need) + " of " + pictures.front() +
                             (pictures.size() > 1 ? "..." : "") + (in_view ? " in view" : "") +
                             (place ? std::string(" ") + place->words : std::string()) + ", the map draws " +
                             std::to_string(found) + "; ";
            }
        }
    }
    if (!wrong.empty()) {
        wrong += "view " + std::to_string(static_cast<int>(left)) + ".." + std::to_string(static_cast<int>(right)) + ", drawn:";
        for (const DrawnPart& d : drawn) wrong += " " + d.picture.substr(8) + "@" + std::to_string(static_cast<int>(d.x));
    }
    return wrong;
}

// One step of a walk: a building's stage reached (building b from 0, stage k from 1), or a reel
// played.
struct Task {
    int building = -1, stage = 0;
    std::string reel;
    bool fresh_map = false;  // the map goes back to its start first
};

class Walk : public ztest::StoryWalk {
public:
    Walk(std::vector<Task> tasks, bool won) : StoryWalk("Ann", "a20_mode_1"), tasks_(std::move(tasks)), won_(won) {}

    // Looks at the line the reel shows, once, in its first frame.
    void Look() {
        const ReelPlayerState& r = A30_State();
        if (!ReelRunning || ReelName != reel_) {
            reel_ = ReelRunning ? ReelName : "";
            scrolled_ = false;
        }
        if (!ReelRunning || !r.loaded || r.position >= r.count) return;
        if (A33_Event().running) scrolled_ = true;
        const ReelAction& a = r.actions[r.position];
        if (a.type != "win_ok" || !looked_.insert(ReelName + "#" + std::to_string(r.position)).second) return;
        const std::string line = z_engine::Lua::Instance().GetGlobal("texts")["a30_reel"][a.data].ToString();
        int named = 0;
        const std::string wrong = CheckLine(line, scrolled_, named);
        ++lines;
        if (!wrong.empty()) faults.push_back(ReelName + " " + a.data + " \"" + line + "\": " + wrong);
        if (a.data.starts_with("res_") && named == 0) faults.push_back(a.data + " \"" + line + "\" names nothing of the map");
    }

    std::vector<std::string> faults;
    int lines = 0;
    int done = 0;

protected:
    bool InLevel(ztest::Hands&, int) override { return false; }
    bool Act(ztest::Hands&, int frame) override {
        if (!MapReady() || done >= static_cast<int>(tasks_.size())) return false;
        const Task& t = tasks_[done];
        if (!started_) {
            if (t.fresh_map) FreshMap();
            if (t.building >= 0)
                PlayerProfile.res_cur[t.building] = PlayerProfile.res_need[t.building][t.stage - 1];
            else
                A30_Open(t.reel);
            started_ = true;
            since_ = frame;
            return true;
        }
        const bool risen = t.building < 0 || PlayerProfile.res_build[t.building] >= t.stage;
        if (!risen && frame - since_ < 1500) return true;
        if (!risen) faults.push_back("stage " + std::to_string(t.stage) + " of building " + std::to_string(t.building) +
                                     " did not rise: " + Where());
        started_ = false;
        ++done;
        return true;
    }
    bool Done() override { return done >= static_cast<int>(tasks_.size()); }

private:
    // The map as a new game's shows it, or, after the story is won, with every object.
    void FreshMap() const {
        for (int o = 0; o < kMapObjects; ++o) {
            const bool stands = won_ || o == 0 || o == 2 || o == 3;
            if (!stands && A33_Scene().object_shown[o]) A33_HideObject(o, "a33_event_object_dis_normal");
            if (stands && !A33_Scene().object_shown[o]) A33_ShowObject(o, false, "");
            PlayerProfile.feat_objects[o] = stands ? 1 : 0;
        }
    }

    std::vector<Task> tasks_;
    bool won_;
    bool started_ = false;
    int since_ = 0;
    std::string reel_;
    bool scrolled_ = false;
    std::set<std::string> looked_;
};

// 0 to 4 the buildings' stages, 5 the other reels.
class MapStagesTest : public ztest::ShippedGameRunTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ShippedGameRunTest::SetUp();
        // A 4:3 screen: the narrowest view of the map.
        SetDesktop(1024, 768, 1024, 768);
        ResetWindowHandlers();
        UseLogoScreen();
    }
};

TEST_P(MapStagesTest, WhatTheReelsSayOfTheMapStandsOnItAsTheySayIt) {
    const int building = GetParam() < kResBuildings ? GetParam() : -1;
    const bool won = building == 0;
    ztest::WriteNamedPlayer(std::string(ZE_TEST_DATA_DIR), UserFolder(), [won] {
        ztest::SeeEveryTip();
        PlayerProfile.is_show_tips = false;
        if (won) {
            PlayerProfile.is_game_win = true;
            PlayerProfile.res_cur[0] = PlayerProfile.res_show[0] = 1;
        }
    });
    ASSERT_FALSE(HasFatalFailure());
    std::vector<Task> tasks;
    if (building >= 0) {
        // The treasury's last stage is the story's end, whose reel names nothing of the map.
        const int stages = building == 3 ? 6 : 7;
        for (int k = 1; k <= stages; ++k) tasks.push_back({building, k, "", k == 1});
    } else {
        // Every reel of the map with a line that names a thing, but the stages'.
        z_engine::Lua engine_data;
        ASSERT_EQ(engine_data.DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_engine.lua"), 0);
        const z_engine::LuaRef reels = GameData().GetGlobal("a30_reel");
        const z_engine::LuaRef texts = engine_data.GetGlobal("texts")["a30_reel"];
        for (const std::string& name : reels.Keys()) {
            if (name.starts_with("a3_res_") || reels[name]["area"].ToString() != "a3_map") continue;
            const z_engine::LuaRef actions = reels[name]["actions"];
            bool names = false;
            for (int i = 1; i <= actions.Length(); ++i) {
                if (actions[i]["type"].ToString() != "win_ok") continue;
                int named = 0;
                CheckLine(texts[actions[i]["data"].ToString()].ToString(), false, named);
                names = names || named > 0;
            }
            if (names) tasks.push_back({-1, 0, name, true});
        }
        ASSERT_GE(tasks.size(), 10u);
    }
    Walk walk(tasks, won);
    Run(
        [&](HeadlessHge& hge, int frame) {
            ztest::HeadlessHands hands(hge);
            walk.Look();
            walk.Step(hands, frame);
        },
        static_cast<int>(tasks.size()) * 1500 + 1500);
    EXPECT_EQ(walk.done, static_cast<int>(tasks.size())) << ztest::StoryWalk::Where();
    EXPECT_GE(walk.lines, static_cast<int>(tasks.size()));
    EXPECT_EQ(walk.faults, std::vector<std::string>{});
    EXPECT_EQ(A33_Scene().view_width, 1024);
}

INSTANTIATE_TEST_SUITE_P(BuildingsAndReels, MapStagesTest, ::testing::Range(0, kResBuildings + 1));

}  // namespace
