// A small particle emitter for hit sparks and coin bursts: particles live in world space in a
// fixed buffer, and their randomness is the emitter's own, so effects never shift gameplay dice.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite.h"

namespace engine {

struct Particle {
    Vector2 position;  // world units
    Vector2 velocity;  // world units per second
    float age = 0;
    float lifetime = 1;
    float size = 0;  // world units, eased from startSize to endSize over the lifetime
    Color color;     // from startColor to endColor over the lifetime
};

enum class EmissionShape { Point, Circle };

class ParticleSystem : public Behaviour {
  public:
    // A cycle lasts `duration`; a looping one starts again (with its burst) when it ends.
    float duration = 1;
    bool loop = true;
    bool playOnAwake = true;
    float rate = 10;  // particles per second while playing
    int burst = 0;    // particles at the start of each cycle
    float startLifetime = 1;
    float startSpeedMin = 1, startSpeedMax = 1;  // outwards in a random direction
    Color startColor;
    Color endColor;
    float startSize = 0.1f, endSize = 0.1f;
    float gravity = 0;  // world units per second squared, pulling down
    EmissionShape shape = EmissionShape::Point;
    float radius = 0;                // circle: particles start anywhere inside it
    std::shared_ptr<Sprite> sprite;  // null: a plain square
    std::string sortingLayerName{SortingLayers::kDefault};
    int sortingOrder = 0;

    // The buffer holds at most this many; more are simply not emitted.
    explicit ParticleSystem(int max_particles = 64);

    void Play();
    // Stops emitting; living particles play out.
    void Stop();
    // Drops every living particle.
    void Clear();
    void Emit(int count);
    // Restarts the emitter's own random sequence.
    void SetRandomSeed(uint32_t seed) { random_state_ = seed ? seed : 1; }

    bool isPlaying() const { return playing_; }
    // Playing, or with particles still alive.
    bool IsAlive() const { return playing_ || count_ > 0; }
    int particleCount() const { return count_; }
    int maxParticles() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return {particles_.data(), size_t(count_)}; }
    SortingKey sortingKey() const {
        return {SortingLayers::IndexOf(sortingLayerName), sortingOrder};
    }

    void Start() override;
    void Update() override;

  private:
    float NextUnit();  // [0, 1)
    void Simulate(float dt);
    void EmitForTime(float dt);

    std::vector<Particle> particles_;
    int count_ = 0;
    bool playing_ = false;
    float cycle_time_ = 0;
    float emit_debt_ = 0;  // fraction of a particle owed to the next frame
    uint32_t random_state_ = 0x9E3779B9u;
};

}  // namespace engine
