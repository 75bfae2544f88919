/*
 * Turns the parsed options into one run and its exit code. A play run settles its inputs first, in
 * the order script, trace file, control map and first scene, and leaves before any scripted frame
 * when one of them fails. After that a ScenarioPlayer drives the application, and the expectations
 * and content errors are judged together at the end. Checking and completing share one report and
 * one rule: errors fail the run, warnings do not. Trace and summary go to `out` and problems to
 * `err`, so the two can be redirected apart.
 */
#include "app/Runner.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "app/Application.h"
#include "app/ContentCheck.h"
#include "app/ContentCompletion.h"
#include "app/ScenarioPlayer.h"
#include "engine/content/ContentManager.h"

namespace app {

int Runner::Run(std::ostream& out, std::ostream& err) {
    switch (_options.command) {
        case RunCommand::Help:
            out << UsageText();
            return 0;
        case RunCommand::Play:
            return Play(out, err);
        case RunCommand::Check:
            return Check(out, err);
    }
    return 2;
}

// The relative folder depends on the working directory, so the same options can read other content
// when started elsewhere. A folder given by the user is returned untested.
std::filesystem::path Runner::ContentDir() const {
    if (!_options.contentDir.empty()) {
        return _options.contentDir;
    }
    // From the repository root the local folder wins; elsewhere the one the program was built from.
    if (std::filesystem::exists("content/project.json")) {
        return "content";
    }
    return TIPTOE_DEFAULT_CONTENT_DIR;
}

int Runner::Play(std::ostream& out, std::ostream& err) {
    ScenarioScript script;
    if (!_options.scriptPath.empty()) {
        script = LoadScenarioFile(_options.scriptPath);
        if (!script.IsValid()) {
            for (const std::string& error : script.errors) {
                err << error << '\n';
            }
            return 2;
        }
    }

    // Declared before the application, so it is destroyed after it: the trace keeps a pointer to
    // this stream as its echo.
    std::ofstream traceFile;
    std::ostream* traceOut = &out;
    if (!_options.tracePath.empty()) {
        // Opening empties an existing file. With the script checked first, a broken script leaves
        // an earlier trace as it was.
        traceFile.open(_options.tracePath);
        if (!traceFile) {
            err << "tiptoe: cannot write the trace to '" << _options.tracePath
                << "': check the folder exists\n";
            return 2;
        }
        traceOut = &traceFile;
    }

    Application application(
        ApplicationSettings{ContentDir(), _options.language, _options.mobile, _options.seed});
    if (!application.ControlMapErrors().empty()) {
        // The boy would get no input: content errors, like those 'tiptoe check' reports.
        for (const engine::ContentError& error : application.ControlMapErrors()) {
            err << error.Format() << '\n';
        }
        return 1;
    }
    engine::World& world = application.World();
    // The echo comes before the start line and the first scene's load, so that what they trace is
    // written out too.
    world.GetTrace().SetEcho(traceOut);
    world.GetTrace().Emit("runner", "start seed " + std::to_string(_options.seed));
    if (!application.LoadFirstScene()) {
        err << "tiptoe: the first scene could not be loaded; run 'tiptoe check' for the content errors\n";
        return 1;  // a content error, like a broken control map
    }

    const float frameSeconds = 1.f / static_cast<float>(_options.framesPerSecond);
    ScenarioPlayer player(application, frameSeconds, _options.seconds);
    std::vector<std::string> failures;
    if (_options.scriptPath.empty()) {
        // The default of 10 s is 600 frames at 60 frames a second.
        player.RunUntil(_options.seconds.value_or(RunOptions::DefaultSecondsWithoutScript));
    } else {
        failures = player.Play(script);
        // The script does not cut the run short: one that ends at 3 s with `--seconds 5` is
        // followed by 2 s more. If the limit is already reached, this returns at once.
        if (_options.seconds) {
            player.RunUntil(*_options.seconds);
        }
    }
    world.GetTrace().Emit("runner", "end after " + std::to_string(world.Time().FrameCount()) + " frames");
    for (const std::string& failure : failures) {
        err << failure << '\n';
    }
    if (const std::size_t errors = application.Content().ErrorCount(); errors > 0) {
        // A scene or template that failed to load mid-run: the trace has each error at its place.
        err << "tiptoe: " << errors << (errors == 1 ? " content error" : " content errors")
            << " during the run (in the trace); run 'tiptoe check' for the content folder\n";
        return 1;
    }
    return failures.empty() ? 0 : 1;
}

int Runner::Check(std::ostream& out, std::ostream& err) {
    const std::filesystem::path dir = ContentDir();
    if (!std::filesystem::is_directory(dir)) {
        err << "tiptoe: '" << dir.string() << "' is not a folder; give the content folder to check\n";
        return 2;
    }
    if (_options.complete) {
        return Complete(dir, out, err);
    }
    const ContentCheck check = CheckContent(dir);
    ReportCheck(check, dir, out, err);
    return check.ErrorCount() == 0 ? 0 : 1;
}

int Runner::Complete(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
    ContentCompletion completion;
    {
        Application application(ApplicationSettings{dir, std::nullopt, false, 1});
        completion = CompleteContent(application.Library(), application.Types());
    }
    // The completed texts are checked as they would be written; a file is written only when the
    // completion leaves no error in it.
    ContentCheck check = CheckContent(dir, completion.texts);
    // Put in before the count below, so a problem met while completing also keeps its file from
    // being written and counts towards the exit code.
    check.problems.insert(check.problems.begin(), completion.problems.begin(), completion.problems.end());
    bool written = true;
    for (const auto& file : completion.texts) {
        const std::string& path = file.first;  // named, not bound: lambdas cannot capture bindings in C++20
        const std::size_t errors = static_cast<std::size_t>(std::count_if(
            check.problems.begin(), check.problems.end(), [&](const engine::ContentError& problem) {
                return problem.file == path && !problem.IsWarning();
            }));
        // A skipped file needs no flag of its own, since its errors already make the exit code 1.
        // Other files are still written: with one bad file out of three, two are replaced.
        if (errors > 0) {
            err << "tiptoe: " << path << " is not completed: " << errors
                << (errors == 1 ? " error remains" : " errors remain") << " in it (listed below)\n";
            continue;
        }
        if (std::string why = ReplaceContentFile(dir, path, file.second); !why.empty()) {
            err << "tiptoe: cannot write " << path << ": " << why << '\n';
            // A failed write is not among the check's problems, so only this flag carries it to
            // the exit code.
            written = false;
            continue;
        }
        for (const Completion& done : completion.completions) {
            if (done.file == path) {
                out << "completed " << done.Describe() << '\n';
            }
        }
    }
    ReportCheck(check, dir, out, err);
    return check.ErrorCount() == 0 && written ? 0 : 1;
}

void Runner::ReportCheck(const ContentCheck& check, const std::filesystem::path& dir, std::ostream& out,
                         std::ostream& err) {
    for (const engine::ContentError& problem : check.problems) {
        err << problem.Format() << '\n';
    }
    // Warnings are shown with their place but pass the check: the content runs as written.
    const std::size_t errors = check.ErrorCount();
    // Relies on ErrorCount counting entries of `problems`: 5 problems with 2 errors leave 3
    // warnings.
    const std::size_t warnings = check.problems.size() - errors;
    out << "checked " << check.files << " content files in " << dir.string() << ": " << errors
        << (errors == 1 ? " error" : " errors");
    if (warnings > 0) {
        out << ", " << warnings << (warnings == 1 ? " warning" : " warnings");
    }
    out << '\n';
}

}  // namespace app
