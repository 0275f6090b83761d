// The parallax manager and the background manager with every landscape's template.

#include "game/battle/landscape/landscape_layout.h"

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "game/battle/landscape/bg_manager.h"
#include "game/battle/landscape/landscape_templates.h"
#include "game/battle/landscape/parallax_manager.h"
#include "game/framework/template_keys.h"

// Creates the two landscape managers and gives the background manager one template key per
// landscape. The keys match those RegisterLandscapeTemplates registers, since both walk the same
// catalogue, and its order becomes the order of bgAsset.
void BuildLandscape() {
    engine::CreateGameObject("ParallaxManager").AddComponent<ParallaxManager>().referenceSpeed = 1;
    auto& backgrounds = engine::CreateGameObject("BgManager").AddComponent<BgManager>();
    for (const std::string& name : LandscapeNames())
        backgrounds.bgAsset.push_back({TemplateKeys::Landscape(name)});
}
