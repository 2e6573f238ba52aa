/*
 * Runs one particle emitter as a child of a layer. Start and SampleTest each build an emitter and
 * hand it to Show, which swaps it for the current one, so at most one is held at a time. The
 * setters act on that emitter and do nothing while there is none.
 */
#include "state/mgr/kxParticleSys.h"

#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/TextureCache.h"

kxParticleSys* kxParticleSys::Create(int type, const eng::Point& position) {
    kxParticleSys* layer = new kxParticleSys;
    if (!layer->init() || !layer->Init(type, position)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

kxParticleSys::~kxParticleSys() { eng::releaseAndClear(mEmitter); }

bool kxParticleSys::Init(int type, const eng::Point& position) {
    mType = type;
    mPosition = position;
    Start();
    return true;
}

void kxParticleSys::setEmitter(eng::ParticleSystem* emitter) { eng::assignRetained(mEmitter, emitter); }

void kxParticleSys::Show(eng::ParticleSystem* emitter, const eng::Point& position) {
    // The old emitter leaves the layer while mEmitter still holds it; after setEmitter the pointer
    // to it would be gone and it would stay on the layer.
    if (mEmitter) mEmitter->removeFromParent();
    setEmitter(emitter);
    // With null the member is already cleared here, so later setters do nothing and
    // GetEmitterSpeed answers 0.
    if (!emitter) return;
    emitter->setPosition(position);
    emitter->setSpeed(kSpeed);
    addChild(emitter, kEmitterZ);
}

void kxParticleSys::Start() {
    eng::ParticleSystem* snow = eng::ParticleSystem::create(kSnowFile);
    if (snow) snow->setTexture(eng::TextureCache::getInstance()->addImage(kSnowTexture));
    Show(snow, eng::Point(0.0f, 0.0f));
    setPosition(mPosition);
}

void kxParticleSys::Stop() {
    // The emitter stays held and on the layer, so its speed can still be read until Show replaces
    // it.
    if (mEmitter) mEmitter->stopSystem();
}

void kxParticleSys::SetTotalParticle(unsigned int count) {
    if (mEmitter) mEmitter->setTotalParticles(count);
}

void kxParticleSys::SetEmitterSpeed(float speed) {
    if (mEmitter) mEmitter->setSpeed(speed);
}

float kxParticleSys::GetEmitterSpeed() const { return mEmitter ? mEmitter->getSpeed() : 0.0f; }

void kxParticleSys::SetEmitterPos(const eng::Point& position) {
    if (mEmitter) mEmitter->setPosition(position);
}

void kxParticleSys::SampleTest() {
    eng::Size window = eng::Director::getInstance()->getWinSize();
    eng::ParticleSystem* snow = eng::ParticleSystem::createSnow();
    snow->setTexture(eng::TextureCache::getInstance()->addImage(kSampleTexture));
    snow->setPosVar(eng::Point(window.width, 0.0f));
    // Show sets the speed to kSpeed, replacing the one the ready-made snow came with.
    Show(snow, eng::Point(window.width, window.height));
}
