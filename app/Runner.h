#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/RunOptions.h"

namespace app {

struct ContentCheck;

/// The `tiptoe` program: plays the game headless or checks content, as the options say.
/// Exit codes: 0 success, 1 a failed expectation or content errors found, 2 bad input.
class Runner {
public:
    explicit Runner(RunOptions options) : _options(std::move(options)) {}

    int Run(std::ostream& out, std::ostream& err);

private:
    int Play(std::ostream& out, std::ostream& err);
    int Check(std::ostream& out, std::ostream& err);
    int Complete(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);
    [[nodiscard]] std::filesystem::path ContentDir() const;
    // The check's problems on `err`, then its summary line on `out`.
    static void ReportCheck(const ContentCheck& check, const std::filesystem::path& dir, std::ostream& out,
                            std::ostream& err);

    RunOptions _options;
};

}  // namespace app
