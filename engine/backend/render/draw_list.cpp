/*
 * Records a frame's fills, copies and triangles as calls, compares two such lists, and replays a
 * list or part of it through SDL. Fill, Copy and Geometry capture the state a call needs and pass
 * it to Add, which applies the current clip and notes in covering_ the calls that hide what lies
 * under them. Differences pairs calls through Same and returns rects to redraw. Draw then takes
 * the calls in order through RunShown, which cuts away hidden parts, to Run, which issues the SDL
 * call. Clip affects only calls added after it, and calls_, vertices_ and covering_ refer to each
 * other by index, so they are emptied together.
 */
#include "engine/backend/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// How far ahead in the earlier frame a call is looked for: calls move little between frames,
// and a match far ahead would mark everything it skips as changed.
constexpr size_t kLookAhead = 32;

// Past this share of the viewport, one area over all of it draws the frame for less.
constexpr double kWholeShare = 0.6;

// A float holds every whole number up to 2^24 exactly. Clamping to it before a cast keeps the
// value in int's range, with room left for the sums in Around.
constexpr float kFarthest = 1 << 24;

// The most pieces a call is cut into round the opaque calls over it; past that it is drawn in
// the pieces it has, some of which are then painted over.
constexpr int kMaxPieces = 8;

int Floor(float v) {
    return static_cast<int>(std::floor(std::clamp(v, -kFarthest, kFarthest)));
}

int Ceil(float v) {
    return static_cast<int>(std::ceil(std::clamp(v, -kFarthest, kFarthest)));
}

// A pixel of slack on each side: renderers place the edges of fractional rects differently.
SDL_Rect Around(float left, float top, float right, float bottom) {
    // For left 2.5 and right 5.2, x0 is 2 - 1 = 1 and the width is 6 + 1 - 1 = 6, so pixels 1 to 6
    // are counted.
    const int x0 = Floor(left) - 1, y0 = Floor(top) - 1;
    return {x0, y0, Ceil(right) + 1 - x0, Ceil(bottom) + 1 - y0};
}

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

// Right and bottom edges are exclusive. Rects that do not overlap give a zero width or height,
// which Empty recognises; the position then means nothing.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The comparisons include equality, so rects that only share an edge count: {0,0,4,4} and
// {4,0,4,4} touch although their Intersection is empty. This lets AddArea join neighbours.
bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Widened before multiplying, because a product such as 65536 × 65536 does not fit an int.
long long Area(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Integral(float v) {
    return std::abs(v) < kFarthest && v == std::floor(v);
}

// The pixels a fill or an unscaled copy at whole pixels sets: SDL places such a rect exactly.
SDL_Rect Exact(const SDL_FRect& r) {
    // One fractional or out-of-range value gives an empty rect. That claims no cover, so the calls
    // underneath are still drawn.
    if (!(Integral(r.x) && Integral(r.y) && Integral(r.w) && Integral(r.h))) return {};
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
            static_cast<int>(r.h)};
}

// The parts of `from` outside `cut`, at most four, written to `out`; their count.
int Outside(const SDL_Rect& from, const SDL_Rect& cut, SDL_Rect* out) {
    const SDL_Rect in = Intersection(from, cut);
    if (Empty(in)) {
        out[0] = from;
        return 1;
    }
    // The bands above and below take the full width, and the side pieces only the rows between, so
    // no two pieces overlap. From {0,0,10,10} with {2,3,4,5} cut out come {0,0,10,3}, {0,8,10,2},
    // {0,3,2,5} and {6,3,4,5}: 80 pixels, the 100 less the 20 cut. A piece covered whole gives 0.
    int count = 0;
    const int right = from.x + from.w, bottom = from.y + from.h;
    if (in.y > from.y) out[count++] = {from.x, from.y, from.w, in.y - from.y};
    if (in.y + in.h < bottom) out[count++] = {from.x, in.y + in.h, from.w, bottom - in.y - in.h};
    if (in.x > from.x) out[count++] = {from.x, in.y, in.x - from.x, in.h};
    if (in.x + in.w < right) out[count++] = {in.x + in.w, in.y, right - in.x - in.w, in.h};
    return count;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

// Adds an area, joined with one it touches; once there are as many as allowed, joined with the
// one that grows least by it.
void AddArea(std::vector<SDL_Rect>& areas, const SDL_Rect& area) {
    if (Empty(area)) return;
    for (SDL_Rect& known : areas)
        if (Touch(known, area)) {
            known = Union(known, area);
            return;
        }
    if (areas.size() < DrawList::kMaxAreas) {
        areas.push_back(area);
        return;
    }
    SDL_Rect* best = &areas.front();
    // Growth counts the pixels the joined rect adds, including those in neither rect: {0,0,10,10}
    // joined with {20,0,10,10} grows from 100 to 300, so by 200. On a tie the earlier area is
    // kept.
    long long least = Area(Union(*best, area)) - Area(*best);
    for (SDL_Rect& known : areas) {
        const long long growth = Area(Union(known, area)) - Area(known);
        if (growth < least) least = growth, best = &known;
    }
    *best = Union(*best, area);
}

}  // namespace

// The serial is stored as a number in the texture's user data pointer, so that pointer must not be
// used for anything else. Counting starts at 1, which leaves 0, the value of unset user data, to
// mean unstamped.
SDL_Texture* StampNewTexture(SDL_Texture* texture) {
    static uintptr_t made = 0;
    if (texture) SDL_SetTextureUserData(texture, reinterpret_cast<void*>(++made));
    return texture;
}

void DrawList::Clear() {
    calls_.clear();
    vertices_.clear();
    covering_.clear();
    clipped_ = false;
}

void DrawList::Clip(const SDL_Rect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

// Bounds and cover are cut by the same clip, so a call never claims to cover pixels its clip keeps
// it from setting.
void DrawList::Add(Call call, SDL_Rect bounds) {
    if (clipped_) {
        bounds = Intersection(bounds, clip_);
        call.clipped = true;
        call.clip = clip_;
        call.cover = Intersection(call.cover, clip_);
    }
    if (Empty(bounds)) return;  // draws nothing wherever it is drawn
    call.bounds = bounds;
    // Taken before the push, the size is the index this call is about to get. The indices
    // therefore rise, as the binary search in RunShown requires.
    if (!Empty(call.cover)) covering_.push_back(calls_.size());
    calls_.push_back(call);
}

void DrawList::Fill(const SDL_FRect& rect, Color32 color) {
    if (color.a == 0) return;
    Call call;
    call.op = Op::Fill;
    // An opaque fill needs no blending, which the software renderer does far faster.
    call.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    call.color = color;
    call.target = rect;
    if (call.blend == SDL_BLENDMODE_NONE) call.cover = Exact(rect);
    Add(call, Around(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h));
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target,
                    SDL_RendererFlip flip) {
    if (!texture) return;
    Call call;
    call.op = Op::Copy;
    call.texture = texture;
    call.serial = reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture));
    // One texture may be queued several times in different states, as SendBlit does with its blend
    // mode. Each call keeps its own copy of the state, and Run sets it again before drawing.
    SDL_GetTextureBlendMode(texture, &call.blend);
    SDL_GetTextureColorMod(texture, &call.color.r, &call.color.g, &call.color.b);
    SDL_GetTextureAlphaMod(texture, &call.color.a);
    call.flip = flip;
    call.whole_source = source == nullptr;
    if (source) {
        call.source = *source;
    } else {
        call.source = {};
        SDL_QueryTexture(texture, nullptr, nullptr, &call.source.w, &call.source.h);
    }
    call.target = target;
    // Sizes are compared after truncation: a target 16.5 wide from a source 16 wide counts as
    // unscaled, but Exact then gives it no cover.
    call.whole = flip != SDL_FLIP_NONE || static_cast<int>(target.w) != call.source.w ||
                 static_cast<int>(target.h) != call.source.h;
    // Unblended, the copy sets its pixels whatever its texture's alpha.
    if (call.blend == SDL_BLENDMODE_NONE && !call.whole) call.cover = Exact(target);
    Add(call, Around(target.x, target.y, target.x + target.w, target.y + target.h));
}

void DrawList::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count) {
    if (count <= 0) return;
    Call call;
    call.op = Op::Geometry;
    call.texture = texture;
    call.blend = SDL_BLENDMODE_BLEND;
    if (texture) {
        call.serial = reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture));
        SDL_GetTextureBlendMode(texture, &call.blend);
        SDL_GetTextureColorMod(texture, &call.color.r, &call.color.g, &call.color.b);
        SDL_GetTextureAlphaMod(texture, &call.color.a);
    }
    call.whole = true;
    // Kept as an index, since vertices_ may move in memory as it grows.
    call.first_vertex = static_cast<int>(vertices_.size());
    call.vertex_count = count;
    float left = vertices[0].position.x, right = left;
    float top = vertices[0].position.y, bottom = top;
    for (int i = 0; i < count; ++i) {
        vertices_.push_back(vertices[i]);
        left = std::min(left, vertices[i].position.x);
        right = std::max(right, vertices[i].position.x);
        top = std::min(top, vertices[i].position.y);
        bottom = std::max(bottom, vertices[i].position.y);
    }
    Add(call, Around(left, top, right, bottom));
}

// `a` belongs to this list and `b` to `other`, so each call's vertices are looked up in its own
// list. Floats are compared exactly: any shift, even below a pixel, makes a call different.
bool DrawList::Same(const Call& a, const DrawList& other, const Call& b) const {
    if (a.op != b.op || a.blend != b.blend || a.flip != b.flip || !(a.color == b.color) ||
        a.clipped != b.clipped || (a.clipped && !SameRect(a.clip, b.clip)) ||
        a.texture != b.texture || a.whole_source != b.whole_source || !SameRect(a.bounds, b.bounds))
        return false;
    if (a.texture && (a.serial == 0 || a.serial != b.serial)) return false;
    switch (a.op) {
        case Op::Fill:
            return SameRect(a.target, b.target);
        case Op::Copy:
            return SameRect(a.source, b.source) && SameRect(a.target, b.target);
        case Op::Geometry:
            if (a.vertex_count != b.vertex_count) return false;
            for (int i = 0; i < a.vertex_count; ++i)
                if (!SameVertex(vertices_[a.first_vertex + i], other.vertices_[b.first_vertex + i]))
                    return false;
            return true;
    }
    return false;
}

void DrawList::Differences(const DrawList& before, int width, int height,
                           std::vector<SDL_Rect>& areas) const {
    areas.clear();
    // A common subsequence of both frames' calls: where no unmatched call of either frame
    // reaches, each pixel is drawn by the same calls in the same order as before.
    size_t next = 0;  // the earlier frame's first call not yet matched or passed
    // With A B C D before and A C D E now, A matches, C matches past B, whose bounds are added, D
    // matches, and E is added as new. A call without a match leaves `next` alone, so one insertion
    // does not upset the matches after it. A moved call marks both its old and its new place.
    for (const Call& call : calls_) {
        const size_t end = std::min(before.calls_.size(), next + kLookAhead);
        size_t found = next;
        while (found < end && !Same(call, before, before.calls_[found])) ++found;
        if (found == end) {
            AddArea(areas, call.bounds);
            continue;
        }
        for (size_t skipped = next; skipped < found; ++skipped)
            AddArea(areas, before.calls_[skipped].bounds);
        next = found + 1;
    }
    for (size_t skipped = next; skipped < before.calls_.size(); ++skipped)
        AddArea(areas, before.calls_[skipped].bounds);

    const SDL_Rect viewport{0, 0, width, height};
    for (SDL_Rect& area : areas) area = Intersection(area, viewport);
    std::erase_if(areas, Empty);
    // Calls that must be drawn whole widen the areas that touch them, until none is cut.
    for (bool widened = true; widened;) {
        widened = false;
        for (SDL_Rect& area : areas)
            for (const Call& call : calls_) {
                if (!call.whole) continue;
                const SDL_Rect shown = Intersection(call.bounds, viewport);
                if (Empty(shown) || Empty(Intersection(shown, area)) || Contains(area, shown))
                    continue;
                area = Union(area, shown);
                widened = true;
            }
    }
    // Overlapping areas count twice, since each is drawn in full. For a 1000 × 500 viewport the
    // limit is 300000 pixels.
    long long drawn = 0;
    for (const SDL_Rect& area : areas) drawn += Area(area);
    if (static_cast<double>(drawn) > kWholeShare * static_cast<double>(Area(viewport)))
        areas.assign(1, viewport);
}

void DrawList::Run(SDL_Renderer* renderer, const Call& call) const {
    switch (call.op) {
        case Op::Fill:
            SDL_SetRenderDrawBlendMode(renderer, call.blend);
            SDL_SetRenderDrawColor(renderer, call.color.r, call.color.g, call.color.b,
                                   call.color.a);
            SDL_RenderFillRectF(renderer, &call.target);
            break;
        case Op::Copy: {
            SDL_SetTextureBlendMode(call.texture, call.blend);
            SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
            SDL_SetTextureAlphaMod(call.texture, call.color.a);
            const SDL_Rect* source = call.whole_source ? nullptr : &call.source;
            if (call.flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(renderer, call.texture, source, &call.target);
            else
                SDL_RenderCopyExF(renderer, call.texture, source, &call.target, 0, nullptr,
                                  call.flip);
            break;
        }
        case Op::Geometry:
            if (call.texture) {
                SDL_SetTextureBlendMode(call.texture, call.blend);
                SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
                SDL_SetTextureAlphaMod(call.texture, call.color.a);
            }
            // Triangles without a texture take their blending from the renderer's draw blend mode.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer, call.texture, &vertices_[call.first_vertex],
                               call.vertex_count, nullptr, 0);
            break;
    }
}

void DrawList::RunShown(SDL_Renderer* renderer, size_t index, size_t end, const SDL_Rect& shown,
                        const SDL_Rect& clip) const {
    const Call& call = calls_[index];
    std::array<SDL_Rect, kMaxPieces> pieces{shown};
    int count = 1;
    // The search starts after `index`, so a call is not cut by its own cover, and stops at `end`,
    // because a call that will not be drawn hides nothing.
    for (auto later = std::upper_bound(covering_.begin(), covering_.end(), index);
         later != covering_.end() && *later < end && count > 0; ++later) {
        const SDL_Rect& cover = calls_[*later].cover;
        std::array<SDL_Rect, 4 * kMaxPieces> cut;
        int made = 0;
        for (int i = 0; i < count; ++i) made += Outside(pieces[i], cover, &cut[made]);
        // The pieces from before this cover stay in use. Drawing too much here does no harm, as
        // the covering call paints over it later.
        if (made > kMaxPieces) break;
        std::copy_n(cut.begin(), made, pieces.begin());
        count = made;
    }
    if (count == 0) return;  // painted over whole
    // Cut, a scaled copy might place its pixels differently: it is drawn whole or not at all.
    if (call.whole) count = 1, pieces[0] = clip;
    // The pieces do not overlap, so a blended call reaches each pixel once.
    for (int i = 0; i < count; ++i) {
        SDL_RenderSetClipRect(renderer, &pieces[i]);
        Run(renderer, call);
    }
}

void DrawList::Draw(SDL_Renderer* renderer) const {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    // Call coordinates are relative to the viewport, so the area starts at 0, 0 wherever the
    // viewport lies in the window.
    Draw(renderer, {0, 0, viewport.w, viewport.h});
}

void DrawList::Draw(SDL_Renderer* renderer, const SDL_Rect& area, size_t first, size_t end) const {
    end = std::min(end, calls_.size());
    for (size_t i = first; i < end; ++i) {
        const Call& call = calls_[i];
        const SDL_Rect shown = Intersection(call.bounds, area);
        if (Empty(shown)) continue;
        RunShown(renderer, i, end, shown, call.clipped ? Intersection(call.clip, area) : area);
    }
    // Leaves the renderer without a clip rect; one set before the call is not restored.
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Compares position by position without looking ahead, so one inserted call ends the prefix, as
// does a texture without a serial.
size_t DrawList::SamePrefix(const DrawList& other) const {
    size_t same = 0;
    const size_t most = std::min(calls_.size(), other.calls_.size());
    while (same < most && Same(calls_[same], other, other.calls_[same])) ++same;
    return same;
}

// A first call that blends, or whose clip leaves part of the viewport out, has too small a cover
// to pass.
bool DrawList::Opens(int width, int height) const {
    return !calls_.empty() && Contains(calls_.front().cover, {0, 0, width, height});
}

}  // namespace engine
