/*
 * Plays a level from screenshots alone, the way a player would. The level file gives the cells of
 * each field, and the game's own pictures give the colours to look for; both the colours and the
 * grid geometry are worked out once, on first use, and kept. The play loop takes a screenshot,
 * finds which field it shows, reads that field's board, chooses a chain and drags it. The field
 * has to be known before its board can be read, since the cells' places on the screen come from
 * it. A board is acted on only after several equal reads, and the game's log decides whether the
 * level was won or lost.
 */
#include "tests/support/screen_board.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include "engine/core/z_lua.h"
#include "game/editor/level_file.h"
#include "game/field/s_geom.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/x_server.h"

namespace ztest {

namespace {

// Where a cell is read, from its middle: right of a chip's symbol, where the chip's own colour
// shows plain and, under a flower, the cell's.
constexpr Rect kSpot{13, -2, 5, 5};

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The colours the spot shows, as the board's pictures hold them.
struct BoardPictures {
    // Index k holds the picture of chip k + 1, and k is also the number a board gives that colour.
    Rgb chips[4];
    Rgb coin;
    Rgb cell;  // beside a flower
    // Empty when every colour was read; otherwise the first failure, and the colours after it are
    // unset.
    std::string error;
};

// The mean colour of the spot in the picture the node draws, tinted by the node's colour.
bool SpotColour(const z_engine::LuaRef& nodes, const z_engine::LuaRef& images, const z_engine::LuaRef& textures,
                const fs::path& data, const std::string& node, Rgb& out, std::string& why) {
    // The descriptors are followed from node to image to texture. A link that is not a table is
    // handed down as it is, so the one check below catches a break at any step.
    const z_engine::LuaRef n = nodes[node];
    const z_engine::LuaRef image = n.IsTable() ? images[n["image"].ToString()] : n;
    const z_engine::LuaRef texture = image.IsTable() ? textures[image["tex"].ToString()] : image;
    if (!texture.IsTable() || !image["hot_spot"].IsTable()) {
        why = "no picture of the node " + node;
        return false;
    }
    const fs::path file = data / texture["file"].ToString();
    const std::string bytes = ReadWholeFile(file);
    platform::DecodedImage picture;
    if (!platform::DecodeImage(bytes.data(), bytes.size(), picture)) {
        why = "cannot decode " + file.string();
        return false;
    }
    // The hot spot stands for the cell's middle inside the texture, and the spot is offset from
    // it. An image at x 100 with a hot spot at 20 is read from 100 + 20 + 13 = 133.
    const int x = image["x"].ToInt() + image["hot_spot"][1].ToInt() + kSpot.x;
    const int y = image["y"].ToInt() + image["hot_spot"][2].ToInt() + kSpot.y;
    if (x < 0 || y < 0 || x + kSpot.w > picture.width || y + kSpot.h > picture.height) {
        why = "the spot lies outside " + file.string();
        return false;
    }
    hgeColorRGB tint(1, 1, 1, 1);
    // A node without a colour keeps the white tint, which leaves the mean unchanged.
    const z_engine::LuaRef colour = n["node_data"].IsTable() ? n["node_data"]["color"] : n["node_data"];
    if (colour.IsTable()) z_engine::ReadLuaColor(colour, tint);
    long sum[3] = {};
    // Red is taken from bits 16 to 23, green from 8 to 15, blue from 0 to 7; alpha is not looked
    // at.
    for (const std::uint32_t t : Crop(picture, {x, y, kSpot.w, kSpot.h}).texels)
        for (int k = 0; k < 3; ++k) sum[k] += static_cast<long>((t >> (16 - 8 * k)) & 0xFF);
    const long n_texels = kSpot.w * kSpot.h;
    // The mean is a whole number before the tint is applied, and the product is cut down again: a
    // red sum of 5000 over 25 texels is 200, and a tint of 0.5 makes it 100.
    out = {static_cast<int>(sum[0] / n_texels * tint.r), static_cast<int>(sum[1] / n_texels * tint.g),
           static_cast<int>(sum[2] / n_texels * tint.b)};
    return true;
}

// Stops at the first colour that cannot be found, so the error names that one. A Lua error from a
// malformed table becomes a message as well and does not reach the caller.
BoardPictures ReadBoardPictures() {
    BoardPictures p;
    const fs::path data = ZE_TEST_DATA_DIR;
    try {
        z_engine::Lua lua(z_engine::Lua::Kind::Data);
        if (lua.DoFile((data / "z_engine.lua").string()) != 0) {
            p.error = "z_engine.lua does not run";
            return p;
        }
        const z_engine::LuaRef nodes = lua.GetGlobal("NODES"), images = lua.GetGlobal("IMAGES"),
                               textures = lua.GetGlobal("TEXTURES");
        // The pieces as the board names their nodes; a flower leaves the cell's colour at the spot.
        bool ok = true;
        for (int k = 0; k < 4 && ok; ++k)
            ok = SpotColour(nodes, images, textures, data, S_GEOM::GetNodeName(ElId::kChip, k + 1), p.chips[k], p.error);
        ok = ok && SpotColour(nodes, images, textures, data, S_GEOM::GetNodeName(ElId::kCoin), p.coin, p.error);
        ok = ok && SpotColour(nodes, images, textures, data, S_GEOM::GetNodeName(ElId::kCell), p.cell, p.error);
    } catch (const z_engine::Lua::Error&) {
        p.error = "the descriptor tables of z_engine.lua are broken";
    }
    return p;
}

// A failure is kept like a success: the files are not tried again in the same process.
const BoardPictures& Pictures() {
    static const BoardPictures pictures = ReadBoardPictures();
    return pictures;
}

// Build runs before anyone gets the object, since ScreenNeighbours reads its neighbour tables.
const S_GEOM& Geometry() {
    static const S_GEOM geometry = [] {
        S_GEOM g{};
        g.Build();
        return g;
    }();
    return geometry;
}

}  // namespace

// An empty result has two meanings: with a load error, why is filled in; with a level that has no
// cells, why is left untouched.
std::vector<ScreenField> ReadScreenFields(const std::filesystem::path& file, std::string* why) {
    // Loaded as the level screen loads it, read as the level editor reads it.
    const z_engine::LuaData data = z_engine::LoadLuaDataFile(file.string());
    LevelDescription level;
    LevelLoadReport report;
    if (data.Ok())
        report = ReadLevelDescription(data.Globals(), level);
    else
        report.error = data.Error();
    if (!report.loaded) {
        if (why) *why = report.error;
        return {};
    }
    std::vector<ScreenField> fields;
    for (int k = 0; k < level.count; ++k) {
        const LevelArrangement& a = level.arrangements[k];
        ScreenField f;
        f.origin = {static_cast<int>(std::lround(a.pos.x)), static_cast<int>(std::lround(a.pos.y))};
        // Only the first list is read; records in the further lists do not count as cells, flowers
        // or gates.
        for (const LevelFileRecord& r : a.lists[0]) {
            const ScreenCell at{r[RecordField::kCol], r[RecordField::kRow]};
            if (r[RecordField::kId] == ElId::kCell) f.cells.push_back(at);
            if (r[RecordField::kId] == ElId::kMono) f.fixed.push_back(at);
            if (r[RecordField::kId] == ElId::kPlant) ++f.flowers;
            // The file counts colours from 1 and a board from 0, so a value of 3 becomes 2. If a
            // field has several such records, the last one stands.
            if (r[RecordField::kId] == ElId::kTrans) {
                f.gate = at;
                f.gate_colour = r[RecordField::kAdd] - 1;
            }
        }
        // Fields without cells are dropped, so an index into the result can differ from the
        // arrangement's number in the file.
        if (!f.cells.empty()) fields.push_back(std::move(f));
    }
    return fields;
}

// The origin and the offset are rounded separately and then added, so a cell's offset from its
// field is the same number of pixels wherever the field lies.
ScreenPoint ScreenCellAt(const ScreenField& field, ScreenCell c) {
    const hgeVector at = S_GEOM::CellOffset(c.first, c.second);
    return {field.origin.x + static_cast<int>(std::lround(at.x)), field.origin.y + static_cast<int>(std::lround(at.y))};
}

ScreenPoint ScreenCellAt(ScreenCell c) { return ScreenCellAt(ScreenField{}, c); }

const std::string& BoardPicturesError() { return Pictures().error; }

ScreenBoard ReadScreenBoard(const platform::DecodedImage& w, const ScreenField& field) {
    const BoardPictures& pictures = Pictures();
    ScreenBoard b;
    for (ScreenCell c : field.cells) {
        int& on = b[c];
        // The gate and the fixed cells are known from the file and are not looked for in the
        // picture. The gate is tested first, so a cell that is both counts as the gate.
        if (field.gate && c == *field.gate) {
            on = kScreenGate;
            continue;
        }
        if (std::find(field.fixed.begin(), field.fixed.end(), c) != field.fixed.end()) {
            on = kScreenFixed;
            continue;
        }
        // Stays so when the colours could not be loaded or none of them matches.
        on = kScreenUnread;
        if (!pictures.error.empty()) continue;
        const ScreenPoint at = ScreenCellAt(field, c);
        const platform::DecodedImage spot = Crop(w, {at.x + kSpot.x, at.y + kSpot.y, kSpot.w, kSpot.h});
        // The spot has 25 pixels; at least 20 of them must lie near the colour, which leaves room
        // for a few that differ.
        const auto is = [&spot](Rgb colour, int tolerance) { return CountColor(spot, colour.r, colour.g, colour.b, tolerance) >= 20; };
        // A coin's gold is near the orange chips'.
        on = is(pictures.coin, 12) ? kScreenCoin : is(pictures.cell, 25) ? kScreenFlower : kScreenUnread;
        // Reached only by cells that are neither coin nor flower; the first chip colour that fits
        // is taken.
        for (int k = 0; k < 4 && on == kScreenUnread; ++k)
            if (is(pictures.chips[k], 25)) on = k;
    }
    return b;
}

int CountOnScreenBoard(const ScreenBoard& b, int what) {
    int n = 0;
    for (const auto& [cell, on] : b) n += on == what ? 1 : 0;
    return n;
}

// Returns the index of the field whose own cells read best, or -1 when none is convincing. A
// single field is taken without looking. The share must be above 0.8: 8 of 10 cells read is not
// enough, 9 of 10 is. On equal shares the earlier field stays.
int ScreenFieldInPlay(const platform::DecodedImage& w, const std::vector<ScreenField>& fields) {
    if (fields.size() == 1) return 0;
    int best = -1;
    double best_share = 0.8;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const ScreenBoard b = ReadScreenBoard(w, fields[f]);
        int own = 0, read = 0;
        for (const auto& [cell, on] : b) {
            bool shared = false;
            // A column and row that another field has too can read well for both, so it does not
            // tell them apart. Gate and fixed cells get their values from the file and would count
            // as read on any screenshot.
            for (std::size_t g = 0; g < fields.size() && !shared; ++g)
                shared = g != f && std::count(fields[g].cells.begin(), fields[g].cells.end(), cell) > 0;
            if (shared || on == kScreenGate || on == kScreenFixed) continue;
            ++own;
            read += on == kScreenUnread ? 0 : 1;
        }
        // A field with no cells of its own gets 0 and cannot be chosen.
        const double share = own > 0 ? static_cast<double>(read) / own : 0;
        if (share > best_share) {
            best_share = share;
            best = static_cast<int>(f);
        }
    }
    return best;
}

// Gives the up to six neighbours that are on the board. The grid check comes first because the
// cell indexes the neighbour tables; a negative column there means no neighbour on that side.
std::vector<ScreenCell> ScreenNeighbours(const ScreenBoard& b, ScreenCell c) {
    std::vector<ScreenCell> out;
    if (!S_GEOM::InGrid(c.first, c.second)) return out;
    const S_GEOM& g = Geometry();
    for (int d = 0; d < 6; ++d) {
        const ScreenCell n{g.nb_col[d][c.first][c.second], g.nb_row[d][c.first][c.second]};
        if (n.first >= 0 && b.count(n)) out.push_back(n);
    }
    return out;
}

// Tries every path of three to five neighbouring cells of one colour, coins fitting any colour,
// and returns the best one, or an empty chain if there is none. With a negative gate colour it
// aims at flowers, otherwise at the gate.
std::vector<ScreenCell> ChooseScreenChain(const ScreenBoard& b, int gate_colour) {
    std::vector<ScreenCell> targets;
    for (const auto& [cell, on] : b)
        if (on == (gate_colour >= 0 ? kScreenGate : kScreenFlower)) targets.push_back(cell);
    // The gate counts as a chip of its colour only when the chain is meant for it; otherwise it
    // reads as unread and no chain can enter it. The cell must be on the board, or at() throws.
    const auto colour_of = [&](ScreenCell c) {
        const int on = b.at(c);
        return on == kScreenGate ? (gate_colour >= 0 ? gate_colour : kScreenUnread) : on;
    };
    std::vector<ScreenCell> best, path;
    // Targets reached (beside a flower, on the gate), the nearness to the nearest target (minus its
    // squared distance on the screen), the length.
    std::tuple<int, int, std::size_t> best_score{-1, 0, 0};
    // Tuples compare from the left: more targets reached wins, then nearness, then length. A
    // target 30 pixels across and 40 down gives -2500. Without targets the nearness is 0 for all
    // paths, so the longest wins. Any score beats the starting -1.
    const auto score = [&] {
        int reached = 0, near = std::numeric_limits<int>::min();
        for (ScreenCell t : targets) {
            bool by = false;
            for (ScreenCell p : path) {
                if (gate_colour >= 0) {
                    by = by || p == t;
                } else {
                    // A flower is not part of the chain, so a cell next to it is enough; the gate
                    // has to be on the path itself.
                    const std::vector<ScreenCell> around = ScreenNeighbours(b, p);
                    by = by || std::find(around.begin(), around.end(), t) != around.end();
                }
                // The field's origin is left out, as it would cancel in the differences.
                const ScreenPoint pp = ScreenCellAt(p), tp = ScreenCellAt(t);
                const int dx = pp.x - tp.x, dy = pp.y - tp.y;
                near = std::max(near, -(dx * dx + dy * dy));
            }
            reached += by ? 1 : 0;
        }
        return std::tuple<int, int, std::size_t>{reached, targets.empty() ? 0 : near, path.size()};
    };
    // Scores the path as it stands, then lengthens it by each fitting neighbour in turn. Only a
    // strictly better score replaces the best, so of equal chains the first found stays.
    std::function<void()> extend = [&] {
        if (path.size() >= 3) {
            const auto s = score();
            if (s > best_score) {
                best_score = s;
                best = path;
            }
        }
        // The limit of five also bounds the search: at most 6 x 6 x 6 x 6 = 1296 full paths from
        // one start.
        if (path.size() == 5) return;
        // The chain's colour is that of its first cell that is not a coin. After coin, coin, 2
        // only colour 2 or another coin may follow; while there are only coins, any chip may.
        int colour = kScreenCoin;
        for (ScreenCell p : path) colour = colour == kScreenCoin ? colour_of(p) : colour;
        for (ScreenCell n : ScreenNeighbours(b, path.back())) {
            const int on = colour_of(n);
            if ((on == kScreenCoin || (on >= 0 && (colour == kScreenCoin || on == colour))) &&
                std::find(path.begin(), path.end(), n) == path.end()) {
                // The cell is taken off again after the recursion, so the next neighbour starts
                // from the same path.
                path.push_back(n);
                extend();
                path.pop_back();
            }
        }
    };
    for (const auto& [cell, on] : b)
        if (colour_of(cell) >= 0 || on == kScreenCoin) {
            path = {cell};
            extend();
        }
    return best;
}

// The area has 840 x 678 = 569520 pixels, so a little under three in a hundred must be
// parchment-coloured.
bool ShowsATip(const platform::DecodedImage& w) {
    return CountColor(Crop(w, {0, 90, 840, 678}), 252, 240, 211, 20) > 15000;
}

// Plays until the log tells of a win or a failure or the guard time is over. The guard is looked
// at once per turn, so the waits inside a turn can run past it. When the level is not won, stopped
// holds the reason.
ScreenPlay PlayLevelOnScreen(const ScreenHands& hands, const std::filesystem::path& level_file, std::chrono::milliseconds guard) {
    ScreenPlay play;
    const std::string level = level_file.stem().string();
    std::string why;
    const std::vector<ScreenField> fields = ReadScreenFields(level_file, &why);
    if (fields.empty()) {
        play.stopped = why.empty() ? "the level's file lays out no cells" : "the level's file does not load: " + why;
        return play;
    }
    if (!BoardPicturesError().empty()) {
        play.stopped = "the board's colours could not be read: " + BoardPicturesError();
        return play;
    }
    // A field not on the screen cannot be counted, so the file's number stands for it until its
    // board is first read.
    std::vector<int> flowers_left;
    for (const ScreenField& f : fields) flowers_left.push_back(f.flowers);
    // The whole log is searched each time, so it must not hold the end of an earlier play of this
    // level.
    const auto ended = [&] {
        const std::string log = hands.game_log();
        play.won = log.find("--- LEVEL WIN - FLOWER - " + level) != std::string::npos;
        if (log.find("--- LEVEL FAILED - " + level) != std::string::npos) play.stopped = "the level failed";
        return play.won || !play.stopped.empty();
    };
    const auto drag = [&](const ScreenField& field, const std::vector<ScreenCell>& chain) {
        std::vector<std::pair<int, int>> points;
        for (ScreenCell c : chain) points.emplace_back(ScreenCellAt(field, c).x, ScreenCellAt(field, c).y);
        hands.drag(points);
        // The pointer leaves the board, so that no cell is read lit under it.
        hands.move(kBesideTheBoard.x, kBesideTheBoard.y);
    };
    // The latest boards, three at most, all of the same field.
    std::vector<ScreenBoard> reads;
    int field_read = -1;
    Clock::time_point since = Clock::now();
    for (const Clock::time_point end = Clock::now() + guard; Clock::now() < end;) {
        if (ended()) return play;
        const platform::DecodedImage s = hands.screen();
        if (ShowsATip(s)) {
            // The win's and the failure's windows are parchment too: the log tells them first.
            if (ended()) return play;
            ++play.tips;
            // Up to four clicks, each given four seconds to take effect, before the main loop
            // looks afresh.
            for (int i = 0; i < 4 && ShowsATip(hands.screen()); ++i) {
                hands.click(kBesideTheBoard.x, kBesideTheBoard.y);
                const Clock::time_point gone = Clock::now() + std::chrono::seconds(4);
                while (Clock::now() < gone && ShowsATip(hands.screen())) hands.wait_frames(1);
            }
            // Boards from before the tip prove nothing about the one now, and the time spent on
            // the tip must not count as waiting for the board to settle.
            reads.clear();
            since = Clock::now();
            continue;
        }
        const int in_play = ScreenFieldInPlay(s, fields);
        const ScreenBoard b = in_play >= 0 ? ReadScreenBoard(s, fields[in_play]) : ScreenBoard{};
        // Boards of different fields must not be compared with each other.
        if (in_play != field_read) reads.clear();
        field_read = in_play;
        reads.push_back(b);
        if (reads.size() > 3) reads.erase(reads.begin());
        // Three equal reads in a row without an unread cell: a board with pieces still moving
        // would change between them or show spots of no known colour.
        const bool settled =
            in_play >= 0 && reads.size() == 3 && reads[0] == b && reads[1] == b && CountOnScreenBoard(b, kScreenUnread) == 0;
        if (!settled) {
            // After eight seconds without a settled board one click beside it is tried, in case
            // something is waiting for one, and the count starts again.
            if (Clock::now() - since > std::chrono::seconds(8)) {
                hands.click(kBesideTheBoard.x, kBesideTheBoard.y);
                reads.clear();
                since = Clock::now();
            }
            hands.wait_frames(4);
            continue;
        }
        const ScreenField& field = fields[in_play];
        // What the screen shows now replaces the earlier count, so the gate is chosen by the
        // flowers really left.
        flowers_left[in_play] = CountOnScreenBoard(b, kScreenFlower);
        std::vector<ScreenCell> chain = ChooseScreenChain(b);
        bool reaches_a_flower = false;
        for (ScreenCell c : chain)
            for (ScreenCell n : ScreenNeighbours(b, c)) reaches_a_flower = reaches_a_flower || b.at(n) == kScreenFlower;
        bool elsewhere = false;
        for (std::size_t f = 0; f < fields.size(); ++f)
            elsewhere = elsewhere || (static_cast<int>(f) != in_play && flowers_left[f] > 0);
        bool to_gate = false, through = false;
        // The gate is sought only when no flower can be reached here, and either another field has
        // some left or this one has none. With 0 flowers here and 3 elsewhere the chain goes for
        // the gate; with 2 here, out of reach, and none elsewhere it stays with the flowers. A
        // chain that only comes nearer to the gate leaves through false.
        if (!reaches_a_flower && field.gate && (elsewhere || flowers_left[in_play] == 0)) {
            chain = ChooseScreenChain(b, field.gate_colour);
            to_gate = true;
            through = std::find(chain.begin(), chain.end(), *field.gate) != chain.end();
        }
        // No three cells can be joined: the board is looked at again after a few frames, until it
        // changes or the guard runs out.
        if (chain.empty()) {
            hands.wait_frames(8);
            continue;
        }
        drag(field, chain);
        // One entry per chain: the field's number from 1 and a letter, G through the gate, g
        // towards it, F beside a flower, N none of these. "2G " is a chain through the second
        // field's gate.
        play.trail += std::to_string(in_play + 1) + (through ? "G " : to_gate ? "g " : reaches_a_flower ? "F " : "N ");
        ++play.chains;
        play.gates += through ? 1 : 0;
        // The chain taken: the board changes before it settles again.
        for (const Clock::time_point changed = Clock::now() + std::chrono::seconds(5); Clock::now() < changed;) {
            // Without this wait the old board could be read as settled and the same chain drawn
            // twice. If nothing changes in five seconds, play goes on all the same.
            const platform::DecodedImage now = hands.screen();
            if (ScreenFieldInPlay(now, fields) != in_play || ReadScreenBoard(now, field) != b) break;
            hands.wait_frames(1);
        }
        reads.clear();
        since = Clock::now();
    }
    // The log is read once more, so an end that came during the last turn still counts and its
    // reason is not overwritten.
    if (!ended()) play.stopped = "no win after " + std::to_string(play.chains) + " chains";
    return play;
}

}  // namespace ztest
