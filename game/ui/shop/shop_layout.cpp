// A pack row: the currency's picture on the left; the title, and under it the amount a gem pack
// gives and the sale ribbon; then the buy button and the advertisement button on the right, each
// with what it pays over its price. Everything stays inside the row frame's border.

#include "game/ui/shop/shop_layout.h"

#include <string>

#include "engine/core/guard.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_library.h"
#include "game/core/flow/app_manager.h"
#include "game/core/texts/app_languages.h"
#include "game/kit/dialogs/dialog_panel.h"
#include "game/kit/dialogs/scroll_list_layout.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"
#include "game/ui/shop/shop.h"

namespace {

using engine::Color;

// The row frame's border is 0.2 units at the sides; at this height 0.25 at the top and 0.17 at
// the bottom.
constexpr engine::Vector2 kRowSize{8.4f, 1.5f};
constexpr engine::Vector2 kButtonSize{1.8f, 0.95f};
constexpr float kButtonY = -0.03f;
constexpr float kBuyX = 1.0f, kAdX = 2.95f;  // the ad button ends 0.15 inside the border
constexpr float kTextLeft = -2.8f, kTextWidth = 2.7f;
constexpr float kTextSize = ScreenLayout::kMinTextSize, kLineHeight = 0.44f;
const Color kNameColor = Color::FromHex("#FFF3D6");
const Color kTextColor = Color::FromHex("#E8DCC4");
const Color kRibbonText = Color::FromHex("#FFFFFF");
// On the purple advertisement pill: white reads at 5.2:1.
const Color kOnWatch = Color::FromHex("#FFFFFF");

// The fields every pack shows, whatever it sells.
struct PackParts {
    engine::Text* name = nullptr;
    engine::Text* amount = nullptr;
    engine::Text* price = nullptr;
    engine::Text* pays = nullptr;
    engine::Text* sale = nullptr;
    engine::GameObject* ribbon = nullptr;
    engine::Button* buy = nullptr;
    engine::Button* ad = nullptr;
    engine::Text* ad_price = nullptr;
    engine::Text* ad_pays = nullptr;
};

// How a button asks its price: a currency (gems) or an advertisement.
struct ButtonLook {
    const char* sprite;
    const char* price_icon;
    Color price_color;
};
const ButtonLook kGemPrice{"button_buy", "icon_gem", kTextColor};
const ButtonLook kAdPrice{"button_watch", "icon_ads", kOnWatch};

engine::Text& MakeLeftText(const char* name, engine::Transform& parent, float x, float y,
                           float width, float height, float font_size, bool bold, Color color) {
    engine::Text& text = UIBuild::MakeText(name, parent, {x + width / 2, y}, {width, height}, "",
                                           font_size, bold, color);
    text.alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

// The payout on top, the price under it: the price's icon and its text.
engine::Button& MakePackButton(const std::string& name, engine::Transform& row, float x,
                               const ButtonLook& look, std::function<void()> on_click,
                               engine::Text*& pays, engine::Text*& price) {
    engine::Button& button = UIBuild::MakeButton(name, row, {x, kButtonY}, kButtonSize,
                                                 ArtLibrary::GetSprite(look.sprite), on_click);
    engine::Transform& at = button.transform();
    pays = &UIBuild::MakeText("Pays", at, {0, 0.2f}, {1.6f, kLineHeight}, "", kTextSize, true,
                              kNameColor);
    UIBuild::MakeImage("Currency", at, {-0.45f, -0.22f}, {0.34f, 0.34f},
                       ArtLibrary::GetSprite(look.price_icon))
        .preserveAspect = true;
    price = &UIBuild::MakeText("Price", at, {0.17f, -0.22f}, {0.9f, kLineHeight}, "", kTextSize,
                               true, look.price_color);
    return button;
}

engine::GameObject& MakeRow(const std::string& name, engine::Transform& content,
                            const char* currency_icon) {
    engine::GameObject& row = UIBuild::MakeRect(name, content, {0, 0}, kRowSize);
    engine::Transform& root = row.transform();
    UIBuild::MakeImage("Frame", root, {0, 0}, kRowSize, ArtLibrary::GetSprite("row_frame"));
    UIBuild::MakeImage("Icon", root, {-3.4f, 0}, {0.9f, 0.9f}, ArtLibrary::GetSprite(currency_icon))
        .preserveAspect = true;
    return row;
}

// A gem pack states its amount under its title, with the ribbon after it; a coin pack's title
// is its amount, and its ribbon takes the line's start.
PackParts MakePackParts(engine::GameObject& row, bool with_amount, const std::string& buy_name,
                        const ButtonLook& buy_look, std::function<void()> on_buy,
                        const std::string& ad_name, std::function<void()> on_ad) {
    engine::Transform& root = row.transform();
    PackParts parts;
    parts.name = &MakeLeftText("Name", root, kTextLeft, 0.25f, kTextWidth, kLineHeight, kTextSize,
                               true, kNameColor);
    if (with_amount)
        parts.amount = &MakeLeftText("Amount", root, kTextLeft, -0.25f, 1.1f, kLineHeight,
                                     kTextSize, true, kTextColor);

    // Wide enough for the longest ribbon ("Best value"), and clear of the buy button after a
    // gem pack's amount.
    constexpr engine::Vector2 kRibbon{1.65f, 0.4f};
    const float ribbon_x = (with_amount ? kTextLeft + 1.15f : kTextLeft) + kRibbon.x / 2;
    engine::Image& ribbon = UIBuild::MakeImage("SaleCover", root, {ribbon_x, -0.25f}, kRibbon,
                                               ArtLibrary::GetSprite("sale_ribbon"));
    parts.ribbon = &ribbon.gameObject();
    parts.sale = &UIBuild::MakeText("Sale", ribbon.transform(), {0.04f, 0}, {1.55f, kLineHeight},
                                    "", kTextSize, true, kRibbonText);

    parts.buy = &MakePackButton(buy_name, root, kBuyX, buy_look, on_buy, parts.pays, parts.price);
    parts.ad = &MakePackButton(ad_name, root, kAdX, kAdPrice, on_ad, parts.ad_pays, parts.ad_price);
    return parts;
}

template <class Pack>
void Fill(Pack& pack, const PackParts& parts) {
    pack.label_name = parts.name;
    pack.label_price = parts.price;
    pack.label_pays = parts.pays;
    pack.description_sale = parts.sale;
    pack.transform_sale_cover = parts.ribbon;
    pack.button_buy = parts.buy;
    pack.button_ad = parts.ad;
    pack.label_ad_price = parts.ad_price;
    pack.label_ad_pays = parts.ad_pays;
}

CoinPack& MakeCoinPack(engine::Transform& content, int index, const CoinData& data) {
    const std::string at = std::to_string(index);
    engine::GameObject& row = MakeRow("CoinPack_" + at, content, "icon_coin");
    auto& pack = row.AddComponent<CoinPack>();
    pack.coin_data = data;
    Fill(pack,
         MakePackParts(row, false, "InteractBuyCoinPack_" + at, kGemPrice,
                       engine::Guarded(&pack, &CoinPack::InteractBuy), "InteractAdCoinPack_" + at,
                       engine::Guarded(&pack, &CoinPack::InteractBuy2)));
    return pack;
}

// Both of a gem pack's buttons are paid by watching, so both are the advertisement's pill.
DiamondPack& MakeDiamondPack(engine::Transform& content, int index, const DiamondData& data) {
    const std::string at = std::to_string(index);
    engine::GameObject& row = MakeRow("DiamondPack_" + at, content, "icon_gem");
    auto& pack = row.AddComponent<DiamondPack>();
    pack.diamond_data = data;
    const PackParts parts = MakePackParts(row, true, "InteractBuyDiamondPack_" + at, kAdPrice,
                                          engine::Guarded(&pack, &DiamondPack::InteractBuy),
                                          "InteractAdDiamondPack_" + at,
                                          engine::Guarded(&pack, &DiamondPack::InteractBuy2));
    Fill(pack, parts);
    pack.label_amount = parts.amount;
    return pack;
}

}  // namespace

DialogBase& BuildShopDialog(engine::GameObject& holder, engine::Transform& panel) {
    engine::RectTransform& list = BuildScrollList(panel);
    auto& shop = holder.AddComponent<Shop>();
    // In the upper part of the frame's head, between its icon and its close button, over the
    // frame's note on videos.
    shop.label_title = &UIBuild::MakeText(
        "Title", panel, {0, kDialogPanelSize.y / 2 + kDialogHeadHeight * 0.7f}, {5.0f, 0.56f},
        std::string(AppLanguages::Text_shop_title), 0.44f, true, kNameColor);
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
