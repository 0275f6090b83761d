#!/usr/bin/env python3
"""Brindlemoor content generator: writes the tables of content/data and checks their balance.

Run from the repository root: python3 tools/make_content.py [--report]
The tables come from a few growth curves; --report prints the enemy and item tables of
docs/balance.md and a rough expected-value estimate of a first session. The pacing itself is
measured with the balance simulator (./dev sim).
"""
import json
import math
import sys
from pathlib import Path

DATA = Path("content/data")
COINS, GEMS, ADS, FREE = 3, 2, 1, 0

CONFIG = {
    "maximum_item_craft": 5, "max_time_craft": 6.0,
    "max_weapons_in_inventory": 4, "max_shield_in_inventory": 4,
    "max_trinket_in_inventory": 4, "max_armor_in_inventory": 4,
    "default_item_craft_level": 1, "max_enemy_each_lvl": 14,
    "min_gold_drop": 5, "max_gold_drop": 10, "rate_drop_gold": 0.4,
    "rate_def_to_effect_dmg": 0.7,
    # Earnings while away: this share of the derived coin rate, for at most 8 hours, and only
    # for an absence of 5 minutes or more.
    "away_share": 0.5, "away_cap_seconds": 28800, "away_min_seconds": 300,
    # The shop's rewarded videos pay these, and the shop shows at most this many an hour, all
    # its video buttons together: a tap, not a tap of money.
    "ad_prize_coins": 5000, "ad_prize_gems": 5, "shop_ads_per_hour": 3,
    # A beaten boss pays this many normal drops of its level.
    "boss_drops": 5,
    # With no craft charge ready a box costs this many coins per level: a sink that never ends
    # and keeps its weight as the drops grow, too dear to replace crafting early on.
    "box_coin_price_per_level": 25,
    # The rebirth is offered from this level on (late in the curve, well before its end), and
    # each one adds this share per level reached to the coins and damage bonus.
    "rebirth_level": 100, "rebirth_bonus_per_level": 0.005,
}
HEROES = [
    {"id": 1, "min_dmg": 6, "max_dmg": 9, "def": 2, "block_change": 0.05, "leech_life": 0.0,
     "crit_rate": 0.05, "crit_damage": 0.5, "hp": 150.0, "spd": 1.0},
]


def grow(base, rate, level):
    return base * rate ** (level - 1)


def weapons():
    table = []
    for n in range(1, 31):
        avg = grow(4.0, 1.32, n)
        ability = []
        if n >= 6:
            ability.append({"id": 5, "value": round(0.05 * (n - 5), 2)})  # crit damage
        table.append({"mindmg": round(avg * 0.8), "maxdmg": max(round(avg * 1.2), 1),
                      "lvl": n, "ability": ability})
    return table


def armor():
    # Equipment adds its abilities flat, and a flat defence is no "enhanced defence" percentage:
    # the extra defence of high armor is part of its own defence instead.
    table = []
    for n in range(1, 31):
        extra = round(grow(1.0, 1.3, n - 7)) if n >= 8 else 0
        table.append({"def": round(grow(2.0, 1.28, n)) + extra, "hp": round(grow(30.0, 1.32, n)),
                      "lvl": n, "ability": []})
    return table


def shields():
    table = []
    for n in range(1, 17):
        table.append({"def": round(grow(2.0, 1.3, n)),
                      "block_change": round(0.02 + 0.012 * (n - 1), 3), "lvl": n,
                      "ability": [{"id": 1, "value": 0.01}] if n >= 10 else []})
    return table


def trinkets():
    rows = [  # leech, crit rate, coin earn, attack speed
        (0.02, 0.02, 0.0, 0.0), (0.03, 0.04, 0.1, 0.0), (0.04, 0.06, 0.15, 0.05),
        (0.05, 0.08, 0.2, 0.1), (0.06, 0.10, 0.3, 0.15), (0.08, 0.12, 0.4, 0.2)]
    table = []
    for n, (leech, crit, coin, spd) in enumerate(rows, 1):
        ability = [{"id": 1, "value": leech}, {"id": 4, "value": crit}]
        if coin:
            ability.append({"id": 6, "value": coin})
        if spd:
            ability.append({"id": 7, "value": spd})
        table.append({"lvl": n, "ability": ability})
    return table


def steps(values, prices):
    return [{"value": v, "currency_id": c, "price": p} for v, (c, p) in zip(values, prices)]


def coin_prices(first, rate, count, ads_every=0):
    out = []
    for k in range(count):
        if ads_every and k % ads_every == ads_every - 1:
            out.append((ADS, 0))
        else:
            out.append((COINS, int(round(first * rate ** k, -1) or 10)))
    return out


def hero_skills():
    def skill(ability, per_level, levels, first, rate):
        values = [round(per_level * (k + 1), 3) for k in range(levels)]
        return {"ability_id": ability, "level_unlock": 1,
                "skill_detail": steps(values, coin_prices(first, rate, levels, ads_every=5))}
    return [skill(2, 0.05, 20, 40, 1.35), skill(3, 0.05, 20, 40, 1.35),
            skill(1, 0.01, 10, 60, 1.45), skill(4, 0.01, 15, 60, 1.4),
            skill(5, 0.05, 15, 60, 1.4), skill(6, 0.05, 15, 50, 1.4),
            skill(7, 0.02, 15, 80, 1.45)]


def gears():
    cooldown = [0.1, 0.2, 0.3, 0.4, 0.5]
    # A tab of s places builds up to level s and the worn slot takes one more, so a place past
    # the table's last level - 1 adds nothing: such levels are not sold.
    def slot_gear(gear_id, first, table, base):
        levels = min(8, len(table) - 1 - base)
        slots = [float(k) for k in range(1, levels + 1)]
        return {"gear_id": gear_id, "level_unlock": 1,
                "gear_detail": steps(slots, coin_prices(first, 1.7, len(slots)))}
    # Every level for coins (gems come only from videos): levels 3 and 5 at about what the
    # coin packs sell the gems for.
    return [{"gear_id": 1, "level_unlock": 1,
             "gear_detail": steps(cooldown, [(COINS, 60), (COINS, 200), (COINS, 600),
                                             (COINS, 1500), (COINS, 5000)])},
            slot_gear(5, 30, weapons(), CONFIG["max_weapons_in_inventory"]),
            slot_gear(2, 40, armor(), CONFIG["max_armor_in_inventory"]),
            slot_gear(3, 50, shields(), CONFIG["max_shield_in_inventory"]),
            slot_gear(4, 50, trinkets(), CONFIG["max_trinket_in_inventory"])]


BOOSTS = [
    {"id": 1, "value": 2.0, "time_remain": 60, "time_available": 120, "currency_id": ADS, "price": 0},
    {"id": 2, "value": 2.0, "time_remain": 60, "time_available": 120, "currency_id": COINS, "price": 30},
    {"id": 3, "value": 1.0, "time_remain": 120, "time_available": 180, "currency_id": ADS, "price": 0},
    {"id": 4, "value": 2.0, "time_remain": 120, "time_available": 180, "currency_id": COINS, "price": 40},
    {"id": 5, "value": 1.0, "time_remain": 45, "time_available": 120, "currency_id": GEMS, "price": 2},
]

ENEMIES = [  # min, max, def, block, seconds between attacks, hp
    (2, 3, 0, 0.03, 1.8, 50), (2, 4, 1, 0.05, 2.0, 54), (1, 3, 0, 0.02, 1.5, 44),
    (3, 4, 1, 0.04, 2.2, 62), (2, 3, 2, 0.08, 2.0, 56), (3, 5, 0, 0.03, 2.4, 52)]
ENEMY_BONUS = {"PercentDamage": 0.12, "PercentPhysicalDefense": 0.15, "PercentHP": 0.25,
               "PercentGoldDrop": 0.25}
BOSS_BONUS = {"PercentDamage": 0.04, "PercentPhysicalDefense": 0.06, "PercentHP": 0.08,
              "PercentGoldDrop": 0.3}


BOSS_RECORDS = 12  # one look each; past the last the bonus table grows them
BOSS_STEEP_UNTIL = 10  # bosses grow fast up to here, then slowly: items come ever slower


def bosses():
    def curve(base, steep, gentle, n):
        return base * steep ** (min(n, BOSS_STEEP_UNTIL) - 1) * gentle ** max(0, n - BOSS_STEEP_UNTIL)
    table = []
    for n in range(1, BOSS_RECORDS + 1):
        hp = round(curve(160.0, 1.39, 1.06, n), -1)
        dmg = curve(6.0, 1.16, 1.035, n)
        table.append({"MinPhysicalDamage": round(dmg * 0.8), "MaxPhysicalDamage": round(dmg * 1.2),
                      "PhysicalDefense": round(curve(2.0, 1.2, 1.06, n)), "BlockChance": 0.06,
                      "SpeedAttack": 1.8, "HP": int(hp)})
    return table


def enemy_record(e):
    return {"MinPhysicalDamage": e[0], "MaxPhysicalDamage": e[1], "PhysicalDefense": e[2],
            "BlockChance": e[3], "SpeedAttack": e[4], "HP": e[5]}


def icons(prefix, ids):
    return [{"id": i, "name": f"{prefix}_{name}"} for i, name in ids]


TABLES = {
    "config.json": CONFIG,
    "heroes.json": HEROES,
    "weapons.json": weapons(), "armor.json": armor(), "shields.json": shields(),
    "trinkets.json": trinkets(),
    "hero_skills.json": hero_skills(), "gears.json": gears(), "boosts.json": BOOSTS,
    "enemies.json": [enemy_record(e) for e in ENEMIES], "bosses.json": bosses(),
    "enemy_bonus.json": ENEMY_BONUS, "boss_bonus.json": BOSS_BONUS,
    "currency_icons.json": icons("icon", [(0, "free"), (1, "ads"), (2, "gem"), (3, "coin")]),
    "skill_icons.json": icons("skill", [(1, "leech_life"), (2, "damage"), (3, "defense"),
                                        (4, "crit_rate"), (5, "crit_damage"), (6, "coin_earn"),
                                        (7, "attack_speed")]),
    "gear_icons.json": icons("gear", [(1, "craft_cooldown"), (2, "slot_armor"),
                                      (3, "slot_shield"), (4, "slot_trinket"), (5, "slot_weapon")]),
    "boost_icons.json": icons("boost", [(1, "damage"), (2, "defense"), (3, "gold"),
                                        (4, "gold_drop"), (5, "never_miss")]),
    "equipment_icons.json": [{"id": 1, "PrefixName": "weapon_"}, {"id": 2, "PrefixName": "armor_"},
                             {"id": 3, "PrefixName": "shield_"},
                             {"id": 4, "PrefixName": "trinket_"}],
    "coin_packs.json": [
        {"value": 500, "price_gem": 5, "description_sale": ""},
        {"value": 1200, "price_gem": 10, "description_sale": "+20%"},
        {"value": 4000, "price_gem": 30, "description_sale": "+33%"},
        {"value": 15000, "price_gem": 100, "description_sale": "Best value"}],
    "diamond_packs.json": [
        {"description": "Handful of Gems", "value": 2, "description_sale": ""},
        {"description": "Pouch of Gems", "value": 3, "description_sale": ""},
        {"description": "Chest of Gems", "value": 5, "description_sale": "Popular"}],
    "settings.json": {
        "app_open_unit_id": "brindlemoor-test-app-open", "interstitial_unit_id": "brindlemoor-test-interstitial",
        "banner_unit_id": "brindlemoor-test-banner", "rewarded_unit_id": "brindlemoor-test-rewarded",
        "gameIdAndroid": "brindlemoor-test-android", "gameIdIOS": "brindlemoor-test-ios",
        "isDebug": True,
        "link_facebook_fanPage": "",
        "link_twitter_fanPage": ""},
}


def write_tables():
    DATA.mkdir(parents=True, exist_ok=True)
    for name, table in TABLES.items():
        if isinstance(table, list):
            text = "[\n" + ",\n".join("  " + json.dumps(r, separators=(", ", ": ")) for r in table) + "\n]\n"
        else:
            text = json.dumps(table, indent=2) + "\n"
        (DATA / name).write_text(text)


# ---- balance model -------------------------------------------------------------------------
ATTACK_CYCLE = 1.0      # seconds of the hero's attack clip at speed 1, one blow per cycle
ENEMY_CLIP = 0.5        # seconds of an enemy's attack clip, added to its SpeedAttack
APPROACH = 8.5 / 3.0    # seconds an enemy walks from its spawn point to the hero
RATE = CONFIG["rate_def_to_effect_dmg"]


def hero_stats(levels, skill_levels):
    h = dict(HEROES[0])
    stats = {"min": h["min_dmg"], "max": h["max_dmg"], "def": h["def"], "block": h["block_change"],
             "leech": h["leech_life"], "crit": h["crit_rate"], "critd": h["crit_damage"],
             "hp": h["hp"], "spd": h["spd"], "coin": 0.0}
    by_id = {1: ["leech"], 2: ["min", "max"], 3: ["def"], 4: ["crit"], 5: ["critd"], 6: ["coin"],
             7: ["spd"]}
    tables = {"weapons": TABLES["weapons.json"], "armor": TABLES["armor.json"],
              "shield": TABLES["shields.json"], "trinket": TABLES["trinkets.json"]}
    for kind, level in levels.items():
        if level < 1:
            continue
        r = tables[kind][level - 1]
        stats["min"] += r.get("mindmg", 0); stats["max"] += r.get("maxdmg", 0)
        stats["def"] += r.get("def", 0); stats["hp"] += r.get("hp", 0)
        stats["block"] += r.get("block_change", 0)
        for a in r["ability"]:
            for s in by_id[a["id"]]:
                stats[s] += a["value"]
    for skill in TABLES["hero_skills.json"]:
        level = skill_levels.get(skill["ability_id"], 0)
        if level:
            for s in by_id[skill["ability_id"]]:
                stats[s] *= 1 + skill["skill_detail"][level - 1]["value"]
    return stats


def scaled(e, bonus, steps_):
    def up(v, p):
        return v + round(p * v * steps_)
    return {"min": up(e["MinPhysicalDamage"], bonus["PercentDamage"]),
            "max": up(e["MaxPhysicalDamage"], bonus["PercentDamage"]),
            "def": up(e["PhysicalDefense"], bonus["PercentPhysicalDefense"]),
            "hp": up(e["HP"], bonus["PercentHP"]), "block": e["BlockChance"],
            "cycle": e["SpeedAttack"] + ENEMY_CLIP}


def normal_enemy(level):
    es = [scaled(enemy_record(e), ENEMY_BONUS, level - 1) for e in ENEMIES]
    return {k: sum(e[k] for e in es) / len(es) for k in es[0]}


def boss(level):
    table = TABLES["bosses.json"]
    record = table[min(level, len(table)) - 1]
    return scaled(record, BOSS_BONUS, max(0, level - len(table)))


def fight(h, e):
    """Expected seconds to kill and health lost (after leech) in one fight."""
    raw = (h["min"] + h["max"]) / 2
    dmg = max(raw - RATE * e["def"], 0)
    per_blow = (1 - e["block"]) * dmg * (1 + min(h["crit"], 1) * h["critd"])
    if per_blow <= 0:
        return math.inf, math.inf
    kill = math.ceil(e["hp"] / per_blow) * ATTACK_CYCLE / h["spd"]
    taken = (1 - min(h["block"], 1)) * max((e["min"] + e["max"]) / 2 - RATE * h["def"], 0)
    lost = kill / e["cycle"] * taken - h["leech"] * (1 - e["block"]) * dmg * kill * h["spd"]
    return kill, max(lost, 0)


def level_of(boxes, slots):
    if boxes < 1:
        return 0
    return min(int(math.log2(boxes)) + 1, slots + 1)


def simulate(minutes=45):
    """A player who crafts into the tabs by turns, merges and equips at once, buys the cheapest
    useful slot, then cooldown gear, then damage and defence skills, and calls every boss."""
    share = {"weapons": 0.35, "armor": 0.3, "shield": 0.2, "trinket": 0.15}
    caps = {"weapons": 30, "armor": 30, "shield": 16, "trinket": 6}
    gear_of = {"weapons": 5, "armor": 2, "shield": 3, "trinket": 4}
    gear = {g["gear_id"]: 0 for g in TABLES["gears.json"]}
    skills = {s["ability_id"]: 0 for s in TABLES["hero_skills.json"]}
    boxes = dict.fromkeys(share, 0.0)
    t, level, coins, kills, hp_lost, log = 0.0, 1, 0.0, 0, 0.0, []
    first_merge = 12.0  # two boxes of the first tab
    while t < minutes * 60:
        cooldown = CONFIG["max_time_craft"] * (1 - ([0] + [d["value"] for d in TABLES["gears.json"][0]["gear_detail"]])[gear[1]])
        slots = {k: CONFIG["max_weapons_in_inventory"] + gear[gear_of[k]] for k in share}
        levels = {k: min(level_of(boxes[k], slots[k]), caps[k]) for k in share}
        h = hero_stats(levels, skills)
        boss_fight = kills >= CONFIG["max_enemy_each_lvl"]
        e = boss(level) if boss_fight else normal_enemy(level)
        kill, lost = fight(h, e)
        if kill == math.inf:
            kill, lost = 60.0, math.inf
        dt = kill + (APPROACH if not boss_fight else APPROACH + 1.0)
        for k in share:
            boxes[k] += dt / cooldown * share[k]
        t += dt
        if hp_lost + lost >= h["hp"]:
            kills, hp_lost = 0, 0.0  # the level starts again with a fresh hero
            continue
        hp_lost += lost
        gold = (CONFIG["min_gold_drop"] + CONFIG["max_gold_drop"]) / 2
        if boss_fight and level == 1:
            print("first boss called at about %.1f min" % ((t - dt) / 60))
        if boss_fight:
            coins += gold * (1 + h["coin"])
            log.append((level, t, dict(levels), h, dict(gear), dict(skills), coins))
            level, kills, hp_lost = level + 1, 0, 0.0
        else:
            coins += CONFIG["rate_drop_gold"] * (gold + round(ENEMY_BONUS["PercentGoldDrop"] * gold * (level - 1))) * (1 + h["coin"])
            kills += 1
        coins = buy(coins, gear, skills, levels, slots)
    return first_merge, log


def buy(coins, gear, skills, levels, slots):
    gears = {g["gear_id"]: g["gear_detail"] for g in TABLES["gears.json"]}
    wanted = [5, 2, 1, 3, 4]
    for gid in wanted:
        detail = gears[gid]
        if gear[gid] < len(detail):
            step = detail[gear[gid]]
            if step["currency_id"] == COINS and step["price"] <= coins:
                coins -= step["price"]; gear[gid] += 1
                return coins
    for sid in (2, 3, 1, 7):
        detail = next(s for s in TABLES["hero_skills.json"] if s["ability_id"] == sid)["skill_detail"]
        if skills[sid] < len(detail):
            step = detail[skills[sid]]
            if step["currency_id"] == COINS and step["price"] <= coins:
                coins -= step["price"]; skills[sid] += 1
                return coins
            if step["currency_id"] == ADS:  # a player who watches the offered ad
                skills[sid] += 1
                return coins
    return coins


def report():
    first_merge, log = simulate()
    print("first merge at about %.0f s\n" % first_merge)
    print("| level beaten | minute | weapon | armor | shield | trinket | damage | defence | hp | gear levels | skill levels |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for level, t, lv, h, g, s, coins in log[:16]:
        print(f"| {level} | {t/60:.1f} | {lv['weapons']} | {lv['armor']} | {lv['shield']} | {lv['trinket']} "
              f"| {h['min']:.0f}-{h['max']:.0f} | {h['def']:.0f} | {h['hp']:.0f} | {sum(g.values())} | {sum(s.values())} |")
    print("\n| level | enemy hp | enemy dmg | enemy def | boss hp | boss dmg | boss def |")
    print("|---|---|---|---|---|---|---|")
    for level in (1, 2, 3, 5, 8, 10, 12, 15, 20, 30):
        e, b = normal_enemy(level), boss(level)
        print(f"| {level} | {e['hp']:.0f} | {e['min']:.1f}-{e['max']:.1f} | {e['def']:.1f} | {b['hp']} | {b['min']}-{b['max']} | {b['def']} |")
    print("\n| item level | weapon dmg | armor def / hp | shield def / block |")
    print("|---|---|---|---|")
    for n in (1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 16, 20, 30):
        w = TABLES["weapons.json"][n - 1]; a = TABLES["armor.json"][n - 1]
        s = TABLES["shields.json"][min(n, 16) - 1]
        print(f"| {n} | {w['mindmg']}-{w['maxdmg']} | {a['def']} / {a['hp']} | {s['def']} / {s['block_change']} |" if n <= 16 else
              f"| {n} | {w['mindmg']}-{w['maxdmg']} | {a['def']} / {a['hp']} | - |")


if __name__ == "__main__":
    write_tables()
    if "--report" in sys.argv:
        report()
