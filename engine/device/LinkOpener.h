#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/WorldModule.h"

namespace engine {

class DebugLog;
class Trace;

/// Opens web addresses outside the app (the system's browser). One per world:
/// `world.AddModule<LinkOpener>(world.GetTrace(), world.Log())`, found with FindModule.
///
/// Only absolute http and https addresses open: a scheme of another kind (a file, a program, a
/// script) could make the device do something else than show a page. An address is handed to the
/// host as one string, never to a shell. Each opened address is traced on channel "device" as
/// `open "ADDRESS"`; a refused one is logged as a warning and opens nothing.
class LinkOpener final : public WorldModule {
public:
    /// What the host does with an address that passed the checks (headless: nothing). Runs after
    /// the trace line.
    using Handler = std::function<void(const std::string& address)>;

    /// Writes to `trace` and reports refusals to `log`; both must outlive the module.
    LinkOpener(Trace& trace, DebugLog& log) : _trace(trace), _log(log) {}

    /// Why `address` would be refused, or an empty string when it opens. For content checks.
    [[nodiscard]] static std::string Problem(std::string_view address);

    /// Opens `address` when Problem finds nothing; returns whether it opened.
    bool Open(std::string_view address);

    void SetHandler(Handler handler) { _handler = std::move(handler); }

private:
    Trace& _trace;
    DebugLog& _log;
    Handler _handler;
};

}  // namespace engine
