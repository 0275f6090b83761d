// The one look of the skill and gear rows, and the pool that recycles them.
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/framework/pools/pool_enums.h"
#include "game/kit/dialogs/scroll_list_layout.h"

class DialogBase;
class UpgradeRow;

// A row's pooled object, named `name`, with the rect of a row as tall as a description of
// `description_lines` lines needs; the caller adds its row to it and then builds the look.
engine::GameObject& MakeUpgradeRowObject(const char* name, engine::Transform* parent,
                                         PoolEnums::PoolGlobalId pool, int description_lines);

// The look of a row on `root`, laid out in its rect, wired to `row` (its texts, button and
// markers); answers the image of the row's own icon, which the skill or gear row keeps under its
// own name.
engine::Image& BuildUpgradeRow(engine::GameObject& root, UpgradeRow& row);

// Registers `make` as the template of `pool` and puts a register under `parent` that makes
// `count` rows in advance, and more when they run out.
void MakeUpgradeRowPool(PoolEnums::PoolGlobalId pool,
                        engine::GameObject& (*make)(engine::Transform* parent), int32_t count,
                        engine::Transform& parent);

// The contents of an upgrade dialog: the row pool first, so the rows are there when the dialog
// wakes and asks for them, then the dialog and its scroll list in the frame's panel.
template <class Dialog>
DialogBase& BuildUpgradeDialog(engine::GameObject& holder, engine::Transform& panel,
                               PoolEnums::PoolGlobalId pool,
                               engine::GameObject& (*make_row)(engine::Transform* parent),
                               int32_t rows) {
    MakeUpgradeRowPool(pool, make_row, rows, holder.transform());
    auto& dialog = holder.AddComponent<Dialog>();
    dialog.transform_content_skill = &BuildScrollList(panel);
    return dialog;
}
