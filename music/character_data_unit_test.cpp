#include "music/character_data_unit_test.h"

#include "engine/anim/animator.h"
#include "engine/log/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "music/character.h"

namespace {

// A picture that did not load stands in as the fallback texture: as good as none.
bool HasPicture(const engine::SpritePtr& sprite) { return sprite && sprite->texture && !sprite->texture->isFallback(); }

}  // namespace

void CharacterDataUnitTest::Start() {
    for (const engine::Handle<engine::Object>& h : listCharacters)
        if (const engine::Object* o = h.get()) CheckCharacter(o->name(), o);
}

void CharacterDataUnitTest::OnCloned(const engine::CloneMap& map) {
    for (auto& h : listCharacters) h = map.Map(h);
}

void CharacterDataUnitTest::CheckCharacter(const std::string& name, const engine::Object* object) {
    engine::Log::Info("START Checking character " + name);
    const Character* c = object ? object->GetComponent<Character>() : nullptr;
    if (!c) {
        engine::Log::Error(name + " :: thieu class Character");
        return;
    }
    const engine::Animator* animator = c->animator.get();
    const auto* controller = animator ? animator->controller().get() : nullptr;
    // An idle state the animator does not have never plays: it counts as missing.
    if (c->idleClip.empty() || (controller && controller->FindState(c->idleClip) < 0))
        engine::Log::Error(name + " :: Character thieu idleClip");
    if (!HasPicture(c->iconDie)) engine::Log::Error(name + " :: Character thieu iconDie");
    if (!HasPicture(c->icon)) engine::Log::Error(name + " :: Character thieu icon");
    if (!controller) engine::Log::Error(name + " :: Character thieu animator");
}
