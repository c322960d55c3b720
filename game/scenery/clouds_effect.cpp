/*
 * Keeps lines of cloud sprites drifting across a scene, in a fixed array of slots. Load resets the
 * effect through SetBorder, then AddCloud fills one slot for each sound entry. Each Render first
 * runs Update, which crops every cloud at the border and lets Replace start a successor in a free
 * slot once a cloud crosses the border or ends its flight. The successor inherits the cloud's
 * number, which fixes the drawing order. SetBorder must come before AddCloud, since it empties the
 * slots and restarts the numbering.
 */
#include "game/scenery/clouds_effect.h"

#include <algorithm>

#include "engine/core/z_log.h"
#include "engine/core/z_numeric.h"
#include "engine/fx/z_fx.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/services/game_random.h"
#include "game/services/geometry.h"

namespace {

int Trunc(float v) { return z_engine::TruncateToInt(v); }

hgeRect ReadRect(const LuaRef& ref) {
    float r[4];
    z_engine::ReadLuaRect(r, ref);
    return hgeRect(r[0], r[1], r[2], r[3]);
}

hgeVector RandomPointOf(const hgeRect& area) { return RandomPointInRect(area.x1, area.y1, area.x2, area.y2); }

}  // namespace

boost::shared_ptr<z_engine::SpriteNode> LoadSceneSprite(const std::string& name) {
    boost::shared_ptr<z_engine::SpriteNode> node = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::SpriteNode>(name);
    // The factory has logged a missing or mistyped descriptor and handed back an empty sprite.
    const LuaRef nodes = z_engine::Lua::Instance().GetGlobal("NODES");
    const LuaRef d = nodes.IsTable() ? nodes[name] : nodes;
    if (!d.IsTable() || d["type"].ToInt() != z_engine::SpriteNode::kTypeId) node.reset();
    return node;
}

// A table with no usable "clouds" still leaves the effect active, only empty, because SetBorder
// has already run. The count is cut twice: 40 asked for with 35 listed becomes 35, then 30.
void CloudsEffect::Load(const LuaRef& table) {
    if (!table.IsTable()) {
        Z_LOG(EngineLog::Error, "clouds effect: the table is no table; no clouds");
        active_ = false;
        return;
    }
    try {
        SetBorder(table["dir_border"].ToInt(), table["limit_border_min"].ToInt(), table["limit_border_max"].ToInt());
        int n = table["num_clouds"].ToInt();
        if (n <= 0) return;
        const LuaRef clouds = table["clouds"];
        if (!clouds.IsTable()) {
            Z_LOG(EngineLog::Error, "clouds effect: \"clouds\" is no table; no clouds");
            return;
        }
        if (n > clouds.Length()) {
            Z_LOG(EngineLog::Error, "clouds effect: \"num_clouds\" is more than the clouds listed");
            n = clouds.Length();
        }
        if (n > kSlots) {
            Z_LOG(EngineLog::Error, "clouds effect: more than 30 clouds; the rest are dropped");
            n = kSlots;
        }
        for (int i = 1; i <= n; ++i) ReadCloud(clouds[i]);
    } catch (const z_engine::Lua::Error&) {
        // Clouds added before the error stay in their slots.
        Z_LOG(EngineLog::Error, "clouds effect: the table cannot be read");
    }
}

// Load ignores the answer. An entry left out takes neither slot nor number, so the clouds after it
// close up.
bool CloudsEffect::ReadCloud(const LuaRef& e) {
    if (!e.IsTable()) {
        Z_LOG(EngineLog::Error, "clouds effect: a cloud entry is no table; left out");
        return false;
    }
    const bool random_appear = e["is_random_appear"].ToBool();
    const LuaRef start = e["rect_start_area"];
    const LuaRef end = e["rect_end_area"];
    const LuaRef full = e["rect_full_area"];
    const LuaRef pos = e["pos_start"];
    // Only the start this entry uses has to be there: the full area for a random appearance, the
    // point otherwise.
    if (!start.IsTable() || !end.IsTable() || !(random_appear ? full : pos).IsTable()) {
        Z_LOG(EngineLog::Error, "clouds effect [" + e["node"].ToString() + "]: an area or its start point is no table; left out");
        return false;
    }
    hgeVector p;
    if (!random_appear) z_engine::ReadLuaVector(p, pos);
    return AddCloud(e["node"].ToString(), e["fx"].ToString(), ReadRect(start), ReadRect(end),
                    random_appear ? ReadRect(full) : hgeRect(), random_appear, p, e["move_type"].ToInt()) >= 0;
}

// Only the used flags are cleared; an old node stays in its slot until a new cloud overwrites it.
void CloudsEffect::SetBorder(int direction, int limit_min, int limit_max) {
    direction_ = direction;
    limit_min_ = limit_min;
    limit_max_ = limit_max;
    count_ = 0;
    for (Cloud& c : slot_) c.used = false;
    active_ = true;
}

int CloudsEffect::FreeSlot() const {
    for (int s = 0; s < kSlots; ++s)
        if (!slot_[s].used) return s;
    return -1;
}

// Can be more than count_, since a cloud that has crossed the border and its successor hold a slot
// each.
int CloudsEffect::UsedSlots() const {
    int n = 0;
    for (const Cloud& c : slot_) n += c.used ? 1 : 0;
    return n;
}

// Type 1 keeps the start's y and flies level, type 2 keeps its x and flies upright. RandomRange
// leaves out its top, so an end area from x 100 to 200 gives an end x of 100 to 199. The cloud's
// end area and move type must be set before the call.
hgeVector CloudsEffect::EndPoint(const Cloud& c, const hgeVector& start) {
    const hgeRect& e = c.end_area;
    if (c.move_type == 1) return hgeVector(static_cast<float>(RandomRange(Trunc(e.x1), Trunc(e.x2))), start.y);
    if (c.move_type == 2) return hgeVector(start.x, static_cast<float>(RandomRange(Trunc(e.y1), Trunc(e.y2))));
    return RandomPointOf(e);  // move type 0, and any type the data does not know
}

int CloudsEffect::AddCloud(const std::string& node, const std::string& fx, const hgeRect& start_area,
                           const hgeRect& end_area, const hgeRect& full_area, bool random_appear,
                           const hgeVector& start, int move_type) {
    const int s = FreeSlot();
    if (s < 0) {
        Z_LOG(EngineLog::Error, "CloudsEffect::AddCloud: full");
        return -1;
    }
    Cloud& c = slot_[s];
    // When this gives null the slot is still marked unused, so the next cloud can take it.
    c.node = LoadSceneSprite(node);
    if (!c.node) return -1;  // no frame to cut without a sprite
    c.node_name = node;
    c.fx_name = fx;
    c.start_area = start_area;
    c.end_area = end_area;
    c.move_type = move_type;
    const hgeVector from = random_appear ? RandomPointOf(full_area) : start;
    const hgeVector to = EndPoint(c, from);
    const z_engine::Sprite& sprite = c.node->sprite;
    // Measured while the sprite is uncut: Clip recuts its texture rectangle every frame and works
    // from these full sizes.
    sprite.GetHotSpot(&c.hot_x, &c.hot_y);
    c.width = sprite.GetWidth();
    c.height = sprite.GetHeight();
    sprite.GetTextureRect(&c.fx, &c.fy, &c.fw, &c.fh);
    c.node->StartFx(fx);
    c.node->GetFx()->Play(from.x, from.y, to.x, to.y);
    // The sky is populated at once, whatever pause the descriptor starts with.
    c.node->GetFx()->SetStartDelay(0, 0);
    // Numbers are handed out once per line of clouds and are not given back when a line ends.
    c.number = count_++;
    c.passed = false;
    c.used = true;
    return s;
}

// Cuts off what sticks out beyond the upper limit, on the right for level directions and at the
// bottom for upright ones. With a limit of 1000, a right edge at 1050 and a frame 200 wide, 150
// stay. Each cut starts from the stored full frame, so a cloud coming back inside grows whole
// again.
void CloudsEffect::Clip(Cloud& c, float right, float bottom) const {
    float r2 = c.fx + c.fw;
    float b2 = c.fy + c.fh;
    const float limit = static_cast<float>(limit_max_);
    if (direction_ == kLeft || direction_ == kRight) {
        if (right > limit) r2 = c.fx + c.fw - (right - limit);
    } else if (direction_ == kUp || direction_ == kDown) {
        if (bottom > limit) b2 = c.fy + c.fh - (bottom - limit);
    }
    // A cloud wholly beyond the limit would get a zero or negative size; it is held at a 1 by 1
    // frame instead.
    if (r2 - c.fx > 1 && b2 - c.fy > 1)
        c.node->sprite.SetTextureRect(c.fx, c.fy, r2 - c.fx, b2 - c.fy, true);
    else
        c.node->sprite.SetTextureRect(c.fx, c.fy, 1, 1, true);
}

// Tests the leading edge, strictly: going left with a minimum of 0, a left edge at 0 has not
// passed and one at -1 has. With an unknown direction no cloud passes, and a successor comes only
// when the flight ends.
bool CloudsEffect::PassesBorder(float left, float top, float right, float bottom) const {
    switch (direction_) {
        case kLeft: return left < static_cast<float>(limit_min_);
        case kRight: return right > static_cast<float>(limit_max_);
        case kUp: return top < static_cast<float>(limit_min_);
        case kDown: return bottom > static_cast<float>(limit_max_);
        default: return false;
    }
}

// A successor put in a higher slot is visited later in this same loop, so Replace must leave it
// complete.
void CloudsEffect::Update() {
    for (int s = 0; s < kSlots; ++s) {
        Cloud& c = slot_[s];
        if (!c.used) continue;
        const boost::shared_ptr<z_engine::CFX> fx = c.node->GetFx();
        const bool finished = fx->IsFinished();
        // The passed flag gives each cloud one handover at most: a cloud that crossed the border
        // earlier ends without a second successor, and crossing and ending in the same frame still
        // counts once.
        bool replace = finished && !c.passed;
        const hgeVector p = fx->GetPosition();
        const float left = p.x - c.hot_x;
        const float top = p.y - c.hot_y;
        const float right = left + c.width;
        const float bottom = top + c.height;
        Clip(c, right, bottom);
        if (!c.passed && PassesBorder(left, top, right, bottom)) {
            c.passed = true;
            replace = true;
        }
        // The replacement is placed before this slot is freed: a cloud that ends without having
        // passed the border still hands over when another slot is free.
        if (replace) Replace(c);
        if (finished) c.used = false;
    }
}

// The source slot is still marked used here, so FreeSlot cannot pick it and overwrite what is
// being copied.
void CloudsEffect::Replace(const Cloud& from) {
    const int t = FreeSlot();
    // There is no second try, as the cloud is by now marked passed or about to be freed.
    if (t < 0) return;  // every slot taken: this line of clouds ends
    Cloud& c = slot_[t];
    c.node_name = from.node_name;
    c.fx_name = from.fx_name;
    c.hot_x = from.hot_x;
    c.hot_y = from.hot_y;
    c.width = from.width;
    c.height = from.height;
    c.fx = from.fx;
    c.fy = from.fy;
    c.fw = from.fw;
    c.fh = from.fh;
    c.move_type = from.move_type;
    c.start_area = from.start_area;
    c.end_area = from.end_area;
    c.number = from.number;
    // Successors enter from the start area; the full area and the given start point serve the
    // first cloud alone.
    const hgeVector start = RandomPointOf(c.start_area);
    const hgeVector end = EndPoint(c, start);
    // Needs no null check of the descriptor, since AddCloud accepted this same name before the
    // line began.
    c.node = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::SpriteNode>(c.node_name);
    c.node->StartFx(c.fx_name);
    // A replacement keeps the descriptor's own pause.
    c.node->GetFx()->Play(start.x, start.y, end.x, end.y);
    c.passed = false;
    c.used = true;
}

// Update goes first so that the crop is set before the sprite is drawn. While inactive nothing
// moves either, because the clouds are stepped by the drawing call.
void CloudsEffect::Render() {
    if (!active_) return;
    Update();
    // By file index: a cloud and its replacements are drawn together, above the ones before them.
    for (int n = 0; n < count_; ++n)
        for (const Cloud& c : slot_)
            if (c.used && c.number == n) z_engine::UpdateAndDrawNode(c.node);
}
