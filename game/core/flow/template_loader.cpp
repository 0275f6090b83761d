// Asynchronous template copies placed at their parent's origin.
#include "game/core/flow/template_loader.h"

#include "engine/assets/assets.h"
#include "engine/core/math.h"

void TemplateLoader::LoadTemplate(const engine::AssetReference* reference,
                                  engine::Transform* parent,
                                  std::function<void(engine::GameObject*)> OnCompleted) {
    // Leaving here drops OnCompleted uncalled, so a caller must not wait for it as a sign that the
    // request ended.
    if (!reference || !reference->RuntimeKeyIsValid()) return;
    engine::Assets::InstantiateAsync(
        *reference, parent, [OnCompleted = std::move(OnCompleted)](engine::GameObject* copy) {
            if (!copy) return;
            copy->transform().localPosition = engine::Vector3{0, 0, 0};
            copy->transform().localScale = engine::Vector3{1, 1, 1};
            copy->SetActive(true);
            // Runs last, so the callback can still override the placement and visibility set
            // above. Calling an empty std::function, the default argument, would throw.
            if (OnCompleted) OnCompleted(copy);
        });
}
