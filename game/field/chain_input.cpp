/*
 * Follows the pointer over the field and keeps the chain of cells it draws, from first touch to
 * release. Input replays the frame's pointer path through Held, which passes cells to Touch or
 * TouchNear; these start, extend or cut the chain through Append and Truncate, and Release ends
 * it. The chain lives in parallel arrays indexed 0 to len - 1, with chain_index giving a cell's
 * place back, and both sides must change together. While selecting is set len is at least 1, on
 * which reading the chain's last cell relies.
 */
#include "game/field/chain_input.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <boost/format.hpp>

#include "engine/core/z_input.h"
#include "engine/core/z_sound.h"
#include "engine/scene/z_node_factory.h"
#include "game/field/board_events.h"
#include "game/field/s_am.h"
#include "game/field/s_el.h"
#include "game/field/s_field_state.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gen.h"
#include "game/field/s_gf.h"
#include "game/progress/current_level.h"
#include "game/services/game_keys.h"
#include "game/services/game_random.h"
#include "game/services/geometry.h"

using z_engine::NodeFactory;

S_INPUT s_input;

namespace {

constexpr int kLinkLayer = 3000;
constexpr int kMarkBase = 10;       // the cells' own draw layers: a mark lies under the pieces
constexpr int kCoinMarkBase = 1659;  // draw slot 11, over the pieces

S_GF& Field() { return s_gf[cur_field]; }

// Colours go together when either has none or they are the same.
bool Compatible(int a, int b) { return a < 0 || b < 0 || a == b; }

void PlaySelect() {
    z_engine::SoundManager::Play((boost::format("g_select_%1%") % (RandomRange(0, 8) + 1)).str(), -1000);
}

void Detach(NodePtr& node) {
    if (node && Field().root) Field().root->RemoveChild(node, true);
    node.reset();
}

// A deep copy of the template placed on the cell's centre under the field root.
NodePtr PlaceCopy(const NodePtr& source, int col, int row) {
    // Without a template an empty node is placed, so callers may use the result unchecked.
    NodePtr copy = source ? source->CloneNode(true) : NodeFactory::CreateBasicNode();
    const hgeVector& at = Field().cell[col][row].pos;
    copy->SetPosition(at.x, at.y, false);
    if (Field().root) Field().root->AddChild(copy, true);
    return copy;
}

}  // namespace

// The one chain object offers its dropping to the work on the board, which stands below it.
S_INPUT::S_INPUT() {
    ClearTables();
    S_SetChainCancel(&S_INPUT::CancelChain);
}

// Here -1 means no place in the chain, no blast and no shown mark. Chain places start at 0, so
// zeroing the tables would not do.
void S_INPUT::ClearTables() {
    for (int c = 0; c < kFieldCols; ++c) {
        for (int r = 0; r < kFieldRows; ++r) {
            chain_index[c][r] = -1;
            blast[c][r] = -1;
            blast_mark[c][r] = -1;
        }
    }
}

void S_INPUT::Init() {
    NodeFactory& factory = NodeFactory::Instance();
    cell_node = factory.GetNode("s_input_cell");
    hover_col = hover_row = touch_col = touch_row = -1;
    ClearTables();
    selecting = false;
    len = 0;
    colour = -1;
    ready = false;
    blast_mark_node = factory.GetNode("s_bomb_mark");
    start_node = factory.GetNode("empty");
    start_node->SetLayer(kLinkLayer, true);
    for (int s = 0; s < kArrowSets; ++s) {
        for (int d = 0; d < 6; ++d) {
            // The last set is named 100, the others from 1: index 0, direction 0 is s_arrow_1_1.
            // BuildLinks takes the last index for a chain without colour.
            const int set = s < kArrowSets - 1 ? s + 1 : 100;
            arrow_nodes[s][d] = factory.GetNode((boost::format("s_arrow_%1%_%2%") % set % (d + 1)).str());
            arrow_nodes[s][d]->SetLayer(kLinkLayer, true);
        }
    }
    for (int i = 0; i < kCoinPreviews; ++i) {
        coin_nodes[i] = factory.GetNode("s_chain_coin_fx");
        coin_shown[i] = false;
    }
    // The poll keeps its rhythm across levels; the two idle timers start afresh.
    hint_ms = CurrentLevel.hint_delay;
    nomove_ms = CurrentLevel.no_move_delay;
    hint_timer.Start(hint_ms);
    nomove_timer.Start(nomove_ms);
}

// Gives the point last passed to Held, not the mouse's present place, so TouchNear judges a
// replayed step where it happened.
void S_INPUT::Pointer(int& x, int& y) const {
    x = at_x_;
    y = at_y_;
}

void S_INPUT::CellAt(int x, int y, int& col, int& row) {
    const S_GF& f = Field();
    col = row = -1;
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldCols; ++c)
            if (s_geom.PointInCell(x, y, c, r) && f.IsCellFree(c, r) && f.HasLayer(ElLayer::kPiece, c, r)) {
                col = c;
                row = r;
                return;
            }
}

void S_INPUT::Input() {
    // The path comes first, so cells crossed during the frame join in their order, and before a
    // release closes the chain below.
    FollowPath();
    const hgeVector m = InputState::GetMousePos();
    const int x = static_cast<int>(m.x);
    const int y = static_cast<int>(m.y);
    int hc = -1, hr = -1;
    CellAt(x, y, hc, hr);
    if (hc != -1) {
        // A chip waves when the pointer comes onto it.
        const bool chip = Field().FindEl(ElId::kChip, -1, hc, hr) != -1;
        const bool moved = hc != hover_col || hr != hover_row;
        hover_col = hc;
        hover_row = hr;
        if (chip && moved) s_am.AddWorkChipWave(hc, hr);
    } else {
        hover_col = hover_row = -1;
    }

    if (key_click.IsDown())
        Held(x, y);
    else if (selecting)
        Release(true);
    UpdateHint();
}

// Stores the point first, as TouchNear reads it back. Staying on one cell is no new touch and
// tries the near cells alone; a point off the usable cells counts as changed each time.
void S_INPUT::Held(int x, int y) {
    at_x_ = x;
    at_y_ = y;
    int hc = -1, hr = -1;
    CellAt(x, y, hc, hr);
    if (selecting) {
        const bool changed = hc == -1 || hc != touch_col || hr != touch_row;
        touch_col = hc;
        touch_row = hr;
        if (changed)
            Touch(hc, hr);
        else
            TouchNear(hc, hr);
    } else if (hc != -1) {
        touch_col = hc;
        touch_row = hr;
        Touch(hc, hr);
    }
}

void S_INPUT::FollowPath() {
    const std::vector<InputState::PointerStep>& path = InputState::GetPointerPath();
    const auto is_click = [](const InputState::PointerStep& s) {
        return s.type != INPUT_MOUSEMOVE && s.key == HGEK_LBUTTON;
    };
    // The button changes once a frame at most: before its change it was the other way.
    bool held = key_click.IsDown();
    // The state at the path's start follows from the first button step: an up means it was held
    // before. For move, up, move the first move is walked and the second is not, although the
    // button is already up when the frame is handled.
    for (const InputState::PointerStep& s : path) {
        if (!is_click(s)) continue;
        held = s.type == INPUT_MBUTTONUP;
        break;
    }
    hgeVector from = InputState::GetPathStart();
    for (const InputState::PointerStep& s : path) {
        if (s.type == INPUT_MOUSEMOVE) {
            if (held) Walk(from, s.pos);
            from = s.pos;
        } else if (is_click(s)) {
            // A release ends the path where the last move left it: the frame releases the chain.
            held = s.type == INPUT_MBUTTONDOWN;
            if (held) Held(static_cast<int>(s.pos.x), static_cast<int>(s.pos.y));
            from = s.pos;
        }
    }
}

// Feeds points along the line to Held, kPathStep or less apart on the longer axis until the step
// cap is reached. A span of 2.5 steps gives ceil(2.5) = 3 points, at one third, two thirds and the
// end; the start was handled before.
void S_INPUT::Walk(const hgeVector& from, const hgeVector& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float span = std::max(std::fabs(dx), std::fabs(dy));
    if (!std::isfinite(span)) return;
    // A jump across the whole layout takes a few hundred steps; anything longer is no drag.
    constexpr int kMaxSteps = 1024;
    const int steps = static_cast<int>(std::clamp(std::ceil(span / kPathStep), 1.0f, static_cast<float>(kMaxSteps)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Held(static_cast<int>(from.x + dx * t), static_cast<int>(from.y + dy * t));
    }
}

void S_INPUT::Touch(int col, int row) {
    S_GF& f = Field();
    int c = -1;
    const int e = col == -1 && row == -1 ? -1 : f.GetSelectable(col, row, c);
    if (!selecting) {
        if (e >= 0) Append(col, row, e, c);
        return;
    }
    // Returning to a chain cell cuts the chain back to it: in A, B, C, D a touch on B leaves A, B.
    // On the last cell Truncate does nothing.
    if (e >= 0 && chain_index[col][row] >= 0) {
        Truncate(chain_index[col][row]);
        return;
    }
    const int lc = cols[len - 1];
    const int lr = rows[len - 1];
    if (e >= 0 && Compatible(c, colour) && f.IsNeighbour(lc, lr, col, row, true)) {
        Append(col, row, e, c);
        return;
    }
    // A fast drag skipped one cell: the cell between the chain's end and the pointer's joins too.
    if (e >= 0 && Compatible(c, colour)) {
        for (int d = 0; d < 6; ++d) {
            int nc = -1, nr = -1, c2 = -1;
            const int e2 = Candidate(d, nc, nr, c2);
            // A colourless chain would take its colour from the cell between, so the pointer's
            // cell must match that one. With c2 = 2 and c = 4 the pair is refused, though either
            // alone would fit.
            if (e2 < 0 || !Compatible(c, colour == -1 ? c2 : colour)) continue;
            if (!f.IsNeighbour(nc, nr, col, row, true)) continue;
            Append(nc, nr, e2, c2);
            Append(col, row, e, c);
            return;
        }
    }
    TouchNear(col, row);
}

void S_INPUT::TouchNear(int col, int row) {
    if (col != -1 && row != -1 && S_GEOM::InGrid(col, row) && chain_index[col][row] >= 0) return;
    if (len == 0) return;
    int x = 0, y = 0;
    Pointer(x, y);
    // The first direction that fits wins, not the nearest cell.
    for (int d = 0; d < 6; ++d) {
        int nc = -1, nr = -1, c2 = -1;
        const int e2 = Candidate(d, nc, nr, c2);
        if (e2 < 0) continue;
        const hgeVector at = Field().GetCellPos(nc, nr);
        if (!PointInCircleF(static_cast<float>(x), static_cast<float>(y), at.x, at.y, kNearRadius)) continue;
        Append(nc, nr, e2, c2);
        return;
    }
}

// Tells whether the chain could go on from its last cell in direction d: the element there, or -1.
// It needs len > 0, and callers use nc, nr and c2 just when the result is not negative.
int S_INPUT::Candidate(int d, int& nc, int& nr, int& c2) const {
    const int lc = cols[len - 1];
    const int lr = rows[len - 1];
    nc = s_geom.nb_col[d][lc][lr];
    nr = s_geom.nb_row[d][lc][lr];
    if (nc == -1 || nr == -1 || chain_index[nc][nr] >= 0) return -1;
    const S_GF& f = Field();
    const int e = f.GetSelectable(nc, nr, c2);
    if (e < 0 || !Compatible(c2, colour) || f.IsSeparated(lc, lr, nc, nr, d)) return -1;
    return e;
}

// Callers have checked that the cell fits. len names the new entry until its link is built, then
// grows before the updates, which cover entries below len.
void S_INPUT::Append(int col, int row, int el, int c) {
    selecting = true;
    chain_index[col][row] = len;
    cols[len] = col;
    rows[len] = row;
    kinds[len] = s_el[cur_field].el[el].id;
    colours[len] = c;
    marked[len] = false;
    bool coloured_now = false;
    if (colour == -1) {
        colour = c;
        coloured_now = c >= 0;
    }
    NodePtr& mark = mark_nodes[len];
    Detach(mark);
    mark = PlaceCopy(cell_node, col, row);
    mark->SetLayer(kMarkBase + kFieldCols * row + col, true);
    // Draws the new link alone, already in the chain's new colour; the repaint after it covers the
    // entries drawn before the colour was known.
    BuildLinks(0, true, len);
    // The first colour repaints the arrows drawn so far.
    if (coloured_now) BuildLinks(len, false, 0);
    ++len;
    UpdateBlastMarks();
    UpdateCellMarks(false);
    UpdateChainCoins(false);
    PlaySelect();
}

// i is the last entry kept. With len = 5 and i = 1, entries 4, 3 and 2 go and len becomes 2.
void S_INPUT::Truncate(int i) {
    if (!selecting || i < 0 || i >= len - 1) return;
    S_GF& f = Field();
    for (int k = len - 1; k > i; --k) {
        Detach(mark_nodes[k]);
        Detach(link_nodes[k]);
        if (marked[k]) f.MarkCell(false, cols[k], rows[k]);
        marked[k] = false;
        chain_index[cols[k]][rows[k]] = -1;
    }
    len = i + 1;
    // The colour is that of the first coloured piece left. Colours -1, -1, 3 cut to two entries
    // make it -1 again, and the links are redrawn.
    int first = -1;
    for (int k = 0; k < len && first == -1; ++k)
        if (colours[k] >= 0) first = colours[k];
    if (first != colour) {
        colour = first;
        BuildLinks(len, false, 0);
    }
    UpdateBlastMarks();
    UpdateCellMarks(false);
    UpdateChainCoins(false);
    PlaySelect();
}

void S_INPUT::Release(bool accept) {
    if (!selecting) return;
    UpdateCellMarks(true);
    for (int k = 0; k < len; ++k) {
        Detach(mark_nodes[k]);
        Detach(link_nodes[k]);
    }
    if (accept && len >= 3 && colour != -1) {
        S_GF& f = Field();
        for (int k = 0; k < len; ++k) s_am.AddWorkHit(cols[k], rows[k], colour);
        // The chain's neighbours, each once, not behind a border, not in the chain.
        bool near[kFieldCols][kFieldRows] = {};
        for (int k = 0; k < len; ++k) {
            for (int d = 0; d < 6; ++d) {
                const int nc = s_geom.nb_col[d][cols[k]][rows[k]];
                const int nr = s_geom.nb_row[d][cols[k]][rows[k]];
                if (nc != -1 && nr != -1 && !f.IsSeparated(cols[k], rows[k], nc, nr, d)) near[nc][nr] = true;
            }
        }
        // Chain cells neighbour one another, so they are taken out after the whole pass; cleared
        // within it, a later cell would set them again.
        for (int k = 0; k < len; ++k) near[cols[k]][rows[k]] = false;
        for (int r = 0; r < kFieldRows; ++r)
            for (int c = 0; c < kFieldCols; ++c)
                if (near[c][r] && f.CellExists(c, r)) s_am.AddWorkHitNear(c, r, colour);
        int coins = 0;
        for (int k = 0; k < len; ++k) coins += kinds[k] == ElId::kCoin;
        BoardChain(len, coins);
        // Called with the chain intact to create the coins; the second call, after len is 0, takes
        // the previews off.
        UpdateChainCoins(true);
        z_engine::SoundManager::Play((boost::format("g_chain_%1%") % (RandomRange(0, 5) + 1)).str(), -1000);
        s_gen.Step();
        s_gen.Rebuild();
    }
    for (int k = 0; k < len; ++k) chain_index[cols[k]][rows[k]] = -1;
    selecting = false;
    len = 0;
    colour = -1;
    ready = false;
    UpdateBlastMarks();
    UpdateChainCoins(false);
}

// A pair of -1 drops whatever chain is held, a cell just the chain it belongs to. No hits or coins
// follow.
void S_INPUT::CancelChain(int col, int row) {
    S_INPUT& in = s_input;
    if (!in.selecting) return;
    const bool any = col == -1 && row == -1;
    if (any || (S_GEOM::InGrid(col, row) && in.chain_index[col][row] >= 0)) in.Release(false);
}

// With single set, the link at position is drawn and count is ignored; otherwise links 0 to count
// - 1. An arrow stands on the cell of entry k - 1 and points to entry k.
void S_INPUT::BuildLinks(int count, bool single, int position) {
    const int first = single ? position : 0;
    const int last = single ? position : count - 1;
    for (int k = first; k <= last; ++k) {
        Detach(link_nodes[k]);
        if (k == 0) {
            link_nodes[k] = PlaceCopy(start_node, cols[0], rows[0]);
            continue;
        }
        // A chain without a colour (or of colour 0) shows the set without colour.
        const int set = colour < 1 || colour >= kArrowSets ? kArrowSets : colour;
        int d = s_geom.GetDir(cols[k - 1], rows[k - 1], cols[k], rows[k]);
        if (d == -1) d = 0;
        link_nodes[k] = PlaceCopy(arrow_nodes[set - 1][d], cols[k - 1], rows[k - 1]);
    }
}

// Marks go on and off for the chain as a whole: the third cell of a coloured chain marks three
// cells, and cutting back to two clears them. marked remembers what was sent, so MarkCell is
// called on a change alone.
void S_INPUT::UpdateCellMarks(bool clear) {
    ready = len >= 3 && colour >= 0;
    S_GF& f = Field();
    for (int k = 0; k < len; ++k) {
        const bool want = !clear && ready;
        if (want != marked[k]) {
            f.MarkCell(want, cols[k], rows[k]);
            marked[k] = want;
        }
    }
}

void S_INPUT::MarkBlast(int k) {
    S_GF& f = Field();
    const int col = cols[k];
    const int row = rows[k];
    if (kinds[k] == ElId::kBomb || kinds[k] == ElId::kMegabomb) {
        s_geom.CalcBlastArea(kinds[k], col, row);
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r)
                if (s_geom.area[c][r] != -1) blast[c][r] = 1;
        return;
    }
    if (kinds[k] != ElId::kLightning) return;
    const int e = f.FindEl(ElId::kLightning, -1, col, row);
    if (e == -1) return;
    // An add of 1 to 5 selects rows 0 to 4 of the direction table; other values mark nothing.
    const int set = s_el[cur_field].el[e].add - 1;
    if (set < 0 || set > 4) return;
    for (int d = 0; d < 6; ++d) {
        if (!s_geom.lightning_dirs[set][d]) continue;
        int c = col, r = row;
        // The ray goes on over missing cells, ends on a cell that stops it or before a border.
        while (true) {
            const int nc = s_geom.nb_col[d][c][r];
            const int nr = s_geom.nb_row[d][c][r];
            if (nc == -1 || nr == -1) break;
            const int step = f.RayStep(c, r, nc, nr, d);
            if (step == 2) break;
            if (step == 1) {
                blast[nc][nr] = 1;
                break;
            }
            if (f.CellExists(nc, nr)) blast[nc][nr] = 1;
            c = nc;
            r = nr;
        }
    }
}

// Compares the blast wanted now with the marks shown: a cell in both keeps its mark undisturbed, a
// new one gets a mark, one no longer hit fades. Outside a selection nothing is wanted, so shown
// marks fade. blast is emptied on the way for the next pass.
void S_INPUT::UpdateBlastMarks() {
    if (selecting)
        for (int k = 0; k < len; ++k) MarkBlast(k);
    for (int c = 0; c < kFieldCols; ++c) {
        for (int r = 0; r < kFieldRows; ++r) {
            int& slot = blast_mark[c][r];
            if (blast[c][r] == -1 && slot != -1) {
                // The pool frees the mark once its fade has ended.
                if (s_freenode.node[slot]) s_freenode.node[slot]->StartFx("s_bomb_mark_dis");
                s_freenode.SetKeep(slot, false);
                slot = -1;
            } else if (blast[c][r] != -1 && slot == -1) {
                const hgeVector& at = Field().cell[c][r].pos;
                slot = s_freenode.AddCopy(blast_mark_node, "s_bomb_mark_app", at.x, at.y, c, r, 0, kTopDrawSlot);
                // Kept while shown: its appear effect ends long before the mark goes.
                if (slot != -1) s_freenode.SetKeep(slot, true);
            }
            blast[c][r] = -1;
        }
    }
}

void S_INPUT::UpdateChainCoins(bool make) {
    // A chain of 5 or 6 gives one coin, 7 or 8 two, 9 or more three.
    const int wanted = len <= 4 ? 0 : len <= 6 ? 1 : len <= 8 ? 2 : 3;
    S_GF& f = Field();
    for (int i = wanted; i < kCoinPreviews; ++i) {
        if (!coin_shown[i]) continue;
        if (f.root && coin_nodes[i]) f.root->RemoveChild(coin_nodes[i], true);
        coin_shown[i] = false;
    }
    if (wanted == 0) return;
    int i = 0;
    // Goes back from the chain's end, passing over unsuitable cells. With len = 7 two coins are
    // wanted; if entry 6 is winged, they go to 5 and 4 when those can take them.
    for (int k = len - 1; k >= 0 && i < wanted; --k) {
        const int c = cols[k];
        const int r = rows[k];
        // Winged pieces take no coin, nor a rope without a chip under it.
        if (f.HasClass(ElClass::kWinged, c, r)) continue;
        const bool chip = f.FindEl(ElId::kChip, -1, c, r) != -1;
        const bool roped = f.FindEl(ElId::kRope, -1, c, r) != -1;
        if (roped && !chip) continue;
        const NodePtr& node = coin_nodes[i];
        if (node) {
            if (!coin_shown[i]) {
                if (f.root) f.root->AddChild(node, true);
                node->StartFx("s_chain_coin_fx_app");
                coin_shown[i] = true;
            }
            const hgeVector& at = f.cell[c][r].pos;
            node->SetPosition(at.x, at.y, false);
            node->SetLayer(kCoinMarkBase + kFieldCols * r + c, true);
        }
        // Outside the node test, so the coin does not depend on its preview having a template.
        if (make) s_am.AddWorkCoinCreate(c, r, roped ? 1 : 0);
        ++i;
    }
}

