// The largest level file the game takes: four fields whose every cell holds a full stack of nine
// elements, each field with twenty further lists of 500 records in the full form (about 7 MB of
// level-file text). Shared by the level flow's test and its benchmark.
#pragma once

#include <string>

#include <boost/format.hpp>

#include "game/editor/level_file.h"
#include "game/field/s_gf.h"

namespace ztest {

inline std::string LargestLevelText() {
    LevelDescription level;
    level.count = 4;
    const int stack[kStackMax] = {10, 11, 100, 203, 204, 800, 900, 1000, 1000};
    for (LevelArrangement& a : level.arrangements) {
        a.pos = hgeVector(512, 384);
        a.list_count = kEditorLists;
        for (int c = 0; c < kFieldCols; ++c)
            for (int r = 0; r < kFieldRows; ++r)
                for (int kind : stack) a.lists[0].push_back({kind, 1, 0, 1, c, r, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        for (int n = 1; n < kEditorLists; ++n)
            for (int i = 0; i < kExtraRecords; ++i)
                a.lists[n].push_back({201, 1, 2, 0, i % 17, i % 11, 3, -1, n, 203, -1, -1, 1, 0, 0, 3, -2, 5, 5});
    }
    std::string text = E_LevelText(level);
    // The twentieth further list, one more than the editor writes: the records of the nineteenth
    // again, in a table of its own.
    const std::string open = "extra_19\t=\t{\n";
    const std::size_t from = text.find(open) + open.size();
    const std::string records = text.substr(from, text.find("\n};\n", from) + 1 - from);
    for (int k = 1; k <= 4; ++k)
        text += (boost::format("lea_%1%.extra_amount = 20\nlea_%1%.extra_20 = {\n%2%}\n") % k % records).str();
    return text;
}

}  // namespace ztest
