/*
 * Turns a stage's JSON record into an inactive object tree under one root that carries a MapData.
 * Build reads and checks the record, then hands it to StageBuilder, whose parts run in a fixed
 * order because later ones look up what earlier ones made. A bad member is noted by its path in a
 * shared reader and building goes on; Build logs the notes in one warning at the end. Both
 * LoadAsync forms do their work before returning and hand back an operation that is already done.
 * A source set with SetSource replaces Build for the form without a pack.
 */
#include "music/map_data_loader.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/services/asset_pack_delivery.h"
#include "engine/services/video_clip_player.h"
#include "foundation/record_reader.h"
#include "foundation/resource_utils.h"
#include "music/character.h"
#include "music/character_loader.h"
#include "music/data_event_handler.h"
#include "music/in_game_animation_control.h"
#include "music/map_data.h"
#include "music/video_site_video_player.h"
#include "play/skin/note_theme_data.h"
#include "ui/kit/dialog.h"

namespace {
// "maps/" + id builds that stage's inactive template from the build's content.
[[maybe_unused]] const bool kRegistered = ResourceUtils::RegisterTemplateBuilder(MapDataLoader::kFolder, [](std::string_view id) {
    MapData* m = MapDataLoader::Build(id, ContentSource{});
    return m ? m->object() : nullptr;
});
}  // namespace

namespace {

MapDataLoader::Source& TheSource() {
    // A static inside the function exists from its first use, so SetSource and LoadAsync do not
    // depend on the order in which files set up their statics.
    static MapDataLoader::Source source;
    return source;
}

// Records a stage names whose pictures it will show: its characters and its note skin.
void CollectRecords(const engine::Json& node, std::vector<std::string>& out) {
    // Strings, numbers and null end the recursion; only arrays and objects have anything inside.
    if (!node.is_structured()) return;
    if (node.is_object()) {
        auto named = [&](const char* key, const char* folder) {
            auto it = node.find(key);
            if (it == node.end() || !it->is_string()) return;
            // A name such as "hero" becomes "hero.json" in the loader's folder; a name that Join
            // refuses is passed over here without a mark.
            if (auto path = engine::Resources::Join(folder, it->get<std::string>() + ".json")) out.push_back(*path);
        };
        named("character", CharacterLoader::kFolder);
        named("corruptedCharacter", CharacterLoader::kFolder);
        named("noteSkin", NoteThemeData::kFolder);
    }
    // Iterating an object gives its member values, so characters nested in lists such as
    // "myPlayers" are found at any depth.
    for (const auto& item : node) CollectRecords(item, out);
}

void PrefetchStage(const engine::Json& record, const ContentSource& source) {
    // The tracks first: they take the longest.
    for (const char* key : {"musicInst", "musicVoice"})
        if (auto it = record.find(key); it != record.end() && it->is_string()) source.PrefetchClip(it->get<std::string>());
    // These are the pictures the stage record names itself; those of characters and the note skin
    // are named in their own records, which the loop below opens.
    source.PrefetchPicturesOf(record);
    std::vector<std::string> records;
    CollectRecords(record, records);
    for (const std::string& path : records) {
        auto text = source.LoadText(path);
        if (!text) continue;  // the build says what is missing
        engine::Json other = engine::Json::parse(*text, nullptr, false);
        if (!other.is_discarded()) source.PrefetchPicturesOf(other);
    }
}

// Reads one stage record into its object tree.
class StageBuilder {
public:
    // Record and source are kept by reference, so both must outlive the builder.
    StageBuilder(const engine::Json& record, const ContentSource& source, engine::Object* root, MapData* map)
        : record_(record), r_(record), source_(source), root_(root), map_(map) {}

    // The order matters: TagList copies the handles that Main filled, and listTick finds by name
    // objects that Layers has already made.
    void Run() {
        Prefetch();
        Layers();
        Characters();
        Animations();
        NoteSkin();
        Clips();
        NoteDatas();
        Video();
        Rules();
        Events();
    }
    RecordReader& reader() { return r_; }

private:
    // Every picture of the stage starts decoding now, side by side, instead of one after
    // another as the parts below are built.
    void Prefetch() { PrefetchStage(record_, source_); }

    // Placement of an object from the members of one list entry.
    void Place(const engine::Json& entry, const std::string& where, engine::Object* o, engine::Renderer2D* renderer) {
        // An absent member leaves the object as it was made, while one of the wrong form is marked
        // and likewise changes nothing.
        if (auto it = entry.find("position"); it != entry.end()) {
            engine::Vec3 p{};
            if (RecordReader::ToVec3(*it, p)) o->transform().SetLocalPosition(p);
            else r_.MarkBad(where + ".position");
        }
        if (auto it = entry.find("scale"); it != entry.end()) {
            engine::Vec3 s{};
            if (RecordReader::ToVec3(*it, s)) o->transform().SetLocalScale({s.x, s.y, 1});
            else r_.MarkBad(where + ".scale");
        }
        // Without a renderer the order is passed over unmarked, even if it is malformed.
        if (auto it = entry.find("sortingOrder"); it != entry.end() && renderer) {
            if (it->is_number_integer()) renderer->sortingOrder = it->get<int>();
            else r_.MarkBad(where + ".sortingOrder");
        }
        if (auto it = entry.find("sortingLayer"); it != entry.end() && renderer) {
            if (it->is_string()) renderer->SetSortingLayerName(it->get<std::string>());
            else r_.MarkBad(where + ".sortingLayer");
        }
    }

    // A missing member and one that is not a string both read as empty, and neither is marked, so
    // callers fall back to a default.
    std::string Text(const engine::Json& entry, const char* key) const {
        auto it = entry.find(key);
        return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    }

    // A picture path from an entry, checked.
    std::string Picture(const engine::Json& entry, const std::string& where) {
        std::string picture = Text(entry, "picture");
        if (!picture.empty() && !engine::Resources::IsValidPath(picture)) {
            r_.MarkBad(where + ".picture");
            return {};
        }
        return picture;
    }

    void Layers() {
        const engine::Json* list = r_.Get("layers");
        if (!list) return;
        if (!list->is_array()) return r_.MarkBad("layers");
        for (size_t i = 0; i < list->size(); ++i) {
            const engine::Json& entry = (*list)[i];
            // The same text serves as the path in warnings and as the name of an unnamed layer:
            // the third entry is "layers[2]", which listTick can then name as well.
            const std::string where = "layers[" + std::to_string(i) + "]";
            if (!entry.is_object()) {
                r_.MarkBad(where);
                continue;
            }
            const std::string name = Text(entry, "name");
            engine::Object* o = engine::Object::Create(name.empty() ? where : name, root_);
            auto* renderer = o->AddComponent<engine::SpriteRenderer>();
            renderer->SetSprite(source_.LoadSprite(Picture(entry, where)));
            Place(entry, where, o, renderer);
            Motion(entry, where, o);
        }
    }

    void Motion(const engine::Json& entry, const std::string& where, engine::Object* o) {
        MapData::LayerMotion m;
        m.layer = o;
        // A reader of its own keeps this layer's bad members apart, so they can be reported under
        // the entry's path.
        RecordReader e(entry);
        e.Read("parallax", m.parallax);
        e.Read("spin", m.spin);
        if (auto it = entry.find("swing"); it != entry.end()) {
            RecordReader swing(*it);
            swing.Read("range", m.swingRange);
            swing.Read("speed", m.swingSpeed);
            if (!it->is_object() || !swing.ok()) r_.MarkBad(where + ".swing");
        }
        if (!e.ok()) r_.MarkBad(where + "." + e.BadMembers());
        // A swing speed alone moves nothing, so a swing of speed 1 and range 0 adds no motion by
        // itself.
        if (m.parallax != 0 || m.swingRange != 0 || m.spin != 0) map_->layerMotions.push_back(m);
    }

    Character* Placement(const engine::Json& entry, const std::string& where) {
        if (!entry.is_object() || !entry.contains("character") || !entry["character"].is_string()) {
            r_.MarkBad(where);
            return nullptr;
        }
        Character* c = CharacterLoader::Build(entry["character"].get<std::string>(), root_, true, source_);
        if (!c) return nullptr;  // the loader said why
        Place(entry, where, c->object(), c->bodyRenderer.get());
        if (Character* replacement = c->corruptedCharacter.get()) {
            // The corrupted character gets the same place and scale here, after Place has set
            // them; MapData only shows it later and does not move it.
            replacement->object()->transform().SetLocalPosition(c->object()->transform().localPosition());
            replacement->object()->transform().SetLocalScale(c->object()->transform().localScale());
        }
        if (auto it = entry.find("tag"); it != entry.end()) {
            if (it->is_string()) c->tag = it->get<std::string>();
            else r_.MarkBad(where + ".tag");
        }
        if (auto it = entry.find("tags"); it != entry.end()) {
            std::vector<std::string> tags;
            bool ok = it->is_array();
            for (size_t i = 0; ok && i < it->size(); ++i) {
                // One entry that is not a string refuses the whole list: ["a", 3] leaves the
                // character's tags as they were.
                ok = (*it)[i].is_string();
                if (ok) tags.push_back((*it)[i].get<std::string>());
            }
            if (ok) c->tags = std::move(tags);
            else r_.MarkBad(where + ".tags");
        }
        if (auto it = entry.find("active"); it != entry.end()) {
            if (it->is_boolean()) c->object()->SetActive(it->get<bool>());
            else r_.MarkBad(where + ".active");
        }
        return c;
    }

    void Main(const char* key, engine::Handle<Character>& slot) {
        // An absent role or a failed placement leaves the handle null, which MapData's methods
        // allow for.
        if (const engine::Json* entry = r_.Get(key)) slot = Placement(*entry, key);
    }

    void TagList(const char* key, std::vector<engine::Handle<Character>>& list) {
        const engine::Json* entries = r_.Get(key);
        if (!entries) return;
        if (!entries->is_array()) return r_.MarkBad(key);
        for (size_t i = 0; i < entries->size(); ++i) {
            const engine::Json& entry = (*entries)[i];
            const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
            if (entry.is_string()) {
                const std::string role = entry.get<std::string>();
                // A role name lists the character already placed, not a second copy. The handle is
                // added even when the role is empty; ByTag in MapData skips such entries.
                if (role == "myPlayer") list.push_back(map_->myPlayer);
                else if (role == "opPlayer") list.push_back(map_->opPlayer);
                else if (role == "girlFriendPlayer") list.push_back(map_->girlFriendPlayer);
                else r_.MarkBad(where);
                continue;
            }
            if (Character* c = Placement(entry, where)) list.push_back(c);
        }
    }

    void Characters() {
        Main("myPlayer", map_->myPlayer);
        Main("opPlayer", map_->opPlayer);
        Main("girlFriendPlayer", map_->girlFriendPlayer);
        TagList("myPlayers", map_->myPlayers);
        TagList("opPlayers", map_->opPlayers);
        TagList("girlFriendPlayers", map_->girlFriendPlayers);
    }

    // An object the level plays by its animator: hidden until then.
    engine::Animator* AnimationObject(const engine::Json& entry, const std::string& where) {
        if (!entry.is_object()) {
            r_.MarkBad(where);
            return nullptr;
        }
        const std::string name = Text(entry, "name");
        engine::Object* o = engine::Object::Create(name.empty() ? where : name, root_);
        o->SetActive(false);
        auto* renderer = o->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(source_.LoadSprite(Picture(entry, where)));
        auto* animator = o->AddComponent<engine::Animator>();
        const std::string controller = Text(entry, "animator");
        if (!controller.empty()) {
            // A refused path is marked here; a valid one that fails to load leaves the animator
            // without a controller, and the object is still made.
            if (!engine::Resources::IsValidPath(controller)) r_.MarkBad(where + ".animator");
            else if (auto loaded = source_.LoadAnimator(controller)) animator->SetController(std::move(loaded));
        }
        Place(entry, where, o, renderer);
        return animator;
    }

    // The stage's story box: its own canvas under the stage, hidden until the level opens it.
    engine::Object* DialogObject(const engine::Json& entry, const std::string& where) {
        // The caller has tested that "dialog" exists; indexing a constant JSON object by a missing
        // key is not allowed.
        const engine::Json& options = entry["dialog"];
        if (!options.is_object()) {
            r_.MarkBad(where + ".dialog");
            return nullptr;
        }
        Dialog* dialog = Dialog::CreateFromTemplate(root_, MapDataLoader::kStoryBoxSortingOrder,
                                                    MapDataLoader::kStoryBoxLift);
        const std::string name = Text(entry, "name");
        // The name goes to the parent, the canvas made with the story box, while the list gets the
        // box's own object.
        dialog->object()->parent()->SetName(name.empty() ? where : name);
        RecordReader r(options);
        r.Read("dialogTextId", dialog->dialogTextId);
        r.Read("autoRun", dialog->autoRun);
        r.Read("isRandomText", dialog->isRandomText);
        if (!dialog->dialogTextId.empty() && !engine::Resources::IsValidId(dialog->dialogTextId)) {
            // Cleared, a refused id behaves like an absent one, so the story box falls back to the
            // song's own text.
            dialog->dialogTextId.clear();
            r_.MarkBad(where + ".dialog.dialogTextId");
        }
        if (!r.ok()) r_.MarkBad(where + ".dialog." + r.BadMembers());
        return dialog->object();
    }

    // One object of the opening, ending or losing list, hidden until the level plays it; what
    // it is comes from its members (the kinds in map_data.h).
    engine::Object* SequenceObject(const engine::Json& entry, const std::string& where) {
        if (!entry.is_object()) {
            r_.MarkBad(where);
            return nullptr;
        }
        engine::Object* o = nullptr;
        // The first test that fits decides how the object is made: an entry with both "animator"
        // and "dialog" becomes an animator object, and its dialog is not read.
        if (entry.contains("animator")) {
            engine::Animator* animator = AnimationObject(entry, where);
            o = animator ? animator->object() : nullptr;
        } else if (entry.contains("dialog")) {
            o = DialogObject(entry, where);
        } else {
            const std::string name = Text(entry, "name");
            o = engine::Object::Create(name.empty() ? where : name, root_);
            o->SetActive(false);
            Place(entry, where, o, nullptr);
        }
        if (!o) return nullptr;
        // The video and skip members are tested on their own and add to whichever object was made
        // above.
        if (auto it = entry.find("videoSitePlayer"); it != entry.end()) {
            auto* video = o->AddComponent<VideoSiteVideoPlayer>();
            if (it->is_object()) {
                RecordReader r(*it);
                r.Read("videoId", video->videoId);
                if (!r.ok()) r_.MarkBad(where + ".videoSitePlayer." + r.BadMembers());
            } else {
                r_.MarkBad(where + ".videoSitePlayer");
            }
        }
        if (auto it = entry.find("videoClip"); it != entry.end()) {
            auto* clip = o->AddComponent<engine::VideoClipPlayer>();
            // A refused path leaves the component in place with its clip unset.
            if (it->is_string() && engine::Resources::IsValidPath(it->get<std::string>())) clip->clip = it->get<std::string>();
            else r_.MarkBad(where + ".videoClip");
        }
        if (auto it = entry.find("canIgnore"); it != entry.end()) {
            // The component is added for true and false alike; an entry without the member gets
            // none.
            if (it->is_boolean()) o->AddComponent<InGameAnimationControl>()->canIgnore = it->get<bool>();
            else r_.MarkBad(where + ".canIgnore");
        }
        return o;
    }

    void AnimationList(const char* key, std::vector<engine::Handle<engine::Object>>& list) {
        const engine::Json* entries = r_.Get(key);
        if (!entries) return;
        if (!entries->is_array()) return r_.MarkBad(key);
        // Entries that give no object are left out, so the list holds no null and later entries
        // move up.
        for (size_t i = 0; i < entries->size(); ++i)
            if (engine::Object* o = SequenceObject((*entries)[i], std::string(key) + "[" + std::to_string(i) + "]"))
                list.push_back(o);
    }

    void Animations() {
        AnimationList("listStartAnimation", map_->listStartAnimation);
        AnimationList("listEndAnimation", map_->listEndAnimation);
        AnimationList("listLoseAnimation", map_->listLoseAnimation);
        if (const engine::Json* entry = r_.Get("animCustomGameOver"))
            map_->animCustomGameOver = AnimationObject(*entry, "animCustomGameOver");
        std::vector<std::string> ticking;
        r_.Read("listTick", ticking);
        for (const std::string& name : ticking) {
            // Searched by name from the root, so a tick name must match an object built before
            // this step. A name not found is marked, for example as "listTick.speakers".
            if (engine::Object* o = root_->Find(name)) map_->listTick.push_back(o);
            else r_.MarkBad("listTick." + name);
        }
    }

    void NoteSkin() {
        std::string skin;
        r_.Read("noteSkin", skin);
        // With no skin named, or one that cannot be built, this step leaves the four note handles
        // empty.
        if (skin.empty()) return;
        NoteThemeData* theme = NoteThemeData::Build(skin, root_, source_);
        if (!theme) return;  // said why; the level's defaults serve
        map_->tapArea = theme->tapArea;
        map_->perfectArea = theme->tapArea;
        map_->shortNote = theme->shortNote;
        map_->longNote = theme->longNote;
    }

    void Clip(const char* key, std::shared_ptr<engine::AudioClip>& out) {
        std::string path;
        r_.ReadPath(key, path);
        if (!path.empty()) out = source_.LoadClip(path);
    }

    void Clips() {
        Clip("backgroundMusicStart", map_->backgroundMusicStart);
        Clip("backgroundMusicEnd", map_->backgroundMusicEnd);
        Clip("musicInst", map_->musicInst);
        Clip("musicVoice", map_->musicVoice);
    }

    void NoteDatas() {
        std::vector<std::string> paths;
        r_.Read("noteDatas", paths);
        for (size_t i = 0; i < paths.size(); ++i) {
            // Position in the list is the difficulty, so a text is pushed for blank and unreadable
            // paths too. With ["", "Level/song.json"], index 0 is empty and normal stays at 1;
            // skipping the blank would turn it into easy.
            std::string text;
            if (!paths[i].empty()) {
                std::optional<std::string> read =
                    engine::Resources::IsValidPath(paths[i]) ? source_.LoadText(paths[i]) : std::nullopt;
                if (read) text = std::move(*read);
                else r_.MarkBad("noteDatas[" + std::to_string(i) + "]");
            }
            map_->noteDatas.push_back(std::move(text));
        }
    }

    void Video() {
        const engine::Json* entry = r_.Get("videoPlayer");
        if (!entry) return;
        if (!entry->is_object()) return r_.MarkBad("videoPlayer");
        // Made before its members are read: with bad times the object still exists and only those
        // members are marked.
        engine::Object* o = engine::Object::Create("videoPlayer", root_);
        auto* player = o->AddComponent<VideoSiteVideoPlayer>();
        RecordReader video(*entry);
        video.Read("videoId", player->videoId);
        video.Read("startTime", player->startTime);
        video.Read("endTime", player->endTime);
        if (!video.ok()) r_.MarkBad("videoPlayer." + video.BadMembers());
        map_->videoPlayer = o;
    }

    void Rules() {
        // A member the record lacks leaves the default from MapData. Ranges are not checked here,
        // so a maxHealth of 0 or less passes through and means the global default there.
        r_.Read("isVideoSiteVideoOnly", map_->isVideoSiteVideoOnly);
        r_.Read("enemyDamage", map_->enemyDamage);
        r_.Read("hpReduceWhenPressWrong", map_->hpReduceWhenPressWrong);
        r_.Read("maxHealth", map_->maxHealth);
        r_.Read("minHPRemainWhenEnemyDamage", map_->minHPRemainWhenEnemyDamage);
        r_.Read("isAllowChangeCharacter", map_->isAllowChangeCharacter);
        r_.Read("isAllowSwapPosition", map_->isAllowSwapPosition);
        r_.Read("isCorrupted", map_->isCorrupted);
        r_.Read("shakeOnHit", map_->shakeOnHit);
    }

    // One reaction of the stage to a chart event. Its tag defaults to the second-version
    // form (name-value 1-value 2), so a reaction reads like the event it answers.
    bool NoteEvent(const engine::Json& entry, Vorn::NoteEventItem& out) {
        if (!entry.is_object()) return false;
        RecordReader e(entry);
        std::string name, data1, data2;
        e.Read("eventName", name);
        e.Read("eventData1", data1);
        e.Read("eventData2", data2);
        // "Add Camera Zoom" with "0.015" and "0.03" gives "Add Camera Zoom-0.015-0.03"; a
        // "noteTag" in the record replaces it.
        std::string tag = name + "-" + data1 + "-" + data2;
        e.Read("noteTag", tag);
        int noteId = -1;
        e.Read("noteID", noteId);
        bool mustHit = true;
        e.Read("mustHitSection", mustHit);
        int type = static_cast<int>(Vorn::NoteEventType::DATA_MUSIC_TRIGGER);
        e.Read("eventType", type);
        // Checked before the cast, so no number outside 0 to MISS_NOTE is turned into an event
        // type.
        if (type < 0 || type > static_cast<int>(Vorn::NoteEventType::MISS_NOTE)) return false;
        out = Vorn::NoteEventItem(noteId, tag, name, data1, data2, mustHit, static_cast<Vorn::NoteEventType>(type));
        // Read after the assignment above, which replaces the whole item and would wipe them.
        e.Read("delayTime", out.delayTime);
        e.Read("ignoreGenerateNote", out.ignoreGenerateNote);
        // On false the item may be partly filled; Events drops it and marks its index.
        return e.ok() && !name.empty();
    }

    // An event chart file named by the record; unreadable ones are named in the warning and
    // the stage plays without them.
    std::optional<std::string> EventFile(const char* key) {
        std::string path;
        r_.ReadPath(key, path);
        if (path.empty()) return std::nullopt;
        std::optional<std::string> text = source_.LoadText(path);
        if (!text) r_.MarkBad(key);
        return text;
    }

    // The chart's event reader lives on the stage, so it wakes with the level's copy of it.
    void Events() {
        std::optional<std::string> first = EventFile("eventChart");
        std::optional<std::string> second = EventFile("eventJsonV2");
        std::vector<Vorn::NoteEventItem> reactions;
        if (const engine::Json* list = r_.Get("noteEvents")) {
            if (!list->is_array()) {
                r_.MarkBad("noteEvents");
            } else {
                for (size_t i = 0; i < list->size(); ++i) {
                    Vorn::NoteEventItem item;
                    if (NoteEvent((*list)[i], item)) reactions.push_back(std::move(item));
                    else r_.MarkBad("noteEvents[" + std::to_string(i) + "]");
                }
            }
        }
        bool convert = false;
        r_.Read("isConvertEventV1ToV2", convert);
        // The convert flag alone does not make a handler: without a chart or a valid reaction
        // there is nothing for it to act on.
        if (!first && !second && reactions.empty()) return;
        auto* events = root_->AddComponent<DataEventHandler>();
        events->asset = std::move(first);
        events->eventJsonV2 = std::move(second);
        events->isConvertEventV1ToV2 = convert;
        events->listNoteEvents = std::move(reactions);
    }

    const engine::Json& record_;
    RecordReader r_;
    const ContentSource& source_;
    engine::Object* root_;
    MapData* map_;
};

std::shared_ptr<MapLoadOperation> Finish(engine::Object* map) {
    // Callers get the same kind of operation for success and failure: isDone is true in both, and
    // a map left unset is the only sign of failure.
    auto op = std::make_shared<MapLoadOperation>();
    if (map) {
        // Kept across scene loads, so the map stays until something destroys it explicitly.
        map->DontDestroyOnLoad();
        op->map = map;
    }
    op->isDone = true;
    return op;
}

}  // namespace

MapData* MapDataLoader::Build(std::string_view mapId, const ContentSource& source) {
    auto path = engine::Resources::Join(kFolder, std::string(mapId) + ".json");
    // A stage without a record gives null with no log here; a record that exists but cannot be
    // read as an object logs an error below.
    if (!path || !source.Exists(*path)) return nullptr;
    auto text = source.LoadText(*path);
    engine::Json record = text ? engine::Json::parse(*text, nullptr, false) : engine::Json();
    if (!text || record.is_discarded() || !record.is_object()) {
        engine::Log::Error("Stage map record " + *path + " is not a JSON object: no map");
        return nullptr;
    }
    engine::Object* root = engine::Object::Create(std::string(mapId));
    // Set inactive before the first component is added, so the stage does not come alive half
    // built. It is returned inactive, and the caller decides when to show it.
    root->SetActive(false);
    engine::AwakeBatch batch;
    auto* map = root->AddComponent<MapData>();
    StageBuilder builder(record, source, root, map);
    builder.Run();
    // Marks do not stop the build: the map is returned all the same, and one warning names the
    // members that were refused.
    if (!builder.reader().ok())
        engine::Log::Warning("Stage map record " + *path + ": left at defaults: " + builder.reader().BadMembers());
    return map;
}

bool MapDataLoader::PrefetchPictures(std::string_view mapId) {
    const ContentSource source;
    auto path = engine::Resources::Join(kFolder, std::string(mapId) + ".json");
    if (!path || !source.Exists(*path)) return false;
    auto text = source.LoadText(*path);
    engine::Json record = text ? engine::Json::parse(*text, nullptr, false) : engine::Json();
    // Also catches a missing text and broken JSON, as neither is an object. A result of true means
    // the record was found and fetching was begun, not that the pictures are ready.
    if (!record.is_object()) return false;
    PrefetchStage(record, source);
    return true;
}

std::shared_ptr<MapLoadOperation> MapDataLoader::LoadAsync(std::string_view mapId) {
    // The path has no ".json": a set source receives the folder and id only, while Build adds the
    // ending itself.
    auto path = engine::Resources::Join(kFolder, mapId);
    if (!path) return Finish(nullptr);
    // A set source wins, and what it returns, null included, is final; Build is not tried after
    // it.
    if (TheSource()) return Finish(TheSource()(*path));
    MapData* map = Build(mapId, ContentSource());
    return Finish(map ? map->object() : nullptr);
}

std::shared_ptr<MapLoadOperation> MapDataLoader::LoadAsync(std::string_view mapId, std::string_view packName) {
    // An empty folder stands for a pack that is not installed. The source from SetSource is not
    // asked here.
    const std::string folder = engine::AssetPackDelivery::Get().PackFolder(packName);
    if (folder.empty()) {
        engine::Log::Warning("Pack '" + std::string(packName) + "' is not installed: no map " + std::string(mapId));
        return Finish(nullptr);
    }
    MapData* map = Build(mapId, ContentSource::Pack(folder));
    return Finish(map ? map->object() : nullptr);
}

// An empty source brings back Build, since LoadAsync tests it before calling.
void MapDataLoader::SetSource(Source source) { TheSource() = std::move(source); }
