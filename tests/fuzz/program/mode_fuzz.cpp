// The fuzz target of one receive mode, RECEIVE_MODE (the build makes one per
// mode of the main program's dispatch table).
#include "program_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const program_fuzz::ModeTarget target = program_fuzz::mode_target(RECEIVE_MODE);
    return program_fuzz::run(target, data, size);
}
