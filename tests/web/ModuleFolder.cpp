// The suites that serve through web::Serving run from folders of their own, so the server's
// module is looked for in the program's folder too, from before the first test.
#include "forms/Module.h"

namespace {

[[maybe_unused]] const bool added =
    (forms::addModuleFolder(QStringLiteral(VANDRELIX_MODULE_FOLDER)), true);

}  // namespace
