#pragma once
// The TQ52E settings and TQ31E parameter windows that the power-saving
// work-mode dialog opens, with the TQ52E settings reply handler.
namespace app {
void wire_power_saving_windows();
}
