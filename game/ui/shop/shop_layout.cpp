// A pack row: the currency's picture on the left, the title with the sale ribbon under it, then
// the buy button and the advertisement button on the right.

#include "game/ui/shop/shop_layout.h"

#include <string>

#include "engine/core/guard.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_library.h"
#include "game/core/flow/app_manager.h"
#include "game/core/texts/app_languages.h"
#include "game/kit/dialogs/scroll_list_layout.h"
#include "game/kit/ui_build.h"
#include "game/ui/shop/shop.h"

namespace {

using engine::Color;

constexpr engine::Vector2 kRowSize{8.4f, 1.3f};
constexpr engine::Vector2 kButtonSize{1.7f, 0.7f};
constexpr float kBuyX = 1.45f, kAdX = 3.3f;
const Color kNameColor = Color::FromHex("#FFF3D6");
const Color kTextColor = Color::FromHex("#E8DCC4");
const Color kRibbonText = Color::FromHex("#FFFFFF");

// The fields every pack shows, whatever it sells.
struct PackParts {
    engine::Text* name = nullptr;
    engine::Text* price = nullptr;
    engine::Text* sale = nullptr;
    engine::GameObject* ribbon = nullptr;
    engine::Button* buy = nullptr;
};

engine::GameObject& MakeRow(const std::string& name, engine::Transform& content,
                            const char* currency_icon) {
    engine::GameObject& row = UIBuild::MakeRect(name, content, {0, 0}, kRowSize);
    engine::Transform& root = row.transform();
    UIBuild::MakeImage("Frame", root, {0, 0}, kRowSize, ArtLibrary::GetSprite("row_frame"));
    UIBuild::MakeImage("Icon", root, {-3.55f, 0}, {0.95f, 0.95f},
                       ArtLibrary::GetSprite(currency_icon))
        .preserveAspect = true;
    return row;
}

PackParts MakePackParts(engine::GameObject& row, const std::string& buy_name,
                        std::function<void()> on_buy, const std::string& ad_name,
                        std::function<void()> on_ad, const char* price_icon) {
    engine::Transform& root = row.transform();
    PackParts parts;
    parts.name = &UIBuild::MakeText("Name", root, {-1.45f, 0.24f}, {3.0f, 0.46f}, "", 0.38f, true,
                                    kNameColor);
    parts.name->alignment = engine::TextAnchor::MiddleLeft;

    engine::Image& ribbon = UIBuild::MakeImage("SaleCover", root, {-2.0f, -0.3f}, {1.9f, 0.44f},
                                               ArtLibrary::GetSprite("sale_ribbon"));
    parts.ribbon = &ribbon.gameObject();
    parts.sale = &UIBuild::MakeText("Sale", ribbon.transform(), {0.08f, 0}, {1.7f, 0.4f}, "", 0.28f,
                                    true, kRibbonText);

    engine::Button& buy = UIBuild::MakeButton(buy_name, root, {kBuyX, 0}, kButtonSize,
                                              ArtLibrary::GetSprite("button_buy"), on_buy);
    // A price in gems shows the gem; the word a gem pack shows needs the whole button.
    const bool has_icon = price_icon != nullptr;
    if (has_icon)
        UIBuild::MakeImage("Currency", buy.transform(), {-0.5f, 0.02f}, {0.44f, 0.44f},
                           ArtLibrary::GetSprite(price_icon))
            .preserveAspect = true;
    parts.price = &UIBuild::MakeText("Price", buy.transform(), {has_icon ? 0.2f : 0, 0.02f},
                                     {has_icon ? 1.0f : 1.5f, 0.5f}, "", 0.34f, true, kTextColor);
    parts.buy = &buy;

    engine::Button& ad = UIBuild::MakeButton(ad_name, root, {kAdX, 0}, kButtonSize,
                                             ArtLibrary::GetSprite("button_watch"), on_ad);
    UIBuild::MakeImage("Ads", ad.transform(), {-0.5f, 0}, {0.4f, 0.4f},
                       ArtLibrary::GetSprite("icon_ads"))
        .preserveAspect = true;
    UIBuild::MakeText("Label", ad.transform(), {0.2f, 0}, {1.0f, 0.45f},
                      std::string(AppLanguages::Text_watch_ads), 0.3f, true, kTextColor);
    return parts;
}

template <class Pack>
void Fill(Pack& pack, const PackParts& parts) {
    pack.label_name = parts.name;
    pack.label_price = parts.price;
    pack.description_sale = parts.sale;
    pack.transform_sale_cover = parts.ribbon;
    pack.button_buy = parts.buy;
}

CoinPack& MakeCoinPack(engine::Transform& content, int index, const CoinData& data) {
    const std::string at = std::to_string(index);
    engine::GameObject& row = MakeRow("CoinPack_" + at, content, "icon_coin");
    auto& pack = row.AddComponent<CoinPack>();
    pack.coin_data = data;
    Fill(pack,
         MakePackParts(row, "InteractBuyCoinPack_" + at,
                       engine::Guarded(&pack, &CoinPack::InteractBuy), "InteractAdCoinPack_" + at,
                       engine::Guarded(&pack, &CoinPack::InteractBuy2), "icon_gem"));
    return pack;
}

DiamondPack& MakeDiamondPack(engine::Transform& content, int index, const DiamondData& data) {
    const std::string at = std::to_string(index);
    engine::GameObject& row = MakeRow("DiamondPack_" + at, content, "icon_gem");
    auto& pack = row.AddComponent<DiamondPack>();
    pack.diamond_data = data;
    Fill(pack, MakePackParts(row, "InteractBuyDiamondPack_" + at,
                             engine::Guarded(&pack, &DiamondPack::InteractBuy),
                             "InteractAdDiamondPack_" + at,
                             engine::Guarded(&pack, &DiamondPack::InteractBuy2), nullptr));
    return pack;
}

}  // namespace

DialogBase& BuildShopDialog(engine::GameObject& holder, engine::Transform& panel) {
    engine::RectTransform& list = BuildScrollList(panel);
    auto& shop = holder.AddComponent<Shop>();
    const GameData& data = AppManager::Data();
    for (size_t i = 0; i < data.coin_packs.size(); ++i)
        shop.CoinPacks.push_back(
            &MakeCoinPack(list.transform(), static_cast<int>(i), data.coin_packs[i]));
    for (size_t i = 0; i < data.diamond_packs.size(); ++i)
        shop.DiamondPacks.push_back(
            &MakeDiamondPack(list.transform(), static_cast<int>(i), data.diamond_packs[i]));
    ShowScrollListFromTop(list);
    return shop;
}
