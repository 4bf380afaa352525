/*
 * Starts termbench through the shell, with its wiring and main-window profile.
 */
#include "wiring.h"
#include "shell/program_start.h"

int main(int argc, char* argv[])
{
    return shell::run_program(argc, argv, QStringLiteral("termbench"), app::wire_termbench,
                              shell::termbench_main_window());
}
