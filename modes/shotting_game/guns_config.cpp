/*
 * Turns a JSON list of guns into inactive template objects that are copied into a scene when one
 * is wanted. Load reads the record, builds one small object tree per entry under a switched-off
 * holder, and keeps handles to the controllers in record order. GetGunByID and IndexOf search that
 * order, and Place copies a template and switches the copy on. The config holds only handles,
 * while the objects hang under the parent given to Load, so the lookups check each handle before
 * using it.
 */
#include "modes/shotting_game/guns_config.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/atlas.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "modes/shotting_game/gun_controller.h"
#include "music/audio/audio_manager2.h"

namespace {

constexpr int kGunOrder = 130;    // over the notes and their splashes
// The flash is drawn at kGunOrder + 1 = 131, so 140 keeps the sight above both the gun and its
// flash.
constexpr int kSightOrder = 140;

// A missing key and a value that is not a string both come back as an empty string, so callers
// need only one test for "not given".
std::string Text(const engine::Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// An empty frame name is accepted silently and leaves the renderer without a sprite; a name the
// sheet lacks is logged. Either way the object is made, so a gun always has its parts.
engine::SpriteRenderer* Drawing(const char* name, engine::Object* parent, const engine::Atlas& atlas,
                                const std::string& frame, int order) {
    engine::Object* o = engine::Object::Create(name, parent);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    if (!frame.empty()) {
        r->SetSprite(atlas.Get(frame));
        if (!r->sprite()) engine::Log::Warning("The gun sheet has no frame '" + frame + "'");
    }
    r->sortingOrder = order;
    return r;
}

engine::ParticleEmitter* Flash(engine::Object* gun, const engine::Atlas& atlas, const std::string& frame,
                               engine::Color colour) {
    engine::Object* o = engine::Object::Create("flash", gun);
    o->transform().SetLocalPosition({0, 1.0f, 0});  // the muzzle, at the top of the drawing
    auto* p = o->AddComponent<engine::ParticleEmitter>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.05f;
    p->rateOverTime = 0;
    // With no steady rate, this burst is the whole flash. One shot uses 8 of the 16 particles
    // allowed below, which leaves room for a second shot while the first still fades.
    p->burstCount = 8;
    p->lifetime = {0.08f, 0.16f};
    p->speed = {1.5f, 3.5f};
    p->spread = 50;
    p->startSize = 0.45f;
    p->endSize = 0.1f;
    p->startColor = colour;
    p->endColor = colour;
    p->sortingOrder = kGunOrder + 1;
    p->worldSpace = false;
    p->SetMaxParticles(16);
    if (!frame.empty()) p->SetSprite(atlas.Get(frame));
    return p;
}

}  // namespace

// The second pass runs only when no id matches, and returns the first gun whose handle is still
// live. A stored id that is no longer in the list therefore still gives a gun.
GunController* GunsConfig::GetGunByID(std::string_view id) const {
    for (const auto& gun : listGuns)
        if (GunController* g = gun.get(); g && g->gunID == id) return g;
    for (const auto& gun : listGuns)
        if (GunController* g = gun.get()) return g;
    return nullptr;
}

// Unlike GetGunByID this has no fallback: -1 tells the caller that the id is unknown.
int GunsConfig::IndexOf(std::string_view id) const {
    for (size_t i = 0; i < listGuns.size(); ++i)
        if (const GunController* g = listGuns[i].get(); g && g->gunID == id) return static_cast<int>(i);
    return -1;
}

std::optional<GunsConfig> GunsConfig::Load(engine::Object* parent) {
    const std::optional<engine::Json> record = engine::Resources::LoadJson(kResourcePath);
    if (!record || !record->is_object()) {
        engine::Log::Warning(std::string("No gun list at ") + kResourcePath);
        return std::nullopt;
    }
    const auto guns = record->find("guns");
    if (guns == record->end() || !guns->is_array()) {
        engine::Log::Warning(std::string(kResourcePath) + " has no list of guns");
        return std::nullopt;
    }
    const std::string atlasPath = Text(*record, "atlas");
    // An empty atlas stands in when no valid path is given, so the drawings below still have an
    // atlas to ask.
    const std::shared_ptr<const engine::Atlas> atlas =
        engine::Resources::IsValidPath(atlasPath) ? engine::Atlas::Load(atlasPath) : engine::Atlas::Empty();
    const std::shared_ptr<engine::AudioClip> sound = AudioManager2::LoadClip("Audio/", Text(*record, "sound"));

    engine::Object* holder = engine::Object::Create("GunsConfig", parent);
    // Switched off before any gun is added, so the templates under it stay hidden although their
    // own active flags are left alone.
    holder->SetActive(false);
    GunsConfig config;
    for (const engine::Json& entry : *guns) {
        // The id names the object and is the key for every lookup, so an entry without one could
        // not be chosen.
        if (!entry.is_object() || Text(entry, "id").empty()) {
            engine::Log::Warning(std::string(kResourcePath) + ": a gun without an id is left out");
            continue;
        }
        const std::string id = Text(entry, "id");
        engine::Object* root = engine::Object::Create(id, holder);
        engine::AwakeBatch batch;
        auto* gun = root->AddComponent<GunController>();
        gun->gunID = id;
        gun->displayName = Text(entry, "name").empty() ? id : Text(entry, "name");
        gun->gunSightTrans = Drawing("sight", root, *atlas, Text(entry, "sight"), kSightOrder)->object();
        engine::SpriteRenderer* body = Drawing("gun", root, *atlas, Text(entry, "body"), kGunOrder);
        gun->gunTrans = body->object();
        engine::Color colour = engine::Color::White();
        if (const std::string c = Text(entry, "flashColour"); !c.empty() && !engine::Color::Parse(c.c_str(), colour))
            engine::Log::Warning(std::string(kResourcePath) + ": " + id + " has an unreadable flash colour");
        // Hung from the body drawing, not the root, so the flash stays at the muzzle when the
        // drawing moves or turns.
        gun->gunShotEff = Flash(body->object(), *atlas, Text(entry, "flash"), colour);
        auto* audio = root->AddComponent<engine::AudioSource>();
        audio->playOnAwake = false;
        audio->SetClip(sound);
        gun->audioSource = audio;
        config.listGuns.emplace_back(gun);
    }
    return config;
}

GunController* GunsConfig::Place(const GunController& gun, engine::Object* parent) {
    engine::Object* copy = engine::World::Instantiate(gun.object(), parent, false);
    copy->SetName(gun.gunID);
    copy->SetActive(true);
    return copy->GetComponent<GunController>();
}
