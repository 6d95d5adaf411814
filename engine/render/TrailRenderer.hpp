#pragma once
// A fading ribbon behind a moving object: every late step, while `emitting`, the object's place is
// added when it has moved at least `minVertexDistance` since the last point; points older than
// `time` seconds fall off the tail. The ribbon is `startWidth` wide at the object and `endWidth` at
// its oldest point, coloured from `startColor` to `endColor` along the way. It lives in the effect
// space (world units, or canvas units for a UI object; engine/render/EffectSpace).

#include <memory>
#include <vector>

#include "engine/math/Math.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

class TrailRenderer : public Renderer {
  public:
    static constexpr const char* kShader = "Particles/Alpha Blended";
    static constexpr size_t kMaxPoints = 4096;

    float time = 1;  // s a point stays
    float startWidth = 1;
    float endWidth = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;
    std::shared_ptr<Sprite> sprite;

    void onEnable() override;
    void onLateFrame() override;

    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }

    struct Point {
        Vec3 position;
        float born;  // game time
    };
    // Oldest first; the last is where the object is now.
    const std::vector<Point>& points() const { return points_; }
    // Width and colour at a point, by its age over `time`.
    float widthAt(const Point& p) const;
    Color colorAt(const Point& p) const;

    Bounds bounds() const override;

  protected:
    std::shared_ptr<Material> makeMaterial() const override;

  private:
    Vec3 here() const;
    std::vector<Point> points_;
    double now_ = 0;
};

}  // namespace engine
