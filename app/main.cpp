/*
 * Parses the command line and runs the result; on a parse error it prints the usage and returns 2.
 */
#include <iostream>

#include "app/RunOptions.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    const app::CommandLineResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        std::cerr << "tiptoe: " << parsed.error << "\n\n" << app::UsageText();
        return 2;
    }
    return app::Runner(*parsed.options).Run(std::cout, std::cerr);
}
