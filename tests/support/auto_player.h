// The automatic player: plays the level in play in the real game, headless or in its window, through the chain
// input as a player's pointer would (button down on the first cell, one cell further each frame,
// button up), one chain every 1.5 s of game time and only on a calm board. It never fires a hero.
// Its rule is fixed and greedy: of the chains on the field in play, the one that takes the most
// goal pieces, then the longest (see ChooseChain); on a field without a goal piece left, the trans
// on the shortest way to a field that still holds some count as goal pieces. A puzzle level replays its solution instead, chain by
// chain.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/hands.h"

class S_GF;

namespace ztest {

using BoardCell = std::pair<int, int>;  // column, row

// One chain of a solution: the field it is drawn on and its cells in drag order.
struct SolutionChain {
    int field = 0;
    std::vector<BoardCell> cells;
};

// A solution file: one chain a line, "<field> <col>,<row> <col>,<row> ...", blank lines and lines
// starting with '#' skipped. False, with the line that broke it, on anything else.
bool ReadSolution(const std::string& path, std::vector<SolutionChain>& chains, std::string& error);

// The element kinds a task of the resources panel counts (its type, as the level's task names it).
std::vector<int> GoalKinds(int task_type);

// The greedy choice on a settled field: the chain with a colour, of three cells or more, that
// reaches the most elements of the goal kinds (tiles, coins and top pieces in its cells, plants and
// monoliths in or beside them, collectibles in or straight above them, and what the blast of a bomb
// or megabomb in it hits); failing that, the one with
// the most cells around goal pieces (beside one or above those, below one in its column, or beside a
// collectible's way down), which deals them new neighbours or clears the way; then the longest. Ties go to the first found
// (first cells bottom row first). Empty when the field offers none. The search is bounded, so a
// huge single-colour field still answers quickly with a long chain if not the longest.
// `goal_cells` are further cells that count as goal pieces there (the player's trans).
std::vector<BoardCell> ChooseChain(const S_GF& field, const std::vector<int>& goal_kinds,
                                   const std::vector<BoardCell>& goal_cells = {});

// The trans of the field in play on the shortest way, trans by trans, to a field that still holds
// a piece of the goal kinds; none when this field holds one or no field does.
std::vector<BoardCell> TransTowardsGoals(const std::vector<int>& goal_kinds);

struct AutoPlayResult {
    bool won = false;        // the goal was reached
    bool recorded = false;   // the win reached the level's record
    bool saved = false;      // and the saved profile (filled by the caller, who knows the file)
    int gold = 0;            // the gold the win brings to the level's building (filled by the caller)
    bool time_over = false;  // the level's time ran out first
    bool failed = false;     // the level failed (no move left in a puzzle, time out)
    int time_ms = 0;         // the level timer's played time at the goal (puzzles: game time)
    int moves = 0;           // chains the board accepted
    std::string why;         // for a level not won: where the player stopped
};

class AutoPlayer {
public:
    static constexpr int kChainGapMs = 1500;

    // An empty solution plays by the greedy rule. With `shell_first`, a level's collectible shell
    // still on the board is the only goal piece until it is taken, as a player told to take it plays.
    explicit AutoPlayer(std::vector<SolutionChain> solution = {}, bool shell_first = false)
        : solution_(std::move(solution)), shell_first_(shell_first) {}

    // One frame, from the frame the level came into play; `frame_ms` is the frame's game time.
    // `recorded` tells whether the level's record holds the win yet.
    void Step(Hands& hands, int frame_ms, bool recorded);
    void Step(HeadlessHge& hge, int frame_ms, bool recorded) {
        HeadlessHands hands(hge);
        Step(hands, frame_ms, recorded);
    }
    bool Finished() const { return finished_; }
    // A chain is being drawn: the button is held on the board.
    bool Dragging() const { return drag_step_ >= 0; }
    const AutoPlayResult& Result() const { return result_; }

private:
    bool Calm() const;
    bool NextChain();
    void Drag(Hands& hands);

    std::vector<SolutionChain> solution_;
    bool shell_first_ = false;
    std::size_t next_solution_ = 0;
    std::vector<BoardCell> chain_;
    int drag_step_ = -1;  // -1: no drag; else the cell the pointer is on, chain_.size() the release
    int chains_before_ = 0;
    int clock_ms_ = 0;
    int first_chain_ms_ = -1;
    int last_chain_ms_ = -1000000;
    std::size_t tried_ = static_cast<std::size_t>(-1);
    int tries_ = 0;
    bool finished_ = false;
    AutoPlayResult result_;
};

}  // namespace ztest
