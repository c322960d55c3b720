// One element record as the editor holds it: the file's numbers, its slot's state in the current
// action, its layer, and the nodes that picture it on the board (built by editor_icons).
#pragma once

#include <boost/shared_ptr.hpp>

#include "engine/scene/z_node.h"
#include "game/editor/level_file.h"

namespace z_engine {
class TextNode;
}

// A record slot's states.
namespace RecordState {
inline constexpr int kFree = 0;
inline constexpr int kRemoved = 1;  // in the current action; undo brings it back
inline constexpr int kAdded = 2;    // in the current action; undo takes it away
inline constexpr int kPlaced = 3;
inline constexpr int kPreview = 4;  // the cursor preview, slot 0 of a main list
}  // namespace RecordState

struct EditorRecord {
    LevelFileRecord n{};
    int state = RecordState::kFree;
    int action = 0;
    int layer = 0;
    bool nodes_made = false;
    z_engine::NodePtr holder;
    z_engine::NodePtr icon;
    z_engine::NodePtr second;
    boost::shared_ptr<z_engine::TextNode> flag_text;
    boost::shared_ptr<z_engine::TextNode> extra_text;
    bool attach_second = false, attach_flag = false, attach_extra = false;

    bool InUse() const { return state == RecordState::kAdded || state == RecordState::kPlaced; }
};
