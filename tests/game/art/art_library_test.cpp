// The art library over the game's own content: the hero's clips raise their events where the
// hero's code listens, every sound id has a clip (the tune as music), and the templates the
// battle needs exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/templates.h"
#include "engine/audio/synth.h"
#include "engine/core/world.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/art/art_library.h"
#include "game/battle/fighter_templates.h"
#include "game/battle/hero/held_item_templates.h"
#include "game/battle/landscape/landscape_templates.h"
#include "game/framework/template_keys.h"
#include "game/scenes/game_scenes.h"

namespace {

// Loads the game's content into the static library a single time, then checks it through the
// library's static lookups. Each test first asserts that the shared load error is empty, so a bad
// content folder shows the loader's message instead of a string of missing clips. Clips are judged
// by their events. Sounds are synthesised again from their recipe files and compared sample by
// sample. Template keys are gathered from the library's own counts and looked up after
// registration.
class ArtLibraryTest : public testing::Test {
  protected:
    // Only the error text is kept, since the loaded content stays in the library itself for the
    // tests to query.
    static void SetUpTestSuite() { error_ = ArtLibrary::Load(BRINDLEMOOR_CONTENT_DIR).error; }
    static inline std::string error_;
};

// Keeps the order in which the clip stores its events, so comparing the result checks sequence and
// duplicates as well as names.
std::vector<std::string> EventNames(const engine::AnimationClip& clip) {
    std::vector<std::string> names;
    for (const auto& event : clip.events()) names.push_back(event.functionName);
    return names;
}

TEST_F(ArtLibraryTest, HeroAttackLoopsWithStartStrikeAndEnd) {
    ASSERT_EQ(error_, "");
    const auto attack = ArtLibrary::GetClip("hero", "attack");
    ASSERT_TRUE(attack);
    EXPECT_TRUE(attack->loop);
    EXPECT_EQ(EventNames(*attack),
              (std::vector<std::string>{"StartAnimation", "ActionAnimation", "EndAnimation"}));
    const auto& events = attack->events();
    // The strike has to fall strictly inside the clip, while the end event sits exactly on its
    // length.
    EXPECT_GT(events[1].time, 0);
    EXPECT_LT(events[1].time, attack->length());
    EXPECT_FLOAT_EQ(events[2].time, attack->length());

    const auto die = ArtLibrary::GetClip("hero", "die");
    ASSERT_TRUE(die);
    EXPECT_FALSE(die->loop);
    EXPECT_EQ(EventNames(*die), std::vector<std::string>{"EndAnimation"});
}

// Looks the sounds up by the exact spelling given here; the name is streamed into each failure
// because the loop would otherwise hide which one was missing.
TEST_F(ArtLibraryTest, EverySoundAndTheMusicIsSynthesised) {
    ASSERT_EQ(error_, "");
    for (const char* name :
         {"Fx_Touch_Button", "Fx_UnBox", "Fx_Purchase_Coin_Completed", "Fx_Sword_Woosh",
          "Fx_Hit_Body", "Fx_Dead", "Fx_Wear_Equipment", "Fx_Craft_item", "Fx_Merge", "Fx_Coin",
          "Fx_Diamond", "Fx_Notice_Boss", "Fx_Monster_Attack", "Background"}) {
        const auto clip = ArtLibrary::GetSound(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0) << name;
    }
    EXPECT_FALSE(ArtLibrary::GetSound("Fx_Nothing"));
}

// A recipe with voices is music, whatever its name; in the shipped content that is the tune alone.
TEST_F(ArtLibraryTest, TheTuneIsSynthesisedAsMusicAndEveryOtherRecipeAsAnEffect) {
    ASSERT_EQ(error_, "");
    const std::filesystem::path folder = std::filesystem::path(BRINDLEMOOR_CONTENT_DIR) / "sound";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const std::string name = entry.path().stem().string();
        const auto text = engine::files::ReadText(entry.path());
        ASSERT_TRUE(text) << name;
        // Effect files go through the music parser too. It must accept them and leave the voices
        // empty, which is what tells the two kinds apart below.
        const auto music = engine::json::Parse<engine::MusicRecipe>(*text);
        ASSERT_TRUE(music.value) << name;
        // Checks both directions: the tune must have voices, and a file of another name must have
        // none.
        EXPECT_EQ(!music.value->voices.empty(), name == "Background") << name;
        const auto clip = ArtLibrary::GetSound(name);
        ASSERT_TRUE(clip) << name;
        // The samples are read only after this call.
        clip->Prepare();
        ASSERT_TRUE(clip->samples()) << name;
        if (!music.value->voices.empty()) {
            // The expected samples come from the same synthesiser, so this proves which route the
            // library took for the recipe, not how the result sounds.
            EXPECT_EQ(*clip->samples(), engine::ToPcm16(engine::SynthesizeMusic(*music.value)))
                << name;
        } else {
            const auto effect = engine::json::Parse<engine::SoundRecipe>(*text);
            ASSERT_TRUE(effect.value) << name;
            EXPECT_EQ(*clip->samples(), engine::ToPcm16(engine::Synthesize(*effect.value))) << name;
        }
    }
    // Guards against a folder that yields too few recipes for the loop to prove anything; at least
    // 15 are required.
    EXPECT_GT(files, 14);
}

TEST_F(ArtLibraryTest, TemplatesCoverEveryLookLevelAndEffect) {
    ASSERT_EQ(error_, "");
    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    RegisterGameTemplates();
    EXPECT_GE(EnemyLooks().size(), 6u);
    EXPECT_GE(LandscapeNames().size(), 4u);
    for (const auto& name : LandscapeNames()) {
        const auto& landscapes = ArtLibrary::Catalog().landscapes;
        const auto found = std::find_if(landscapes.begin(), landscapes.end(),
                                        [&](const auto& l) { return l.name == name; });
        // Stops the test here, because the next line dereferences the iterator.
        ASSERT_NE(found, landscapes.end());
        EXPECT_GE(found->layers.size(), 3u) << name;
    }
    // Boss keys count from 0, while weapon and shield levels count from 1 and include the last
    // level.
    std::vector<std::string> keys{TemplateKeys::kHero};
    for (int i = 0; i < BossCount(); ++i) keys.push_back(TemplateKeys::Boss(i));
    for (int level = 1; level <= WeaponLevels(); ++level)
        keys.push_back(TemplateKeys::Weapon(level));
    for (int level = 1; level <= ShieldLevels(); ++level)
        keys.push_back(TemplateKeys::Shield(level));
    for (int id = 1; id <= 10; ++id) keys.push_back(TemplateKeys::Fx(PoolEnums::PoolFxId(id)));
    for (const auto& key : keys) EXPECT_TRUE(engine::Templates::IsRegistered(key)) << key;
    // With a count of zero its loop above would add no key and the test would pass without
    // checking that kind.
    EXPECT_GT(BossCount(), 0);
    EXPECT_GT(WeaponLevels(), 0);
    EXPECT_GT(ShieldLevels(), 0);
}

}  // namespace
