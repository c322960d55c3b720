// A list of callbacks, each run once after its delay.
#pragma once

#include <vector>

#include <boost/function.hpp>

namespace z_engine {

class DelayedCalls {
public:
    typedef boost::function<void()> Callback;

    void Add(const Callback& callback, int delay_ms);
    void Push(float seconds, const Callback& callback);
    // Negative dt takes the frame's delta time. Due entries run in the order they were added.
    void Update(float dt);

private:
    struct Entry {
        float seconds;
        Callback callback;
    };
    std::vector<Entry> entries_;
    // Entries added by callbacks during Update wait here, so the walked list never reallocates.
    std::vector<Entry> added_while_updating_;
    bool updating_ = false;
};

}  // namespace z_engine
