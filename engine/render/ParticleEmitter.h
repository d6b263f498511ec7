#pragma once
// A particle system simulated on the CPU: particles are born at a rate while
// the emitter is emitting, in bursts, or one at a time with values chosen by
// the caller (dust at a wheel's contact), and they move, grow and fade over
// their life. The renderer draws them as camera-facing billboards.

#include "engine/render/Aabb.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

struct ParticleSettings {
    float rate = 10.0f;            // particles a second while emitting
    float lifetime = 1.0f;         // seconds
    float lifetimeJitter = 0.2f;   // fraction either way
    float speed = 1.0f;            // metres a second
    float speedJitter = 0.3f;      // fraction either way
    glm::vec3 direction{0, 1, 0};  // in the emitter's frame
    float spreadAngle = 20.0f;     // degrees, half-angle of the cone
    float emitRadius = 0.0f;       // metres: births spread inside this sphere
    glm::vec3 gravity{0.0f};       // metres a second squared
    float drag = 0.0f;             // fraction of velocity lost a second
    float startSize = 0.5f;        // metres
    float endSize = 1.0f;
    glm::vec4 startColour{1.0f};  // sRGB and alpha, over life
    glm::vec4 endColour{1, 1, 1, 0};
    float spin = 0.0f;  // degrees a second, random sign
    size_t maxParticles = 1000;
};

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;       // multiplies the size over life
    glm::vec4 colour{1.0f};  // multiplies the colour over life
    float rotation = 0.0f;   // degrees
    float spin = 0.0f;

    float Life() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

/// Values for one particle; unset sizes and lifetimes take the settings'.
struct ParticleSpawn {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float size = 1.0f;
    float lifetime = -1.0f;
    glm::vec4 colour{1.0f};
};

class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleSettings settings = {}, uint32_t seed = 1);

    ParticleSettings settings;

    void SetPose(const glm::vec3& position, const glm::quat& rotation = {1, 0, 0, 0});
    const glm::vec3& Position() const { return position_; }

    void Play() { emitting_ = true; }
    /// Stops emitting; the living particles finish unless `clear` is set.
    void Stop(bool clear = false);
    void SetEmitting(bool on) { emitting_ = on; }
    bool IsEmitting() const { return emitting_; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    /// A burst of `count` particles from the emitter's shape.
    void Emit(int count);
    void Emit(const ParticleSpawn& spawn);
    void Update(float deltaSeconds);
    void Clear() { particles_.clear(); }

    const std::vector<Particle>& Particles() const { return particles_; }
    float SizeAt(const Particle& p) const;
    glm::vec4 ColourAt(const Particle& p) const;  // sRGB and alpha
    Aabb Bounds() const;

private:
    float Jitter(float value, float fraction);
    glm::vec3 RandomDirection();

    glm::vec3 position_{0.0f};
    glm::quat rotation_{1, 0, 0, 0};
    bool emitting_ = false;
    float pending_ = 0.0f;  // fractional particles carried to the next update
    std::vector<Particle> particles_;
    std::mt19937 random_;
};

}  // namespace engine
