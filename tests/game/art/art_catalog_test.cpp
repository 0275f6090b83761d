// The shipped art and sound content: everything loads, every name the data tables use exists,
// tiers differ, landscapes tile, and the recipe code reports faults with their file.
#include "game/art/art_catalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio/synth.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/art/palette_swap.h"
#include "game/core/data/icon_tables.h"

namespace {

const std::string kContent = BRINDLEMOOR_CONTENT_DIR;

// A file that can't be read fails the test under its relative path, but the helper still returns
// empty text, so the caller carries on and its parser meets an empty document.
std::string ReadContent(const std::string& relative) {
    const std::optional<std::string> text = engine::files::ReadText(kContent + "/" + relative);
    EXPECT_TRUE(text) << relative;
    return text.value_or("");
}

// The catalog is loaded on the first call and shared by later ones, so the tests don't paint the
// art again and the returned reference stays valid between them. The error is checked on each
// call.
const ArtCatalog& Shipped() {
    static const ArtCatalogResult result = LoadArtCatalog(kContent + "/art");
    EXPECT_EQ(result.error, "");
    return *result.value;
}

// A record that reads nothing: counts the elements of any table.
struct AnyRecord {
    template <class V>
    void Fields(V&) {}
};

// Only the number of rows matters to the callers: with three rows in bosses.json, they would ask
// for boss art 0, 1 and 2.
size_t TableSize(const std::string& file) {
    return engine::json::ParseArray<AnyRecord>(ReadContent("data/" + file)).value->size();
}

TEST(ArtCatalog, ShippedArtLoads) {
    const ArtCatalogResult result = LoadArtCatalog(kContent + "/art");
    ASSERT_TRUE(result.value) << result.error;
    EXPECT_GE(result.value->landscapes.size(), 4u);
}

// The fuzz target runs a loader alone: each must fill its part without the others before it.
TEST(ArtCatalog, EachLoaderAloneFillsWhatItFillsInTheWholeCatalog) {
    const std::string root = kContent + "/art";
    const ReadArtText read = [&root](const std::string& path) -> std::optional<std::string> {
        // The path is judged before the disk is touched, so a path leading out of the folder looks
        // to the loader like a file that can't be read.
        if (!StaysInArtFolder(path)) return std::nullopt;
        return engine::files::ReadText(root + "/" + path);
    };
    const ListArtFiles list = [&root](const std::string& folder) {
        return ArtFilesIn(root + "/" + folder);
    };
    size_t pictures = 0, animations = 0, hands = 0, landscapes = 0, bosses = 0;
    for (const ArtCatalogLoader load : ArtCatalogLoaders()) {
        // Each loader gets an empty catalog. One that relied on an earlier loader's entries would
        // report an error or add too few, and the sums below would fall short of the whole
        // catalog.
        ArtCatalog alone;
        ASSERT_EQ(load(read, list, alone).error, "");
        pictures += alone.pictures.size();
        animations += alone.animations.size();
        hands += alone.hero_hands.size();
        landscapes += alone.landscapes.size();
        bosses += alone.bosses.size();
    }
    // The whole catalog is the measure: the sums match only if the separate loaders together add
    // as many entries as the full load, with none lost or counted twice.
    const ArtCatalog& whole = Shipped();
    EXPECT_EQ(pictures, whole.pictures.size());
    EXPECT_EQ(animations, whole.animations.size());
    EXPECT_EQ(hands, whole.hero_hands.size());
    EXPECT_EQ(landscapes, whole.landscapes.size());
    EXPECT_EQ(bosses, whole.bosses.size());
}

TEST(ArtCatalog, CharactersHaveEveryClip) {
    struct Case {
        std::string name;
        // Each clip name comes with its smallest and largest allowed number of frames, both
        // included. The hero's walk has {4, 4}, so it needs exactly four frames, while his attack
        // may have four to six.
        std::vector<std::pair<const char*, std::pair<size_t, size_t>>> clips;
    };
    const std::pair<size_t, size_t> enemy{2, 4}, enemy_die{2, 3};
    std::vector<Case> cases = {{"hero",
                                {{"idle", {2, 4}},
                                 {"walk", {4, 4}},
                                 {"attack", {4, 6}},
                                 {"die", {3, 4}},
                                 {"hit", {1, 2}}}}};
    for (const char* enemy_name : {"slime", "goblin", "bat", "skeleton", "mushroom", "wolf"}) {
        cases.push_back(
            {enemy_name,
             {{"idle", enemy}, {"walk", enemy}, {"attack", enemy}, {"die", enemy_die}}});
    }
    // Bosses are taken from the data table, so a new row there needs art before this test passes.
    // No walk clip is asked of them, unlike the ordinary enemies.
    for (size_t boss = 0; boss < TableSize("bosses.json"); ++boss) {
        cases.push_back({BossArtName(static_cast<int>(boss)),
                         {{"idle", enemy}, {"attack", enemy}, {"die", enemy_die}}});
    }
    for (const Case& c : cases) {
        const std::string& name = c.name;
        const Animation* animation = Shipped().FindAnimation(name);
        ASSERT_NE(animation, nullptr) << name;
        for (const auto& [clip, range] : c.clips) {
            // A missing clip gives null, so it is checked before its frames are counted; the
            // message names both character and clip.
            const std::vector<engine::Bitmap>* frames = animation->Clip(clip);
            ASSERT_NE(frames, nullptr) << name << " " << clip;
            EXPECT_GE(frames->size(), range.first) << name << " " << clip;
            EXPECT_LE(frames->size(), range.second) << name << " " << clip;
        }
    }
}

TEST(ArtCatalog, BossesLookBiggerThanTheirBody) {
    // Art and table rows are paired by index, so their counts have to agree before the loop
    // compares them.
    ASSERT_EQ(Shipped().bosses.size(), TableSize("bosses.json"));
    for (size_t i = 0; i < Shipped().bosses.size(); ++i) {
        const Animation* boss = Shipped().FindAnimation(BossArtName(static_cast<int>(i)));
        const Animation* body = Shipped().FindAnimation(Shipped().bosses[i].base);
        ASSERT_TRUE(boss && body) << i;
        // Fewer pixels per unit means a larger figure: 32 pixels cover 4 units at 8 pixels per
        // unit, but only 2 units at 16.
        EXPECT_LT(boss->pixels_per_unit, body->pixels_per_unit) << i;
        // Size alone isn't enough: the first idle frame must also differ from the body's in its
        // pixels, so a boss can't be a plain enlarged copy.
        EXPECT_NE(boss->Clip("idle")->front(), body->Clip("idle")->front()) << i;
    }
}

TEST(ArtCatalog, EveryHeroFrameHasHandsInsideIt) {
    const Animation& hero = *Shipped().FindAnimation("hero");
    // A set counts each frame name once, so two anchors for one frame can't make up for a frame
    // that has none.
    std::set<std::string> anchored;
    for (const HandAnchor& hand : Shipped().hero_hands) anchored.insert(hand.frame);
    size_t frames = 0;
    for (const auto& [clip, list] : hero.clips) frames += list.size();
    EXPECT_EQ(anchored.size(), frames);
    // The first idle frame gives the bounds for all the anchors, which relies on the hero's frames
    // sharing one size.
    const engine::Bitmap& frame = hero.Clip("idle")->front();
    for (const HandAnchor& hand : Shipped().hero_hands) {
        EXPECT_TRUE(frame.Contains(hand.weapon_x, hand.weapon_y)) << hand.frame;
        EXPECT_TRUE(frame.Contains(hand.shield_x, hand.shield_y)) << hand.frame;
    }
}

TEST(ArtCatalog, EveryIconTheTablesNameExists) {
    // These names are listed by hand; the names from the icon tables and the numbered equipment
    // icons are added below, and the whole list is looked up in one pass.
    std::vector<std::string> names = {
        "item_box",     "button_craft", "icon_delete",  "tab_weapons",      "tab_armor",
        "tab_shield",   "tab_trinket",  "slot_empty",   "button_character", "button_settings",
        "button_close", "button_boss",  "hand_pointer", "hp_bar_frame",     "hp_bar_fill",
        "stat_health",  "stat_block"};
    for (const char* table :
         {"currency_icons.json", "skill_icons.json", "gear_icons.json", "boost_icons.json"}) {
        const auto entries =
            engine::json::ParseArray<IconEntry>(ReadContent(std::string("data/") + table));
        ASSERT_TRUE(entries.value) << table << ": " << entries.error;
        for (const IconEntry& entry : *entries.value) names.push_back(entry.name);
    }
    const auto kinds =
        engine::json::ParseArray<EquipmentIcon>(ReadContent("data/equipment_icons.json"));
    ASSERT_TRUE(kinds.value) << kinds.error;
    // The equipment kind's id selects the table whose rows are its levels. at() throws for an id
    // that isn't listed, so a new kind needs an entry here too.
    const std::map<int, std::string> tables = {
        {1, "weapons.json"}, {2, "armor.json"}, {3, "shields.json"}, {4, "trinkets.json"}};
    for (const EquipmentIcon& kind : *kinds.value) {
        const size_t levels = TableSize(tables.at(kind.id));
        // Levels count from 1, so a table with three rows asks for the icons of levels 1, 2 and 3.
        for (size_t level = 1; level <= levels; ++level) {
            names.push_back(kind.GetIcon(static_cast<int32_t>(level)));
        }
    }
    // EXPECT instead of ASSERT lets the loop go on, so one run reports every missing picture.
    for (const std::string& name : names) EXPECT_NE(Shipped().FindPicture(name), nullptr) << name;
    // Effects are looked up among the animations, not the pictures, so they can't join the list
    // above.
    for (const char* effect :
         {"fx_hit_spark", "fx_crit_burst", "fx_smoke_puff", "fx_coin", "fx_gem"}) {
        EXPECT_NE(Shipped().FindAnimation(effect), nullptr) << effect;
    }
}

TEST(ItemIcons, EveryLevelOfAKindLooksDifferent) {
    for (const ItemKind& kind : Shipped().items.kinds) {
        // EquipmentIcon builds the names here as well, so this test follows the same naming rule
        // as the icon tables.
        const EquipmentIcon naming{0, kind.prefix};
        for (int a = 1; a <= kind.levels; ++a) {
            // Starting at a + 1 compares each pair once and no icon with itself: three levels give
            // 1-2, 1-3 and 2-3.
            for (int b = a + 1; b <= kind.levels; ++b) {
                EXPECT_NE(Shipped().FindPicture(naming.GetIcon(a))->bitmap,
                          Shipped().FindPicture(naming.GetIcon(b))->bitmap)
                    << naming.GetIcon(a) << " and " << naming.GetIcon(b);
            }
        }
    }
}

// The checks run in a fixed order, and each step repairs only the fault just reported, so the next
// message proves that the previous check now passes.
TEST(ItemIcons, TiersMustCoverEveryLevelOnce) {
    // The same tiny art answers any path. It defines six symbols although its one row draws only m
    // and n, because recolouring refuses a symbol that the palette lacks.
    const ReadArtText read = [](const std::string&) {
        return std::optional<std::string>(
            "m = #000000\nn = #000000\nd = #000000\n"
            "g = #000000\na = #000000\nb = #000000\nmn\n");
    };
    ItemRecipes recipes;
    recipes.shapes = {{"blade", "items/blade.art", 0, 0}};
    recipes.materials = {{"iron", "#808080", "#606060", "#404040", "#ff0000"}};
    recipes.grips = {{"wood", "#a06030", "#603010"}};
    // The kind has three levels, but its tiers cover only 1 and 3. After the first tier the next
    // must start at level 2, so the tier 3-3 is the one reported.
    recipes.kinds = {
        {"weapon_",
         3,
         {{1, 1, "blade", "wood", false, {"iron"}}, {3, 3, "blade", "wood", false, {"iron"}}}}};
    EXPECT_EQ(PaintItemIcons(recipes, read).error,
              "items.json: weapon_ levels 3-3: expected a tier starting at level 2");
    // Moving the start to 2 closes the gap, but the tier now spans two levels with a single
    // material.
    recipes.kinds[0].tiers[1].first = 2;
    EXPECT_EQ(PaintItemIcons(recipes, read).error,
              "items.json: weapon_ levels 2-3: needs one material per level");
    // The count is right now, two materials for levels 2 and 3, so the check gets as far as the
    // names and finds that "gold" isn't among the recipes.
    recipes.kinds[0].tiers[1].materials = {"iron", "gold"};
    EXPECT_EQ(PaintItemIcons(recipes, read).error,
              "items.json: weapon_ levels 2-3: unknown material 'gold'");

    // The most icons a file may ask for paint; one more is refused before any is painted.
    recipes.kinds[0].levels = kMaxItemIcons;
    // One tier covers the full range, with one "iron" per level, so the recipe is valid in every
    // other respect and only the limit is tested.
    recipes.kinds[0].tiers = {{1, kMaxItemIcons, "blade", "wood", false,
                               std::vector<std::string>(kMaxItemIcons, "iron")}};
    const ItemIconsResult most = PaintItemIcons(recipes, read);
    ASSERT_EQ(most.error, "");
    EXPECT_EQ(most.value->icons.size(), static_cast<size_t>(kMaxItemIcons));
    // The limit counts the levels of all kinds together: 512 for weapon_ and 1 for armor_ make
    // 513, though neither kind alone goes past it.
    recipes.kinds.push_back({"armor_", 1, {{1, 1, "blade", "wood", false, {"iron"}}}});
    EXPECT_EQ(PaintItemIcons(recipes, read).error,
              "items.json: 513 item levels in all, more than 512");
}

TEST(PaletteSwap, RecoloursBySymbolAndNamesAMissingOne) {
    const std::string art = "# two pixels\nm = #ff0000\nk = #000000\nmk\n";
    // Only m is replaced, so the first pixel turns from red to green while k keeps its black.
    const engine::PixelArtResult swapped = ParseRecoloured(art, "x.art", {{"m", "#00ff00"}});
    ASSERT_TRUE(swapped.value) << swapped.error;
    // Frames are pairs of name and bitmap; the art names no frame, yet it still yields one.
    const engine::Bitmap& image = swapped.value->frames.front().second;
    EXPECT_EQ(engine::UnpackPixel(image.At(0, 0)), (engine::Color32{0, 255, 0, 255}));
    EXPECT_EQ(engine::UnpackPixel(image.At(1, 0)), (engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(ParseRecoloured(art, "x.art", {{"q", "#00ff00"}}).error,
              "x.art: no palette symbol 'q' to recolour");
    EXPECT_EQ(ParseRecoloured(art, "x.art", {{"m", "#12"}}).error.rfind("x.art:2:", 0), 0u);
}

TEST(BossLooks, OverlaySitsOnTheBodyInEveryFrame) {
    // The body's top is row 2 in the first frame and row 3 in the second.
    const std::map<std::string, std::string> files = {
        {"characters/blob.art",
         "b = #0000ff\n. = transparent\nframe idle_0\n...\n...\n.b.\n.b.\n"
         "frame idle_1\n...\n...\n...\n.b.\n"},
        {"bosses/hat.art", "y = #ffff00\ny\n"}};
    // A path that isn't in the map is reported as unreadable, which the "ghost" body at the end
    // relies on.
    const ReadArtText read = [&](const std::string& path) -> std::optional<std::string> {
        const auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
    // The hat is a single pixel and belongs over column 1, the only column where the body is
    // drawn.
    const BossLookResult look = PaintBossLook({"blob", "hat", 2, 1, 0, {}}, read);
    ASSERT_EQ(look.error, "");
    const std::vector<engine::Bitmap>& frames = *look.value->Clip("idle");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_FLOAT_EQ(look.value->pixels_per_unit, 8);
    for (int i = 0; i < 2; ++i) {
        // In frame 0, row 1 is clear, row 2 is the yellow hat and row 3 the blue body; in frame 1
        // the same three lie one row lower. A hat at a fixed row would float above the body in the
        // second frame.
        const int hat_row = 2 + i;  // the frame grew by one row; the hat sits on the body
        EXPECT_EQ(engine::UnpackPixel(frames[i].At(1, hat_row - 1)).a, 0) << i;
        EXPECT_EQ(engine::UnpackPixel(frames[i].At(1, hat_row + 1)),
                  (engine::Color32{0, 0, 255, 255}))
            << i;
        EXPECT_EQ(engine::UnpackPixel(frames[i].At(1, hat_row)),
                  (engine::Color32{255, 255, 0, 255}))
            << i;
    }
    EXPECT_EQ(PaintBossLook({"ghost", "", 2, 0, 0, {}}, read).error,
              "characters/ghost.art: cannot be read");
}

// Every path is answered, so only the check itself can refuse one.
std::optional<std::string> AnyArt(const std::string&) {
    return std::string(
        "m = #000000\nn = #000000\nd = #000000\ng = #000000\na = #000000\n"
        "b = #000000\nmn\n");
}

TEST(ArtPaths, ContentPathsStayInTheArtFolder) {
    struct Case {
        std::string base, overlay, error;
    };
    // Bases and overlays are names inside a folder of the art root, as in "characters/blob.art",
    // so climbing two levels already leaves the root. The second case starts inside the folder and
    // still ends outside, and the third has a good base so that the overlay is what gets refused.
    // The message repeats the name as it was given.
    const std::vector<Case> bosses = {
        {"../../secret", "", "base '../../secret' leads out of the art folder"},
        {"slime/../../../secret", "", "base 'slime/../../../secret' leads out of the art folder"},
        {"slime", "../../secret", "overlay '../../secret' leads out of the art folder"},
    };
    for (const Case& boss : bosses)
        EXPECT_EQ(PaintBossLook({boss.base, boss.overlay, 2, 0, 0, {}}, AnyArt).error, boss.error)
            << boss.base << " " << boss.overlay;

    // A shape gives its whole path from the art root. "items/../../x.art" goes into items, back to
    // the root and then one step above it, so looking only at how a path begins would not catch
    // it.
    for (const std::string art : {"../../secret.art", "/etc/secret.art", "items/../../x.art"}) {
        ItemRecipes recipes;
        recipes.shapes = {{"blade", art, 0, 0}};
        recipes.materials = {{"iron", "#808080", "#606060", "#404040", "#ff0000"}};
        recipes.grips = {{"wood", "#a06030", "#603010"}};
        recipes.kinds = {{"weapon_", 1, {{1, 1, "blade", "wood", false, {"iron"}}}}};
        EXPECT_EQ(PaintItemIcons(recipes, AnyArt).error,
                  "items.json: shape 'blade': art '" + art + "' leads out of the art folder");
    }
}

// A path is judged by where it leads, so a "." step is harmless. "a/.." leads back to the art
// folder itself, which is no file inside it, and is refused like the empty path.
TEST(ArtPaths, PlainPathsInsideTheFolderAreKept) {
    for (const char* path : {"characters/slime.art", "items/blade.art", "a/./b.art"})
        EXPECT_TRUE(StaysInArtFolder(path)) << path;
    for (const char* path : {"", "/abs.art", "../x.art", "a/../../x.art", "a/.."})
        EXPECT_FALSE(StaysInArtFolder(path)) << path;
}

TEST(ArtCatalog, AFaultyFileIsNamedWithItsLine) {
    const ReadArtText read = [](const std::string& path) -> std::optional<std::string> {
        if (path == "icons/bad.art") return "k = #000000\nkk\nk\n";
        return std::nullopt;
    };
    // Only the icons folder lists a file, so the broken picture is the single one to load.
    const ListArtFiles list = [](const std::string& folder) {
        return folder == "icons" ? std::vector<std::string>{"bad.art"} : std::vector<std::string>{};
    };
    const ArtCatalogResult result = LoadArtCatalog(read, list);
    EXPECT_FALSE(result.value);
    EXPECT_EQ(result.error.rfind("icons/bad.art:3:", 0), 0u) << result.error;
}

TEST(Landscapes, LayersTileWithoutASeam) {
    const auto landscapes = engine::json::ParseArray<Landscape>(ReadContent("art/landscapes.json"));
    ASSERT_TRUE(landscapes.value) << landscapes.error;
    for (const Landscape& landscape : *landscapes.value) {
        // The shape of a landscape is checked before it is painted, since the painting below uses
        // its size and layers.
        ASSERT_EQ(CheckLandscape(landscape), "");
        EXPECT_GE(landscape.layers.size(), 3u) << landscape.name;
        for (size_t i = 0; i < landscape.layers.size(); ++i) {
            // The strip is one column wider than the landscape. At a width of 64 the extra column
            // is 64, where the picture starts over, so it must equal column 0 in every row.
            const engine::Bitmap strip = PaintLayer(landscape.layers[i], landscape.width,
                                                    landscape.height, landscape.width + 1);
            bool seamless = true, painted = false;
            for (int y = 0; y < strip.height; ++y) {
                seamless &= strip.At(0, y) == strip.At(landscape.width, y);
                // A layer with nothing in it would match itself and pass as seamless, so column 0
                // must also hold at least one pixel that isn't fully transparent.
                painted |= engine::UnpackPixel(strip.At(0, y)).a != 0;
            }
            EXPECT_TRUE(seamless) << landscape.name << " layer " << i;
            EXPECT_TRUE(painted) << landscape.name << " layer " << i;
        }
    }
}

// Layers are numbered from 1 in the messages, so the fault in layers[1] is reported as layer 2.
// The first layer has a valid kind and is passed over.
TEST(Landscapes, CheckNamesTheBadLayer) {
    Landscape landscape{"meadow", 64, 32, 16, {{}, {}}};
    landscape.layers[0].kind = "sky";
    landscape.layers[1].kind = "hils";
    EXPECT_EQ(CheckLandscape(landscape), "meadow layer 2: unknown kind 'hils'");
    landscape.layers[1].kind = "hills";
    // With the kind repaired, the band is checked next: top 0.8 lies below bottom 0.2, which
    // breaks top < bottom although both are within 0 to 1.
    landscape.layers[1].top = 0.8f;
    landscape.layers[1].bottom = 0.2f;
    EXPECT_EQ(CheckLandscape(landscape),
              "meadow layer 2: band must satisfy 0 <= top < bottom <= 1");
}

// A strip at the largest size paints; past it, or past the pixels of the whole file, the file is
// refused by name before anything is painted.
TEST(Landscapes, SizesPastTheLimitsAreRefused) {
    LandscapeLayer sky;
    sky.kind = "sky";
    // The limits themselves are still allowed: 1024 by 512 passes, and one more column is refused.
    const Landscape largest{"meadow", kMaxLandscapeWidth, kMaxLandscapeHeight, 16, {sky}};
    EXPECT_EQ(CheckLandscapes({largest}), "");
    Landscape wide = largest;
    wide.width = kMaxLandscapeWidth + 1;
    EXPECT_EQ(CheckLandscapes({wide}),
              "meadow: size 1025 x 512 out of range (8 to 1024 wide, 8 to 512 high)");
    Landscape layered = largest;
    // A layer of the largest size has 1024 x 512 = 524288 pixels, so four layers make 2097152,
    // exactly the limit, and the fifth brings it to 2621440.
    layered.layers.resize(4, layered.layers[0]);
    EXPECT_EQ(CheckLandscapes({layered}), "");
    layered.layers.push_back(layered.layers[0]);
    EXPECT_EQ(CheckLandscapes({layered}), "the landscapes paint 2621440 pixels, more than 2097152");
    // Five landscapes of one layer reach the same total as one landscape of five, so the limit
    // holds for the file, not for a single landscape.
    EXPECT_EQ(CheckLandscapes({largest, largest, largest, largest, largest}),
              "the landscapes paint 2621440 pixels, more than 2097152");

    // By now layered has its fifth layer, so the loader receives the oversized file; other paths
    // are answered with the shipped art. The loader has to put the file's name before the message.
    const ReadArtText read = [&](const std::string& path) -> std::optional<std::string> {
        if (path == "landscapes.json") return engine::json::WriteArray(std::vector{layered});
        return ReadContent("art/" + path);
    };
    const ListArtFiles no_plain_art = [](const std::string&) { return std::vector<std::string>{}; };
    const ArtCatalogResult result = LoadArtCatalog(read, no_plain_art);
    EXPECT_EQ(result.error,
              "landscapes.json: the landscapes paint 2621440 pixels, more than 2097152");
}

TEST(Sounds, EverySoundIdHasAShortAudibleRecipe) {
    for (const char* name :
         {"Fx_Touch_Button", "Fx_UnBox", "Fx_Purchase_Coin_Completed", "Fx_Sword_Woosh",
          "Fx_Hit_Body", "Fx_Dead", "Fx_Wear_Equipment", "Fx_Craft_item", "Fx_Merge", "Fx_Coin",
          "Fx_Diamond", "Fx_Notice_Boss", "Fx_Monster_Attack"}) {
        const auto recipe = engine::json::Parse<engine::SoundRecipe>(
            ReadContent(std::string("sound/") + name + ".json"));
        ASSERT_TRUE(recipe.value) << name << ": " << recipe.error;
        EXPECT_EQ(engine::CheckSoundRecipe(*recipe.value), "") << name;
        // The recipe is checked before it is turned into samples. The low rate of 8000 samples per
        // second keeps the test quick and makes the length easy to count.
        const std::vector<float> samples = engine::Synthesize(*recipe.value, 8000);
        float peak = 0;
        // Samples swing to both sides of zero, so the peak is taken from their absolute values.
        for (float s : samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f) << name;
        // The lower bound is 8000 x 5 / 100 = 400 samples, or 0.05 seconds, and the upper one
        // 4800, or 0.6 seconds. The multiplication comes first because 5 / 100 alone is 0 in whole
        // numbers.
        EXPECT_GE(samples.size(), 8000u * 5 / 100) << name;
        EXPECT_LE(samples.size(), 8000u * 6 / 10) << name;
    }
}

TEST(Sounds, BackgroundMusicLoopsQuietly) {
    const auto music =
        engine::json::Parse<engine::MusicRecipe>(ReadContent("sound/Background.json"));
    ASSERT_TRUE(music.value) << music.error;
    EXPECT_EQ(engine::CheckMusicRecipe(*music.value), "");
    // The recipe itself must ask to be looped; nothing here compares the end of the samples with
    // their start.
    EXPECT_TRUE(music.value->looped);
    const std::vector<float> samples = engine::SynthesizeMusic(*music.value, 8000);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // The peak is bounded on both sides: above 0.05 so that the music isn't silent, below 0.7 so
    // that it stays clear of full volume.
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, 0.7f);
}

TEST(Animation, FramesGroupIntoClipsByName) {
    // Only an underscore followed by nothing but digits is cut off: "attack_12" loses both digits,
    // while "fx_2b" keeps its ending because of the letter and "end_" because no digit follows.
    const std::pair<const char*, const char*> cases[] = {{"walk_0", "walk"},
                                                         {"attack_12", "attack"},
                                                         {"idle", "idle"},
                                                         {"fx_2b", "fx_2b"},
                                                         {"end_", "end_"}};
    for (const auto& [frame, clip] : cases) EXPECT_EQ(ClipName(frame), clip) << frame;
}

}  // namespace
