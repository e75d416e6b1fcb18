#pragma once

#include <array>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace quelora {

/// A burst of small pictures that fly from its object, started whenever it is switched on. Each flight is rolled at
/// the start and worked out only when drawn. Lengths are in the object's units, angles in degrees, and a pair is the
/// range that a particle's value is drawn from.
class ParticleRenderer final : public Renderer {
public:
    using Range = std::array<float, 2>;

    /// Taken in turn.
    std::vector<Sprite> Sprites;
    int Count = 10;
    /// The births are spread over this many seconds.
    float Duration = 0;
    /// Every particle starts again when it has faded.
    bool Loop = false;
    Range Lifetime{1, 1};
    /// The size of the box that they are born in.
    Vec2 Area{0};
    /// The middle and the width of the fan that they leave in; 90 is up.
    float Direction = 90, Spread = 360;
    Range Speed{1, 1};
    float Gravity = 0;
    /// How quickly the air slows them, per second.
    float Drag = 0;
    /// How far they rock from side to side.
    float Sway = 0;
    Range Size{1, 1};
    /// The size at the end of a life, over that at its start.
    float Growth = 1;
    /// The most that one is turned at birth, and the most that it turns in a second.
    float Tilt = 0, Spin = 0;
    /// The picture's right side leads the way.
    bool PointsForward = false;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Draw(SpriteBatch& batch) const override;

private:
    struct Particle {
        double BornAt;
        float Lifetime, Size, Tilt, Spin, SwayPhase;
        Vec2 Start, Velocity;
    };

    Particle Roll(double bornAt, float degrees) const;
    Affine PlaceAt(const Particle& particle, float age) const;
    Rect LocalBounds() const override { return {-Area / 2.0f, Area / 2.0f}; }
    float Leeway() const override;

    std::vector<Particle> _particles;
};

}  // namespace quelora
