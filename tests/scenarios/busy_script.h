// A script that changes the progress as often as play can: per round it switches tab, crafts,
// taps (a box opens when it is hit), drags to a free place or an item (moves and merges), to
// the delete icon and to the tab's slot, taps the boss button's place (a boss call once the
// quota is reached), then pauses and returns, which saves (unless `pauses` is false), and waits
// `wait` game seconds.
// Random points come from `random`, so a seed gives the same script every time.
#pragma once

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace scenario {

// A positive whole number from the environment variable `name`, else `otherwise`: how a soak
// run asks for more than a test run does.
inline int PositiveFromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : otherwise;
}

inline std::string BusyScript(std::mt19937& random, int rounds, double wait = 0,
                              bool pauses = true) {
    using Json = nlohmann::json;
    std::uniform_real_distribution<double> x(-4.0, 4.0), y(-5.5, -0.3);
    const auto hundredths = [](double value) { return std::round(value * 100) / 100; };
    const auto point = [&] { return Json::array({hundredths(x(random)), hundredths(y(random))}); };
    const auto drag = [](Json from, Json to) {
        return Json{{"drag", {{"from", from}, {"to", to}, {"seconds", 0.1}}}};
    };
    const char* tabs[] = {"Weapons", "Armor", "Shield", "Trinket"};
    const Json delete_icon = {3.5, 1.55};
    const Json boss_button = {3.55, 5.67};
    Json steps = Json::array({{{"wait", 3}}});  // the battle begins
    for (int round = 0; round < rounds; ++round) {
        const int tab = round % 4;
        steps.push_back({{"click", std::string("InteractTab") + tabs[tab]}});
        steps.push_back({{"click", "InteractCraftItem"}});
        steps.push_back({{"tap", point()}});
        steps.push_back(drag(point(), point()));
        steps.push_back(drag(point(), delete_icon));
        steps.push_back(drag(point(), Json{-2.55 + 1.4 * tab, 1.55}));
        steps.push_back({{"tap", boss_button}});
        if (pauses) {
            steps.push_back({{"pause", true}});
            steps.push_back({{"pause", false}});
        }
        if (wait > 0) steps.push_back({{"wait", wait}});
    }
    return steps.dump();
}

}  // namespace scenario
