/*
 * Creates the player's actor and ties the opponent's pet list to its lifetime.
 */
#include "core/entity/kxPlayer.h"

#include "core/utils/PlaceholderCalls.h"
#include "engine/Array.h"

kxPlayer* kxPlayer::Create() {
    kxPlayer* p = new kxPlayer;
    p->init();
    p->autorelease();
    return p;
}

kxPlayer::kxPlayer() : m_petEnemy(eng::Array::create()) {
    // The array from create() is autoreleased, so this reference keeps it alive until the
    // destructor's release.
    m_petEnemy->retain();
    m_actorType = 4;
}

kxPlayer::~kxPlayer() { m_petEnemy->release(); }

void kxPlayer::ClearupPetEnemy() {
    RecordPlaceholderCall("kxPlayer::ClearupPetEnemy");
    // Empties the array in place, so a pointer from getPetEnemy stays valid and sees the list
    // become empty.
    m_petEnemy->removeAllObjects();
}

bool kxPlayer::Stand() {
    RecordPlaceholderCall("kxPlayer::Stand");
    return true;
}

void kxPlayer::Update(float dt) { (void)dt; }

eng::Node* kxPlayer::EnableActor(eng::Node* layer) {
    (void)layer;
    RecordPlaceholderCall("kxPlayer::EnableActor");
    return nullptr;
}
