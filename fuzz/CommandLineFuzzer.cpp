// Fuzzes the command-line parser: the input is split into arguments, one per line (an argument
// ends at a NUL byte, as in a real argument vector), and parsed as `tiptoe` would parse them.
// Every accepted choice must be one the runner can use as it is; every refusal must say why.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/RunOptions.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_command_line: %s\n", what);
    std::abort();
}

void CheckOptions(const app::RunOptions& options) {
    if (options.seconds && (!std::isfinite(*options.seconds) || *options.seconds <= 0.0)) {
        Fail("--seconds accepted a value that is not a positive finite number");
    }
    if (options.framesPerSecond < 1 || options.framesPerSecond > app::RunOptions::MaxFramesPerSecond) {
        Fail("--fps accepted a value outside 1 to 1000");
    }
    if (options.language && options.language->empty()) {
        Fail("--language accepted an empty name");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments{"tiptoe"};
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        arguments.emplace_back(text.substr(0, newline));
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    argv.push_back(nullptr);

    const app::CommandLineResult result =
        app::ParseCommandLine(static_cast<int>(arguments.size()), argv.data());
    if (result.options) {
        CheckOptions(*result.options);
    } else if (result.error.empty()) {
        Fail("a refusal without a message");
    }
    return 0;
}
