// A level's board starts the same whatever was played before it in the process: the element
// records, their nodes and the field's tables outlive a level, and a level (or a try) left in any
// state must leave nothing of it on the next board.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/field/field_fixture.h"

namespace {

class LevelStartTest : public ztest::FieldTest {
protected:
    // Every cell of the fields in play that is a cell or holds anything: its state, its kinds with
    // whether each is in play and shows (a chip's colour is the generator's draw, left out), its
    // edges, and whether it is kept empty or marked.
    static std::vector<std::string> Board() {
        std::vector<std::string> lines;
        for (int i = 0; i < lea_amount; ++i) {
            const S_GF& f = s_gf[i];
            for (int r = 0; r < kFieldRows; ++r) {
                for (int c = 0; c < kFieldCols; ++c) {
                    const S_CELL& cell = f.cell[c][r];
                    if (cell.state == CellState::kNone && cell.num_el == 0) continue;
                    std::ostringstream line;
                    line << "field " << i + 1 << " (" << c << "," << r << ") state " << cell.state << " busy "
                         << int{cell.busy} << " keep_empty " << f.keep_empty[c][r] << " mark " << f.mark[c][r]
                         << " edges";
                    for (int d = 0; d < 6; ++d) line << " " << s_edge[i].has_edge[d][c][r];
                    line << ":";
                    for (int k = 0; k < cell.num_el && k < kStackMax; ++k) {
                        const ElRecord& e = s_el[i].el[cell.el[k]];
                        line << " " << e.id << " in_use " << e.in_use;
                        if (!e.holder || !e.holder->IsVisible()) line << " holder hidden";
                        if (!e.node || !e.node->IsVisible()) line << " node hidden";
                        if (e.extra_node[0] && e.extra_node[0]->IsVisible()) line << " extra shown";
                    }
                    lines.push_back(line.str());
                }
            }
        }
        return lines;
    }

    // The next level: one field of cells, a rope over chips in a column, the rest filled.
    static std::string NextLevel() {
        std::string records;
        for (int r = 1; r <= 6; ++r)
            for (int c = 2; c <= 6; ++c) records += Record(ElId::kCell, c, r);
        for (int r = 2; r <= 4; ++r) records += Record(ElId::kRope, 4, r, 1);
        return "lea_amount = 1\n" + Lea(1, records);
    }
};

TEST_F(LevelStartTest, TheNextLevelsBoardIsTheOneAFreshGameShowsWhateverWasLeftBefore) {
    // Cells still to come hide what stands on them until they come: the ropes' level left before
    // its cells came. Their records come first, so the next level's pieces take their nodes.
    std::string to_come;
    std::string later_list;
    for (int r = 1; r <= 6; ++r) {
        for (int c = 2; c <= 6; ++c) {
            to_come += Record(ElId::kCell, c, r) + Record(ElId::kChip, c, r, 1);
            later_list += Record(ElId::kCellApp, c, r);
        }
    }
    std::string open;
    for (int r = 1; r <= 8; ++r) open += Record(ElId::kCell, 9, r);
    const std::string with_cells_to_come =
        "lea_amount = 1\n" + Lea(1, to_come + open, "extra_amount = 1, extra_1 = { " + later_list + " }");
    std::string two_fields_1, two_fields_2;
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldCols; ++c) {
            two_fields_1 += Record(ElId::kCell, c, r) + Record(ElId::kRope, c, r, 1);
            two_fields_2 += Record(ElId::kCell, c, r);
        }
    const std::string two_fields = "lea_amount = 2\n" + Lea(1, two_fields_1) + Lea(2, two_fields_2);

    struct Case {
        const char* what;
        std::string level;
        std::function<void()> left_as;  // what the try did before it ended
    };
    const Case cases[] = {
        {"cells still to come", with_cells_to_come, [] {}},
        {"a chain drawn over ropes on the second of two fields", two_fields,
         [] {
             cur_field = 1;
             for (int c = 0; c < 5; ++c) {
                 s_gf[0].MarkCell(true, c, 3);
                 s_gf[1].MarkCell(true, c, 3);
             }
         }},
        {"the board's appear spread under way, the board held", two_fields,
         [] {
             S_FieldAppear();
             S_SetBusy();
             S_LockInput();
             S_Update();
         }},
        {"a restart of the level itself with cells still to come", with_cells_to_come,
         [this] {
             ASSERT_TRUE(S_RestartField(level_.Globals()));
         }},
    };

    ASSERT_TRUE(InitLevel(NextLevel()));
    const std::vector<std::string> fresh = Board();
    ASSERT_FALSE(fresh.empty());

    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_TRUE(InitLevel(k.level));
        k.left_as();
        ASSERT_TRUE(InitLevel(NextLevel()));
        const std::vector<std::string> now = Board();
        ASSERT_EQ(now.size(), fresh.size());
        for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], fresh[i]);
    }
}

}  // namespace
