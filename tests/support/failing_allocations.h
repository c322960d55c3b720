// Memory running short, as under an address-space limit: while a FailingAllocations lives, the
// allocations through operator new (any thread, any form) of at least the bytes given throw
// std::bad_alloc (the nothrow forms return null): all of them, or only the nth from its start.
// Programs that use it link failing_allocations.cpp, which replaces the global operator new and
// delete with malloc and free.
#pragma once

#include <cstddef>

namespace ztest {

class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t at_least, int only_nth = 0);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    // Allocations refused since this began.
    int Refused() const;
};

}  // namespace ztest
