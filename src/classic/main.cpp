/*
 * Starts termbench-classic through the shell, with the classic wiring and window profile.
 */
#include "profile.h"
#include "wiring.h"
#include "shell/program_start.h"

int main(int argc, char* argv[])
{
    return shell::run_program(argc, argv, QStringLiteral("termbench-classic"), classic::wire, classic::main_window());
}
