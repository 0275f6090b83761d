// A small particle emitter for hit sparks and coin bursts.
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

Color LerpColor(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

ParticleSystem::ParticleSystem(int max_particles)
    : particles_(static_cast<size_t>(std::clamp(max_particles, 0, 4096))) {}

// Start rather than Awake, so a builder can still turn playOnAwake off after AddComponent.
void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    cycle_time_ = 0;
    emit_debt_ = 0;
    Emit(burst);
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    count_ = 0;
}

float ParticleSystem::NextUnit() {
    // xorshift32: tiny, and independent of the game's random source.
    random_state_ ^= random_state_ << 13;
    random_state_ ^= random_state_ >> 17;
    random_state_ ^= random_state_ << 5;
    return static_cast<float>(random_state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    const int room = maxParticles() - count_;
    count = std::clamp(count, 0, room);
    if (count == 0) return;
    const Vector2 origin = transform().position().xy();
    const float low = std::min(startSpeedMin, startSpeedMax);
    const float high = std::max(startSpeedMin, startSpeedMax);
    for (int i = 0; i < count; ++i) {
        const float angle = NextUnit() * 2 * std::numbers::pi_v<float>;
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        Vector2 offset;
        if (shape == EmissionShape::Circle && radius > 0) {
            // sqrt keeps the spread even over the disc instead of crowding the centre
            const float distance = radius * std::sqrt(NextUnit());
            const float place = NextUnit() * 2 * std::numbers::pi_v<float>;
            offset = {std::cos(place) * distance, std::sin(place) * distance};
        }
        Particle& p = particles_[count_++];
        p.position = origin + offset;
        p.velocity = direction * Lerp(low, high, NextUnit());
        p.age = 0;
        p.lifetime = std::max(startLifetime, 0.0f);
        p.size = startSize;
        p.color = startColor;
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    Simulate(dt);
    if (playing_) EmitForTime(dt);
}

void ParticleSystem::Simulate(float dt) {
    for (int i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (!(p.age < p.lifetime)) {
            p = particles_[--count_];  // order does not matter: swap the last one in
            continue;
        }
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        const float t = p.age / p.lifetime;
        p.size = Lerp(startSize, endSize, t);
        p.color = LerpColor(startColor, endColor, t);
        ++i;
    }
}

void ParticleSystem::EmitForTime(float dt) {
    if (!(duration > 0)) {
        // A cycle of no length has only its burst, which Play already sent.
        playing_ = false;
        return;
    }
    // Bounded: a tiny duration against a long frame must not spin; the buffer is full by then.
    float left = dt;
    for (int cycles = 0; left > 0 && playing_ && cycles < 64; ++cycles) {
        const float step = std::min(left, duration - cycle_time_);
        emit_debt_ += std::max(rate, 0.0f) * step;
        const int due = static_cast<int>(emit_debt_);
        emit_debt_ -= static_cast<float>(due);
        Emit(due);
        cycle_time_ += step;
        left -= step;
        if (cycle_time_ >= duration) {
            if (!loop) {
                playing_ = false;
                break;
            }
            cycle_time_ = 0;
            Emit(burst);
        }
    }
}

}  // namespace engine
