// A player that reads the board off the screen and plays a flower level to its win: the cells
// where the level's file places them (by column and row, odd columns half a cell lower), chips of
// four colours read on their right beside the symbol, coins, wilted flowers (which fall as chips
// do and bloom when a chain passes beside them), and a level's gate to its other field, which a
// chain of the gate's colour through it takes. Anything a RealGameTest fixture drives plays it
// through the fixture's Hands(x, window).
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/system/image_decode.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_window_fixture.h"
#include "tests/support/x_server.h"

namespace ztest {

using ScreenCell = std::pair<int, int>;  // column, row
using ScreenBoard = std::map<ScreenCell, int>;

// The chips' colours in the order of their kinds (a chip's, and a gate's, "add" less one): orange,
// blue, green, yellow. Besides them a cell holds a coin, a flower, the gate, a piece that stays
// (a monolith, left out of chains) or what could not be read.
constexpr int kScreenChipColours[4][3] = {{203, 140, 0}, {75, 159, 205}, {0, 139, 101}, {211, 201, 58}};
constexpr int kScreenCoin = -3, kScreenFlower = -2, kScreenUnread = -1, kScreenGate = -4, kScreenFixed = -5;

// One field of a level's file: its cells (elements of id 10), its monoliths (600), and its gate
// (501) with the gate's colour.
struct ScreenField {
    std::vector<ScreenCell> cells;
    std::vector<ScreenCell> fixed;
    std::optional<ScreenCell> gate;
    int gate_colour = -1;
    int flowers = 0;  // as the file lays them out
};

// The fields of a level's file, in order (lea_1, lea_2, ...).
inline std::vector<ScreenField> ReadScreenFields(const std::filesystem::path& file) {
    const std::string text = ReadWholeFile(file);
    static const std::regex kField(R"(lea_(\d+)\s*=\s*\{)");
    static const std::regex kElement(R"(\{ id = (\d+); pos = \{(\d+),(\d+)\}; add = (\d+);)");
    std::vector<std::size_t> starts;
    for (std::sregex_iterator i(text.begin(), text.end(), kField), end; i != end; ++i)
        starts.push_back(static_cast<std::size_t>(i->position()));
    std::vector<ScreenField> fields;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::string part = text.substr(starts[k], k + 1 < starts.size() ? starts[k + 1] - starts[k] : std::string::npos);
        ScreenField f;
        for (std::sregex_iterator i(part.begin(), part.end(), kElement), end; i != end; ++i) {
            const int id = std::stoi((*i)[1].str());
            const ScreenCell at{std::stoi((*i)[2].str()), std::stoi((*i)[3].str())};
            if (id == 10) f.cells.push_back(at);
            if (id == 600) f.fixed.push_back(at);
            if (id == 300) ++f.flowers;
            if (id == 501) {
                f.gate = at;
                f.gate_colour = std::stoi((*i)[4].str()) - 1;
            }
        }
        if (!f.cells.empty()) fields.push_back(std::move(f));
    }
    return fields;
}

struct ScreenPoint {
    int x, y;
};
// A cell's middle on a 1024x768 window, for a field placed at the window's middle.
inline ScreenPoint ScreenCellAt(ScreenCell c) { return {80 + 54 * c.first, (c.first % 2 ? 105 : 74) + 62 * c.second}; }

// What the cells of the field hold on the screen.
inline ScreenBoard ReadScreenBoard(const platform::DecodedImage& w, const ScreenField& field) {
    ScreenBoard b;
    for (ScreenCell c : field.cells) {
        int& on = b[c];
        if (field.gate && c == *field.gate) {
            on = kScreenGate;
            continue;
        }
        if (std::find(field.fixed.begin(), field.fixed.end(), c) != field.fixed.end()) {
            on = kScreenFixed;
            continue;
        }
        const ScreenPoint at = ScreenCellAt(c);
        const platform::DecodedImage spot = Crop(w, {at.x + 13, at.y - 2, 5, 5});
        const auto is = [&spot](int red, int green, int blue, int tolerance) {
            return CountColor(spot, red, green, blue, tolerance) >= 20;
        };
        // A coin's gold is near the orange chips'; where a flower stands the cell's own blue shows.
        on = is(218, 155, 32, 12) ? kScreenCoin : is(133, 167, 212, 25) ? kScreenFlower : kScreenUnread;
        for (int k = 0; k < 4 && on == kScreenUnread; ++k)
            if (is(kScreenChipColours[k][0], kScreenChipColours[k][1], kScreenChipColours[k][2], 25)) on = k;
    }
    return b;
}

inline int CountOnScreenBoard(const ScreenBoard& b, int what) {
    int n = 0;
    for (const auto& [cell, on] : b) n += on == what ? 1 : 0;
    return n;
}

// Which of the fields stands on the screen: the one whose cells, those the other fields lack,
// read as pieces; -1 while none clearly does (a field leaving or coming in).
inline int ScreenFieldInPlay(const platform::DecodedImage& w, const std::vector<ScreenField>& fields) {
    if (fields.size() == 1) return 0;
    int best = -1;
    double best_share = 0.8;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const ScreenBoard b = ReadScreenBoard(w, fields[f]);
        int own = 0, read = 0;
        for (const auto& [cell, on] : b) {
            bool shared = false;
            for (std::size_t g = 0; g < fields.size() && !shared; ++g)
                shared = g != f && std::count(fields[g].cells.begin(), fields[g].cells.end(), cell) > 0;
            if (shared || on == kScreenGate || on == kScreenFixed) continue;
            ++own;
            read += on == kScreenUnread ? 0 : 1;
        }
        const double share = own > 0 ? static_cast<double>(read) / own : 0;
        if (share > best_share) {
            best_share = share;
            best = static_cast<int>(f);
        }
    }
    return best;
}

inline std::vector<ScreenCell> ScreenNeighbours(const ScreenBoard& b, ScreenCell c) {
    const int col = c.first, row = c.second, odd = col % 2;
    std::vector<ScreenCell> out;
    for (ScreenCell n : {ScreenCell{col, row - 1}, ScreenCell{col, row + 1}, ScreenCell{col - 1, row - 1 + odd},
                         ScreenCell{col + 1, row - 1 + odd}, ScreenCell{col - 1, row + odd}, ScreenCell{col + 1, row + odd}})
        if (b.count(n)) out.push_back(n);
    return out;
}

// The chain to draw, of three to five chips of one colour and coins (left out, coins would fill
// the board). Toward the flowers: the one beside the most of them, then the one nearest a flower
// (what it clears is refilled from above, which brings new chips beside a flower no chain reaches
// now), then the longest; the gate stays out. Through the gate (gate_colour >= 0): one that holds
// it, as a chip of its colour, else the one nearest it, then the longest. Empty when the board
// offers none.
inline std::vector<ScreenCell> ChooseScreenChain(const ScreenBoard& b, int gate_colour = -1) {
    std::vector<ScreenCell> targets;
    for (const auto& [cell, on] : b)
        if (on == (gate_colour >= 0 ? kScreenGate : kScreenFlower)) targets.push_back(cell);
    const auto colour_of = [&](ScreenCell c) {
        const int on = b.at(c);
        return on == kScreenGate ? (gate_colour >= 0 ? gate_colour : kScreenUnread) : on;
    };
    std::vector<ScreenCell> best, path;
    // Targets reached (beside a flower, on the gate), the nearness to the nearest target (minus its
    // squared distance on the screen), the length.
    std::tuple<int, int, std::size_t> best_score{-1, 0, 0};
    const auto score = [&] {
        int reached = 0, near = std::numeric_limits<int>::min();
        for (ScreenCell t : targets) {
            bool by = false;
            for (ScreenCell p : path) {
                if (gate_colour >= 0) {
                    by = by || p == t;
                } else {
                    const std::vector<ScreenCell> around = ScreenNeighbours(b, p);
                    by = by || std::find(around.begin(), around.end(), t) != around.end();
                }
                const int dx = ScreenCellAt(p).x - ScreenCellAt(t).x, dy = ScreenCellAt(p).y - ScreenCellAt(t).y;
                near = std::max(near, -(dx * dx + dy * dy));
            }
            reached += by ? 1 : 0;
        }
        return std::tuple<int, int, std::size_t>{reached, targets.empty() ? 0 : near, path.size()};
    };
    std::function<void()> extend = [&] {
        if (path.size() >= 3) {
            const auto s = score();
            if (s > best_score) {
                best_score = s;
                best = path;
            }
        }
        if (path.size() == 5) return;
        int colour = kScreenCoin;
        for (ScreenCell p : path) colour = colour == kScreenCoin ? colour_of(p) : colour;
        for (ScreenCell n : ScreenNeighbours(b, path.back())) {
            const int on = colour_of(n);
            if ((on == kScreenCoin || (on >= 0 && (colour == kScreenCoin || on == colour))) &&
                std::find(path.begin(), path.end(), n) == path.end()) {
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

// A tip's parchment, wherever it stands (the goal's panel at the top right left out); a click
// beside the board closes it.
inline bool ShowsATip(const platform::DecodedImage& w) {
    return CountColor(Crop(w, {0, 90, 840, 678}), 252, 240, 211, 20) > 15000;
}
constexpr ScreenPoint kBesideTheBoard{200, 300};

struct ScreenPlay {
    bool won = false;
    int chains = 0;       // chains drawn
    int gates = 0;        // chains drawn through a gate
    int tips = 0;         // tips closed
    // Each chain's field (from 1) and aim: F beside a flower, N toward one, G through the gate, g
    // toward it.
    std::string trail;
    std::string stopped;  // for a level not won: where it stopped
};

// Plays the level of the file on the screen until the gameplay log tells its win: a chain each
// time the board has settled (read alike three times in a row, frames apart), tips closed by a
// click beside the board. The flowers of the field in play first; a field with no flower a chain
// reaches left through its gate for another that has some left (as last seen there). A board that
// does not settle for long has something over it that a click closes (a tip elsewhere): a click
// beside the board. Gives up on the level's failure or after `guard`.
inline ScreenPlay PlayLevelOnScreen(const ScreenHands& hands, const std::filesystem::path& level_file,
                                    std::chrono::milliseconds guard = std::chrono::minutes(6)) {
    ScreenPlay play;
    const std::string level = level_file.stem().string();
    const std::vector<ScreenField> fields = ReadScreenFields(level_file);
    if (fields.empty()) {
        play.stopped = "the level's file lays out no cells";
        return play;
    }
    std::vector<int> flowers_left;
    for (const ScreenField& f : fields) flowers_left.push_back(f.flowers);
    const auto ended = [&] {
        const std::string log = hands.game_log();
        play.won = log.find("--- LEVEL WIN - FLOWER - " + level) != std::string::npos;
        if (log.find("--- LEVEL FAILED - " + level) != std::string::npos) play.stopped = "the level failed";
        return play.won || !play.stopped.empty();
    };
    const auto drag = [&](const std::vector<ScreenCell>& chain) {
        std::vector<std::pair<int, int>> points;
        for (ScreenCell c : chain) points.emplace_back(ScreenCellAt(c).x, ScreenCellAt(c).y);
        hands.drag(points);
        // The pointer leaves the board, so that no cell is read lit under it.
        hands.move(kBesideTheBoard.x, kBesideTheBoard.y);
    };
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
            for (int i = 0; i < 4 && ShowsATip(hands.screen()); ++i) {
                hands.click(kBesideTheBoard.x, kBesideTheBoard.y);
                const Clock::time_point gone = Clock::now() + std::chrono::seconds(4);
                while (Clock::now() < gone && ShowsATip(hands.screen())) hands.wait_frames(1);
            }
            reads.clear();
            since = Clock::now();
            continue;
        }
        const int in_play = ScreenFieldInPlay(s, fields);
        const ScreenBoard b = in_play >= 0 ? ReadScreenBoard(s, fields[in_play]) : ScreenBoard{};
        if (in_play != field_read) reads.clear();
        field_read = in_play;
        reads.push_back(b);
        if (reads.size() > 3) reads.erase(reads.begin());
        const bool settled =
            in_play >= 0 && reads.size() == 3 && reads[0] == b && reads[1] == b && CountOnScreenBoard(b, kScreenUnread) == 0;
        if (!settled) {
            if (Clock::now() - since > std::chrono::seconds(8)) {
                hands.click(kBesideTheBoard.x, kBesideTheBoard.y);
                reads.clear();
                since = Clock::now();
            }
            hands.wait_frames(4);
            continue;
        }
        const ScreenField& field = fields[in_play];
        flowers_left[in_play] = CountOnScreenBoard(b, kScreenFlower);
        std::vector<ScreenCell> chain = ChooseScreenChain(b);
        bool reaches_a_flower = false;
        for (ScreenCell c : chain)
            for (ScreenCell n : ScreenNeighbours(b, c)) reaches_a_flower = reaches_a_flower || b.at(n) == kScreenFlower;
        bool elsewhere = false;
        for (std::size_t f = 0; f < fields.size(); ++f)
            elsewhere = elsewhere || (static_cast<int>(f) != in_play && flowers_left[f] > 0);
        bool to_gate = false, through = false;
        if (!reaches_a_flower && field.gate && (elsewhere || flowers_left[in_play] == 0)) {
            chain = ChooseScreenChain(b, field.gate_colour);
            to_gate = true;
            through = std::find(chain.begin(), chain.end(), *field.gate) != chain.end();
        }
        if (chain.empty()) {
            hands.wait_frames(8);
            continue;
        }
        drag(chain);
        play.trail += std::to_string(in_play + 1) + (through ? "G " : to_gate ? "g " : reaches_a_flower ? "F " : "N ");
        ++play.chains;
        play.gates += through ? 1 : 0;
        // The chain taken: the board changes before it settles again.
        for (const Clock::time_point changed = Clock::now() + std::chrono::seconds(5); Clock::now() < changed;) {
            const platform::DecodedImage now = hands.screen();
            if (ScreenFieldInPlay(now, fields) != in_play || ReadScreenBoard(now, field) != b) break;
            hands.wait_frames(1);
        }
        reads.clear();
        since = Clock::now();
    }
    if (!ended()) play.stopped = "no win after " + std::to_string(play.chains) + " chains";
    return play;
}

}  // namespace ztest
