#pragma once
// A particle effect: particles are born at the emitter (at `emissionRate` a second and in `bursts`),
// fly off with a start speed in a spread around `direction`, fall by `gravity`, turn, change colour
// and size over their lifetime, and die when it is over. Start values are drawn from the ranges
// ([min, max]) with the system's own generator, seeded from the shared one at creation unless `seed`
// is set, so a run repeats exactly, headless too: scripts and tests read particleCount().
//
// The live particles are kept as columns (structure of arrays) so the per-frame update is a few
// straight loops. They move in on-late-frame, on scaled time, after the animation stage, so a system
// carried by an animated object emits from where the clip put it this frame.
//
// maxParticles caps the live count: lowering it removes the oldest over the cap at once (so a fade by
// the count shows), and asking for more than kHardCap clamps it with a log line. The material's
// "_TintColor" multiplies every particle; the window draws each as the sprite (a white square
// without one) with alpha or additive blending.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

enum class SimulationSpace { Local, World };
enum class ParticleBlend { Alpha, Additive };

class ParticleSystem : public Renderer {
  public:
    static constexpr int kHardCap = 100000;
    static constexpr const char* kShader = "Particles/Alpha Blended";
    static constexpr const char* kTintColor = "_TintColor";

    float duration = 5;       // s, one emission cycle
    bool looping = true;      // start the cycle again at its end
    bool playOnAwake = true;  // play at on-enable
    int maxParticles = 1000;
    float emissionRate = 10;   // particles a second while playing
    std::vector<Vec2> bursts;  // (time into the cycle, count)
    Vec2 startLifetime{1, 1};  // s
    Vec2 startSpeed{1, 1};     // units a second
    Vec2 startSize{1, 1};      // units
    Vec2 startRotation{0, 0};  // degrees about z
    Vec2 rotationSpeed{0, 0};  // degrees a second
    Color startColorMin{1, 1, 1, 1};
    Color startColorMax{1, 1, 1, 1};
    Color colorOverLifetimeStart{1, 1, 1, 1};  // multiplies the start colour, blended over the life
    Color colorOverLifetimeEnd{1, 1, 1, 1};
    float sizeOverLifetimeStart = 1;  // multiplies the start size
    float sizeOverLifetimeEnd = 1;
    Vec3 gravity{0, 0, 0};  // units a second squared, in the simulation space
    SimulationSpace simulationSpace = SimulationSpace::Local;
    Vec3 direction{0, 1, 0};  // in the emitter's frame
    float spreadAngle = 25;   // degrees either side of direction, in the xy plane
    float shapeRadius = 0;    // born anywhere within this circle about the emitter
    std::shared_ptr<Sprite> sprite;
    ParticleBlend blend = ParticleBlend::Alpha;
    int seed = 0;  // 0: drawn from the shared generator at creation

    void onCreate() override;
    void onEnable() override;
    void onLateFrame() override;
    void onDisable() override;

    void Play();
    // Stops emitting; the particles alive live on.
    void Stop();
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(age_.size()); }
    // The cap as it applies now (clamped to 0..kHardCap).
    int effectiveMaxParticles();

    // One step of `dt` seconds: emission, then motion, then deaths. Public for tests and benches.
    void simulate(float dt);

    // Particle i as drawn, in the simulation space (world or UI root units for World, the emitter's
    // frame for Local).
    struct Drawn {
        Vec3 position;
        float size;
        float rotation;  // degrees
        Color color;
    };
    Drawn drawn(int i) const;
    // The emitter's frame to its space now (identity in world space: positions are there already).
    glm::mat4 particlesToSpace() const;

    Bounds bounds() const override;

  protected:
    std::shared_ptr<Material> makeMaterial() const override;

  private:
    float random(Vec2 range);
    void spawn(int count);
    void trim(int cap);
    void shrink(size_t n);

    // Columns, one entry per live particle, oldest first.
    std::vector<float> px_, py_, pz_, vx_, vy_, vz_, age_, life_, size_, rot_, spin_;
    std::vector<Color> color_;
    std::uint64_t rng_ = 1;
    bool playing_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;  // part of a particle owed to the rate
    int loggedCap_ = -1;
};

}  // namespace engine
