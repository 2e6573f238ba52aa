#pragma once
// A layer showing the snow particle effect of "img/effect/particle/snow1.plist"
// at a position. Main thread only.
#include "engine/Layer.h"
#include "engine/Point.h"

namespace eng {
class ParticleSystem;
}

class kxParticleSys : public eng::Layer {
public:
    static constexpr const char* kSnowFile = "img/effect/particle/snow1.plist";
    static constexpr const char* kSnowTexture = "img/effect/particle/snow.png";
    static constexpr const char* kSampleTexture = "Particles/snow.png";
    static constexpr float kSpeed = 60.0f;
    static constexpr int kEmitterZ = 10;

    // A new autoreleased layer, or null when Init fails.
    static kxParticleSys* Create(int type, const eng::Point& position);
    ~kxParticleSys() override;

    // Keeps type and position and starts the snow; answers true.
    bool Init(int type, const eng::Point& position);
    // The snow of the particle file at (0, 0) of the layer, speed 60, the
    // layer moved to its position. A particle file that cannot be read leaves
    // the layer without an emitter (the engine logs it).
    void Start();
    void Stop();
    void SetTotalParticle(unsigned int count);
    void SetEmitterSpeed(float speed);
    float GetEmitterSpeed() const;
    void SetEmitterPos(const eng::Point& position);
    // The engine's ready-made snow with the sample texture, falling from the
    // window's top right corner across its width, speed 60.
    void SampleTest();

    int getType() const { return mType; }
    const eng::Point& getStoredPosition() const { return mPosition; }
    eng::ParticleSystem* getEmitter() const { return mEmitter; }
    // Retains the new emitter before releasing the old one.
    void setEmitter(eng::ParticleSystem* emitter);

protected:
    kxParticleSys() = default;
    // Gives the emitter its place and speed and adds it to the layer.
    void Show(eng::ParticleSystem* emitter, const eng::Point& position);

    int mType = 0;
    eng::Point mPosition;
    eng::ParticleSystem* mEmitter = nullptr;
};
