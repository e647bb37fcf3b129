/*
 * Turns a skin's JSON record into a hidden set of note templates. Build loads and parses the text,
 * then reads its members through a SkinReader, which looks up pictures and frame sequences, into a
 * NoteThemeData on an inactive root. From those lists it makes three child templates: the
 * receptors, a tap note and a long note, the last two with frame animators if the record gives
 * frames. A missing or malformed record yields null, while a bad member is only noted in the
 * RecordReader and logged at the end, and the skin is still returned.
 */
#include "play/skin/note_theme_data.h"

#include <string>

#include "engine/anim/sprite_resolver.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/json_numbers.h"
#include "engine/resources/resources.h"
#include "foundation/record_reader.h"
#include "foundation/resource_utils.h"
#include "play/skin/note_sprite_list.h"
#include "ui/kit/image_animate.h"

namespace {
// "notes/" + id builds that note skin's inactive template.
[[maybe_unused]] const bool kRegistered = ResourceUtils::RegisterTemplateBuilder(NoteThemeData::kFolder, [](std::string_view id) {
    // Registration is a side effect of initialising kRegistered, so it needs no call of its own.
    // The null that Build gives for a missing or malformed record is passed on.
    NoteThemeData* n = NoteThemeData::Build(id, nullptr);
    return n ? n->object() : nullptr;
});
}  // namespace

namespace {

// Holds the record reader by reference, so it must not outlive it; bad members noted here reach
// the same reader that Build asks at the end.
struct SkinReader {
    RecordReader& r;
    std::shared_ptr<const engine::Atlas> atlas;

    engine::SpritePtr Frame(const std::string& name) const {
        if (name.empty()) return nullptr;
        // The skin's own atlas goes first; a name it lacks, or a skin without an atlas, goes to
        // the resolver.
        if (atlas)
            if (engine::SpritePtr s = atlas->Get(name)) return s;
        return engine::SpriteResolver::Resolve(name);
    }

    // A list of exactly one text per lane; anything else is a bad member.
    bool Names(const char* key, std::array<std::string, NoteThemeData::kLanes>& out) {
        const engine::Json* v = r.Get(key);
        if (!v) return false;
        if (!v->is_array() || v->size() != NoteThemeData::kLanes) {
            r.MarkBad(key);
            return false;
        }
        // A wrong entry can leave out partly filled, so the callers pass a local array and drop it
        // on false.
        for (size_t i = 0; i < out.size(); ++i) {
            if (!(*v)[i].is_string()) {
                r.MarkBad(key);
                return false;
            }
            out[i] = (*v)[i].get<std::string>();
        }
        return true;
    }

    bool Sprites(const char* key, NoteThemeData::LaneSprites& out) {
        std::array<std::string, NoteThemeData::kLanes> names;
        if (!Names(key, names)) return false;
        for (size_t i = 0; i < out.size(); ++i) out[i] = Frame(names[i]);
        return true;
    }

    // The frames named by a prefix of "atlas", or of another sheet as "sheet.xml#prefix".
    std::vector<engine::SpritePtr> SequenceOf(const std::string& prefix) const {
        // For example, "extra.xml#left" loads the sheet extra.xml and takes its sequence "left". A
        // prefix without '#' needs the skin's atlas, else the lane gets no frames.
        if (const size_t hash = prefix.find('#'); hash != std::string::npos)
            return engine::Atlas::Load(prefix.substr(0, hash))->Sequence(prefix.substr(hash + 1));
        if (atlas && !prefix.empty()) return atlas->Sequence(prefix);
        return {};
    }

    bool Sequences(const char* key, NoteThemeData::LaneSequences& out) {
        std::array<std::string, NoteThemeData::kLanes> prefixes;
        if (!Names(key, prefixes)) return false;
        for (size_t i = 0; i < out.size(); ++i) out[i] = SequenceOf(prefixes[i]);
        return true;
    }

    // A part's frames by lane, the opponent's taken from the player's when left out; false when neither is given.
    bool Frames(const char* key, const char* opponentKey, NoteSpriteList::Sequences& player,
                NoteSpriteList::Sequences& opponent) {
        NoteThemeData::LaneSequences lanes;
        const bool given = Sequences(key, lanes);
        if (given) player.assign(lanes.begin(), lanes.end());
        NoteThemeData::LaneSequences theirs;
        // Both lists must arrive empty: when neither member is given, the empty player list is
        // copied to opponent and the result is false. Opponent frames alone leave player empty and
        // still return true.
        if (Sequences(opponentKey, theirs)) opponent.assign(theirs.begin(), theirs.end());
        else opponent = player;
        return given || !opponent.empty();
    }
};

engine::SpriteRenderer* Renderer(const char* name, engine::Object* parent, engine::SpritePtr sprite) {
    engine::Object* o = engine::Object::Create(name, parent);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    return r;
}

// An animated skin's frames, as the record gives them.
struct NoteFrames {
    NoteSpriteList::Sequences icon, iconOpponent, line, lineOpponent, lineEnd, lineEndOpponent;
};

// An animated skin's note template: its frames beside the box, and a looping frame animator on every
// renderer that has frames to play, for either side.
void AddFrames(engine::Object* note, const NoteFrames& frames, bool headOnly, float frameSeconds) {
    auto* list = note->AddComponent<NoteSpriteList>();
    list->iconSpriteList = frames.icon;
    list->iconSpriteListOpponent = frames.iconOpponent;
    if (!headOnly) {
        list->lineSpriteList = frames.line;
        list->lineSpriteListOpponent = frames.lineOpponent;
        list->lineEndSpriteList = frames.lineEnd;
        list->lineEndSpriteListOpponent = frames.lineEndOpponent;
    }
    struct Part {
        const char* name;
        const NoteSpriteList::Sequences& player;
        const NoteSpriteList::Sequences& opponent;
    };
    // The parts refer to the component's lists, not to frames, so on a head-only note the line and
    // end lists are empty and are passed over below.
    const Part parts[] = {{"icon", list->iconSpriteList, list->iconSpriteListOpponent},
                          {"line", list->lineSpriteList, list->lineSpriteListOpponent},
                          {"lineEnd", list->lineEndSpriteList, list->lineEndSpriteListOpponent}};
    for (const Part& p : parts) {
        engine::Object* part = note->Find(p.name);
        if (!part || (p.player.empty() && p.opponent.empty())) continue;
        auto* animate = part->AddComponent<ImageAnimate>();
        animate->timeChange = frameSeconds;
        animate->isLoop = true;
        animate->autoPlay = true;
    }
}

}  // namespace

// A copy must point at its own child templates, not at those of the object it was cloned from.
void NoteThemeData::OnCloned(const engine::CloneMap& map) {
    tapArea = map.Map(tapArea);
    shortNote = map.Map(shortNote);
    longNote = map.Map(longNote);
}

NoteThemeData* NoteThemeData::Build(std::string_view id, engine::Object* parent, const ContentSource& source) {
    auto path = engine::Resources::Join(kFolder, std::string(id) + ".json");
    if (!path) return nullptr;
    auto text = source.LoadText(*path);
    if (!text) {
        engine::Log::Warning("No note skin record at " + *path);
        return nullptr;
    }
    // With exceptions off, text that does not parse comes back as a discarded value, which the
    // next check turns into a null skin.
    engine::Json record = engine::Json::parse(*text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        engine::Log::Error("Note skin record " + *path + " is not a JSON object: no skin");
        return nullptr;
    }

    RecordReader r(record);
    SkinReader skin{r, nullptr};
    std::string atlasPath;
    // The atlas has to be in place before the first Sprites or Sequences call, because both look
    // names up in it.
    r.ReadPath("atlas", atlasPath);
    if (!atlasPath.empty()) skin.atlas = engine::Atlas::Load(atlasPath);

    engine::Object* root = engine::Object::Create(std::string(id), parent);
    root->SetActive(false);
    engine::AwakeBatch batch;
    auto* theme = root->AddComponent<NoteThemeData>();

    if (const engine::Json* lanes = r.Get("lanes")) {
        // Read into a local array and copied only when every number is good, so one bad entry
        // leaves all of the theme's lane positions at their defaults, not a mix.
        float read[kLanes] = {};
        bool ok = lanes->is_array() && lanes->size() == kLanes;
        for (size_t i = 0; ok && i < kLanes; ++i) ok = engine::JsonFloat((*lanes)[i], read[i]);
        if (ok)
            for (size_t i = 0; i < kLanes; ++i) theme->lanes[i] = read[i];
        else
            r.MarkBad("lanes");
    }
    skin.Sprites("tapArea", theme->receptorSprites);
    skin.Sequences("tapAreaPressed", theme->receptorPressed);
    skin.Sequences("tapAreaHit", theme->receptorHit);
    skin.Sprites("shortNote", theme->iconSpriteList);
    // The player's pictures were read just before, so they can stand in for an opponent list that
    // is left out or bad.
    if (!skin.Sprites("shortNoteOpponent", theme->iconSpriteListOpponent))
        theme->iconSpriteListOpponent = theme->iconSpriteList;
    skin.Sprites("longNoteLine", theme->lineSpriteList);
    if (!skin.Sprites("longNoteLineOpponent", theme->lineSpriteListOpponent))
        theme->lineSpriteListOpponent = theme->lineSpriteList;
    skin.Sprites("longNoteLineEnd", theme->lineEndSpriteList);
    if (!skin.Sprites("longNoteLineEndOpponent", theme->lineEndSpriteListOpponent))
        theme->lineEndSpriteListOpponent = theme->lineEndSpriteList;
    skin.Sequences("splash", theme->splash);
    NoteFrames frames;
    bool animated = skin.Frames("shortNoteFrames", "shortNoteFramesOpponent", frames.icon, frames.iconOpponent);
    // Frames is called before animated is tested: the other way round, || would skip the call once
    // an earlier part had frames, and this part's would not be read.
    animated = skin.Frames("longNoteLineFrames", "longNoteLineFramesOpponent", frames.line, frames.lineOpponent) ||
               animated;
    animated = skin.Frames("longNoteLineEndFrames", "longNoteLineEndFramesOpponent", frames.lineEnd,
                           frames.lineEndOpponent) ||
               animated;
    float frameSeconds = kFrameSeconds;
    r.Read("frameSeconds", frameSeconds);
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(frameSeconds > 0)) {
        // A frame of no length would never change: the skin keeps its default pace.
        r.MarkBad("frameSeconds");
        frameSeconds = kFrameSeconds;
    }

    engine::Object* area = engine::Object::Create("tapArea", root);
    for (int i = 0; i < kLanes; ++i) {
        engine::SpriteRenderer* lane =
            Renderer(("lane" + std::to_string(i)).c_str(), area, theme->receptorSprites[static_cast<size_t>(i)]);
        lane->object()->transform().SetLocalPosition({theme->lanes[static_cast<size_t>(i)], 0, 0});
    }
    engine::Object* tap = engine::Object::Create("shortNote", root);
    Renderer("icon", tap, theme->iconSpriteList[0]);
    engine::Object* hold = engine::Object::Create("longNote", root);
    Renderer("icon", hold, theme->iconSpriteList[0]);
    Renderer("line", hold, theme->lineSpriteList[0]);
    Renderer("lineEnd", hold, theme->lineEndSpriteList[0]);
    // Comes after the renderers are made, because AddFrames finds the parts by the names given
    // above: icon, line and lineEnd.
    if (animated) {
        AddFrames(tap, frames, true, frameSeconds);
        AddFrames(hold, frames, false, frameSeconds);
    }
    // Templates stay hidden; copies are what play shows.
    for (engine::Object* o : {area, tap, hold}) o->SetActive(false);
    theme->tapArea = area;
    theme->shortNote = tap;
    theme->longNote = hold;

    if (!r.ok()) engine::Log::Warning("Note skin record " + *path + ": left at defaults: " + r.BadMembers());
    return theme;
}

// The whole build runs before this returns, so isDone is already true. It is true after a failed
// build as well; skin is then not set here, and that is what tells the two apart.
std::shared_ptr<NoteThemeLoadOperation> NoteThemeData::LoadAsync(std::string_view id) {
    auto op = std::make_shared<NoteThemeLoadOperation>();
    if (NoteThemeData* theme = Build(id, nullptr)) op->skin = theme->object();
    op->isDone = true;
    return op;
}
