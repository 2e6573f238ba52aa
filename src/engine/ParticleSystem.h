#pragma once
// A particle emitter: where it stands (its position), how far from there a
// particle may start (position variance), how fast its particles leave
// (speed, points a second), how many it keeps alive at most (total
// particles), their picture (texture), and whether it is emitting. Headless,
// no particle is made or drawn; the settings are kept for the callers.
//
// A particle file is an XML property list ("plist"); this subset is read:
//
//   <plist version="1.0"><dict>
//     <key>maxParticles</key><integer>200</integer>      total particles, a whole number of 0 or more
//     <key>speed</key><real>60</real>                     speed, a number
//     <key>textureFileName</key><string>snow.png</string> an image file beside the particle file
//   </dict></plist>
//
// Each key is optional (0 particles, speed 0, no texture); other keys are
// skipped. A file that cannot be read or parsed, or a value that does not fit
// its key, makes the read fail with one log line; a texture that cannot be
// loaded only warns and leaves the texture out.
#include <string>

#include "engine/Node.h"
#include "engine/Point.h"

namespace eng {

class Texture2D;

class ParticleSystem : public Node {
public:
    // An emitting system with no particles, speed 0 and no texture.
    static ParticleSystem* create();
    // A system read from a particle file, or null.
    static ParticleSystem* create(const std::string& plistFile);
    // The ready-made snow: an emitting system of kSnowParticles particles,
    // speed 0, no texture, no position variance; the caller places it.
    static ParticleSystem* createSnow();
    static constexpr unsigned int kSnowParticles = 200;
    ~ParticleSystem() override;

    // Takes the file's settings; false (nothing changed) when it cannot be read.
    bool initWithFile(const std::string& plistFile);
    const std::string& getFile() const { return file_; }

    unsigned int getTotalParticles() const { return totalParticles_; }
    void setTotalParticles(unsigned int count) { totalParticles_ = count; }
    const Point& getPosVar() const { return posVar_; }
    void setPosVar(const Point& variance) { posVar_ = variance; }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    Texture2D* getTexture() const { return texture_; }
    // Retained; null removes the texture.
    void setTexture(Texture2D* texture);

    bool isActive() const { return active_; }
    // Stops emitting.
    void stopSystem() { active_ = false; }
    // Starts emitting again.
    void resetSystem() { active_ = true; }

private:
    ParticleSystem() = default;

    std::string file_;
    Point posVar_;
    unsigned int totalParticles_ = 0;
    float speed_ = 0.0f;
    Texture2D* texture_ = nullptr;
    bool active_ = true;
};

}  // namespace eng
