// Device settings over the preferences store, and the shared run-time values.
#include "game/core/state/contains.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/player_prefs.h"
#include "game/core/data/tag_enum.h"
#include "tests/game/bound_preferences.h"
#include "tests/game/game_state_fixture.h"

namespace {

// Checks the static accessors of Contains from two sides. The device settings pass through
// PlayerPrefs into a store in a scratch folder, set up anew for each test, so a test can write by
// one route and read by the other. The run-time values live in the shared game state and are
// changed directly, then put back by Reset. The tag label test at the end needs neither and uses
// no fixture.
class ContainsTest : public GameStateTest {
  protected:
    void SetUp() override { prefs_.emplace(folder_ / "prefs.json"); }
    void TearDown() override { prefs_.reset(); }

    // Declared before prefs_, because SetUp builds the file path from it and members are destroyed
    // in reverse order.
    ScratchFolder folder_{"contains_test"};
    std::optional<BoundPreferences> prefs_;
};

TEST_F(ContainsTest, FreshInstallHasTheDefaultsAndReadingStoresNothing) {
    EXPECT_TRUE(Contains::IsSoundOn());
    EXPECT_TRUE(Contains::IsMusicOn());
    EXPECT_EQ(Contains::SoundMount(), 1.0f);
    EXPECT_EQ(Contains::MusicMount(), 1.0f);
    EXPECT_FALSE(Contains::IsBatteryOn());
    EXPECT_TRUE(Contains::IsNotificationOn());
    EXPECT_EQ(Contains::LastVersionUpdate(), "2019052801");
    // The getters above have all run by now, so one that stored its default while reading would
    // have left its key behind.
    for (const char* key : {"IsSoundOn", "IsMusicOn", "SoundMount", "MusicMount", "IsBatteryOn",
                            "IsNotificationOn", "VersionUpdate"}) {
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
    }
    EXPECT_FALSE(prefs_->store().IsDirty());
}

TEST_F(ContainsTest, FlagsAreStoredAsOneOrZeroAndOnlyOneReadsAsOn) {
    Contains::SetIsSoundOn(false);
    // The fallback -1 is neither 0 nor 1, so a key that was never written cannot pass for a stored
    // flag.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsSoundOn", -1), 0);
    Contains::SetIsBatteryOn(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsBatteryOn", -1), 1);
    EXPECT_TRUE(Contains::IsBatteryOn());
    // Written past the setter: 2 is not zero, yet the flag must read as off.
    engine::PlayerPrefs::SetInt("IsSoundOn", 2);
    EXPECT_FALSE(Contains::IsSoundOn());
}

TEST_F(ContainsTest, VolumesAndVersionAreStoredUnchanged) {
    Contains::SetSoundMount(0.35f);
    // A stored 0 must stay 0 and not be taken for a missing value, which would read as 1.
    Contains::SetMusicMount(0);
    Contains::SetLastVersionUpdate("2020010101");
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("SoundMount"), 0.35f);
    EXPECT_EQ(Contains::MusicMount(), 0.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("VersionUpdate"), "2020010101");
}

TEST_F(ContainsTest, ResetBringsBackTheNeutralValues) {
    Contains::Inventory_armor_quantity = 3;
    Contains::Inventory_trinket_quantity_added = 2;
    Contains::time_craft_reduced = 1.5f;
    Contains::value_boost_dmg = 2;
    Contains::value_boost_gold = 0.5f;
    Contains::is_never_miss = true;
    game_state.Reset();
    EXPECT_EQ(Contains::Inventory_armor_quantity, 0);
    EXPECT_EQ(Contains::Inventory_trinket_quantity_added, 0);
    EXPECT_EQ(Contains::time_craft_reduced, 0.0f);
    // The damage boost is a factor, so its neutral value is 1; the gold boost is an added share
    // and rests at 0.
    EXPECT_EQ(Contains::value_boost_dmg, 1.0f);
    EXPECT_EQ(Contains::value_boost_gold, 0.0f);
    EXPECT_FALSE(Contains::is_never_miss);
    // Not changed above, so this compares the starting value itself.
    EXPECT_EQ(Contains::time_to_push, 36000);
}

TEST_F(ContainsTest, BoostIsOnOnlyAboveItsNeutralValue) {
    for (int32_t id = 0; id <= 6; ++id) EXPECT_FALSE(Contains::isBoostOn(id)) << id;
    Contains::value_boost_dmg = 1;  // a factor of exactly 1 changes nothing
    EXPECT_FALSE(Contains::isBoostOn(1));
    // Each value is just past its own neutral point: 0.01 is enough for gold, which starts from 0,
    // while the factors must exceed 1.
    Contains::value_boost_dmg = 1.5f;
    Contains::value_boost_def = 2;
    Contains::value_boost_gold = 0.01f;
    Contains::value_boost_rate_drop_gold = 1.1f;
    Contains::is_never_miss = true;
    for (int32_t id = 1; id <= 5; ++id) EXPECT_TRUE(Contains::isBoostOn(id)) << id;
    // Ids on either side of 1 to 5 name no boost and stay off even while all five are on.
    EXPECT_FALSE(Contains::isBoostOn(0));
    EXPECT_FALSE(Contains::isBoostOn(6));
}

TEST(TagEnum, KeysAreTheContactLabels) {
    EXPECT_EQ(TagEnum::GetKey(TagEnum::TagId::Enemy), "Enemy");
    EXPECT_EQ(TagEnum::GetKey(TagEnum::TagId::Player), "Player");
    // A number without a tag of its own gives an empty label.
    EXPECT_EQ(TagEnum::GetKey(static_cast<TagEnum::TagId>(7)), "");
}

}  // namespace
