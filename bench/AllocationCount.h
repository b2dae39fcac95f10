// Counts the heap allocations of the whole benchmark program: its own, the
// standard library's and SDL's (malloc, calloc and realloc are wrapped).
#pragma once

#include <cstdint>

namespace benchsupport {

// Allocations made since the program started.
uint64_t Allocations();

}  // namespace benchsupport
