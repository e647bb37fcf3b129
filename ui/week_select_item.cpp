/*
 * Builds the card of a story week in code from an optional JSON record. RecordFor picks the week's
 * own record or the default one, LookFromRecord reads the art settings from it, and Create lays
 * out frame, art, labels and song lines; LookOf gives the same settings without building anything.
 * Values missing from the record fall back to built-in ones, so a card comes out even with no
 * record at all. The character stands outside the card's own tree and is drawn onto it by a
 * WorldSpritePreview, so the item has to destroy it separately.
 */
#include "ui/week_select_item.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/resources/json_numbers.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "music/character.h"
#include "music/character_loader.h"
#include "services/remote_config.h"
#include "ui/kit/screen_style.h"
#include "ui/kit/shape_sprites.h"
#include "ui/world_sprite_preview.h"

namespace {

// Tries the week's id and then "Default", passing over an id that is not valid, a file that is
// absent and JSON that is not an object. usedId is written only on success, so the caller's
// starting value tells that neither was found.
std::optional<engine::Json> RecordFor(const std::string& weekId, std::string& usedId) {
    for (const std::string& id : {weekId, std::string(WeekSelectItem::kDefault)}) {
        if (!engine::Resources::IsValidId(id)) continue;
        const std::string path = std::string(WeekSelectItem::kFolder) + id + ".json";
        if (!engine::Resources::AssetExists(path)) continue;
        auto json = engine::Resources::LoadJson(path);
        if (json && json->is_object()) {
            usedId = id;
            return json;
        }
        engine::Log::Warning("Week picture " + path + " is not a JSON object; trying the next one");
    }
    return std::nullopt;
}

// Reads one optional member. A string member of another JSON type gives the fallback, so a wrongly
// typed record does not throw here.
template <class T>
T Member(const engine::Json& json, const char* key, T fallback) {
    auto it = json.find(key);
    if (it == json.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : fallback;
    } else {
        // Starts at the fallback because the result of JsonFloat is not checked.
        T out = fallback;
        engine::JsonFloat(*it, out);
        return out;
    }
}

WeekSelectItem::Look LookFromRecord(const engine::Json& record) {
    WeekSelectItem::Look look;
    look.picture = Member<std::string>(record, "picture", "");
    // Clamped so that the focus stays within the picture: 1.4 in the record becomes 1.
    look.pictureFocusY = std::clamp(Member<float>(record, "pictureFocusY", 0.5f), 0.0f, 1.0f);
    look.tint = ScreenStyle::kPink;
    RemoteConfig::ParseHtmlColor(Member<std::string>(record, "tint", ""), look.tint);
    return look;
}

}  // namespace

WeekSelectItem::Look WeekSelectItem::LookOf(const std::string& weekId) {
    std::string usedId;
    // An empty object stands in for an absent record, so each lookup finds nothing and takes its
    // default.
    Look look = LookFromRecord(RecordFor(weekId, usedId).value_or(engine::Json::object()));
    look.recordId = usedId;
    return look;
}

WeekSelectItem* WeekSelectItem::Create(const std::string& weekId, engine::Object* parent) {
    // Stays "built-in" when no record is found, whereas LookOf reports an empty id in that case.
    std::string usedId = "built-in";
    const engine::Json record = RecordFor(weekId, usedId).value_or(engine::Json::object());
    const Look look = LookFromRecord(record);
    const engine::Color accent = look.tint;

    engine::AwakeBatch batch;
    engine::RectTransform* card = engine::RectTransform::Create("WeekItem", parent);
    card->Stretch();
    auto* item = card->object()->AddComponent<WeekSelectItem>();
    item->recordId = usedId;

    // Art inside a rounded frame.
    engine::RectTransform* frame = ScreenStyle::Place(card->object(), "Frame", {0.5f, 0}, {0, 150}, {470, 284});
    ScreenStyle::Panel(frame->object(), accent, 12)->raycastTarget = false;
    engine::RectTransform* art = engine::RectTransform::Create("Art", frame->object());
    art->Stretch(5, 5, 5, 5);
    // The picture is scaled to cover the area and usually overhangs it, so the mask cuts off the
    // rest.
    art->object()->AddComponent<engine::RectMask>();
    auto* artBack = art->object()->AddComponent<engine::Image>();
    artBack->raycastTarget = false;
    artBack->SetSprite(ShapeSprites::VerticalGradient(engine::Color::FromRGBA8(70, 40, 120),
                                                      engine::Color::FromRGBA8(24, 16, 54)));
    const std::string& picture = look.picture;
    engine::TexturePtr texture;
    // The path comes from content, so it is checked before loading. A failure leaves texture empty
    // and the record disc is drawn instead.
    if (!picture.empty() && engine::Resources::IsValidPath(picture) && engine::Resources::AssetExists(picture))
        texture = engine::Texture::Load(picture);
    if (texture && texture->width() > 0 && texture->height() > 0) {
        // The picture covers the card, cut to its shape about the chosen height.
        const engine::Vec2 box{460, 274};
        // The larger ratio makes the picture cover the box in both directions: 1000 by 500 gives
        // 0.46 and 0.548, so it is drawn at 548 by 274 and loses some width.
        const float scale = std::max(box.x / static_cast<float>(texture->width()), box.y / static_cast<float>(texture->height()));
        const engine::Vec2 size{static_cast<float>(texture->width()) * scale, static_cast<float>(texture->height()) * scale};
        const float focusY = look.pictureFocusY;
        // Moves the focus height to the middle of the box, but no further than the overhang
        // allows, so no gap opens at an edge. A picture drawn 460 high overhangs by 186, so y
        // stays within 93 either way: focus 0.4 gives 46, while focus 0 asks for 230 and gets 93,
        // which lines up the top edges.
        const float y = std::clamp((0.5f - focusY) * size.y, -(size.y - box.y) / 2, (size.y - box.y) / 2);
        auto* artImage = ScreenStyle::Place(art->object(), "Picture", {0.5f, 0.5f}, {0, y}, size)
                             ->object()->AddComponent<engine::Image>();
        artImage->SetSprite(engine::Sprite::FromTexture(texture, picture));
        artImage->raycastTarget = false;
    } else {
        auto* disc = ScreenStyle::Place(art->object(), "Record", {0.5f, 0.5f}, {0, 0}, {220, 220})
                         ->object()->AddComponent<engine::Image>();
        disc->SetSprite(ShapeSprites::Record(accent, ScreenStyle::kGold));
        disc->raycastTarget = false;
    }
    // A shade at the top keeps the week label readable over any art.
    engine::RectTransform* shade = ScreenStyle::Place(art->object(), "Shade", {0.5f, 0}, {0, 26}, {470, 52});
    auto* shadeImage = shade->object()->AddComponent<engine::Image>();
    shadeImage->color = engine::Color(0, 0, 0, 0.4f);
    shadeImage->raycastTarget = false;
    engine::RectTransform* week = ScreenStyle::Place(art->object(), "WeekLabel", {0, 0}, {126, 26}, {228, 44});
    // The label starts empty; the week list writes the text once it knows the week's number.
    item->weekLabel = ScreenStyle::FillLabel(week->object(), "", 26, engine::Color::White(), true);
    item->weekLabel->alignment = engine::Alignment::Left;

    const std::string characterId = Member<std::string>(record, "character", "");
    if (!characterId.empty()) {
        engine::Object* holder = engine::Object::Create("WeekCharacter");
        // Kept inactive while the character is built and the preview is set up, and switched on
        // only when both are ready.
        holder->SetActive(false);
        if (Character* c = CharacterLoader::Build(characterId, holder, true)) {
            item->character = c;
            // The holder is not a child of the card, so this handle is what lets OnDestroy find
            // it.
            item->characterRoot_ = holder;
            auto* preview = ScreenStyle::Place(art->object(), "CharacterPreview", {0.5f, 0.5f}, {0, 0}, {1, 1})
                                ->object()->AddComponent<WorldSpritePreview>();
            preview->root = holder;
            preview->unitScale = Member<float>(record, "characterScale", 55);
            const engine::Vec3 foot = c->GetFootPosition();
            // The preview draws this world point at its own origin, so placing the preview places
            // the character's feet.
            preview->focus = {foot.x, foot.y};
            auto feet = record.find("characterFeet");
            float x = 0, y = 0;
            // Both numbers must be readable, or the pair is dropped as a whole and the feet go to
            // 0, 120.
            if (feet != record.end() && feet->is_array() && feet->size() == 2 && engine::JsonFloat((*feet)[0], x) &&
                engine::JsonFloat((*feet)[1], y))
                preview->object()->transform().SetLocalPosition({x, y, 0});
            else
                preview->object()->transform().SetLocalPosition({0, 120, 0});
            holder->SetActive(true);
        } else {
            // No character was built, so the holder is removed and the card goes on without one.
            engine::World::Destroy(holder);
        }
    }

    // The song names under the art.
    for (int i = 0; i < kTrackLines; ++i) {
        // The lines are 40 apart: their y positions are 326, 366, 406 and 446.
        engine::RectTransform* line = ScreenStyle::Place(card->object(), "Track" + std::to_string(i), {0.5f, 0},
                                                       {0, 326.0f + 40.0f * static_cast<float>(i)}, {460, 36});
        engine::Text* t = ScreenStyle::FillLabel(line->object(), "", 23, engine::Color::White());
        item->listTrack.emplace_back(t);
    }
    return item;
}

void WeekSelectItem::OnDestroy() {
    if (engine::Object* holder = characterRoot_.get()) engine::World::Destroy(holder);
}
