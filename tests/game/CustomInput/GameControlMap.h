#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/content/ContentLibrary.h"
#include "engine/input/ControlMapContent.h"
#include "engine/input/InputSystem.h"
#include "game/CustomInput/PlayerInputActions.h"

namespace testing_support {

/// Registers the game's own control-map file with `app`'s input system over the test content's
/// copy of it (which the application registered), so scenes of the test data read the real
/// control map even before the copy is brought up to date.
inline void RegisterGameControlMap(app::Application& app) {
    const engine::ContentLibrary gameContent(TIPTOE_DEFAULT_CONTENT_DIR);
    const std::string path(game::PlayerInputActions::ControlMapPath);
    std::vector<engine::ContentError> errors;
    const auto lookup = gameContent.FindDocument(path, engine::ControlMapContentKind, errors);
    ASSERT_NE(lookup.document, nullptr) << lookup.problem;
    app.Input().AddControlMap(path, engine::ControlMapTextOf(lookup.text));
}

}  // namespace testing_support
