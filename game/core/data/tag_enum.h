// The contact labels by which the hero and the enemies recognise each other.
#pragma once

#include <cstdint>
#include <string_view>

struct TagEnum {
    enum class TagId : int32_t { Enemy = 0, Player = 1 };

    // The label carried by the contact shapes of that side; empty for an unknown id.
    static constexpr std::string_view GetKey(TagId id) {
        switch (id) {
            case TagId::Enemy:
                return "Enemy";
            case TagId::Player:
                return "Player";
        }
        return {};
    }
};
