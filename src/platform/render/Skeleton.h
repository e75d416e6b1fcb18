#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Rig.h"
#include "platform/render/Sprite.h"

namespace quelora {

class DataNode;

/// Pictures on bones, moved by the looping clips of a rig. The pose follows from the clock and is worked out only when
/// it is drawn, so a skeleton that nobody sees costs nothing.
class Skeleton final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Draw(SpriteBatch& batch) const override { DrawAt(batch, Place(), Color); }
    /// Draws the present pose anywhere, as the interface does.
    void DrawAt(SpriteBatch& batch, const Affine& place, quelora::Color tint) const;
    Rect LocalBounds() const override { return _shape->Bounds; }

    /// In alphabetical order.
    std::vector<std::string> ClipNames() const;
    /// Eases into the clip and loops it; the one that is playing just goes on. An unknown name changes nothing.
    void Play(const std::string& clipName);
    /// Stops every clip, which leaves the setup pose.
    void Clear();
    /// Empty when none plays.
    const std::string& CurrentClip() const { return _clipName; }
    /// In seconds at time scale 1; 0 when none plays.
    float CurrentDuration() const { return _current.Duration; }

    /// Jumps ahead in the clip.
    void Skip(float seconds) { _settledClock += seconds; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float timeScale);
    /// A frozen skeleton holds its pose.
    bool IsFrozen() const { return _isFrozen; }
    void SetFrozen(bool isFrozen);

private:
    struct Bone {
        std::string Name;
        /// An earlier bone, or -1.
        int Parent = -1;
        Vec2 Pivot{0};

        void Describe(Fields& fields);
    };
    struct Slot {
        Sprite Picture;
        /// -1 for a picture that never moves.
        int BoneIndex = -1;

        void Describe(Fields& fields);
    };
    struct Shape {
        std::vector<Bone> Bones;
        std::vector<Slot> Slots;
        Rect Bounds;

        static Shape FromData(const DataNode& node);
    };
    struct RigField {
        std::shared_ptr<const Rig> Loaded;

        static RigField FromData(const DataNode& node);
    };
    struct Playback {
        float Duration = 0;
        /// On the skeleton's own clock.
        double StartedAt = 0;
        /// For each bone; null where the clip leaves it alone.
        std::vector<const Track*> Tracks;

        BonePose Sample(std::size_t bone, double clock) const;
    };

    float Leeway() const override;
    double Clock() const;
    void SettleClock();
    BonePose PoseOf(std::size_t bone, double clock) const;

    RigField _rig;
    std::shared_ptr<const Shape> _shape = std::make_shared<const Shape>();
    std::string _clipName;
    Playback _current, _previous;
    float _timeScale = 1;
    bool _isFrozen = false;
    /// What the skeleton's own clock showed at the game time `_settledAt`.
    double _settledClock = 0, _settledAt = 0;
};

}  // namespace quelora
