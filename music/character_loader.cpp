/*
 * Turns a JSON record into a character object. Build and LoadAsync both lead to BuildRecord, which
 * loads and parses the text, creates the object with its renderer, animator and Character, and
 * leaves the remaining members to ReadFields. The same function runs once more when the record
 * names a replacement. The record reader passes through every step, so members it could not read
 * are reported together at the end.
 */
#include "music/character_loader.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "foundation/record_reader.h"
#include "foundation/resource_utils.h"
#include "music/character.h"

namespace {
// "chars/" + id builds that character's inactive template.
[[maybe_unused]] const bool kRegistered = ResourceUtils::RegisterTemplateBuilder(CharacterLoader::kFolder, [](std::string_view id) {
    // Built without a parent, so a template never gets a corruptedCharacter, even when its record
    // names one.
    Character* c = CharacterLoader::Build(id, nullptr, false);
    return c ? c->object() : nullptr;
});
}  // namespace

namespace {

// A replacement's own replacement is not followed: records may point at each other.
constexpr int kMaxDepth = 1;

engine::Object* Point(engine::Object* owner, const char* name, engine::Vec3 local) {
    engine::Object* point = engine::Object::Create(name, owner);
    point->transform().SetLocalPosition(local);
    return point;
}

Character* BuildRecord(const std::string& id, engine::Object* parent, bool active, const ContentSource& source,
                       int depth);

void ReadFields(RecordReader& r, Character& c, const ContentSource& source, engine::Object* o) {
    r.Read("idleClip", c.idleClip);
    r.Read("singLongClip", c.singLongClip);
    r.Read("idleSpeedScale", c.idleSpeedScale);
    std::string icon, iconDie;
    r.ReadPath("icon", icon);
    r.ReadPath("iconDie", iconDie);
    c.icon = source.LoadSprite(icon);
    c.iconDie = source.LoadSprite(iconDie);
    r.Read("offsetShowCam", c.offsetShowCam);
    // Starts at zero, so a record without footTranform still gets a foot point, at the character's
    // origin. The focus point below is made only when the record has one.
    engine::Vec3 foot{};
    r.Read("footTranform", foot);
    c.footTranform = Point(o, "foot", foot);
    if (r.Has("focusCameraTranform")) {
        engine::Vec3 focus{};
        r.Read("focusCameraTranform", focus);
        c.focusCameraTranform = Point(o, "focus", focus);
    }
    r.Read("isBoyfriendTemplate", c.isBoyfriendTemplate);
    r.Read("characterSelectionScale", c.characterSelectionScale);
    r.Read("focusScale", c.focusScale);
    r.Read("color", c.color);
    r.Read("colorTime", c.colorTime);
    r.Read("colorChangeWhenMiss", c.colorChangeWhenMiss);
    r.Read("tag", c.tag);
    r.Read("tags", c.tags);
    r.Read("isCustomHealthBarColor", c.isCustomHealthBarColor);
    r.Read("healthBarColor", c.healthBarColor);
}

// Build passes depth 0 and a replacement gets 1. If A names B and B names A, A is built at 0 and B
// at 1, where 1 < kMaxDepth fails and the chain ends.
Character* BuildRecord(const std::string& id, engine::Object* parent, bool active, const ContentSource& source,
                       int depth) {
    auto path = engine::Resources::Join(CharacterLoader::kFolder, id + ".json");
    if (!path) return nullptr;  // refused, and said so
    auto text = source.LoadText(*path);
    if (!text) {
        engine::Log::Warning("No character record at " + *path);
        return nullptr;
    }
    // With exceptions turned off, broken text comes back as a discarded value, which the next line
    // tests together with valid JSON that is not an object.
    engine::Json record = engine::Json::parse(*text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        engine::Log::Error("Character record " + *path + " is not a JSON object: no character");
        return nullptr;
    }

    RecordReader r(record);
    engine::Object* o = engine::Object::Create(id, parent);
    if (!active) o->SetActive(false);
    // Everything is wired before the character wakes.
    engine::AwakeBatch batch;

    auto* body = o->AddComponent<engine::SpriteRenderer>();
    std::string picture;
    r.ReadPath("picture", picture);
    body->SetSprite(source.LoadSprite(picture));
    engine::Vec3 scale = engine::Vec3::One();
    if (r.Has("scale")) {
        r.Read("scale", scale);
        // Only x and y of the record count: a scale of 2, 2, 5 becomes 2, 2, 1.
        scale.z = 1;
    }
    o->transform().SetLocalScale(scale);
    r.Read("sortingOrder", body->sortingOrder);

    auto* animator = o->AddComponent<engine::Animator>();
    std::string controller;
    r.ReadPath("animator", controller);
    // Without a loadable controller the animator stays empty, and the character is still returned.
    if (!controller.empty())
        if (auto loaded = source.LoadAnimator(controller)) animator->SetController(std::move(loaded));

    auto* c = o->AddComponent<Character>();
    c->animator = animator;
    c->bodyRenderer = body;
    ReadFields(r, *c, source, o);

    std::string corrupted;
    r.Read("corruptedCharacter", corrupted);
    // The replacement stands beside the character (a child would hide with it), so a
    // character made on its own, with no stage around it, goes without one.
    if (!corrupted.empty() && parent && depth < kMaxDepth) {
        if (Character* replacement = BuildRecord(corrupted, parent, false, source, depth + 1)) {
            // Both objects have the same parent, so copying the local position puts the
            // replacement exactly where the character stands. It was built inactive, and the two
            // then point at each other.
            replacement->object()->transform().SetLocalPosition(o->transform().localPosition());
            replacement->normalCharacter = c;
            c->corruptedCharacter = replacement;
        }
    }
    // Must stay after the last Read, or a bad member read later would go unreported. A replacement
    // has its own reader and its own warning.
    if (!r.ok()) engine::Log::Warning("Character record " + *path + ": left at defaults: " + r.BadMembers());
    return c;
}

}  // namespace

Character* CharacterLoader::Build(std::string_view id, engine::Object* parent, bool active, const ContentSource& source) {
    return BuildRecord(std::string(id), parent, active, source, 0);
}

// The work is finished before this returns, and isDone is true even on failure, so callers must
// test character to learn whether it worked.
std::shared_ptr<CharacterLoadOperation> CharacterLoader::LoadAsync(std::string_view id) {
    auto op = std::make_shared<CharacterLoadOperation>();
    if (Character* c = Build(id, nullptr, false)) op->character = c->object();
    op->isDone = true;
    return op;
}
