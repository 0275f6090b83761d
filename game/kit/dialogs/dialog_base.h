// The base of every dialog: registers itself under its identifier when created, and shows or
// hides its visible root as it opens and closes.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/kit/dialogs/dialog.h"

class DialogBase : public engine::Behaviour {
  public:
    // Scene data.
    engine::Ref<engine::GameObject> transform_ui;
    DialogEnum::DialogId dialog_id = DialogEnum::DialogId::None;

    int32_t id = 0;
    bool is_enabled = false;

    void Register();
    void UnRegister();

    int32_t GetId() const { return id; }
    bool IsEnabled() const { return is_enabled; }
    virtual void Init();
    virtual void Enable();
    virtual void Disable();

    // The close button of the frame.
    void InteractClose();

  protected:
    void Awake() override;
    void OnDestroy() override;
};
