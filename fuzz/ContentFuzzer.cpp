// Fuzzes the content check of `tiptoe check`: the input becomes one file of an otherwise empty
// content folder, validated as the runner validates a folder. The first byte picks the file's role
// ('0' a scene, '1' a template, '2' data assets, '3' project.json, '4' a control map; any other
// byte counts modulo 5); the rest is the file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/Application.h"
#include "app/RunOptions.h"
#include "app/Runner.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentValidator.h"
#include "engine/input/ControlMapContent.h"

namespace {

constexpr std::array<std::string_view, 5> RolePaths{
    "scenes/fuzz.json", "templates/fuzz.json", "data/fuzz.json", "project.json", "input/fuzz.json",
};
constexpr std::size_t ControlMapRole = 4;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz_content: %s\n", what.c_str());
    std::abort();
}

// A content folder of the process's own, removed when the process exits normally.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tiptoe-fuzz-content-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            Fail("cannot make a temporary content folder from " + pattern);
        }
        _root = pattern;
        for (std::string_view path : RolePaths) {
            std::filesystem::create_directories((_root / path).parent_path());
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

const ScratchFolder& Scratch() {
    static const ScratchFolder folder;
    return folder;
}

// The registry of every engine and game type, as the runner's application makes it. Made once,
// over the empty folder: an application per input would cost more than most checks.
const engine::TypeRegistry& Types() {
    static const app::Application application(app::ApplicationSettings{Scratch().Root(), {}, false, 1});
    return application.Types();
}

// The check as the runner calls it.
void Validate() {
    const engine::ContentLibrary library(Scratch().Root());
    const std::vector<engine::ContentError> errors = engine::ValidateContent(
        library, Types(), {{std::string(engine::ControlMapContentKind), engine::CheckControlMapContent}});
    for (const engine::ContentError& error : errors) {
        if (error.file.empty() || error.reason.empty()) {
            Fail("an error without its file or reason: " + error.Format());
        }
    }
}

// The whole `tiptoe check`, for control maps: the runner's application registers them at start,
// before the check runs.
void RunCheck() {
    app::RunOptions options;
    options.command = app::RunCommand::Check;
    options.contentDir = Scratch().Root().string();
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = app::Runner(options).Run(out, err);
    // A check finds the folder clean (0) or reports its errors (1), and says which.
    const bool clean = err.str().empty();
    if (!(exitCode == 0 && clean) && !(exitCode == 1 && !clean)) {
        Fail("check exited with " + std::to_string(exitCode) + " and wrote:\n" + err.str());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)Types();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t role = static_cast<unsigned char>(data[0] - '0') % RolePaths.size();
    const std::filesystem::path file = Scratch().Root() / RolePaths[role];
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
        if (!out) {
            Fail("cannot write " + file.string());
        }
    }
    if (role == ControlMapRole) {
        RunCheck();
    } else {
        Validate();
    }
    std::filesystem::remove(file);
    return 0;
}
