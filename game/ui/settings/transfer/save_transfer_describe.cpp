/*
 * Reads the labels and buttons back into a JSON document, so the dump tells what the panel holds
 * for display. The path is the exception: it comes from SaveTransfer itself, because its label has
 * only the shortened end and a cursor mark.
 */
#include "game/ui/settings/transfer/save_transfer_describe.h"

#include "engine/core/scene.h"
#include "game/ui/settings/transfer/save_transfer.h"

namespace {

// Without a default case a compiler can warn when a new step is not named here; Closed leaves the
// switch for the return below.
const char* StepName(SaveTransfer::Step step) {
    switch (step) {
        case SaveTransfer::Step::Path:
            return "path";
        case SaveTransfer::Step::Picking:
            return "picking";
        case SaveTransfer::Step::Confirm:
            return "confirm";
        case SaveTransfer::Step::Told:
            return "told";
        case SaveTransfer::Step::Closed:
            break;
    }
    return "closed";
}

// A missing label and an empty one both give an empty string.
std::string TextOf(const engine::Ref<engine::Text>& label) {
    const engine::Text* text = label.get();
    return text ? text->text : std::string();
}

bool Shows(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* shown = object.get();
    return shown && shown->activeSelf();
}

}  // namespace

engine::json::Document DescribeSaveTransfer() {
    const SaveTransfer* transfer = engine::FindObjectOfType<SaveTransfer>();
    if (!transfer) return nullptr;
    engine::json::Document out = {{"step", StepName(transfer->step())}};
    // Close hides the panel but leaves the old texts in its labels, so a closed panel reports its
    // step alone.
    if (transfer->step() == SaveTransfer::Step::Closed) return out;
    engine::json::Document lines = engine::json::Document::array();
    // Empty labels are left out, so an outcome with a headline and a detail gives two entries, not
    // four.
    for (const engine::Ref<engine::Text>& label : transfer->label_lines)
        if (std::string text = TextOf(label); !text.empty()) lines.push_back(std::move(text));
    out["title"] = TextOf(transfer->label_title);
    out["lines"] = std::move(lines);
    out["path"] = transfer->step() == SaveTransfer::Step::Path
                      ? engine::json::Document(transfer->path())
                      : engine::json::Document(nullptr);
    out["confirm"] = Shows(transfer->button_confirm)
                         ? engine::json::Document(TextOf(transfer->label_confirm))
                         : engine::json::Document(nullptr);
    out["cancel"] = Shows(transfer->button_cancel);
    return out;
}
