/*
 * Emits, moves and retires particles stored as parallel columns, where one index means the same
 * particle in each column and the oldest come first. A late frame runs simulate, which emits while
 * playing, then moves the particles, removes the dead and applies the cap. Play, Emit and simulate
 * add particles through spawn. Stop ends emission but lets living particles finish, while
 * disabling clears them as well. drawn works out a particle's current size and colour from its age
 * when asked.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/EnumNames.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/EffectSpace.hpp"

namespace engine {

// Both specialisations must be declared before anything instantiates EnumNames for their types, so
// they stand ahead of the registration.
template <>
struct EnumNames<SimulationSpace> {
    static constexpr std::pair<std::string_view, SimulationSpace> entries[] = {
        {"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}};
};
template <>
struct EnumNames<ParticleBlend> {
    static constexpr std::pair<std::string_view, ParticleBlend> entries[] = {
        {"Alpha", ParticleBlend::Alpha}, {"Additive", ParticleBlend::Additive}};
};

namespace {
constexpr float kDegrees = 3.14159265358979f / 180;

Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

void ParticleSystem::onCreate() {
    Renderer::onCreate();
    // A seed other than 0 makes the effect repeatable; 0 takes a fresh one from the shared
    // generator.
    const auto s = seed != 0 ? static_cast<std::uint64_t>(seed)
                             : static_cast<std::uint64_t>(Random::shared().range(1, 0x7fffffff));
    // The final | 1 applies to the whole product and keeps the state from being 0, a value
    // xorshift can never leave.
    rng_ = s * 0x9E3779B97F4A7C15ull | 1;
    // Called only for its message, so a cap that is too high is reported at creation.
    effectiveMaxParticles();
}

void ParticleSystem::onEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::onDisable() {
    playing_ = false;
    Clear();
}

void ParticleSystem::onLateFrame() {
    simulate(static_cast<float>(runtime().time().deltaTime));
}

void ParticleSystem::Play() {
    // Playing again while already playing does not restart the cycle.
    if (playing_) return;
    playing_ = true;
    // simulate fires only bursts later than the previous cycle time, so those at 0 would be lost
    // if they weren't spawned here.
    cycleTime_ = 0;
    emitDebt_ = 0;
    // The bursts at the cycle's start come with the first step.
    for (const Vec2& b : bursts)
        if (b.x <= 0) spawn(static_cast<int>(b.y));
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    for (auto* col : {&px_, &py_, &pz_, &vx_, &vy_, &vz_, &age_, &life_, &size_, &rot_, &spin_}) col->clear();
    color_.clear();
}

void ParticleSystem::Emit(int count) {
    spawn(count);
}

// This runs every step, so loggedCap_ holds the last value reported and the message returns only
// when the setting changes. A negative setting counts as 0.
int ParticleSystem::effectiveMaxParticles() {
    if (maxParticles > kHardCap) {
        if (loggedCap_ != maxParticles)
            log("ParticleSystem :: " + object().name() + " maxParticles " + std::to_string(maxParticles) +
                " is more than " + std::to_string(kHardCap) + "; clamped");
        loggedCap_ = maxParticles;
        return kHardCap;
    }
    return std::max(0, maxParticles);
}

float ParticleSystem::random(Vec2 range) {
    // xorshift64*: cheap, and the same numbers on every machine.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    // The shift leaves 24 bits, which a float holds exactly, so u runs from 0 up to but not
    // including 1. A range of {2, 6} with u = 0.25 gives 3.
    const float u = static_cast<float>((rng_ * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1u << 24);
    return range.x + (range.y - range.x) * u;
}

// World particles are stored in the effect's space already; local ones still need the emitter's
// current matrix.
glm::mat4 ParticleSystem::particlesToSpace() const {
    return simulationSpace == SimulationSpace::World ? glm::mat4(1) : EffectSpace::emitterToSpace(object());
}

void ParticleSystem::spawn(int count) {
    const int cap = effectiveMaxParticles();
    // New particles give way to living ones: with a cap of 100 and 95 alive, a request for 10 adds
    // 5.
    count = std::min(count, cap - particleCount());
    if (count <= 0) return;
    const bool world = simulationSpace == SimulationSpace::World;
    const glm::mat4 toSpace = world ? EffectSpace::emitterToSpace(object()) : glm::mat4(1);
    // Normalising a zero vector would give NaN, so an unset direction means up.
    const Vec3 dir = glm::length(direction) > 0 ? glm::normalize(direction) : Vec3(0, 1, 0);
    for (int i = 0; i < count; ++i) {
        const float angle = random({-spreadAngle, spreadAngle}) * kDegrees;
        const float c = std::cos(angle), s = std::sin(angle);
        // The spread turns the direction about z only, so particles fan out in the xy plane.
        Vec3 d{dir.x * c - dir.y * s, dir.x * s + dir.y * c, dir.z};
        // The square root spreads the points evenly over the disc; a plain random radius would
        // crowd them at the centre.
        const float r = shapeRadius * std::sqrt(random({0, 1}));
        const float a = random({0, 360}) * kDegrees;
        Vec3 p{r * std::cos(a), r * std::sin(a), 0};
        if (world) {
            p = Vec3(toSpace * Vec4(p, 1));
            // A w of 0 leaves the translation out, and normalising afterwards keeps the emitter's
            // scale from changing the speed.
            const Vec3 wd = Vec3(toSpace * Vec4(d, 0));
            d = glm::length(wd) > 0 ? glm::normalize(wd) : d;
        }
        const float speed = random(startSpeed);
        px_.push_back(p.x);
        py_.push_back(p.y);
        pz_.push_back(p.z);
        vx_.push_back(d.x * speed);
        vy_.push_back(d.y * speed);
        vz_.push_back(d.z * speed);
        age_.push_back(0);
        // The lower limit keeps drawn from dividing by a lifetime of zero.
        life_.push_back(std::max(1e-3f, random(startLifetime)));
        size_.push_back(random(startSize));
        rot_.push_back(random(startRotation));
        spin_.push_back(random(rotationSpeed));
        color_.push_back(lerp(startColorMin, startColorMax, random({0, 1})));
    }
}

void ParticleSystem::simulate(float dt) {
    // Written as a negation so that NaN, like a negative step, becomes 0.
    if (!(dt > 0)) dt = 0;
    if (playing_) {
        const float before = cycleTime_;
        cycleTime_ += dt;
        // The span excludes its start and includes its end, so a burst on the edge between two
        // steps fires once.
        for (const Vec2& b : bursts)
            if (b.x > before && b.x <= cycleTime_) spawn(static_cast<int>(b.y));
        // The fraction carries over: a rate of 10 with steps of 0.25 owes 2.5, spawns 2 and keeps
        // 0.5, so the next step spawns 3.
        emitDebt_ += std::max(0.0f, emissionRate) * dt;
        const int owed = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(owed);
        spawn(owed);
        if (cycleTime_ + 1e-5f >= duration) {
            if (looping && duration > 0) {
                // The overshoot goes into the next cycle: 2.25 with a duration of 2 becomes 0.25.
                cycleTime_ = std::max(0.0f, std::fmod(cycleTime_, duration));
                // The slack above can end a cycle just short of its duration, where fmod changes
                // nothing; without this reset the cycle would end again on the next step.
                if (cycleTime_ + 1e-5f >= duration) cycleTime_ = 0;
                for (const Vec2& b : bursts)
                    if (b.x <= cycleTime_) spawn(static_cast<int>(b.y));
            } else {
                // Only emission ends here; living particles go on below until their lifetimes run
                // out.
                playing_ = false;
            }
        }
    }

    // The count and the pointers are taken after the spawning above, because push_back may move a
    // column's storage. New particles therefore move in this step too.
    const size_t n = age_.size();
    const float gx = gravity.x * dt, gy = gravity.y * dt, gz = gravity.z * dt;
    float* px = px_.data();
    float* py = py_.data();
    float* pz = pz_.data();
    float* vx = vx_.data();
    float* vy = vy_.data();
    float* vz = vz_.data();
    float* age = age_.data();
    float* rot = rot_.data();
    const float* spin = spin_.data();
    for (size_t i = 0; i < n; ++i) {
        // Velocity changes before position: from rest, gravity -10 and a step of 0.5 give a speed
        // of -5 and a move of -2.5.
        vx[i] += gx;
        vy[i] += gy;
        vz[i] += gz;
        px[i] += vx[i] * dt;
        py[i] += vy[i] * dt;
        pz[i] += vz[i] * dt;
        rot[i] += spin[i] * dt;
        age[i] += dt;
    }

    // The dead leave, the others keep their order (oldest first).
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        // Survivors slide down over the gaps: if B dies in A, B, C, then C moves to index 1 and
        // kept ends at 2.
        if (age_[i] >= life_[i]) continue;
        if (kept != i) {
            px_[kept] = px_[i], py_[kept] = py_[i], pz_[kept] = pz_[i];
            vx_[kept] = vx_[i], vy_[kept] = vy_[i], vz_[kept] = vz_[i];
            age_[kept] = age_[i], life_[kept] = life_[i], size_[kept] = size_[i];
            rot_[kept] = rot_[i], spin_[kept] = spin_[i], color_[kept] = color_[i];
        }
        ++kept;
    }
    if (kept != n) shrink(kept);
    // This matters when maxParticles is lowered while particles live, and comes after the dead are
    // gone so that they don't count.
    trim(effectiveMaxParticles());
}

void ParticleSystem::shrink(size_t n) {
    // A new column must be added here and in Clear, trim, spawn and the copying in simulate, or
    // the indices stop matching.
    for (auto* col : {&px_, &py_, &pz_, &vx_, &vy_, &vz_, &age_, &life_, &size_, &rot_, &spin_})
        col->resize(n);
    color_.resize(n);
}

// The cap must not be negative, since the cast would turn it into a huge number and nothing would
// be cut; effectiveMaxParticles ensures that.
void ParticleSystem::trim(int cap) {
    const size_t live = age_.size();
    if (static_cast<size_t>(cap) >= live) return;
    // Over the cap, the oldest (at the front) go first.
    const auto cut = static_cast<std::ptrdiff_t>(live - static_cast<size_t>(cap));
    for (auto* col : {&px_, &py_, &pz_, &vx_, &vy_, &vz_, &age_, &life_, &size_, &rot_, &spin_})
        col->erase(col->begin(), col->begin() + cut);
    color_.erase(color_.begin(), color_.begin() + cut);
}

// The index isn't checked and must be below the particle count. At age 1 of 4, a size of 2 with a
// scale running from 1 to 0 gives 1.5.
ParticleSystem::Drawn ParticleSystem::drawn(int i) const {
    const size_t k = static_cast<size_t>(i);
    const float t = std::clamp(age_[k] / life_[k], 0.0f, 1.0f);
    Drawn d;
    d.position = {px_[k], py_[k], pz_[k]};
    d.size = size_[k] * (sizeOverLifetimeStart + (sizeOverLifetimeEnd - sizeOverLifetimeStart) * t);
    d.rotation = rot_[k];
    d.color = times(color_[k], lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t));
    return d;
}

// The box is a point at the emitter and says nothing about how far the particles reach.
Bounds ParticleSystem::bounds() const {
    return {transform().position(), {0, 0, 0}};
}

std::shared_ptr<Material> ParticleSystem::makeMaterial() const {
    auto m = std::make_shared<Material>(kShader);
    // White leaves colours unchanged when multiplied in.
    m->setColor(kTintColor, Color{1, 1, 1, 1});
    return m;
}

}  // namespace engine

using engine::ParticleSystem;

HANGUL_REGISTER(ParticleSystem) {
    // The strings are the names by which fields and operations are reached, so renaming one also
    // means changing whatever uses it.
    type.base<engine::Renderer>()
        .field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("bursts", &ParticleSystem::bursts)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startRotation", &ParticleSystem::startRotation)
        .field("rotationSpeed", &ParticleSystem::rotationSpeed)
        .field("startColorMin", &ParticleSystem::startColorMin)
        .field("startColorMax", &ParticleSystem::startColorMax)
        .field("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart)
        .field("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd)
        .field("sizeOverLifetimeStart", &ParticleSystem::sizeOverLifetimeStart)
        .field("sizeOverLifetimeEnd", &ParticleSystem::sizeOverLifetimeEnd)
        .field("gravity", &ParticleSystem::gravity)
        .field("simulationSpace", &ParticleSystem::simulationSpace)
        .field("direction", &ParticleSystem::direction)
        .field("spreadAngle", &ParticleSystem::spreadAngle)
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("sprite", &ParticleSystem::sprite)
        .field("blend", &ParticleSystem::blend)
        .field("seed", &ParticleSystem::seed)
        .op("Play", &ParticleSystem::Play)
        .op("Stop", &ParticleSystem::Stop)
        .op("Clear", &ParticleSystem::Clear)
        .op("Emit", &ParticleSystem::Emit)
        .op("isPlaying", &ParticleSystem::isPlaying)
        .op("particleCount", &ParticleSystem::particleCount);
}
