/*
 * Passes the arguments after the program name to RunCli.
 */
#include <iostream>

#include "cli/commands.h"

int main(int argc, char** argv) {
    qm::cli::Args args(argv + 1, argv + argc);
    return qm::cli::RunCli(args, std::cout, std::cerr);
}
