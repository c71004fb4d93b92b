#pragma once

// Counts the heap allocations a program makes between two calls. Linking
// allocation_count.cpp into a program replaces its global operator new and
// delete with ones that count (and otherwise use malloc and free).

namespace molvane::testing {

void StartCountingAllocations();
// The allocations since StartCountingAllocations; counting stops.
long StopCountingAllocations();

}  // namespace molvane::testing
