// The Gears dialog: one row per gear, in data order, built once when the dialog is made.
#pragma once

#include "engine/ui/rect_transform.h"
#include "game/kit/dialogs/dialog_base.h"

class UIGears : public DialogBase {
  public:
    // Scene data: the scrolling content that holds the rows.
    engine::Ref<engine::RectTransform> transform_content_skill;

    void Init() override;
};
