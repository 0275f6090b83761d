// Where the game's content is when no --content-dir names it.
#pragma once

#include <string>

namespace app {

// An installed program's content, BRINDLEMOOR_INSTALLED_CONTENT from the program's own folder
// (so a package or a copied install finds it wherever it lies); else the source tree's that
// the program was built from.
std::string DefaultContentFolder();

}  // namespace app
