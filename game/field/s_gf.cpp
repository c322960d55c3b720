/*
 * Keeps the state of a playing field: a stack of elements in each grid cell, a parallel array of
 * their kinds, and the cell's state and busy flag. Stacks hold only indices; the records behind
 * them live in s_el[gf], so adding, moving and freeing must keep the two in step. Load resets the
 * field, lays out cell positions, then turns the level's Lua records into elements and stored
 * extra lists. Queries walk the stacks and filter by cell state, busy flag and covering layers;
 * some leave the matching slot in the shared found_slot. Effects and drawing reach the nodes
 * through the same records.
 */
#include "game/field/s_gf.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_node_registry.h"
#include "game/field/level_number.h"
#include "game/field/s_edge.h"
#include "game/field/s_el.h"
#include "game/services/screen_log.h"

using z_engine::NodeFactory;

// Field i works with s_el[i] and s_edge[i]: Reset stores the index in gf, and the methods reach
// their element store through it.
S_GF s_gf[kFieldCount];
// The area and point tests of S_GEOM read s_gf[cur_field], while the methods here work on their
// own gf whatever this is set to.
int cur_field = 0;
int lea_amount = 0;

// Forgets the stacks without freeing anything: the records in s_el[gf] are not touched here. An
// existing root node is kept, and a basic one is made only when there is none.
void S_GF::Reset(int index) {
    gf = index;
    pos = hgeVector(0, 0);
    for (auto& column : cell)
        for (S_CELL& c : column) c = S_CELL{};
    for (auto& column : keep_empty)
        for (int& v : column) v = 0;
    for (auto& column : mark)
        for (int& v : column) v = 0;
    // The stored rows of extra stay as they were; zero counts are what hide them from CountEl and
    // the next load.
    extra_amount = 0;
    for (int& n : extra_num) n = 0;
    found_slot = -1;
    if (!root) root = NodeFactory::CreateBasicNode();
}

namespace {

void LoadError(const boost::format& message) { ScreenLog::Error(message.str()); }

}  // namespace

// Returns false on a missing table or position, a broken or unknown record, or a Lua error, and
// the field then keeps whatever was read up to that point. Records outside the grid are reported
// and skipped without failing the load. A missing el table counts as zero records.
bool S_GF::Load(int index, const LuaRef& level_globals) {
    Reset(index);
    root = NodeFactory::Instance().GetNode("empty");
    // The fallback matters because Layout and the StartFx at the end both need a root.
    if (!root) root = NodeFactory::CreateBasicNode();
    const int number = index + 1;
    try {
        const std::string name = (boost::format("lea_%1%") % number).str();
        const std::string where = "_S_GF::Load: " + name;
        const LuaRef lea = level_globals[name];
        if (!lea.IsTable()) {
            LoadError(boost::format("_S_GF::Load: lea_%1% is not a table") % number);
            return false;
        }
        const LuaRef field_pos = lea["pos"];
        if (!field_pos.IsTable()) {
            LoadError(boost::format("_S_GF::Load: lea_%1% has no pos") % number);
            return false;
        }
        std::string written;
        if (!ReadFieldPosition(field_pos, pos, written))
            LevelFileError(where, (boost::format("pos = %1% is off the screen, taken as { %2%, %3% }") % written %
                                   pos.x % pos.y)
                                      .str());
        // Needs pos, read just above, and must follow Reset, which wipes the cell positions this
        // fills in.
        Layout();

        const LuaRef el = lea["el"];
        const int count = el.IsTable() ? el.Length() : 0;
        for (int k = 1; k <= count; ++k) {
            const LuaRef record = el[k];
            // A record that is not a table is passed on as its own position, so it fails the
            // IsTable test below instead of being indexed.
            const LuaRef cell_pos = record.IsTable() ? record["pos"] : record;
            if (!cell_pos.IsTable()) {
                LoadError(boost::format("_S_GF::Load: lea_%1% record %2% has no pos") % number % k);
                return false;
            }
            const LevelNumber col = ReadLevelNumber(cell_pos[1], 0), row = ReadLevelNumber(cell_pos[2], 0);
            const int c = col.value;
            const int r = row.value;
            // Outside the grid a record has no cell to stand on.
            if (!col.whole || !row.whole || !S_GEOM::InGrid(c, r)) {
                LoadError(boost::format("_S_GF::Load: lea_%1% record %2% on (%3%, %4%) outside the field") % number %
                          k % (col.present ? col.text : "nil") % (row.present ? row.text : "nil"));
                continue;
            }
            // A record brings its cell into being before its kind is looked at, so the cell exists
            // even when the record is kEmpty or yields no element.
            cell[c][r].state = CellState::kPresent;
            const LevelNumber id = ReadLevelNumber(record["id"], 0);
            if (id.whole && id.value == ElId::kEmpty) {
                // kEmpty puts nothing on the stack; it only flags the cell in keep_empty.
                keep_empty[c][r] = 1;
                continue;
            }
            const RecordRead read = s_el[gf].ReadRecord(record, (boost::format("%1% record %2%") % name % k).str());
            // A kind the game does not know would leave its cell with nothing the level meant.
            if (read == RecordRead::kBroken || read == RecordRead::kUnknownKind) return false;
            // ReadRecord leaves its result in the staging area of s_el[gf], so it must be added
            // before the next record is read over it.
            if (read == RecordRead::kRead) AddStaged();
        }

        // Extra records are checked like board records but kept as raw staging rows, with no
        // element or node made for them here.
        extra_amount = LevelInt(lea["extra_amount"], 0, kExtraLists, 0, where, "extra_amount");
        for (int k = 0; k < extra_amount; ++k) {
            const std::string list_name = (boost::format("extra_%1%") % (k + 1)).str();
            const LuaRef list = lea[list_name];
            const int length = list.IsTable() ? list.Length() : 0;
            if (length > kExtraRecords)
                LevelFileError(where, (boost::format("%1% holds %2% records, the first %3% are read") % list_name %
                                       length % kExtraRecords)
                                          .str());
            extra_num[k] = 0;
            for (int l = 0; l < std::min(length, kExtraRecords); ++l) {
                const std::string at = (boost::format("%1% %2% record %3%") % name % list_name % (l + 1)).str();
                const RecordRead read = s_el[gf].ReadRecord(list[l + 1], at);
                if (read == RecordRead::kBroken || read == RecordRead::kUnknownKind) return false;
                if (read == RecordRead::kDropped) continue;
                const int* staged = s_el[gf].staging;
                if (!S_GEOM::InGrid(staged[Staging::kCol], staged[Staging::kRow])) {
                    LoadError(boost::format("_S_GF::Load: %1% on (%2%, %3%) outside the field") % at %
                              staged[Staging::kCol] % staged[Staging::kRow]);
                    continue;
                }
                // The count grows only for rows really stored, so skipped records leave no gaps:
                // five records with one dropped fill rows 0 to 3 and give a count of 4.
                std::copy(staged, staged + kStagingSize, extra[k][extra_num[k]++]);
            }
        }
        // Runs after the board records because SetCellLater hides the elements already on the
        // cell, and because a board record would set the state back to kPresent. A cell that had
        // no board record becomes kLater as well.
        for (int k = 0; k < extra_amount; ++k) {
            for (int l = 0; l < extra_num[k]; ++l) {
                const int* rec = extra[k][l];
                if (rec[Staging::kId] == ElId::kCellApp) SetCellLater(rec[Staging::kCol], rec[Staging::kRow], true);
            }
        }
    } catch (const z_engine::Lua::Error&) {
        LoadError(boost::format("_S_GF::Load: lea_%1% is broken") % number);
        return false;
    }
    // Comes after the pass above, when the cells have the states they start the level with.
    s_edge[gf].Build(false);
    root->StartFx("noalpha");
    return true;
}

// ---------------------------------------------------------------------------------------------
// Stack operations

void S_GF::AddElToGF(int element) {
    // The record's own col and row choose the cell, so they must be set before the call. The
    // element lands on top of the stack.
    if (!S_EL::ValidIndex(element)) return;
    const ElRecord& e = s_el[gf].el[element];
    if (!S_GEOM::InGrid(e.col, e.row)) return;
    S_CELL& c = cell[e.col][e.row];
    c.el[c.num_el] = element;
    // A copy of the record's kind, which lets searches by kind skip the record. Both arrays must
    // be shifted together, and a record whose kind changes needs this copy changed too.
    c.el_id[c.num_el] = e.id;
    ++c.num_el;
    if (c.num_el > kStackMax) {
        // The element keeps its record and node but stands on no stack.
        ScreenLog::Error3("_S_GF::AddElToGF: gf[%1%][%2%].num_el = %3%", e.col, e.row, c.num_el);
        c.num_el = kStackMax;
    }
}

// The returned index says the record was made, not that it stands on a stack: AddElToGF may refuse
// it when the cell is full.
int S_GF::AddEl(int kind, int col, int row, int add, int num, int skin, int flag0, int flag1) {
    const int index = s_el[gf].AddNew(kind, col, row, add, num, skin, flag0, flag1);
    if (index != -1) AddElToGF(index);
    return index;
}

int S_GF::AddElFromLua(const LuaRef& table) {
    const int index = s_el[gf].AddFromLua(table);
    if (index != -1) AddElToGF(index);
    return index;
}

// Expects ReadRecord to have just filled the staging area of s_el[gf].
int S_GF::AddStaged() {
    const int index = s_el[gf].Add();
    if (index != -1) AddElToGF(index);
    return index;
}

// With free false the record stays in the store, which is how MoveEl takes an element off its old
// cell. Slots above the removed one drop by one, so slot numbers held by a caller, found_slot
// included, may no longer fit.
void S_GF::DelElAt(int col, int row, int slot, bool free) {
    if (!S_GEOM::InGrid(col, row)) return;
    S_CELL& c = cell[col][row];
    if (slot < 0 || slot >= c.num_el) return;
    // Has to come before the shift, which overwrites this slot with the element above it.
    if (free) s_el[gf].Free(c.el[slot]);
    // Removing slot 1 from a stack of four copies slot 2 to 1 and slot 3 to 2, leaving three
    // elements in their old order.
    for (int i = slot; i + 1 < c.num_el; ++i) {
        c.el[i] = c.el[i + 1];
        c.el_id[i] = c.el_id[i + 1];
    }
    --c.num_el;
}

// Kind -1 empties the whole stack; any other kind removes just the lowest match.
void S_GF::DelElFromGF(int col, int row, int kind, bool free) {
    if (!S_GEOM::InGrid(col, row)) return;
    S_CELL& c = cell[col][row];
    for (int i = 0; i < c.num_el;) {
        if (kind == -1) {
            DelElAt(col, row, i, free);
            // i stays put, since DelElAt has moved the next element into this slot.
            continue;
        }
        if (c.el_id[i] == kind) {
            DelElAt(col, row, i, free);
            return;
        }
        ++i;
    }
}

// Removes every element that match accepts, except keep. keep is an element index, not a slot, so
// it still names the same element while the stack shifts; -1 spares none.
template <class Match>
void S_GF::DelElWhere(int col, int row, int keep, bool free, Match match) {
    if (!S_GEOM::InGrid(col, row)) return;
    S_CELL& c = cell[col][row];
    for (int i = 0; i < c.num_el;) {
        const int e = c.el[i];
        if (e != keep && match(s_el[gf].el[e])) {
            DelElAt(col, row, i, free);
            continue;
        }
        ++i;
    }
}

void S_GF::DelElOfLayer(int col, int row, int layer, int keep, bool free) {
    DelElWhere(col, row, keep, free, [layer](const ElRecord& e) { return e.layer == layer; });
}

void S_GF::DelElOfClass(int col, int row, int el_class, int keep, bool free) {
    DelElWhere(col, row, keep, free, [el_class](const ElRecord& e) { return e.el_class == el_class; });
}

// The record is given its new cell first because AddElToGF and DelElAt do not take it from the
// caller's arguments alike: the first reads it from the record, the second from col and row.
void S_GF::MoveEl(int col, int row, int slot, int col2, int row2) {
    if (!S_GEOM::InGrid(col, row) || !S_GEOM::InGrid(col2, row2)) return;
    S_CELL& c = cell[col][row];
    if (slot < 0 || slot >= c.num_el) return;
    const int e = c.el[slot];
    ElRecord& r = s_el[gf].el[e];
    r.col = col2;
    r.row = row2;
    AddElToGF(e);
    s_el[gf].Reseat(e);
    // Adding only appends, so slot still points at the old entry even when both cells are the
    // same; the move then just lifts the element to the top. The record must not be freed, as the
    // new entry uses it.
    DelElAt(col, row, slot, false);
}

// Switches state and visibility together. Elements added to a kLater cell afterwards are not
// hidden by this call.
void S_GF::SetCellLater(int col, int row, bool later) {
    if (!S_GEOM::InGrid(col, row)) return;
    S_CELL& c = cell[col][row];
    c.state = later ? CellState::kLater : CellState::kPresent;
    for (int i = 0; i < c.num_el; ++i) s_el[gf].SetHidden(c.el[i], later);
}

// ---------------------------------------------------------------------------------------------
// Queries

bool S_GF::CellExists(int col, int row) const {
    return S_GEOM::InGrid(col, row) && cell[col][row].state == CellState::kPresent;
}

// Not the negation of IsCellBusy: both are false for a cell that does not exist.
bool S_GF::IsCellFree(int col, int row) const { return CellExists(col, row) && cell[col][row].busy == 0; }

bool S_GF::IsCellBusy(int col, int row) const { return CellExists(col, row) && cell[col][row].busy != 0; }

void S_GF::SetCellBusy(int col, int row, unsigned char value) {
    if (CellExists(col, row)) cell[col][row].busy = value;
}

bool S_GF::HasLayer(int layer, int col, int row) const {
    if (!IsCellFree(col, row)) return false;
    const S_CELL& c = cell[col][row];
    for (int i = 0; i < c.num_el; ++i)
        if (s_el[gf].el[c.el[i]].layer == layer) return true;
    return false;
}

// Unlike HasLayer it also accepts a kLater cell; a busy cell still gives false.
bool S_GF::HasLayerAny(int layer, int col, int row) const {
    if (!S_GEOM::InGrid(col, row)) return false;
    const S_CELL& c = cell[col][row];
    if (c.state == CellState::kNone || c.busy != 0) return false;
    for (int i = 0; i < c.num_el; ++i)
        if (s_el[gf].el[c.el[i]].layer == layer) return true;
    return false;
}

bool S_GF::HasClass(int el_class, int col, int row) const {
    if (!IsCellFree(col, row)) return false;
    return FirstOfClass(cell[col][row], el_class) != -1;
}

// Returns a slot in the stack, not an element index, searching from the bottom up.
int S_GF::FirstOfClass(const S_CELL& c, int el_class) const {
    for (int i = 0; i < c.num_el; ++i)
        if (s_el[gf].el[c.el[i]].el_class == el_class) return i;
    return -1;
}

int S_GF::FindEl(int kind, int add, int col, int row) {
    if (!IsCellFree(col, row)) return -1;
    return FindElAny(kind, add, col, row);
}

// Accepts busy cells, unlike FindEl. Returns the element index and leaves its slot in found_slot,
// which keeps its old value when nothing matches. A negative add matches any, while 0 is compared:
// RayStep relies on that to find a border on side 0.
int S_GF::FindElAny(int kind, int add, int col, int row) {
    if (!CellExists(col, row)) return -1;
    const S_CELL& c = cell[col][row];
    for (int i = 0; i < c.num_el; ++i) {
        if (c.el_id[i] != kind) continue;
        if (add >= 0 && s_el[gf].el[c.el[i]].add != add) continue;
        found_slot = i;
        return c.el[i];
    }
    return -1;
}

int S_GF::FindElOfClass(int el_class, int col, int row) {
    if (!IsCellFree(col, row)) return -1;
    const int slot = FirstOfClass(cell[col][row], el_class);
    if (slot == -1) return -1;
    found_slot = slot;
    return cell[col][row].el[slot];
}

// A cloud blocks selection but a rope does not. Chips win over bonuses, and bonuses over winged
// pieces. colour is -1 for a bonus and is left unwritten when the result is -1.
int S_GF::GetSelectable(int col, int row, int& colour) const {
    if (!IsCellFree(col, row)) return -1;
    const S_CELL& c = cell[col][row];
    if (FirstOfClass(c, ElClass::kCloud) != -1) return -1;
    int slot = FirstOfClass(c, ElClass::kChip);
    if (slot != -1) {
        colour = s_el[gf].el[c.el[slot]].add;
        return c.el[slot];
    }
    slot = FirstOfClass(c, ElClass::kBonus);
    if (slot != -1) {
        colour = -1;
        return c.el[slot];
    }
    slot = FirstOfClass(c, ElClass::kWinged);
    if (slot != -1) {
        colour = s_el[gf].el[c.el[slot]].add;
        return c.el[slot];
    }
    return -1;
}

// Follows GetSelectable, except that a winged piece does not count.
int S_GF::GetChainable(int col, int row) const {
    if (!IsCellFree(col, row)) return -1;
    const S_CELL& c = cell[col][row];
    if (FirstOfClass(c, ElClass::kCloud) != -1) return -1;
    int slot = FirstOfClass(c, ElClass::kChip);
    if (slot == -1) slot = FirstOfClass(c, ElClass::kBonus);
    return slot == -1 ? -1 : c.el[slot];
}

// Levels add up: 1 looks for a cloud, 2 for a cloud or rope, 3 for a top piece as well, and 0 for
// nothing. HasLayer is false on a busy cell, so such a cell is uncovered at every level.
bool S_GF::Covered(int col, int row, int cover) const {
    if (cover >= 1 && HasLayer(ElLayer::kCloud, col, row)) return true;
    if (cover >= 2 && HasLayer(ElLayer::kRope, col, row)) return true;
    if (cover >= 3 && HasLayer(ElLayer::kTopPiece, col, row)) return true;
    return false;
}

// Visits matches row by row, left to right and bottom up within a stack, until visit returns true.
// Here add filters only above 0, so 0 and -1 both match any, unlike in FindElAny and CountEl.
template <class Visit>
void S_GF::EachFreeEl(int kind, int add, int cover, bool skip_busy, Visit visit) const {
    for (int r = 0; r < kFieldRows; ++r) {
        for (int col = 0; col < kFieldCols; ++col) {
            const S_CELL& c = cell[col][r];
            if (c.state != CellState::kPresent || (skip_busy && c.busy)) continue;
            for (int i = 0; i < c.num_el; ++i) {
                if (c.el_id[i] != kind) continue;
                if (add > 0 && s_el[gf].el[c.el[i]].add != add) continue;
                if (Covered(col, r, cover)) continue;
                if (visit(col, r, i)) return;
            }
        }
    }
}

int S_GF::CountElFree(int kind, int add, int cover, bool skip_busy) const {
    int count = 0;
    EachFreeEl(kind, add, cover, skip_busy, [&count](int, int, int) {
        ++count;
        return false;
    });
    return count;
}

// n counts from 0, so n = 2 gives the third match in visiting order. With too few matches it
// returns -1 and leaves out_col, out_row and found_slot alone.
int S_GF::FindNthEl(int kind, int add, int n, int& out_col, int& out_row, int cover) {
    int seen = 0, found = -1;
    EachFreeEl(kind, add, cover, true, [&](int col, int row, int slot) {
        if (seen++ != n) return false;
        out_col = col;
        out_row = row;
        found_slot = slot;
        found = cell[col][row].el[slot];
        return true;
    });
    return found;
}

// Returns the number of all matches, which is why the visitor never stops early; only the first
// one fills the outputs. They are -1 when there is none, and found_slot is not touched.
int S_GF::FindFirstEl(int kind, int add, int cover, int& out_slot, int& out_col, int& out_row) const {
    int count = 0;
    out_slot = out_col = out_row = -1;
    EachFreeEl(kind, add, cover, true, [&](int col, int row, int slot) {
        if (count++ == 0) {
            out_slot = slot;
            out_col = col;
            out_row = row;
        }
        return false;
    });
    return count;
}

// Mode 0 counts cells present or still to appear, plus what monoliths, chests and the extra lists
// hold; mode 1 counts only elements on present cells; mode 2 also leaves out cells with a rope or
// cloud. Busy cells count in every mode. Only -1 makes add match any.
int S_GF::CountEl(int kind, int add, int mode) {
    int count = 0;
    const S_EL& store = s_el[gf];
    for (int r = 0; r < kFieldRows; ++r) {
        for (int col = 0; col < kFieldCols; ++col) {
            // Cleared before any cell is skipped, so afterwards mark describes this count alone.
            mark[col][r] = 0;
            const S_CELL& c = cell[col][r];
            if (c.state == CellState::kNone) continue;
            if (mode >= 1 && c.state != CellState::kPresent) continue;
            if (mode == 2) {
                bool pinned = false;
                for (int i = 0; i < c.num_el; ++i)
                    if (c.el_id[i] == ElId::kRope || c.el_id[i] == ElId::kCloud) pinned = true;
                if (pinned) continue;
            }
            for (int i = 0; i < c.num_el; ++i) {
                const ElRecord& e = store.el[c.el[i]];
                if (c.el_id[i] == kind && (add == -1 || e.add == add)) {
                    mark[col][r] = 1;
                    ++count;
                }
                if (mode != 0) continue;
                if (c.el_id[i] == ElId::kMono && e.num >= 1 && e.num <= 3 && e.id2 == kind &&
                    (add == -1 || e.add2 == add)) {
                    mark[col][r] = 1;
                    ++count;
                }
                // Counts the chest's content only when both amounts agree: 3 and 3 add 3 to the
                // total, while 2 and 4 add nothing.
                if (c.el_id[i] == ElId::kChest && (e.num == 2 || e.num == 3) && e.amount[0] == e.amount[1] &&
                    e.id2 == kind && (add == -1 || e.add2 == add)) {
                    mark[col][r] = 1;
                    count += e.amount[0];
                }
            }
        }
    }
    if (mode == 0) {
        // These rows stand on no cell, so they raise the count without setting a mark.
        for (int l = 0; l < extra_amount && l < kExtraLists; ++l) {
            for (int k = 0; k < extra_num[l] && k < kExtraRecords; ++k) {
                const int* rec = extra[l][k];
                if (rec[Staging::kId] == kind && (add == -1 || rec[Staging::kAdd] == add)) ++count;
                if (rec[Staging::kId] == ElId::kMono && rec[Staging::kId2] == kind) ++count;
            }
        }
    }
    return count;
}

// Cell positions are stored relative to the root, so adding its position here keeps the result
// right when the root moves. Outside the grid the answer is (0, 0).
hgeVector S_GF::GetCellPos(int col, int row) const {
    if (!S_GEOM::InGrid(col, row)) return hgeVector(0, 0);
    const hgeVector origin = root ? root->GetPosition() : hgeVector(0, 0);
    return cell[col][row].pos + origin;
}

hgeVector S_GF::GetEdgePos(int col, int row, int dir) const {
    if (!S_GEOM::InGrid(col, row) || dir < 0 || dir > 5) return hgeVector(0, 0);
    const hgeVector origin = root ? root->GetPosition() : hgeVector(0, 0);
    return cell[col][row].edge[dir] + origin;
}

bool S_GF::IsNeighbour(int col, int row, int col2, int row2, bool check_border) const {
    const int d = s_geom.GetDir(col, row, col2, row2);
    if (d == -1) return false;
    return !check_border || !IsSeparated(col, row, col2, row2, d);
}

// A border's add holds the side of the cell it stands on, as a HexDir value.
bool S_GF::StackHasBorder(const S_CELL& c, int side) const {
    for (int i = 0; i < c.num_el; ++i)
        if (c.el_id[i] == ElId::kBorder && s_el[gf].el[c.el[i]].add == side) return true;
    return false;
}

// A border may be recorded on either of the two cells, so the first is checked on side d and the
// second on the opposite side. dir -1 has the direction worked out; cells that are not neighbours
// are then not separated. Without a second cell in the grid only the first cell's border counts.
bool S_GF::IsSeparated(int col, int row, int col2, int row2, int dir) const {
    if (!S_GEOM::InGrid(col, row)) return false;
    int d = dir;
    if (d == -1) {
        d = s_geom.GetDir(col, row, col2, row2);
        if (d == -1) return false;
    }
    if (d < 0 || d > 5) return false;
    if (StackHasBorder(cell[col][row], d)) return true;
    if (col2 == -1 || row2 == -1 || !S_GEOM::InGrid(col2, row2)) return false;
    return StackHasBorder(cell[col2][row2], s_geom.opposite[d]);
}

// Returns 2 when the step is stopped by the grid's end or a border, 1 when the next cell holds an
// obstacle, and 0 when the way is open. A gap in the field is open too, so a ray crosses missing
// cells. Finding a border overwrites found_slot.
int S_GF::RayStep(int col, int row, int col2, int row2, int dir) {
    if (!S_GEOM::InGrid(col, row) || !S_GEOM::InGrid(col2, row2) || dir < 0 || dir > 5) return 2;
    if (CellExists(col, row) && FindEl(ElId::kBorder, dir, col, row) != -1) return 2;
    if (!CellExists(col2, row2)) return 0;
    if (FindEl(ElId::kBorder, s_geom.opposite[dir], col2, row2) != -1) return 2;
    const S_CELL& c = cell[col2][row2];
    for (int i = 0; i < c.num_el; ++i) {
        switch (s_el[gf].el[c.el[i]].el_class) {
            case ElClass::kPlant: case ElClass::kFirestone: case ElClass::kMonolith: case ElClass::kRope:
            case ElClass::kCloud:
                return 1;
            default: break;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Effects and drawing

void S_GF::MarkCell(bool on, int col, int row) {
    if (!S_GEOM::InGrid(col, row)) return;
    const S_CELL& c = cell[col][row];
    S_EL& store = s_el[gf];
    const int rope = FirstOfClass(c, ElClass::kRope);
    // A rope takes the mark for the whole cell by swapping its node for the extra one, so the
    // pieces with it are not shaken.
    if (rope != -1) {
        ElRecord& e = store.el[c.el[rope]];
        if (e.node) e.node->SetVisible(!on);
        if (e.extra_node[0]) e.extra_node[0]->SetVisible(on);
        return;
    }
    for (int cls : {ElClass::kChip, ElClass::kBonus, ElClass::kWinged, ElClass::kTopPiece}) {
        const int slot = FirstOfClass(c, cls);
        if (slot == -1) continue;
        ElRecord& e = store.el[c.el[slot]];
        if (!e.holder) continue;
        if (on) {
            e.holder->StartFx("s_chain_shake");
        } else {
            e.holder->StartFx("nofx");
            // Puts the holder back on the cell's centre, wherever the shake left it.
            e.holder->SetPosition(c.pos.x, c.pos.y, false);
        }
    }
}

void S_GF::PlayCellFx(int col, int row, const std::string& fx) {
    if (!CellExists(col, row)) return;
    const S_CELL& c = cell[col][row];
    for (int i = 0; i < c.num_el; ++i) {
        ElRecord& e = s_el[gf].el[c.el[i]];
        if (e.holder) e.holder->StartFx(fx);
    }
}

// Like PlayCellFx, but limited to the four piece classes, so tiles, ropes, clouds and borders on
// the cell stay still.
void S_GF::PlayPieceFx(int col, int row, const std::string& fx) {
    if (!CellExists(col, row)) return;
    const S_CELL& c = cell[col][row];
    for (int i = 0; i < c.num_el; ++i) {
        ElRecord& e = s_el[gf].el[c.el[i]];
        switch (e.el_class) {
            case ElClass::kChip: case ElClass::kBonus: case ElClass::kWinged: case ElClass::kTopPiece:
                if (e.holder) e.holder->StartFx(fx);
                break;
            default: break;
        }
    }
}

void S_GF::Draw() {
    if (root) z_engine::UpdateAndDrawNode(root);
}

// Needs s_geom built first, since the edge points come from its offsets. Cell and edge positions
// are relative to the root; pos goes only into the root, so it is not counted twice in GetCellPos.
void S_GF::Layout() {
    if (!root) root = NodeFactory::CreateBasicNode();
    root->StartFx("nofx");
    root->SetPosition(pos.x, pos.y, false);
    for (int r = 0; r < kFieldRows; ++r) {
        for (int c = 0; c < kFieldCols; ++c) {
            S_CELL& cl = cell[c][r];
            cl.pos = S_GEOM::CellOffset(c, r);
            for (int d = 0; d < 6; ++d) cl.edge[d] = cl.pos + s_geom.edge_offset[d];
        }
    }
}
