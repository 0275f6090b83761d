// The game's art and sound as engine assets, made once from the catalog and the sound recipes.

#include "game/art/art_library.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/audio/sound_clips.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

namespace {

// Frames per second of each clip, and which clips repeat by themselves. The hero's five attack
// frames make the one-second cycle at speed 1, and the enemies' three a half-second strike, that
// the balance of the content tables assumes.
struct ClipTiming {
    const char* name;
    float frame_rate;
    bool loop;
};
// The timing goes by clip name alone, whichever art has the clip. MakeClips then overrides the
// attack of every art but the hero, and the looping of coins and gems.
constexpr ClipTiming kClipTimings[] = {
    {"idle", 3, true}, {"walk", 8, true},   {"attack", 5, true}, {"hit", 10, false},
    {"die", 6, false}, {"play", 16, false}, {"press", 4, true},
};
// Enemies strike once per timer, so their attack plays through and stops.
constexpr float kEnemyAttackRate = 6;
// Where the hero's blow lands in his attack: the strike frame of the five.
constexpr int kHeroStrikeFrame = 2;
constexpr engine::Vector2 kCentre{0.5f, 0.5f};

struct Library {
    ArtCatalog catalog;
    // The transparent std::less<> lets Find look up a string_view without building a string first.
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites;
    // The same pictures under the same names as in sprites, but with the held scale and the grip
    // as pivot.
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> held;
    std::map<std::string, std::shared_ptr<engine::AnimationClip>, std::less<>> clips;
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> sounds;
    std::shared_ptr<engine::Sprite> white;
    std::shared_ptr<engine::SpriteAtlas> atlas = std::make_shared<engine::SpriteAtlas>();
};

// Not game state: the art is content, built once from the files and only read afterwards, so a
// new game keeps it.
std::optional<Library>& Loaded() {
    // An empty optional means not loaded. Being local to the function, it is made on the first
    // call and does not depend on the order in which other statics are set up.
    static std::optional<Library> library;
    return library;
}

// Copies the bitmap into the texture's own shared storage, so a sprite never points into the
// catalog and can outlive it.
std::shared_ptr<engine::Sprite> MakeSprite(const engine::Bitmap& bitmap, float pixels_per_unit,
                                           engine::Vector2 pivot, const std::string& name) {
    auto texture =
        std::make_shared<engine::Texture>(std::make_shared<const engine::Bitmap>(bitmap), name);
    return std::make_shared<engine::Sprite>(texture, engine::Rect{}, pivot, pixels_per_unit, name);
}

// MakeClips stores and GetClip looks up by this key, "hero/attack", which is not the clip's own
// name, "hero_attack".
std::string ClipKey(std::string_view art, std::string_view clip) {
    return std::string(art) + "/" + std::string(clip);
}

ClipTiming TimingOf(const std::string& clip) {
    for (const ClipTiming& timing : kClipTimings)
        if (clip == timing.name) return timing;
    // A clip name missing from the table plays once at 8 frames a second.
    return {"", 8, false};
}

bool IsCharacter(const std::string& art) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // every art without "fx_" counts as a character, bosses included.
    return art.rfind("fx_", 0) != 0;
}

// Needs the frame rate and frames already set, as the event times come from them. The hero's
// strike, frame 2 at 5 frames a second, falls at 0.4 seconds.
void AddEvents(const std::string& art, const std::string& clip_name, engine::AnimationClip& clip) {
    const float length = clip.length();
    if (art == "hero" && clip_name == "attack") {
        clip.AddEvent(0, "StartAnimation");
        clip.AddEvent(kHeroStrikeFrame / clip.frameRate, "ActionAnimation");
        clip.AddEvent(length, "EndAnimation");
    } else if (art == "hero" && clip_name == "die") {
        clip.AddEvent(length, "EndAnimation");
    }
}

// The hands follow the hero's pose frame by frame, so what he holds moves with him.
void AddHandSampler(const std::vector<HandAnchor>& hands, const std::string& clip_name,
                    const engine::Bitmap& frame, float pixels_per_unit,
                    engine::AnimationClip& clip) {
    struct Hands {
        engine::Vector3 weapon, shield;
    };
    // Shared, because the sampler keeps using the poses after this function has returned.
    auto poses = std::make_shared<std::vector<Hands>>();
    // Turns a pixel counted from the top left into units from the bottom centre, the pivot of
    // characters; the half pixel aims at the pixel's middle. In a 32 by 32 frame at 16 pixels per
    // unit, (23, 20) becomes x = 7.5 / 16 = 0.47 and y = 11.5 / 16 = 0.72. The first frame's size
    // serves for the whole clip.
    const auto local = [&](int x, int y) {
        return engine::Vector3{(x + 0.5f - frame.width / 2.0f) / pixels_per_unit,
                               (frame.height - y - 0.5f) / pixels_per_unit, 0};
    };
    for (size_t i = 0; i < clip.frames.size(); ++i) {
        const std::string frame_name = clip_name + "_" + std::to_string(i);
        // A frame without an anchor keeps this default pose. The search below does not stop at a
        // match, so the last anchor for a frame wins, and a clip of one frame may also be named
        // without its number.
        Hands pose{local(23, 20), local(16, 20)};
        for (const HandAnchor& hand : hands)
            if (hand.frame == frame_name || (clip.frames.size() == 1 && hand.frame == clip_name))
                pose = {local(hand.weapon_x, hand.weapon_y), local(hand.shield_x, hand.shield_y)};
        poses->push_back(pose);
    }
    clip.sampler = [poses](engine::GameObject& body, float t) {
        if (poses->empty()) return;
        // Here t is a fraction of the clip: with five poses 0.5 gives index 2, and 1.0 would give
        // 5 but is held to 4. Negative values are raised to 0 before the cast to an unsigned type.
        const size_t index =
            std::min(static_cast<size_t>(std::max(t, 0.0f) * poses->size()), poses->size() - 1);
        // A hand the body has no child for is skipped, and the other one still moves.
        if (engine::Transform* weapon = body.transform().Find(ArtLibrary::kWeaponHand))
            weapon->localPosition = (*poses)[index].weapon;
        if (engine::Transform* shield = body.transform().Find(ArtLibrary::kShieldHand))
            shield->localPosition = (*poses)[index].shield;
    };
}

void MakeClips(Library& library, const std::string& art, const Animation& animation) {
    // Characters stand on the path by their feet; effects sit on their centre.
    const engine::Vector2 pivot = IsCharacter(art) ? engine::Vector2{0.5f, 0} : kCentre;
    for (const auto& [clip_name, bitmaps] : animation.clips) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = art + "_" + clip_name;
        ClipTiming timing = TimingOf(clip_name);
        if (art != "hero" && clip_name == "attack") timing = {"attack", kEnemyAttackRate, false};
        // Coins and gems spin all the way to their counter.
        if (art == "fx_coin" || art == "fx_gem") timing.loop = true;
        // Rate and frames must be in place before AddEvents and AddHandSampler, which both read
        // them.
        clip->frameRate = timing.frame_rate;
        clip->loop = timing.loop;
        for (size_t i = 0; i < bitmaps.size(); ++i)
            clip->frames.push_back(MakeSprite(bitmaps[i], animation.pixels_per_unit, pivot,
                                              clip->name + "_" + std::to_string(i)));
        AddEvents(art, clip_name, *clip);
        if (art == "hero" && !bitmaps.empty())
            AddHandSampler(library.catalog.hero_hands, clip_name, bitmaps.front(),
                           animation.pixels_per_unit, *clip);
        library.clips[ClipKey(art, clip_name)] = clip;
    }
    // Enemies have no hit pose of their own: a short flash of their collapse's first frame.
    const auto* die = animation.Clip("die");
    const auto* idle = animation.Clip("idle");
    // Runs after the loop because it borrows the sprites of the finished die and idle clips; both
    // must have a frame for front() to be valid. Two frames at 10 a second make a flash of 0.2
    // seconds, stored over any hit clip the art brought itself.
    if (art != "hero" && IsCharacter(art) && die && idle && !die->empty() && !idle->empty()) {
        auto hit = std::make_shared<engine::AnimationClip>();
        hit->name = art + "_hit";
        hit->frameRate = 10;
        hit->frames = {library.clips[ClipKey(art, "die")]->frames.front(),
                       library.clips[ClipKey(art, "idle")]->frames.front()};
        library.clips[ClipKey(art, "hit")] = hit;
    }
}

// Answers an empty string on success, otherwise the first fault.
std::string LoadSounds(Library& library, const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".json") continue;
        const std::string file_name = entry.path().filename().string();
        const std::optional<std::string> text = engine::files::ReadText(entry.path());
        if (!text) return "sound/" + file_name + ": cannot be read";
        engine::SoundClipResult sound = engine::SynthesizeClip(*text, file_name);
        if (!sound) return "sound/" + sound.error;
        // The key is the name inside the clip, not the file name. std::move is only a cast here,
        // so the name is read before the assignment empties the pointer.
        library.sounds[(*sound.value)->name] = std::move(*sound.value);
    }
    // A folder that cannot be opened gives a loop of no turns, so the error is looked at
    // afterwards; unlike an art folder, a missing sound folder is a fault.
    if (error) return "sound: " + error.message();
    return {};
}

// Where the hand holds an item level: the grip of its tier's shape, as a pivot.
engine::Vector2 GripPivot(const ItemRecipes& items, const std::string& name,
                          const engine::Bitmap& bitmap) {
    for (const ItemKind& kind : items.kinds) {
        if (name.rfind(kind.prefix, 0) != 0) continue;
        // The digits after the prefix are the level: with the prefix "weapon_", "weapon_07" gives
        // 7. Text that is no number gives 0.
        const int level = std::atoi(name.c_str() + kind.prefix.size());
        for (const ItemTier& tier : kind.tiers) {
            if (level < tier.first || level > tier.last) continue;
            // The grip is a pixel from the top left and the pivot a fraction from the bottom left,
            // hence the flipped y. In a 16 by 16 picture a grip at (3, 12) gives 3.5 / 16 = 0.22
            // and 1 - 12.5 / 16 = 0.22.
            for (const ItemShape& shape : items.shapes)
                if (shape.name == tier.shape && bitmap.width > 0 && bitmap.height > 0)
                    return {(shape.grip_x + 0.5f) / bitmap.width,
                            1 - (shape.grip_y + 0.5f) / bitmap.height};
        }
    }
    // Pictures that are no item, or whose level or shape matches nothing, are held by their
    // centre.
    return {0.5f, 0.5f};
}

// Returns a copy of the shared pointer, so an asset a caller holds survives Reset.
template <class Map>
typename Map::mapped_type Find(const Map& map, std::string_view key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

engine::Result<void> ArtLibrary::Load(const std::string& content_folder) {
    // Loaded() is filled only at the end of this method, so a failed load leaves it empty and can
    // be tried again.
    if (Loaded()) return {};
    const std::filesystem::path root(content_folder);
    ArtCatalogResult catalog = LoadArtCatalog((root / "art").string());
    if (!catalog.value) return {"art/" + catalog.error};

    Library library;
    // The catalog moves in first because MakeClips reads the hero's hands from the library.
    library.catalog = std::move(*catalog.value);
    for (const auto& [name, picture] : library.catalog.pictures) {
        library.sprites[name] = MakeSprite(picture.bitmap, picture.pixels_per_unit, kCentre, name);
        // Made for every picture, not only for items; GripPivot falls back to the centre for the
        // others.
        library.held[name] =
            MakeSprite(picture.bitmap, library.catalog.items.held_pixels_per_unit,
                       GripPivot(library.catalog.items, name, picture.bitmap), name);
        library.atlas->Add(name, library.sprites[name]);
    }
    for (const auto& [art, animation] : library.catalog.animations)
        MakeClips(library, art, animation);
    if (std::string fault = LoadSounds(library, root / "sound"); !fault.empty()) return {fault};

    // Four pixels at 4 pixels per unit make the square one unit wide.
    engine::Bitmap white(4, 4, engine::PackPixel({255, 255, 255, 255}));
    library.white = MakeSprite(white, 4, kCentre, "white");
    Loaded() = std::move(library);
    return {};
}

std::shared_ptr<engine::SpriteAtlas> ArtLibrary::Atlas() {
    // Before loading, each call gives a new empty atlas rather than null, and a later Load does
    // not fill it.
    return Loaded() ? Loaded()->atlas : std::make_shared<engine::SpriteAtlas>();
}

bool ArtLibrary::IsLoaded() {
    return Loaded().has_value();
}

void ArtLibrary::Reset() {
    // Ends any reference taken from Catalog(), while shared pointers already handed out keep their
    // assets.
    Loaded().reset();
}

std::shared_ptr<engine::Sprite> ArtLibrary::GetSprite(std::string_view name) {
    // Null also means that nothing is loaded yet, as in the other getters that return a pointer.
    return Loaded() ? Find(Loaded()->sprites, name) : nullptr;
}

std::shared_ptr<engine::Sprite> ArtLibrary::GetHeldSprite(std::string_view name) {
    return Loaded() ? Find(Loaded()->held, name) : nullptr;
}

std::shared_ptr<engine::AnimationClip> ArtLibrary::GetClip(std::string_view art,
                                                           std::string_view clip) {
    return Loaded() ? Find(Loaded()->clips, ClipKey(art, clip)) : nullptr;
}

std::shared_ptr<engine::Sprite> ArtLibrary::GetFrame(std::string_view art, std::string_view clip) {
    const auto found = GetClip(art, clip);
    return found && !found->frames.empty() ? found->frames.front() : nullptr;
}

std::shared_ptr<engine::AudioClip> ArtLibrary::GetSound(std::string_view name) {
    return Loaded() ? Find(Loaded()->sounds, name) : nullptr;
}

std::shared_ptr<engine::Sprite> ArtLibrary::WhiteSprite() {
    return Loaded() ? Loaded()->white : nullptr;
}

const ArtCatalog& ArtLibrary::Catalog() {
    // Static, so that the reference returned before loading has something lasting to refer to.
    static const ArtCatalog empty;
    return Loaded() ? Loaded()->catalog : empty;
}
