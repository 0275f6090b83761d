// The shop's dump member: its title and, per pack, the texts a player reads on it.
#pragma once

#include "engine/json/document.h"

// Null when no shop is built; else `title` and `packs`, the coin packs then the gem packs in
// display order, each with `kind` (`coins`, `gems`), `name` (its title), `amount` (the amount
// line of a gem pack, else null), `sale` (the ribbon's text, null without one) and its two
// buttons `buy` and `ad`: `button` (the object a click step names), `price` (its price text)
// and `pays` (what it says it pays).
engine::json::Document DescribeShop();
