// The program under a limit on its address space (ulimit -v): it reserves
// little of its own, and where memory runs out anyway it says so.
#pragma once

#include <cstdint>
#include <string>

namespace qv::desktop {

// Call first in main, before any thread starts: each thread that allocates
// would otherwise reserve a malloc arena of its own (64 MB of address space
// each, with a GL driver's dozen threads more than a gigabyte).
void limit_malloc_arenas();

// Under a finite address-space limit, a fault (the GL driver meets a failed
// allocation as a bad pointer) or an abort (Xlib asserts when its reply
// buffer cannot grow) ends the program with a line saying that memory ran
// out, instead of a bare crash.
void report_faults_under_memory_limit();

// Under a finite address-space limit, a sentence to add to a failure that a
// shortage of memory may explain (the GL driver that cannot be loaded); else
// nothing.
std::string memory_limit_note();

// The line written then, for a limit of `bytes`.
std::string out_of_memory_line(std::uint64_t bytes);

}  // namespace qv::desktop
