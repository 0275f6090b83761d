// The messages: short messages, the boss warning, refusal texts and the information panel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <cerrno>
#include <filesystem>

#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/flow/player_message.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/texts/app_languages.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/kit/messages/message_extension.h"
#include "game/kit/messages/ui_message.h"
#include "tests/game/game_state_fixture.h"

namespace {

// The tests call the message functions and read the outcome back from the display's text fields
// and the active flags of its layers. The base fixture holds a world with only an event
// dispatcher, the next one builds a `UIMessage` by hand on top of it, and a third loads a save
// before that display exists. Time moves only when `Run` ticks the world, so how long a message
// lasts is measured in simulated seconds. The save tests make a load or a save fail through file
// faults or unusable paths, then check that the refusal arrives as a short message.
constexpr float kFrame = 1.0f / 60;

// A world with the event dispatcher and no message display.
class MessageWorldTest : public GameStateTest {
  protected:
    void SetUp() override {
        engine::CreateGameObject("Events").AddComponent<ActionEventDispatcher>();
    }

    // Ticks whole frames until their sum reaches `seconds`, so a time between two frames is
    // rounded up: 0.04 s would take three ticks. The sum is a float and may cost one frame more,
    // which is why the tests check a little before or after a deadline and not exactly on it.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.Tick(kFrame);
    }

    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

class MessageTest : public MessageWorldTest {
  protected:
    void SetUp() override {
        MessageWorldTest::SetUp();
        // The layers and texts are filled in after the component is added, and the layers are
        // hidden last, all inside this scope. `StartMessageTest` finds a message on screen
        // straight after `SetUp`, so the display has to wake after the hiding loop, or the loop
        // would switch that message off again.
        engine::World::BuildScope scope(world);
        engine::GameObject& root = engine::CreateGameObject("Messages");
        message = &root.AddComponent<UIMessage>();
        // Without a parent the object hangs directly under the root. The three layers are
        // therefore siblings that can be switched separately, while each panel sits inside its
        // layer and disappears with it.
        auto layer = [&](const char* name, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& made =
                engine::CreateGameObject(name, parent ? &parent->transform() : &root.transform());
            return made;
        };
        auto text = [&](engine::GameObject& parent) {
            return engine::Ref<engine::Text>(
                &engine::CreateGameObject("t", &parent.transform()).AddComponent<engine::Text>());
        };
        message->transform_ui_message = &layer("message", nullptr);
        message->panel_message = &layer("panel", message->transform_ui_message.get());
        message->text_message = text(*message->panel_message);
        message->transform_warning_boss = &layer("warning", nullptr);
        message->panel_warning_boss = &layer("panel", message->transform_warning_boss.get());
        message->transform_ui_information = &layer("information", nullptr);
        message->panel_information = &layer("panel", message->transform_ui_information.get());
        engine::GameObject& info = *message->panel_information;
        message->text_ability_message = text(info);
        message->text_damage = text(info);
        message->text_def = text(info);
        message->text_block_change = text(info);
        message->text_level = text(info);
        message->text_hp = text(info);
        message->icon_item =
            &engine::CreateGameObject("icon", &info.transform()).AddComponent<engine::Image>();
        // All layers start closed, so a layer found active later was opened by the display.
        for (auto* hidden :
             {message->transform_ui_message.get(), message->transform_warning_boss.get(),
              message->transform_ui_information.get()})
            hidden->SetActive(false);
    }

    bool MessageShown() const { return message->transform_ui_message->activeSelf(); }

    // Two saves in a row, each refused and told with `text`, which goes in its own time.
    void ExpectEverySaveRefused(std::string_view text) {
        // The second round shows that a refusal is told each time and not just once. Letting the
        // first message run out in between matters: otherwise the second `MessageShown` could be
        // answered by the message left over from the first save.
        for (int save = 0; save < 2; ++save) {
            EXPECT_FALSE(SaveGame::Save());
            EXPECT_TRUE(MessageShown());
            EXPECT_EQ(message->text_message->text, text);
            Run(1.5f);
            EXPECT_FALSE(MessageShown());
        }
    }

    // Points at a component of an object in `world`; it is set in `SetUp` and the fixture does not
    // delete it.
    UIMessage* message = nullptr;
};

TEST_F(MessageTest, ANewShortMessageReplacesTheOneOnScreen) {
    struct Case {
        float gap;      // seconds between the two messages
        float visible;  // the second still shows this long after it came
        float hidden;   // and is gone after this long
    };
    // Arriving during the first one's growth too: that growth jumps to full size and the
    // second keeps its own 1.2 s.
    for (const Case& c : {Case{0.5f, 1.15f, 1.25f}, Case{0.05f, 1.15f, 1.25f}}) {
        // With a gap of 0.5 s the second message is checked 1.65 s and 1.75 s after the first one
        // came. A timer left over from the first would end at 1.2 s and hide the second too early.
        // Each case ends with the layer hidden, so the next starts from a closed display.
        MessageExtension::DisplayMessage("first");
        EXPECT_TRUE(MessageShown());
        Run(c.gap);
        MessageExtension::MessageFullInventory(TabInventoryId::Shield);
        EXPECT_EQ(message->text_message->text, "No space for shield!!!");
        Run(c.visible);
        EXPECT_TRUE(MessageShown()) << c.gap;
        // `visible` has already elapsed, so only the remainder runs: 1.25 - 1.15 = 0.1 s.
        Run(c.hidden - c.visible);
        EXPECT_FALSE(MessageShown()) << c.gap;
    }
}

TEST_F(MessageTest, TheBossWarningRunsBesideAShortMessage) {
    MessageExtension::EnableWarningBoss();
    MessageExtension::DisplayMessage("hello");
    // By 1.3 s the short message has used up its 1.2 s while the warning is still up, so neither
    // ends the other. The warning must be gone at 2.3 s in total.
    Run(1.3f);
    EXPECT_FALSE(MessageShown());
    EXPECT_TRUE(message->transform_warning_boss->activeSelf());
    Run(1.0f);
    EXPECT_FALSE(message->transform_warning_boss->activeSelf());
}

TEST_F(MessageTest, RefusalTextsByTabAndCurrency) {
    struct Case {
        std::function<void()> show;
        std::string text;
    };
    // The entry points take different argument types, so each case wraps its call in a function.
    // Gems and coins share one text, and the values without a text of their own give "Unknown".
    const std::vector<Case> cases = {
        {[] { MessageExtension::MessageFullInventory(TabInventoryId::Weapons); },
         "No space for weapon!!!"},
        {[] { MessageExtension::MessageFullInventory(TabInventoryId::Trinket); },
         "No space for trinket!!!"},
        {[] { MessageExtension::MessageFullInventory(TabInventoryId::None); }, "Unknown"},
        {[] { MessageExtension::MessageNotCurrency(Currency::CurrencyId::Gems); },
         "Not enough coin!"},
        {[] { MessageExtension::MessageNotCurrency(Currency::CurrencyId::Coins); },
         "Not enough coin!"},
        {[] { MessageExtension::MessageNotCurrency(Currency::CurrencyId::Free); }, "Unknown"},
        {[] { MessageExtension::MessageNotCurrency(Currency::CurrencyId::Ads); },
         "Ad is not ready at the moment! Please try again later!"},
        {[] { MessageExtension::MessageProgressNotSaved(); },
         "Saved game cannot be read! Nothing is saved until a restart."},
    };
    for (const Case& c : cases) {
        c.show();
        EXPECT_EQ(message->text_message->text, c.text);
    }
}

TEST_F(MessageTest, EverySaveRefusedForAnUnreadableSaveTellsThePlayer) {
    const ScratchFolder folder("message_save");
    engine::files::WriteText(folder / "data.dat", R"({"Coin":5})");
    // The file holds valid JSON, so it is the injected error alone that makes it unreadable. The
    // fault hits the next read and therefore has to be set just before `Load`.
    engine::files::testing::FailNext(engine::files::testing::Operation::Read, EIO);
    SaveGame::Load(folder.path().string());
    ExpectEverySaveRefused(AppLanguages::Text_Progress_Not_Saved);
}

// `play --data-dir FILE`: the progress is read as far as it can be, and every save the game
// would make tells the player that nothing is kept.
TEST_F(MessageTest, EverySaveRefusedForADataFolderThatTakesNoSaveTellsThePlayer) {
    const ScratchFolder folder("message_folder");
    // A plain file stands where the data folder should be. Its content is compared at the end to
    // show that neither the load nor the refused saves overwrote it.
    const std::filesystem::path file = folder / "data";
    engine::files::WriteText(file, "not a folder");
    SaveGame::Load(file.string());
    EXPECT_NE(SaveGame::CheckFolder(file.string()), "");
    ExpectEverySaveRefused(AppLanguages::Text_Folder_Not_Writable);
    EXPECT_EQ(engine::files::ReadText(file), "not a folder");
}

// A folder that stops taking files during play (a full disk, a drive gone): each failed save
// is told, and the one after the fault has gone saves again without a word.
TEST_F(MessageTest, ASaveThatCannotBeWrittenTellsThePlayer) {
    const ScratchFolder folder("message_write");
    SaveGame::Load(folder.path().string());
    // Set after `Load`, so that loading is not affected. From the first file operation on,
    // everything fails with "no space left" until `StopFailing`.
    engine::files::testing::FailOperation(1, ENOSPC, /*from_then_on=*/true);
    EXPECT_FALSE(SaveGame::Save());
    engine::files::testing::StopFailing();
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(message->text_message->text, AppLanguages::Text_Save_Failed);
    // Lets the failure message run out, so that the last check can tell whether the successful
    // save showed one of its own.
    Run(1.5f);
    EXPECT_TRUE(SaveGame::Save());
    EXPECT_FALSE(MessageShown());
}

// The start reads the save before any display is up: what it set aside is told as soon as one
// wakes, once.
class StartMessageTest : public MessageTest {
  protected:
    void SetUp() override {
        // The order is the point of this fixture: the save is written and loaded first, and only
        // then does the base `SetUp` create the display that can tell the result.
        engine::files::WriteText(folder_ / "data.dat", save_);
        SaveGame::Load(folder_.path().string());
        MessageTest::SetUp();
    }
    const ScratchFolder folder_{"message_start"};
    // The closing brace is missing, so the text does not parse as JSON.
    std::string save_ = "{\"Coin\":5";
};

TEST_F(StartMessageTest, ASaveSetAsideAtTheStartIsToldAsTheDisplayWakes) {
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(message->text_message->text, "Saved game could not be read; a copy was kept.");
    Run(1.5f);
    EXPECT_FALSE(MessageShown());
    // A display woken later has nothing left to tell.
    PlayerMessage::Show(PlayerMessage::display);
    EXPECT_FALSE(MessageShown());
}

class OddSaveMessageTest : public StartMessageTest {
  protected:
    // GoogleTest calls `SetUp` after construction, so the replaced text is what gets written. It
    // is well-formed JSON with a string in place of the number.
    OddSaveMessageTest() { save_ = R"({"Coin":"5"})"; }
};

TEST_F(OddSaveMessageTest, ASaveReadWithAnOddValueIsNotTold) {
    EXPECT_FALSE(MessageShown());
}

TEST_F(MessageTest, TheInformationPanelIsClosedOpeningOrOpen) {
    engine::GameObject& layer = *message->transform_ui_information;
    EXPECT_FALSE(MessageExtension::IsEnabledInformationEquipment());
    // The numbers land in different fields: 7 is the level, 0.125 the block change shown as 12.5%,
    // 4 the defence text, 3 and 9 the damage range, and 120 the hp.
    MessageExtension::DisplayMessage(nullptr, 7, "sharp", 0.125f, 4, 3, 9, 120);
    EXPECT_TRUE(layer.activeSelf());
    EXPECT_FALSE(message->IsEnabledInformation()) << "still popping in";
    EXPECT_EQ(message->text_block_change->text, "12.5%");
    EXPECT_EQ(message->text_damage->text, "3 - 9");
    EXPECT_EQ(message->text_level->text, "7");
    EXPECT_EQ(message->text_hp->text, "120");
    EXPECT_EQ(message->text_def->text, "4");
    MessageExtension::DisplayMessage(nullptr, 9, "blunt", 0.5f, 2, 2, 2, 2);
    EXPECT_EQ(message->text_level->text, "7") << "an opening panel is not refilled";
    MessageExtension::CloseMessage();
    EXPECT_TRUE(layer.activeSelf()) << "a close while opening does nothing";
    // Long enough for the pop-in to finish; from here on the panel counts as open and a close
    // takes effect at once, without another tick.
    Run(0.15f);
    EXPECT_TRUE(MessageExtension::IsEnabledInformationEquipment());
    MessageExtension::DisplayMessage(nullptr, 8, "dull", 0.15f, 1, 1, 1, 1);
    EXPECT_EQ(message->text_level->text, "7") << "an open panel is not refilled";
    MessageExtension::CloseMessage();
    EXPECT_FALSE(layer.activeSelf());
    EXPECT_FALSE(message->IsEnabledInformation());
    // After the close the panel accepts new values again. 0.15 is shown as "15%", without a
    // decimal, unlike the 12.5% before.
    MessageExtension::DisplayMessage(nullptr, 8, "dull", 0.15f, 1, 1, 1, 1);
    EXPECT_EQ(message->text_block_change->text, "15%");
}

// Uses the base fixture, so no `UIMessage` exists and each call has to return without one.
TEST_F(MessageWorldTest, WithoutAMessageDisplayEveryEntryPointIsQuiet) {
    MessageExtension::DisplayMessage("nobody");
    MessageExtension::DisplayMessage(nullptr, 1, "", 0, 0, 0, 0, 0);
    MessageExtension::EnableWarningBoss();
    MessageExtension::CloseMessage();
    MessageExtension::MessageNotCurrency(Currency::CurrencyId::Coins);
    // With no display the answer is true, whereas a display with a closed panel answers false.
    EXPECT_TRUE(MessageExtension::IsEnabledInformationEquipment());
}

}  // namespace
