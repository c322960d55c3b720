// Nodes queued for one frame in buckets by screen row, then drawn bucket by bucket, so that a node
// lower on the screen is drawn over those higher up. A bucket draws at most 299 nodes: a further
// add lands in a place that is never drawn and is overwritten by the next.
#pragma once

#include "engine/scene/z_node.h"

class RowDrawQueue {
public:
    static constexpr int kBuckets = 769;
    static constexpr int kPlaces = 300;
    static constexpr int kDrawn = kPlaces - 1;

    // Bucket of the node's y, truncated and clamped to 0..767.
    void AddByY(const z_engine::NodePtr& node);
    void AddFirst(const z_engine::NodePtr& node);
    void AddLast(const z_engine::NodePtr& node);
    // Bucket of the row; rows past 768 go to 768.
    void AddAtRow(const z_engine::NodePtr& node, int row);
    // Updates and draws every queued node, bucket by bucket in insertion order, then empties.
    void DrawAll();

    int Count(int bucket) const { return bucket >= 0 && bucket < kBuckets ? counts_[bucket] : 0; }

private:
    void Append(int bucket, const z_engine::NodePtr& node);

    unsigned char has_content_ = 0;
    z_engine::NodePtr buckets_[kBuckets][kPlaces];
    int counts_[kBuckets] = {};
};

extern RowDrawQueue row_draw_queue;
