#pragma once
// The TQ52E and TQ31E windows that the power-saving work-mode dialog opens;
// those not built yet as empty windows that take the port over as the real
// ones will.
namespace app {
void wire_power_saving_windows();
}
