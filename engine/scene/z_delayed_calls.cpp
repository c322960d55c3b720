/*
 * Counts callbacks down in seconds as Update passes time to them; Add converts, so 1500 ms becomes
 * 1.5.
 */
#include "engine/scene/z_delayed_calls.h"

#include <algorithm>

#include "engine/core/z_random.h"

namespace z_engine {

void DelayedCalls::Add(const Callback& callback, int delay_ms) {
    Push(static_cast<float>(delay_ms) / 1000.0f, callback);
}

void DelayedCalls::Push(float seconds, const Callback& callback) {
    (updating_ ? added_while_updating_ : entries_).push_back(Entry{seconds, callback});
}

void DelayedCalls::Update(float dt) {
    if (dt < 0) dt = EngineTime::GetDelta();

    // Merges the waiting entries even when a callback throws.
    struct Pass {
        DelayedCalls& calls;
        explicit Pass(DelayedCalls& c) : calls(c) { calls.updating_ = true; }
        ~Pass() {
            calls.updating_ = false;
            // Due entries go before the waiting ones are merged in. Otherwise a zero-delay entry
            // added by a callback would be erased without having run; this way it runs in the next
            // Update.
            std::erase_if(calls.entries_, [](const Entry& e) { return e.seconds <= 0; });
            for (Entry& e : calls.added_while_updating_) calls.entries_.push_back(std::move(e));
            calls.added_while_updating_.clear();
        }
    } pass(*this);

    for (Entry& e : entries_) {
        e.seconds -= dt;
        if (e.seconds <= 0) e.callback();
    }
}

}  // namespace z_engine
