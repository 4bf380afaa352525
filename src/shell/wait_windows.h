#pragma once
// Registers the wait windows Form10 and Form11 and the count-down Dialog, so
// that the windows and reply handlers that show or unload them reach them by
// name.
namespace shell {
void register_wait_windows();
}
