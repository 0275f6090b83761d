// Whole-game runs of the inventory through `brindlemoor run --headless`: crafting boxes, opening
// them, merging, equipping and deleting by drag, the full tab, the tabs, the item panel and the
// dialog frames.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/scenarios/scenario_support.h"

namespace {

using scenario::Json;
using scenario::ScenarioTest;

// A run that acts on nodes replays the steps that made them from a new game, then goes on from
// the places the first run dumped.
class InventoryScenario : public ScenarioTest {
  protected:
    static Json Point(double x, double y) { return {{"x", x}, {"y", y}}; }
    static Json Tap(const Json& place) { return {{"tap", At(place)}}; }
    static Json Drag(const Json& from, const Json& to) {
        return {{"drag", {{"from", At(from)}, {"to", At(to)}, {"seconds", 0.3}}}};
    }

    static Json Repeat(const Json& step, int times) {
        Json steps = Json::array();
        for (int i = 0; i < times; ++i) steps.push_back(step);
        return steps;
    }
    static Json TapEach(const Json& nodes) {
        Json steps = Json::array();
        for (const Json& node : nodes) steps.push_back(Tap(node));
        return steps;
    }

    static std::vector<int> Levels(const Json& nodes) {
        std::vector<int> levels;
        for (const Json& node : nodes) levels.push_back(node.at("level").get<int>());
        return levels;
    }
    static std::vector<int> Sorted(const Json& list) {
        std::vector<int> values = list.get<std::vector<int>>();
        std::sort(values.begin(), values.end());
        return values;
    }
    static long Played(const Json& dump, const std::string& sound) {
        const Json& sounds = dump.at("sounds");
        return std::count(sounds.begin(), sounds.end(), sound);
    }
    static float Stat(const Json& dump, const std::string& name) {
        return dump.at("hero").at("stats").at(name).get<float>();
    }

    static float X(const Json& place) { return place.at("x").get<float>(); }
    static float Y(const Json& place) { return place.at("y").get<float>(); }
    // Within a pixel or so: pointer steps go through screen coordinates.
    static bool SamePlace(const Json& a, const Json& b) {
        return std::fabs(X(a) - X(b)) < 0.05f && std::fabs(Y(a) - Y(b)) < 0.05f;
    }
    static bool Apart(const Json& a, const Json& b, float distance) {
        return std::fabs(X(a) - X(b)) >= distance || std::fabs(Y(a) - Y(b)) >= distance;
    }
    // A press on one node's centre finds no other one: their touch rectangles miss the centre.
    static bool ApartFromEachOther(const Json& nodes) {
        for (size_t i = 0; i < nodes.size(); ++i)
            for (size_t j = i + 1; j < nodes.size(); ++j)
                if (!Apart(nodes[i], nodes[j], 0.5f)) return false;
        return true;
    }
    // A corner of the placement region that no node's rectangle reaches.
    static Json FreePlace(const Json& nodes) {
        for (const Json& place : {Point(-3, -5), Point(3, -5), Point(-3, -1), Point(3, -1)})
            if (std::all_of(nodes.begin(), nodes.end(),
                            [&](const Json& node) { return Apart(node, place, 1.0f); }))
                return place;
        return nullptr;
    }
};

// Four boxes fill the weapons tab and a fifth is refused; the four open into items, two merge,
// the result is worn, one is deleted, and the save brings the rest into the next run.
TEST_F(InventoryScenario, CraftOpenMergeEquipDeleteAndKeepInTheSave) {
    const Json crafting = Steps({Wait(32), Dump("stocked"), Repeat(Click("InteractCraftItem"), 5),
                                 Wait(0.5), Dump("crafted")});
    PlayNewGame(crafting);
    Json stocked = Dumped("stocked");
    EXPECT_EQ(stocked["craft"]["charges"], 5);
    EXPECT_EQ(stocked["craft"]["max"], 5);
    EXPECT_EQ(stocked["craft"]["time_left"], stocked["craft"]["cooldown"]);

    Json crafted = Dumped("crafted");
    Json& weapons = crafted["inventory"]["tabs"]["Weapons"];
    const Json boxes = weapons["boxes"];
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(Levels(boxes), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(weapons["count"], 4);
    EXPECT_EQ(weapons["capacity"], 4);
    EXPECT_EQ(crafted["ui"]["message"], "No space for weapon!!!");
    EXPECT_EQ(crafted["craft"]["charges"], 1) << "the refused craft keeps its charge";
    EXPECT_EQ(Played(crafted, "Fx_Craft_item"), 4);
    EXPECT_EQ(crafted["user_data"]["weapons_box"], Json::array({1, 1, 1, 1}));
    ASSERT_TRUE(ApartFromEachOther(boxes)) << "this seed's boxes overlap: pick another seed";

    const Json slot = crafted["inventory"]["slots"]["Weapons"];
    const Json bin = crafted["inventory"]["delete"];
    PlayNewGame(
        Steps({crafting, TapEach(boxes), Wait(0.5), Dump("opened"), Drag(boxes[1], boxes[0]),
               Wait(1), Dump("merged"), Drag(boxes[0], slot), Wait(0.5), Dump("equipped"),
               Drag(boxes[2], bin), Wait(0.5), Dump("deleted"), Json{{"pause", true}}}));
    ASSERT_EQ(Dumped("crafted")["inventory"], crafted["inventory"]) << "the replay differs";

    Json opened = Dumped("opened");
    Json& bag = opened["inventory"]["tabs"]["Weapons"];
    EXPECT_TRUE(bag["boxes"].empty());
    ASSERT_EQ(bag["items"].size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(bag["items"][i]["level"], 1);
        EXPECT_TRUE(SamePlace(bag["items"][i], boxes[i])) << "item " << i;
    }
    EXPECT_EQ(bag["count"], 4);
    EXPECT_EQ(opened["user_data"]["weapons"], Json::array({1, 1, 1, 1}));
    EXPECT_TRUE(opened["user_data"]["weapons_box"].empty());
    EXPECT_EQ(Played(opened, "Fx_UnBox"), 4);

    Json merged = Dumped("merged");
    Json& after_merge = merged["inventory"]["tabs"]["Weapons"];
    EXPECT_EQ(Levels(after_merge["items"]), (std::vector<int>{2, 1, 1}));
    EXPECT_TRUE(SamePlace(after_merge["items"][0], boxes[0])) << "merges at the target";
    EXPECT_EQ(after_merge["count"], 3);
    EXPECT_EQ(Sorted(merged["user_data"]["weapons"]), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(Played(merged, "Fx_Merge"), 1);

    Json equipped = Dumped("equipped");
    EXPECT_EQ(equipped["inventory"]["equipped"]["Weapons"], 2);
    EXPECT_EQ(equipped["user_data"]["weapon_equipment_char_level"], 2);
    EXPECT_EQ(Levels(equipped["inventory"]["tabs"]["Weapons"]["items"]), (std::vector<int>{1, 1}));
    EXPECT_EQ(equipped["inventory"]["tabs"]["Weapons"]["count"], 2);
    EXPECT_EQ(equipped["user_data"]["weapons"], Json::array({1, 1}));
    EXPECT_GT(Stat(equipped, "MIN_DAMAGE"), Stat(merged, "MIN_DAMAGE"));
    EXPECT_GT(Stat(equipped, "MAX_DAMAGE"), Stat(merged, "MAX_DAMAGE"));
    EXPECT_EQ(Played(equipped, "Fx_Wear_Equipment"), 1);

    Json deleted = Dumped("deleted");
    EXPECT_EQ(deleted["inventory"]["tabs"]["Weapons"]["count"], 1);
    EXPECT_EQ(deleted["user_data"]["weapons"], Json::array({1}));
    EXPECT_EQ(deleted["inventory"]["equipped"]["Weapons"], 2) << "deleting leaves the slot";

    // The pause wrote the save; the next run rebuilds the bag and the slot from it.
    Json save = ReadJson(Path("data") / "data.dat");
    EXPECT_EQ(save["weapons"], Json::array({1}));
    EXPECT_EQ(save["weapon_equipment_char_level"], 2);
    Json next = RunAndDump("--seconds 3", "next.json");
    EXPECT_EQ(Levels(next["inventory"]["tabs"]["Weapons"]["items"]), (std::vector<int>{1}));
    EXPECT_EQ(next["inventory"]["equipped"]["Weapons"], 2);
    EXPECT_EQ(Stat(next, "MIN_DAMAGE"), Stat(equipped, "MIN_DAMAGE"));
}

// Crafting with no charge is refused; boxes go into the tab that is current, a tap on a slot
// switches to its tab, a tap on an item shows its panel until the next release, and a held item
// follows the pointer and stays where it is dropped.
TEST_F(InventoryScenario, TabsTheInformationPanelAndAHeldItem) {
    const Json crafting =
        Steps({Wait(3), Click("InteractCraftItem"), Dump("empty"), Wait(30),
               Click("InteractCraftItem"), Click("InteractTabArmor"), Click("InteractCraftItem"),
               Click("InteractCraftItem"), Wait(0.5), Dump("armor")});
    PlayNewGame(crafting);
    Json empty = Dumped("empty");
    // The refusal, then when the next box is ready.
    EXPECT_EQ(empty["ui"]["message"].get<std::string>().rfind("Not Have Item!!!\n", 0), 0u);
    EXPECT_EQ(empty["inventory"]["tabs"]["Weapons"]["count"], 0);

    Json armor = Dumped("armor");
    Json& tabs = armor["inventory"]["tabs"];
    EXPECT_EQ(armor["inventory"]["tab"], "Armor");
    ASSERT_EQ(tabs["Weapons"]["boxes"].size(), 1u);
    ASSERT_EQ(tabs["Armor"]["boxes"].size(), 2u);
    EXPECT_EQ(tabs["Armor"]["count"], 2);
    EXPECT_EQ(armor["user_data"]["armor_box"], Json::array({1, 1}));
    EXPECT_EQ(armor["user_data"]["weapons_box"], Json::array({1}));
    const Json armor_boxes = tabs["Armor"]["boxes"];
    const Json weapon_box = tabs["Weapons"]["boxes"][0];
    ASSERT_TRUE(ApartFromEachOther(armor_boxes)) << "this seed's boxes overlap: pick another seed";
    const Json free_place = FreePlace(armor_boxes);
    ASSERT_TRUE(free_place.is_object()) << "this seed's boxes fill every corner";
    const Json carried = Point(X(free_place) * 0.5f, -4.0);

    PlayNewGame(Steps({crafting,
                       TapEach(armor_boxes),
                       Tap(armor["inventory"]["slots"]["Weapons"]),
                       Wait(0.2),
                       Dump("weapons"),
                       Tap(weapon_box),
                       Click("InteractTabArmor"),
                       Wait(0.5),
                       Tap(armor_boxes[0]),
                       Wait(0.3),
                       Dump("information"),
                       Tap(free_place),
                       Wait(0.3),
                       Dump("closed"),
                       Json{{"press", At(armor_boxes[1])}},
                       Json{{"move", At(carried)}},
                       Dump("held"),
                       Json{{"release", At(free_place)}},
                       Wait(0.5),
                       Dump("placed")}));

    Json weapons = Dumped("weapons");
    EXPECT_EQ(weapons["inventory"]["tab"], "Weapons");
    EXPECT_EQ(Levels(weapons["inventory"]["tabs"]["Armor"]["items"]), (std::vector<int>{1, 1}));

    Json information = Dumped("information");
    EXPECT_EQ(information["inventory"]["tab"], "Armor");
    EXPECT_EQ(information["user_data"]["weapons"], Json::array({1}));
    ASSERT_TRUE(information["information"].is_object());
    EXPECT_EQ(information["information"]["level"], "1");
    for (const char* line : {"damage", "def", "block", "hp"})
        EXPECT_TRUE(information["information"][line].is_string()) << line;
    EXPECT_TRUE(Dumped("closed")["information"].is_null());

    Json held = Dumped("held");
    Json& holding = held["inventory"]["holding"];
    ASSERT_TRUE(holding.is_object());
    EXPECT_EQ(holding["level"], 1);
    EXPECT_EQ(holding["from_bag"], true);
    EXPECT_TRUE(SamePlace(holding, carried)) << holding;

    Json placed = Dumped("placed");
    EXPECT_TRUE(placed["inventory"]["holding"].is_null());
    Json& items = placed["inventory"]["tabs"]["Armor"]["items"];
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(SamePlace(items[1], free_place)) << items;
    EXPECT_EQ(placed["inventory"]["tabs"]["Armor"]["count"], 2);
}

// Each button of the two bars opens its dialog, whose close button shuts it again.
TEST_F(InventoryScenario, EveryDialogButtonOpensItsFrameAndItsCloseButtonShutsIt) {
    const std::pair<const char*, const char*> dialogs[] = {
        {"InteractShop", "Shop"},       {"InteractGears", "Gears"},
        {"InteractSkills", "Skills"},   {"InteractBoost", "Boost"},
        {"InteractSetting", "Setting"}, {"InteractCharInformation", "CharInfor"},
    };
    Json steps = Steps({Wait(3)});
    for (const auto& [button, name] : dialogs)
        steps = Steps({steps, Click(button), Wait(0.3), Dump(std::string("open") + name),
                       Click(std::string("InteractClose") + name), Wait(0.3),
                       Dump(std::string("closed") + name)});
    PlayNewGame(steps);
    for (const auto& [button, name] : dialogs) {
        Json open = Dumped(std::string("open") + name);
        EXPECT_EQ(open["dialog"], name) << button;
        EXPECT_EQ(Played(open, "Fx_Touch_Button"), 1) << button;
        EXPECT_TRUE(Dumped(std::string("closed") + name)["dialog"].is_null()) << name;
    }
}

}  // namespace
