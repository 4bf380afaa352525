#pragma once
// Registers the windows and reply handlers of the main program, so that the
// shell can open them by name and the dispatcher can reach them.
namespace app {
void wire_termbench();
}
