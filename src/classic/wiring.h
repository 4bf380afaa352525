#pragma once
// Registers the windows and reply handlers of the classic edition, so that
// the shell can open them by name and the dispatcher can reach them.
namespace classic {
void wire();
}
