/*
 * Collects nodes into numbered buckets and later draws the buckets in rising order. The Add
 * methods differ only in how they choose the bucket, and Append does the storing. DrawAll drops
 * the node references and resets the counts for the next round.
 */
#include "game/field/row_draw_queue.h"

#include <algorithm>

#include "engine/core/z_numeric.h"
#include "engine/scene/z_node_registry.h"

RowDrawQueue row_draw_queue;

void RowDrawQueue::Append(int bucket, const z_engine::NodePtr& node) {
    has_content_ = 1;
    int& count = counts_[bucket];
    buckets_[bucket][count] = node;
    // The count stops at 299, which keeps the next write inside the 300 places. DrawAll therefore
    // clears one place beyond the count.
    if (count < kDrawn) ++count;
}

void RowDrawQueue::AddByY(const z_engine::NodePtr& node) {
    if (!node) return;
    const int y = z_engine::TruncateToInt(node->GetPosition().y);
    // A y of 900 goes to bucket 767, which leaves 768 for AddLast and AddAtRow.
    Append(std::clamp(y, 0, kBuckets - 2), node);
}

void RowDrawQueue::AddFirst(const z_engine::NodePtr& node) {
    if (node) Append(0, node);
}

void RowDrawQueue::AddLast(const z_engine::NodePtr& node) {
    if (node) Append(kBuckets - 1, node);
}

void RowDrawQueue::AddAtRow(const z_engine::NodePtr& node, int row) {
    if (node) Append(std::clamp(row, 0, kBuckets - 1), node);
}

void RowDrawQueue::DrawAll() {
    if (!has_content_) return;
    for (int b = 0; b < kBuckets; ++b) {
        for (int i = 0; i < counts_[b]; ++i) z_engine::UpdateAndDrawNode(buckets_[b][i]);
        // The queue holds nothing past its frame.
        for (int i = 0; i <= counts_[b] && i < kPlaces; ++i) buckets_[b][i].reset();
        counts_[b] = 0;
    }
    has_content_ = 0;
}
