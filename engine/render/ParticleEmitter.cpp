/*
 * Simulates a pool of particles on the CPU. Update ages and moves the living, removes the expired
 * and then creates new ones at the set rate. Every birth passes through the single-particle Emit,
 * which enforces the size limit and fills in random values. Size and colour are not stored as they
 * change but worked out from a particle's life when asked for.
 */
#include "engine/render/ParticleEmitter.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

ParticleEmitter::ParticleEmitter(ParticleSettings s, uint32_t seed) : settings(s), random_(seed) {}

// Only later births use the pose; particles already in the air are not carried along.
void ParticleEmitter::SetPose(const glm::vec3& position, const glm::quat& rotation) {
    position_ = position;
    rotation_ = rotation;
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    // Dropping the unfinished fraction means a restart doesn't begin with a leftover birth.
    pending_ = 0.0f;
    if (clear) particles_.clear();
}

float ParticleEmitter::Jitter(float value, float fraction) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // A value of 10 with fraction 0.2 lands between 8 and 12.
    return value * (1.0f + fraction * unit(random_));
}

glm::vec3 ParticleEmitter::RandomDirection() {
    // Uniform over the cap of the cone around the emitter's direction.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float cosMax = glm::cos(glm::radians(glm::clamp(settings.spreadAngle, 0.0f, 180.0f)));
    // Equal steps in z cover equal areas of a sphere, so directions don't crowd at the axis. A
    // spread of 0 gives z = 1, straight ahead; 180 covers the whole sphere.
    const float z = 1.0f - unit(random_) * (1.0f - cosMax);
    const float phi = unit(random_) * glm::two_pi<float>();
    const float r = glm::sqrt(glm::max(0.0f, 1.0f - z * z));
    glm::vec3 local(r * glm::cos(phi), r * glm::sin(phi), z);
    glm::vec3 axis = glm::length(settings.direction) > 1e-6f ? glm::normalize(settings.direction)
                                                             : glm::vec3(0, 1, 0);
    glm::quat toAxis = glm::rotation(glm::vec3(0, 0, 1), axis);
    return rotation_ * (toAxis * local);
}

void ParticleEmitter::Emit(int count) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        ParticleSpawn spawn;
        glm::vec3 offset(0.0f);
        if (settings.emitRadius > 0.0f) {
            // Points are drawn from a cube and retried until one falls inside the unit ball, which
            // keeps the density even.
            do {
                offset = {unit(random_), unit(random_), unit(random_)};
            } while (glm::dot(offset, offset) > 1.0f);
        }
        spawn.position = position_ + offset * settings.emitRadius;
        spawn.velocity = RandomDirection() * Jitter(settings.speed, settings.speedJitter);
        Emit(spawn);
    }
}

void ParticleEmitter::Emit(const ParticleSpawn& spawn) {
    if (particles_.size() >= settings.maxParticles) return;
    std::uniform_real_distribution<float> sign(-1.0f, 1.0f);
    Particle p;
    p.position = spawn.position;
    p.velocity = spawn.velocity;
    p.size = spawn.size;
    p.lifetime =
        spawn.lifetime >= 0 ? spawn.lifetime : Jitter(settings.lifetime, settings.lifetimeJitter);
    p.colour = spawn.colour;
    p.rotation = sign(random_) * 180.0f;
    p.spin = settings.spin * (sign(random_) < 0 ? -1.0f : 1.0f);
    // A particle with no lifetime is never stored. A negative spawn lifetime has already been
    // replaced by the settings' value.
    if (p.lifetime > 0.0f) particles_.push_back(p);
}

void ParticleEmitter::Update(float dt) {
    if (dt <= 0.0f) return;
    // The clamp makes strong drag stop a particle instead of reversing it: drag 12 over 0.1 s
    // would give -0.2.
    const float keep = glm::clamp(1.0f - settings.drag * dt, 0.0f, 1.0f);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + settings.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Expired particles leave before births, which frees room under the limit. Newborns start at
    // age 0 and first move in the next update.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_ && settings.rate > 0.0f) {
        // Carries fractions between steps: rate 20 at 0.125 s gives 2.5, so 2 are born and 0.5
        // waits; the next step reaches 3.
        pending_ += settings.rate * dt;
        const int born = static_cast<int>(pending_);
        pending_ -= static_cast<float>(born);
        Emit(born);
    }
}

float ParticleEmitter::SizeAt(const Particle& p) const {
    // Growing from 1 to 3, a particle with size factor 2 measures 4 halfway through its life.
    return glm::mix(settings.startSize, settings.endSize, glm::clamp(p.Life(), 0.0f, 1.0f)) *
           p.size;
}

glm::vec4 ParticleEmitter::ColourAt(const Particle& p) const {
    return glm::mix(settings.startColour, settings.endColour, glm::clamp(p.Life(), 0.0f, 1.0f)) *
           p.colour;
}

Aabb ParticleEmitter::Bounds() const {
    Aabb box;
    for (const auto& p : particles_) {
        const float half = SizeAt(p) * 0.5f;
        box.Add(p.position - glm::vec3(half));
        box.Add(p.position + glm::vec3(half));
    }
    return box;
}

}  // namespace engine
