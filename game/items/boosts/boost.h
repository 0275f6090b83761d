// The boost dialog: one row per boost of the game data, in data order, in a scrolling list.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/items/boosts/boost_property.h"
#include "game/kit/dialogs/dialog_base.h"

class Boost : public DialogBase {
  public:
    // Scene data: the scrolling content the rows go into.
    engine::Ref<engine::GameObject> transform_content_boost;

    std::vector<engine::Ref<BoostProperty>> _boost;

    void Init() override;
    void Enable() override;
    void Disable() override;

  private:
    void SetRowsEnabled(bool value);
};
