// Dialogs: one open at a time through the manager, the toggle buttons of both bars, the close
// button, and the entry points without a manager.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/items/crafting/ui_bottom.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/dialogs/dialog_base.h"
#include "tests/game/game_state_fixture.h"

namespace {

using Id = DialogEnum::DialogId;

// Each test builds its own manager and dialogs in a fresh world. MakeManager comes before
// MakeDialog wherever a manager is wanted, so that the dialogs find it when they are created.
class DialogTest : public GameStateTest {
  protected:
    void MakeManager() {
        engine::World::BuildScope scope(world);
        engine::CreateGameObject("Dialog").AddComponent<Dialog>();
    }

    DialogBase& MakeDialog(Id id) {
        engine::World::BuildScope scope(world);
        engine::GameObject& holder = engine::CreateGameObject("Dialog" + std::to_string(int(id)));
        engine::GameObject& root = engine::CreateGameObject("Root", &holder.transform());
        // The root starts hidden so that a new dialog is closed on screen as well as for the
        // manager.
        root.SetActive(false);
        DialogBase& dialog = holder.AddComponent<DialogBase>();
        // The identifier and the root are set while the scope is still open, because the tests
        // reach the dialog by this identifier as soon as MakeDialog returns.
        dialog.dialog_id = id;
        dialog.transform_ui = &root;
        dialogs[id] = &dialog;
        return dialog;
    }

    bool Shown(Id id) { return dialogs.at(id)->transform_ui->activeSelf(); }
    // Which of the made dialogs are open, as the manager and as the screen say.
    std::map<Id, bool> OpenState() {
        std::map<Id, bool> out;
        for (auto& [id, dialog] : dialogs) {
            // The component's own flag and the visibility of its root must never differ, so each
            // look at the state checks this too.
            EXPECT_EQ(dialog->IsEnabled(), Shown(id));
            out[id] = dialog->IsEnabled();
        }
        return out;
    }

    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    // These pointers do not own the dialogs. A test that destroys one must erase its entry before
    // OpenState or Shown would follow it.
    std::map<Id, DialogBase*> dialogs;
};

TEST_F(DialogTest, RegistersAtCreationWithItsInstanceId) {
    MakeManager();
    DialogBase& shop = MakeDialog(Id::Shop);
    EXPECT_EQ(shop.GetId(), shop.gameObject().GetInstanceID());
    EXPECT_FALSE(shop.IsEnabled());
    // A closed dialog and one that was never registered give the same answer, so false does not
    // tell whether the dialog exists.
    EXPECT_FALSE(DialogExtension::IsDialogEnabled(Id::Shop));
    EXPECT_FALSE(DialogExtension::IsDialogEnabled(Id::Gears));  // never registered
}

TEST_F(DialogTest, OpeningOneClosesTheOneOpenedLast) {
    MakeManager();
    MakeDialog(Id::Shop);
    MakeDialog(Id::Gears);
    DialogExtension::ToggleDialog(Id::Shop);
    EXPECT_EQ(OpenState(), (std::map<Id, bool>{{Id::Shop, true}, {Id::Gears, false}}));
    EXPECT_TRUE(DialogExtension::IsDialogEnabled());

    // Shop is not closed by hand: opening Gears has to do it. The third toggle hits the dialog
    // that is open and therefore closes it, leaving none.
    DialogExtension::ToggleDialog(Id::Gears);
    EXPECT_EQ(OpenState(), (std::map<Id, bool>{{Id::Shop, false}, {Id::Gears, true}}));
    EXPECT_TRUE(Dialog::IsEnabled);

    DialogExtension::ToggleDialog(Id::Gears);
    EXPECT_EQ(OpenState(), (std::map<Id, bool>{{Id::Shop, false}, {Id::Gears, false}}));
    EXPECT_FALSE(Dialog::IsEnabled);
    EXPECT_FALSE(DialogExtension::IsDialogEnabled());
}

TEST_F(DialogTest, BottomBarAndCloseButtonsDriveTheirOwnDialogs) {
    MakeManager();
    for (Id id : {Id::Shop, Id::Gears, Id::Skills, Id::Boost}) MakeDialog(id);
    UIBottom* bar;
    {
        engine::World::BuildScope scope(world);
        bar = &engine::CreateGameObject("UIBottom").AddComponent<UIBottom>();
    }
    // Pairing each handler with its dialog lets one loop press all four buttons.
    const std::pair<void (UIBottom::*)(), Id> buttons[] = {{&UIBottom::InteractShop, Id::Shop},
                                                           {&UIBottom::InteractGears, Id::Gears},
                                                           {&UIBottom::InteractSkills, Id::Skills},
                                                           {&UIBottom::InteractBoost, Id::Boost}};
    // Nothing is closed between presses, so each one after the first must also shut the dialog
    // before it. The inner loop then finds exactly one of the four open.
    for (auto [press, id] : buttons) {
        (bar->*press)();
        for (auto& [other, dialog] : dialogs)
            EXPECT_EQ(dialog->IsEnabled(), other == id) << int(id);
        EXPECT_TRUE(Dialog::IsEnabled);
    }
    // Boost was pressed last, so it is the open one, and closing it must clear the shared flag as
    // well.
    dialogs.at(Id::Boost)->InteractClose();
    for (auto& [id, open] : OpenState()) EXPECT_FALSE(open) << int(id);
    EXPECT_FALSE(Dialog::IsEnabled);
}

TEST_F(DialogTest, UnknownIdClosesTheCurrentAndLeavesNoneOpen) {
    MakeManager();
    MakeDialog(Id::Shop);
    DialogExtension::EnableDialog(Id::Shop);
    // No dialog was made for Setting. The current one is closed before the lookup can fail, so
    // Shop does not stay open or come back.
    DialogExtension::EnableDialog(Id::Setting);
    EXPECT_FALSE(dialogs.at(Id::Shop)->IsEnabled());
    EXPECT_FALSE(Dialog::IsEnabled);
}

TEST_F(DialogTest, RefreshClosesTheLastAgainWithoutChange) {
    MakeManager();
    MakeDialog(Id::Shop);
    DialogExtension::EnableDialog(Id::Shop);
    DialogExtension::RefreshDialog();
    EXPECT_FALSE(Shown(Id::Shop));
    // The second refresh finds the dialog already closed and must not turn it on again.
    DialogExtension::RefreshDialog();
    EXPECT_FALSE(Shown(Id::Shop));
    EXPECT_FALSE(Dialog::IsEnabled);
}

TEST_F(DialogTest, SecondDialogUnderOneIdIsRefused) {
    MakeManager();
    DialogBase& first = MakeDialog(Id::Shop);
    DialogBase& other = engine::CreateGameObject("Other").AddComponent<DialogBase>();
    // The first registration under an identifier stands: the second gets false, and enabling Shop
    // still opens the first dialog.
    EXPECT_FALSE(Dialog::Instance->RegisterDialog(Id::Shop, &other));
    DialogExtension::EnableDialog(Id::Shop);
    EXPECT_TRUE(first.IsEnabled());
    EXPECT_FALSE(other.IsEnabled());
}

TEST_F(DialogTest, DestroyedDialogLeavesTheTableAndIsNotClosedAgain) {
    MakeManager();
    MakeDialog(Id::Shop);
    MakeDialog(Id::Gears);
    DialogExtension::EnableDialog(Id::Shop);
    engine::Destroy(&dialogs.at(Id::Shop)->gameObject());
    // Destroy is followed by a tick so that the object is really gone before the manager is asked
    // again.
    world.Tick(1.0f / 60);
    // The fixture's map still holds the dead pointer, so it is dropped here.
    dialogs.erase(Id::Shop);
    EXPECT_FALSE(DialogExtension::IsDialogEnabled(Id::Shop));
    DialogExtension::EnableDialog(Id::Gears);  // would close the destroyed shop first
    EXPECT_TRUE(dialogs.at(Id::Gears)->IsEnabled());
}

// Listed under another identifier than its own, a dialog leaves that entry behind when it is
// destroyed: the manager skips it instead of reaching a dead dialog.
TEST_F(DialogTest, ADestroyedDialogStillListedIsSkipped) {
    MakeManager();
    DialogBase& gears = MakeDialog(Id::Gears);
    // The same dialog is now listed twice, under Gears by its own creation and under Skills by
    // this call. That is why Skills reads as enabled below.
    ASSERT_TRUE(Dialog::Instance->RegisterDialog(Id::Skills, &gears));
    DialogExtension::EnableDialog(Id::Skills);
    EXPECT_TRUE(DialogExtension::IsDialogEnabled(Id::Skills));
    engine::Destroy(&gears.gameObject());
    world.Tick(1.0f / 60);
    dialogs.erase(Id::Gears);
    EXPECT_FALSE(DialogExtension::IsDialogEnabled(Id::Skills));
    // The entry for Skills is still there with no living dialog behind it, so enabling opens
    // nothing, and the refresh has nothing to close.
    DialogExtension::EnableDialog(Id::Skills);
    DialogExtension::RefreshDialog();
    EXPECT_FALSE(Dialog::IsEnabled);
}

// Without a manager the dialog has nowhere to register, yet creating it and calling each entry
// point must pass quietly and report nothing open.
TEST_F(DialogTest, WithoutManagerNothingOpens) {
    MakeDialog(Id::Shop);
    DialogExtension::ToggleDialog(Id::Shop);
    DialogExtension::RefreshDialog();
    EXPECT_FALSE(dialogs.at(Id::Shop)->IsEnabled());
    EXPECT_FALSE(DialogExtension::IsDialogEnabled(Id::Shop));
    EXPECT_FALSE(DialogExtension::IsDialogEnabled());
}

}  // namespace
