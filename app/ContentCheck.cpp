#include "app/ContentCheck.h"

#include "app/Application.h"
#include "engine/content/ContentValidator.h"
#include "engine/input/ControlMapContent.h"

namespace app {

ContentCheck CheckContent(const std::filesystem::path& dir) {
    Application application(ApplicationSettings{dir, std::nullopt, false, 1});
    ContentCheck check;
    check.problems = engine::ValidateContent(
        application.Library(), application.Types(),
        {{std::string(engine::ControlMapContentKind), engine::CheckControlMapContent}});
    check.files = application.Library().ListFiles().size();
    return check;
}

}  // namespace app
