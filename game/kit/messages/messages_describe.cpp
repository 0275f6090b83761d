// The texts as the player reads them.

#include "game/kit/messages/messages_describe.h"

#include "game/kit/messages/ui_message.h"

namespace {

// A layer's text while the layer shows, else null.
engine::json::Document ShownText(const engine::Ref<engine::GameObject>& layer,
                                 const engine::Ref<engine::Text>& text) {
    // `activeInHierarchy` also counts the parents, so a layer that is switched on under a hidden
    // parent gives null. The reference tests cover a layer or text that was not set.
    if (layer && layer->activeInHierarchy() && text) return text->text;
    return nullptr;
}

}  // namespace

engine::json::Document DescribeShownMessage() {
    const UIMessage* messages = UIMessage::Instance.get();
    if (!messages) return nullptr;
    return ShownText(messages->transform_ui_message, messages->text_message);
}

engine::json::Document DescribeLevelBanner() {
    const UIMessage* messages = UIMessage::Instance.get();
    if (!messages) return nullptr;
    return ShownText(messages->transform_level_up, messages->text_level_up);
}

engine::json::Document DescribeInformation() {
    const UIMessage* message = UIMessage::Instance.get();
    // The display itself says whether the panel is open, unlike the two functions above, which
    // look at the layer's object.
    if (!message || !message->IsEnabledInformation()) return nullptr;
    // A missing text becomes a null value under its key, while a text that is present but empty
    // gives an empty string. The explicit Document gives both branches one type.
    auto text = [](const engine::Ref<engine::Text>& t) {
        return t ? engine::json::Document(t->text) : nullptr;
    };
    // All six keys are present whenever the panel is open.
    return {{"level", text(message->text_level)},
            {"ability", text(message->text_ability_message)},
            {"damage", text(message->text_damage)},
            {"def", text(message->text_def)},
            {"block", text(message->text_block_change)},
            {"hp", text(message->text_hp)}};
}
