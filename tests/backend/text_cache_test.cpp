// The text cache's key hash uses every field on every target, 32-bit ones included.
#include "engine/backend/render/text_cache.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Key = engine::TextCache::KeyView;

TEST(TextCacheHash, EachFieldChangesTheHash) {
    const engine::TextCache::Hash hash;
    const Key base{"Craft", 0x10001u, 0xffd700u, 120};
    const Key changed[] = {
        {"Crafts", base.style, base.rgb, base.wrap},
        {base.markup, 0x20001u, base.rgb, base.wrap},
        {base.markup, 0x10000u, base.rgb, base.wrap},
        {base.markup, base.style, 0xffd701u, base.wrap},
        {base.markup, base.style, base.rgb, 121},
    };
    for (const Key& key : changed) EXPECT_NE(hash(key), hash(base)) << key.markup << key.style;
}

TEST(TextCacheHash, WhiteTextAtEverySizeStaysApart) {
    // Where the style was merged into the colour's bits, every white text of one markup fell into
    // one bucket whatever its size or weight.
    const engine::TextCache::Hash hash;
    std::set<size_t> seen;
    for (uint32_t size = 1; size <= 64; ++size) {
        seen.insert(hash(Key{"12", size, 0xffffffu, 0}));
        seen.insert(hash(Key{"12", size | 1u << 12, 0xffffffu, 0}));
    }
    EXPECT_EQ(seen.size(), 128u);
}

}  // namespace
