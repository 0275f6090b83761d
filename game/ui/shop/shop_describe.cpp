// The shop as it is built, opened or not: the texts of its rows as they stand.

#include "game/ui/shop/shop_describe.h"

#include "game/kit/dialogs/dialog.h"
#include "game/ui/shop/shop.h"

namespace {

// A missing label gives null, while a label that exists without text gives an empty string, so the
// dump tells the two apart.
engine::json::Document TextOf(const engine::Ref<engine::Text>& label) {
    const engine::Text* text = label.get();
    if (!text) return nullptr;
    return text->text;
}

engine::json::Document ButtonOf(const engine::Ref<engine::Button>& button,
                                const engine::Ref<engine::Text>& price,
                                const engine::Ref<engine::Text>& pays) {
    const engine::Button* shown = button.get();
    return {
        {"button", shown ? engine::json::Document(shown->gameObject().name) : nullptr},
        {"price", TextOf(price)},
        {"pays", TextOf(pays)},
    };
}

// `amount` arrives ready made because only the gem loop reads an amount label; the other fields
// have the same names in both pack types.
template <class Pack>
engine::json::Document PackOf(const Pack& pack, const char* kind, engine::json::Document amount) {
    // The ribbon is judged by its own active flag, so one switched on inside a closed shop is
    // still reported.
    const engine::GameObject* ribbon = pack.transform_sale_cover.get();
    return {
        {"kind", kind},
        {"name", TextOf(pack.label_name)},
        {"amount", std::move(amount)},
        {"sale", ribbon && ribbon->activeSelf() ? TextOf(pack.description_sale) : nullptr},
        {"buy", ButtonOf(pack.button_buy, pack.label_price, pack.label_pays)},
        {"ad", ButtonOf(pack.button_ad, pack.label_ad_price, pack.label_ad_pays)},
    };
}

}  // namespace

engine::json::Document DescribeShop() {
    const Dialog* manager = Dialog::Instance.get();
    const Shop* shop =
        manager ? dynamic_cast<const Shop*>(manager->Find(DialogEnum::DialogId::Shop)) : nullptr;
    // A missing manager, no shop found and a dialog of another type all end here as null.
    if (!shop) return nullptr;
    engine::json::Document packs = engine::json::Document::array();
    // References that no longer resolve are skipped, so a place in `packs` can differ from the
    // number in a button's name.
    for (const auto& ref : shop->CoinPacks)
        if (const CoinPack* pack = ref.get()) packs.push_back(PackOf(*pack, "coins", nullptr));
    for (const auto& ref : shop->DiamondPacks)
        if (const DiamondPack* pack = ref.get())
            packs.push_back(PackOf(*pack, "gems", TextOf(pack->label_amount)));
    return {{"title", TextOf(shop->label_title)}, {"packs", std::move(packs)}};
}
