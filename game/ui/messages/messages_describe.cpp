// The texts as the player reads them.

#include "game/ui/messages/messages_describe.h"

#include "game/ui/messages/ui_message.h"

// Null stands for a missing message display, a message object hidden by itself or by a parent, and
// a missing label. A message on show with an empty text still gives a string.
engine::json::Document DescribeShownMessage() {
    const UIMessage* messages = UIMessage::Instance.get();
    if (messages && messages->transform_ui_message &&
        messages->transform_ui_message->activeInHierarchy() && messages->text_message)
        return messages->text_message->text;
    return nullptr;
}

// A missing UIMessage and a null from ShownLevelUp both come out as JSON null, so a reader cannot
// tell them apart.
engine::json::Document DescribeLevelBanner() {
    const UIMessage* messages = UIMessage::Instance.get();
    const std::string* shown = messages ? messages->ShownLevelUp() : nullptr;
    return shown ? engine::json::Document(*shown) : engine::json::Document(nullptr);
}

engine::json::Document DescribeInformation() {
    const UIMessage* message = UIMessage::Instance.get();
    if (!message || !message->IsEnabledInformation()) return nullptr;
    // A label that is not set gives null under its own key, so the six keys are there whenever the
    // information is enabled.
    auto text = [](const engine::Ref<engine::Text>& t) {
        return t ? engine::json::Document(t->text) : nullptr;
    };
    return {{"level", text(message->text_level)},
            {"ability", text(message->text_ability_message)},
            {"damage", text(message->text_damage)},
            {"def", text(message->text_def)},
            {"block", text(message->text_block_change)},
            {"hp", text(message->text_hp)}};
}
