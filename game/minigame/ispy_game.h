// The hidden-object minigame ("p_ispy"): an object broken into parts, each hidden as an item on the
// world map's sheets. A clicked item flies into the interface panel and the counter counts down;
// when every part has arrived the object is complete. Variant 0 shows each part at its place on
// the panel; variant 1 shows the object's picture cut by the parts still missing and ends with a
// reward shell to be clicked. Driven by the minigame frame (minigame_frame), whose effect player,
// help button and finish sequence it uses.
#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "engine/scene/z_node.h"
#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"
#include "game/services/game_timer.h"
#include "platform/hge/hge_vector.h"

inline constexpr int kIspyMaxParts = 19;
inline constexpr int kIspySlots = 20;
inline constexpr int kIspyFlights = 10;

struct IspyFlight {
    bool busy = false;
    int item = 0;
    int stage = 0;  // 0 waits, 1 flies, 2 arrived
    CountdownTimer timer;
};

struct IspyHint {
    bool active = false;
    int stage = 0;  // 0 the map scrolls, 1 the marker shows
    CountdownTimer timer;
    int item = 0;
    z_engine::NodePtr node;
};

class IspyGame {
public:
    void Start(const std::string& name);
    void Stop();
    void Input();
    void Update();
    void Render();
    void Solve();
    void Hint();
    void Complete();
    void ShowInterface();
    void HideInterface();
    void Abort();
    void UpdateWide();
    // What the named minigame's table lacks of what Start must index ("pos_object", an entry of
    // "pos_part" or "ispy"); empty when nothing.
    static std::string MissingData(const std::string& name);

    bool active = false;
    int variant = 0;
    bool flights_busy = false, hint_busy = false;
    std::string name;
    std::string prefix;
    bool completed = false;
    int completion_stage = 0;
    CountdownTimer completion_timer;
    hgeVector panel_show, panel_hide;
    z_engine::NodePtr panel;
    hgeVector shadow_offset;
    int menu_area_x = 0, help_area_x = 0;
    int remaining = 0;
    int part_count = 0;
    hgeVector part_point[kIspySlots];
    z_engine::NodePtr part[kIspySlots], part_shadow[kIspySlots], flying_copy[kIspySlots], fly_node[kIspySlots];
    boost::shared_ptr<z_engine::TextNode> counter;
    hgeVector object_point;
    z_engine::NodePtr object;
    boost::shared_ptr<z_engine::SpriteNode> picture, picture_copy;
    z_engine::NodePtr picture_shadow;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int item_sheet[kIspySlots] = {};
    hgeVector item_point[kIspySlots];
    int item_scroll_x[kIspySlots] = {};
    z_engine::NodePtr item[kIspySlots];
    std::string item_name[kIspySlots];
    bool found[kIspySlots] = {};
    IspyFlight flights[kIspyFlights];
    IspyHint hint;
    z_engine::NodePtr reward;

private:
    void Collect(int i, const hgeVector& at);
    void UpdateFlights();
    void RenderFlights();
    void UpdateCounter();
    hgeVector ItemScreenPoint(int i) const;
    // The picture of variant 1 cut to the parts that have arrived.
    void CutPicture();
};

extern IspyGame Ispy;
