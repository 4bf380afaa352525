#pragma once
// Memory the program has freed, given back to the system. The C library
// keeps what is freed for the program's next allocations: after a text of
// gigabytes has gone, the program would otherwise stay that large until it
// ends.
namespace platform {

// Gives the free pages of the heap back to the system. It walks the free
// memory of the heap, so call it once a large amount has been freed, not
// per allocation.
void give_back_free_memory();

} // namespace platform
