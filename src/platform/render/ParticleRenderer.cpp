/*
 * Rolls a burst of particles when enabled, and afterwards only reads them. Draw works out each
 * one's place from its age by a formula, with nothing carried from frame to frame, so the flight
 * does not depend on the frame rate.
 */
#include "platform/render/ParticleRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <numbers>

#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/SpriteBatch.h"
#include "platform/scene/Fields.h"

namespace quelora {
namespace {

/// Shares of a life.
constexpr float SWELLING = 0.15f, FADING = 0.35f;
constexpr float SWAY_DEGREES_PER_SECOND = 420;
/// The formula of the flight divides by the drag.
constexpr float LEAST_DRAG = 0.05f;

float Within(const ParticleRenderer::Range& range) {
    return Random::Range(range[0], range[1]);
}

float EitherWay(float most) {
    return Random::Range(-most, most);
}

}  // namespace

REGISTER_COMPONENT(ParticleRenderer);

void ParticleRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Sprites", Sprites)("Count", Count)("Duration", Duration)("Loop", Loop)("Lifetime", Lifetime);
    fields("Area", Area)("Direction", Direction)("Spread", Spread)("Speed", Speed);
    fields("Gravity", Gravity)("Drag", Drag)("Sway", Sway);
    fields("Size", Size)("Growth", Growth)("Tilt", Tilt)("Spin", Spin)("PointsForward", PointsForward);
}

void ParticleRenderer::OnEnable() {
    _particles.clear();
    // Steps of the golden ratio fill the fan evenly; plain chance would leave clumps and gaps.
    const float first = Random::Range(0, 1);
    for (int i = 0; i < Count; ++i) {
        // The remainder lies between -0.5 and 0.5, which centres the fan on Direction. From a
        // first of 0, particle 1 gets 1.618 - 2 = -0.382; with a spread of 360 around 90 it leaves
        // at about -47.5 degrees.
        const float acrossFan = std::remainder(first + i * std::numbers::phi_v<float>, 1.0f);
        // A Duration of 2 with 10 particles puts the births 0.2 seconds apart. All are rolled now,
        // though most may be born later.
        _particles.push_back(Roll(Time::Now() + Duration * i / Count, Direction + Spread * acrossFan));
    }
}

ParticleRenderer::Particle ParticleRenderer::Roll(double bornAt, float degrees) const {
    const float heading = glm::radians(degrees);
    return {.BornAt = bornAt,
            .Lifetime = Within(Lifetime),
            .Size = Within(Size),
            .Tilt = EitherWay(Tilt),
            .Spin = EitherWay(Spin),
            .SwayPhase = EitherWay(180),
            .Start = Vec2{EitherWay(Area.x / 2), EitherWay(Area.y / 2)},
            .Velocity = Vec2(std::cos(heading), std::sin(heading)) * Within(Speed)};
}

void ParticleRenderer::Draw(SpriteBatch& batch) const {
    if (Sprites.empty()) return;
    const Affine place = Place();
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        const Particle& particle = _particles[i];
        const double elapsed = Time::Now() - particle.BornAt;
        // The remainder keeps the sign of the elapsed time, so a looping particle that is not yet
        // born still has a negative age and is skipped below.
        const auto age = static_cast<float>(Loop ? std::fmod(elapsed, particle.Lifetime) : elapsed);
        if (age <= 0 || age >= particle.Lifetime) continue;

        // Fades out towards the end: at 82.5% of a life this is 0.175 / 0.35, half the colour's
        // alpha.
        const float alpha = Lerp(0.0f, Color.a, (1 - age / particle.Lifetime) / FADING);
        batch.Draw(Sprites[i % Sprites.size()], place * PlaceAt(particle, age), Color.WithAlpha(alpha));
    }
}

Affine ParticleRenderer::PlaceAt(const Particle& particle, float age) const {
    // Drag pulls the velocity towards a terminal one, where it balances gravity: gravity 10 and
    // drag 2 settle at 5 units per second downwards. The position is the exact integral of that
    // velocity, and at age 0 it is Start.
    const float drag = std::max(Drag, LEAST_DRAG);
    const float remaining = std::exp(-drag * age);
    const Vec2 terminal(0, -Gravity / drag);
    const Vec2 velocity = terminal + (particle.Velocity - terminal) * remaining;
    Vec2 position = particle.Start + terminal * age + (particle.Velocity - terminal) * (1 - remaining) / drag;
    // Added after the velocity is known, so swaying does not turn a picture that points forward.
    position.x += Sway * std::sin(glm::radians(particle.SwayPhase + SWAY_DEGREES_PER_SECOND * age));

    const float lived = age / particle.Lifetime;
    const float size = Lerp(0.0f, particle.Size, lived / SWELLING) * Lerp(1.0f, Growth, lived);
    const float heading = PointsForward ? glm::degrees(std::atan2(velocity.y, velocity.x)) : 0;
    return Affine::From(position, heading + particle.Tilt + particle.Spin * age, Vec2(size));
}

// The farthest that a particle can get: top speed and gravity over the longest life, then sway and
// size. Drag is left out. Speed 1, gravity 2, life 1 and size 1 give (1 + 1) * 1 + 1 = 3. The
// second value of each range must be the larger.
float ParticleRenderer::Leeway() const {
    const float seconds = Lifetime[1];
    return (Speed[1] + std::abs(Gravity) * seconds / 2) * seconds + Sway + Size[1] * std::max(Growth, 1.0f);
}

}  // namespace quelora
