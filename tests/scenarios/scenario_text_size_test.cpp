// Every text of the screens a player sees is readable on a small phone: none is drawn below the
// kit's minimum size, and each text's box is tall enough for its lines.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/kit/screen_layout.h"
#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

// A player some way in, with coins, gems, items worn and in the bag, the boss to call, saved an
// hour before the start (none for a new game); `answered`: the advertising question was answered
// before.
void WriteData(const fs::path& data, bool new_game, bool answered) {
    fs::remove_all(data);
    fs::create_directories(data);
    const Json save = {{"Coin", 5000},
                       {"Diamond", 50},
                       {"level_process", 3},
                       {"number_enemy_killed", 14},  // the quota: the boss button shows
                       {"weapon_equipment_char_level", 4},
                       {"armor_equipment_char_level", 3},
                       {"shield_equipment_char_level", 2},
                       {"trinket_equipment_char_level", 5},
                       {"weapons", {2, 3}},
                       {"last_save_time", 1798800000}};
    if (!new_game) std::ofstream(data / "data.dat") << save.dump();
    if (!answered) return;
    const Json answer = {{"PersonalizationAdsUser_Statement", true},
                         {"PersonalizationAdsUser_Answer", false}};
    std::ofstream(data / "prefs.json")
        << Json{{"PersonalizationAdsUser_Statement", {{"string", answer.dump()}}}}.dump();
}

// How wide the game's face draws a text: a Latin letter half an em, any other sign a whole
// one; the em is the line over the face's line height.
double WidthOf(const std::string& line, double size) {
    double ems = 0;
    for (const unsigned char c : line)
        if (c < 0x80)
            ems += 0.5;
        else if (c >= 0xC0)  // a sign's first byte
            ems += 1;
    return ems * size / ScreenLayout::kFaceLineEm;
}

// The lines a text takes in a box `width` wide, broken between words where it wraps; empty
// when a line (or, wrapping, a word) is wider than the box.
std::vector<std::string> LinesOf(const std::string& text, bool wrap, double width, double size) {
    constexpr double kSlack = 1e-3;
    std::vector<std::string> lines;
    std::stringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (!wrap) {
            if (WidthOf(paragraph, size) > width + kSlack) return {};
            lines.push_back(paragraph);
            continue;
        }
        std::stringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            if (WidthOf(word, size) > width + kSlack) return {};
            const std::string longer = line.empty() ? word : line + " " + word;
            if (WidthOf(longer, size) <= width + kSlack) {
                line = longer;
            } else {
                lines.push_back(line);
                line = word;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

struct Screen {
    std::string name;
    std::string arguments;  // after the data folder, the script and the seed
    Json steps;
    bool new_game = false;  // no save: the first-play tutorial runs
    bool answered = true;   // the advertising question was answered before
};

class TextSizeScenarioTest : public ScenarioTest {
  protected:
    Json Show(const Screen& screen) {
        options_ = screen.new_game ? "" : "--no-tutorial ";
        WriteData(Path("data"), screen.new_game, screen.answered);
        return RunAndDump(WriteScript("script.json", screen.steps.dump()) + " --seed 3 " +
                          screen.arguments);
    }

    // Taps the worn weapon's twin in the bag: the first item the start lays out.
    Json TapFirstBagItem() {
        const Json start = Show({"start", "--ads off --seconds 3", Steps({Wait(3)})});
        const Json& item = start["inventory"]["tabs"]["Weapons"]["items"].at(0);
        return Steps({Wait(3), Json{{"tap", At(item)}}, Wait(0.5)});
    }
};

TEST_F(TextSizeScenarioTest, EveryTextOfEveryScreenIsAtLeastTheReadableSize) {
    const auto open = [](const std::string& button) {
        return Steps({Wait(3), Click(button), Wait(1)});
    };
    // With advertisements the start's app-open advertisement is closed first.
    const auto open_past_advertisement = [](const std::string& button) {
        return Steps({Wait(3), Json{{"ad", "finish"}}, Wait(2), Click(button), Wait(1)});
    };
    const std::vector<Screen> screens = {
        {"battle and inventory", "--ads off", Steps({Wait(3)})},
        {"the app-open advertisement", "--ads local", Steps({Wait(3)})},
        {"battle with the banner", "--ads local",
         Steps({Wait(3), Json{{"ad", "finish"}}, Wait(2)})},
        {"shop", "--ads local", open_past_advertisement("InteractShop")},
        {"gears", "--ads off", open("InteractGears")},
        {"gears, the last row", "--ads off",
         Steps({open("InteractGears"), Click("InteractBuyGear_IncreaseSlotTrinket"), Wait(0.5)})},
        {"skills", "--ads local", open_past_advertisement("InteractSkills")},
        {"boosts", "--ads local", open_past_advertisement("InteractBoost")},
        {"boosts, the last row running", "--ads local",
         Steps({open_past_advertisement("InteractBoost"), Click("InteractBuyBoost_NeverMiss"),
                Wait(1)})},
        {"the gem packs and a long message", "--ads off",
         Steps({open("InteractShop"), Click("InteractAdDiamondPack_2"), Wait(0.3)})},
        {"settings", "--ads off", open("InteractSetting")},
        {"character", "--ads off", open("InteractCharInformation")},
        {"item information", "--ads off", TapFirstBagItem()},
        {"a refused craft's message", "--ads off",
         Steps({Wait(3), Click("InteractCraftItem"), Wait(0.3)})},
        {"paused", "--ads off", Steps({Wait(3), Json{{"key", "P"}}})},
        {"advertising question", "--ads local", Steps({Wait(3)}), false, false},
        {"Welcome back", "--ads off --away 3600", Steps({Wait(3)})},
        {"the first tutorial text", "--ads off", Steps({Wait(4)}), true},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        const Json dump = Show(screen);
        ASSERT_TRUE(dump["texts"].is_array());
        ASSERT_FALSE(dump["texts"].empty());
        for (const Json& text : dump["texts"]) {
            const std::string read = text["text"];
            const double size = text["size"];
            EXPECT_GE(size, ScreenLayout::kMinTextSize - 1e-3) << text["name"] << " " << read;
            const std::vector<std::string> lines =
                LinesOf(read, text["wrap"], text["rect"]["width"], size);
            EXPECT_FALSE(lines.empty()) << text["name"] << " " << read << ": wider than its box";
            EXPECT_GE(text["rect"]["height"].get<double>(), lines.size() * size - 1e-3)
                << text["name"] << " " << read << ": its box is shorter than its lines";
        }
    }
}

}  // namespace
}  // namespace scenario
