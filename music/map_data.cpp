/*
 * Keeps a stage's cast in order while the song runs: who sings a tagged note, who holds each main
 * role, and how the opponent turns corrupted and back. Replacements go through TakeRole, which
 * moves beat listening along with the handle. ChangeStatusCorrupted saves the damage rules and
 * starts a timed task, which ends by calling ChangeStatusNormal to put them back. The copy
 * constructor and OnCloned work as a pair: the first copies handles as they are, the second points
 * them into the new copy.
 */
#include "music/map_data.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"
#include "foundation/level_choices.h"
#include "music/audio/audio_manager2.h"
#include "music/character.h"
#include "music/level_stage.h"

namespace {

constexpr const char* kChangeFailed = "Doi nhan vat khong thanh cong - kiem tra lai - null";

LevelStage* Level() { return LevelStage::Current(); }

bool SidesSwapped() { return LevelChoices::Current() && LevelChoices::Current()->isSwapCharacter; }

// The result keeps list order. Once a listed character matches, the main one is left out unless it
// is listed with the tag too: for "duet" and a list holding only a twin tagged so, the twin sings
// alone.
std::vector<Character*> ByTag(const std::vector<engine::Handle<Character>>& list, const engine::Handle<Character>& main,
                              const std::string& tag) {
    std::vector<Character*> found;
    if (!tag.empty()) {
        for (const engine::Handle<Character>& h : list) {
            Character* c = h.get();
            if (!c) continue;
            if (c->tag == tag || std::find(c->tags.begin(), c->tags.end(), tag) != c->tags.end()) found.push_back(c);
        }
    }
    if (found.empty()) found.push_back(main.get());
    return found;
}

// The character on object for a role change, after the checks every change makes.
Character* Replacement(engine::Object* object, const char* logWord) {
    // Null tells the caller to change nothing: no object, no running level, or an object without a
    // Character, which alone is logged as a failure.
    if (!object || !Level()) return nullptr;
    engine::Log::Info(std::string(logWord) + object->name());
    Character* c = object->GetComponent<Character>();
    if (!c) engine::Log::Warning(kChangeFailed);
    return c;
}

void MapHandles(const engine::CloneMap& map, std::vector<engine::Handle<Character>>& list) {
    for (auto& h : list) h = map.Map(h);
}

void MapHandles(const engine::CloneMap& map, std::vector<engine::Handle<engine::Object>>& list) {
    for (auto& h : list) h = map.Map(h);
}

}  // namespace

// Clips and the note mapping are shared with the copy, since only their pointers are copied. The
// list is written by hand, so a new field must be added here or the copy gets its default.
MapData::MapData(const MapData& other)
    : Cloneable(other),
      myPlayer(other.myPlayer),
      opPlayer(other.opPlayer),
      girlFriendPlayer(other.girlFriendPlayer),
      myPlayers(other.myPlayers),
      opPlayers(other.opPlayers),
      girlFriendPlayers(other.girlFriendPlayers),
      textScoreBonusEffect(other.textScoreBonusEffect),
      listStartAnimation(other.listStartAnimation),
      listEndAnimation(other.listEndAnimation),
      listLoseAnimation(other.listLoseAnimation),
      listTick(other.listTick),
      tapArea(other.tapArea),
      perfectArea(other.perfectArea),
      shortNote(other.shortNote),
      longNote(other.longNote),
      tapEffect(other.tapEffect),
      backgroundMusicStart(other.backgroundMusicStart),
      backgroundMusicEnd(other.backgroundMusicEnd),
      musicInst(other.musicInst),
      musicVoice(other.musicVoice),
      noteDatas(other.noteDatas),
      videoPlayer(other.videoPlayer),
      isVideoSiteVideoOnly(other.isVideoSiteVideoOnly),
      enemyDamage(other.enemyDamage),
      hpReduceWhenPressWrong(other.hpReduceWhenPressWrong),
      shakeOnHit(other.shakeOnHit),
      layerMotions(other.layerMotions),
      maxHealth(other.maxHealth),
      minHPRemainWhenEnemyDamage(other.minHPRemainWhenEnemyDamage),
      isAllowChangeCharacter(other.isAllowChangeCharacter),
      isAllowSwapPosition(other.isAllowSwapPosition),
      animCustomGameOver(other.animCustomGameOver),
      healthBarCustom(other.healthBarCustom),
      timeBarCustom(other.timeBarCustom),
      isCorrupted(other.isCorrupted),
      noteMappingData(other.noteMappingData),
      rulesSaved_(other.rulesSaved_),
      authoredEnemyDamage_(other.authoredEnemyDamage_),
      authoredMinHealth_(other.authoredMinHealth_) {}

// A handle to something inside the stage must be mapped here; one left out would keep pointing at
// the source stage's object.
void MapData::OnCloned(const engine::CloneMap& map) {
    myPlayer = map.Map(myPlayer);
    opPlayer = map.Map(opPlayer);
    girlFriendPlayer = map.Map(girlFriendPlayer);
    MapHandles(map, myPlayers);
    MapHandles(map, opPlayers);
    MapHandles(map, girlFriendPlayers);
    textScoreBonusEffect = map.Map(textScoreBonusEffect);
    MapHandles(map, listStartAnimation);
    MapHandles(map, listEndAnimation);
    MapHandles(map, listLoseAnimation);
    MapHandles(map, listTick);
    for (LayerMotion& m : layerMotions) m.layer = map.Map(m.layer);
    tapArea = map.Map(tapArea);
    perfectArea = map.Map(perfectArea);
    shortNote = map.Map(shortNote);
    longNote = map.Map(longNote);
    tapEffect = map.Map(tapEffect);
    videoPlayer = map.Map(videoPlayer);
    animCustomGameOver = map.Map(animCustomGameOver);
    healthBarCustom = map.Map(healthBarCustom);
    timeBarCustom = map.Map(timeBarCustom);
}

// ---- Characters by tag ----

std::vector<Character*> MapData::GetMyPlayer(const std::string& tag) const { return ByTag(myPlayers, myPlayer, tag); }

std::vector<Character*> MapData::GetOpPlayer(const std::string& tag) const { return ByTag(opPlayers, opPlayer, tag); }

std::vector<Character*> MapData::GetGirlFriendPlayer(const std::string& tag) const {
    return ByTag(girlFriendPlayers, girlFriendPlayer, tag);
}

// ---- Replacing characters ----

bool MapData::HoldsRole(const Character* c) const {
    return c && (myPlayer.get() == c || opPlayer.get() == c || girlFriendPlayer.get() == c);
}

void MapData::TakeRole(engine::Handle<Character>& role, Character* replacement, bool refreshBar) {
    Character* previous = role.get();
    // Assigned before HoldsRole is asked; otherwise the old character would still be found in the
    // role it is losing and would go on listening to the beat.
    role = replacement;
    LevelStage* level = Level();
    // Bobs to the beat from now on; the one replaced stops, unless it still holds another role.
    if (previous && previous != replacement && !HoldsRole(previous)) previous->StopListeningToBeat();
    if (replacement) replacement->ListenToBeat(level);
    if (refreshBar && level)
        level->RefreshHealthBar();
}

void MapData::ChangeMyPlayerInMap(engine::Object* object) {
    // On swapped sides the authored player sits in opPlayer, so that is the handle to change.
    if (Character* c = Replacement(object, "ChangeMyPlayerInMap ")) TakeRole(SidesSwapped() ? opPlayer : myPlayer, c, true);
}

void MapData::ChangeOpPlayerInMap(engine::Object* object) {
    if (Character* c = Replacement(object, "ChangeOpPlayerInMap ")) TakeRole(SidesSwapped() ? myPlayer : opPlayer, c, true);
}

void MapData::ChangeGirlfriendInMap(engine::Object* object) {
    if (Character* c = Replacement(object, "ChangeGirlfriendInMap ")) TakeRole(girlFriendPlayer, c, false);
}

// ---- Exchanging places ----

void MapData::SwapCharacter(Character* first, Character* second, bool matchScale) {
    if (!first || !second || first == second) return;
    engine::Object* a = first->object();
    engine::Object* b = second->object();
    // Everything is read before either character moves: by the time the second is placed, the
    // first has already lost its old parent, foot position, scale and order.
    const engine::Vec3 firstFoot = first->GetFootPosition();
    const engine::Vec3 secondFoot = second->GetFootPosition();
    const int firstOrder = first->GetSortingOrder();
    const int secondOrder = second->GetSortingOrder();
    engine::Object* firstParent = a->parent();
    const engine::Vec3 firstScale = a->transform().localScale();
    const engine::Vec3 secondScale = b->transform().localScale();
    const float firstSize = first->characterSelectionScale;
    const float secondSize = second->characterSelectionScale;
    // Artwork facing the other way is mirrored to face where the one it replaces faced.
    const float facing = first->isBoyfriendTemplate != second->isBoyfriendTemplate ? -1.0f : 1.0f;

    // Depth stays 1: a flat transform could not be inverted, and 2D drawing ignores it.
    a->SetParent(b->parent(), true);
    // The incoming character takes the other's scale, corrected by the ratio of their selection
    // scales: sizes 1 and 2 give r = 0.5, so a second scale of 2 puts the first at 1. A zero
    // divisor takes the other branch.
    if (matchScale && secondSize != 0) {
        const float r = firstSize / secondSize;
        a->transform().SetLocalScale({r * secondScale.x * facing, r * secondScale.y, 1});
    } else {
        // Without matching, the character keeps its own size and is only flipped left to right: an
        // x scale of 1.5 becomes -1.5.
        a->transform().SetLocalScale({-firstScale.x, firstScale.y, 1});
    }
    // Scaled first, so the foot lands where the other's was even when it sits off the pivot.
    first->SetPosition(secondFoot);
    first->SetSortingOrder(secondOrder);

    b->SetParent(firstParent, true);
    if (matchScale && firstSize != 0) {
        const float r = secondSize / firstSize;
        b->transform().SetLocalScale({r * firstScale.x * facing, r * firstScale.y, 1});
    } else {
        b->transform().SetLocalScale({-secondScale.x, secondScale.y, 1});
    }
    second->SetPosition(firstFoot);
    second->SetSortingOrder(firstOrder);
}

void MapData::SwapCharacter() {
    // The places are exchanged while the handles still name the old sides; on a stage that does
    // not allow it, only the roles change hands.
    if (isAllowSwapPosition) SwapCharacter(myPlayer.get(), opPlayer.get(), false);
    std::swap(myPlayer, opPlayer);
    // The tagged lists must follow the main roles, or GetMyPlayer would return characters of the
    // other side.
    std::swap(myPlayers, opPlayers);
    const bool mirrored = SidesSwapped() && isAllowSwapPosition;
    if (Character* c = myPlayer.get()) c->isSwapCharacter = mirrored;
    if (Character* c = opPlayer.get()) c->isSwapCharacter = mirrored;
}

// ---- Corrupted mode ----

void MapData::ChangeStatusCorrupted() {
    if (isCorrupted) return;  // one cycle at a time
    // Saved before the lines below overwrite them; the guard above keeps a second call from saving
    // the corrupted values as the stage's own.
    rulesSaved_ = true;
    authoredEnemyDamage_ = enemyDamage;
    authoredMinHealth_ = minHPRemainWhenEnemyDamage;
    minHPRemainWhenEnemyDamage = kCorruptedMinHealth;
    enemyDamage = kCorruptedDamage;
    isCorrupted = true;
    StartTask(CorruptedSequence());
}

void MapData::ShowInPlaceOfOpponent(Character* replacement) {
    Character* op = opPlayer.get();
    if (!op || !replacement) return;
    replacement->object()->SetActive(true);
    // The alpha is read from the opponent before it is set to 0, so the replacement shows as
    // strongly as the one it hides.
    replacement->SetAlpha(op->GetAlpha());
    op->SetAlpha(0);
    op->object()->SetActive(false);
    // The opponent's side, whichever role the stage authored for it.
    TakeRole(opPlayer, replacement, true);
}

engine::Task MapData::CorruptedSequence() {
    if (LevelStage* level = Level()) {
        level->FocusCharacter(opPlayer.get());
        level->SetMapZoom(0.4f, 0.5f);
    }
    co_await engine::WaitSeconds(0.5f);

    AudioManager2::Instance()->PlaySFX("corrupted");
    // The level is looked up again after each wait, because the one found earlier may be gone by
    // then.
    LevelStage* level = Level();
    if (level) {
        level->ShowCorruptedScreen(true);
        level->ShowHealthBarCorrupted();
    }
    if (Character* op = opPlayer.get()) {
        // A linked corrupted character takes over the opponent's role; without one the opponent
        // stays and is tinted, provided the level gives a colour.
        if (Character* corrupted = op->corruptedCharacter.get())
            ShowInPlaceOfOpponent(corrupted);
        else if (const auto color = level ? level->CorruptedColor() : std::nullopt)
            op->SetColor(*color, 0);
    }
    co_await engine::WaitSeconds(0.5f);

    if (LevelStage* l = Level()) l->SetMapZoom(0, 0.5f);
    // With the two half seconds before it, the whole cycle lasts about 10 seconds.
    co_await engine::WaitSeconds(9);
    ChangeStatusNormal();
}

void MapData::ChangeStatusNormal() {
    LevelStage* level = Level();
    if (Character* op = opPlayer.get()) {
        // After a takeover opPlayer is the corrupted character, so the way back is its own
        // normalCharacter link.
        if (Character* normal = op->normalCharacter.get())
            ShowInPlaceOfOpponent(normal);
        else if (const auto color = level ? level->NormalColor() : std::nullopt)
            op->SetColor(*color, 0);
    }
    if (rulesSaved_) {
        // The stage keeps the damage rules it had before.
        enemyDamage = authoredEnemyDamage_;
        minHPRemainWhenEnemyDamage = authoredMinHealth_;
        rulesSaved_ = false;
    } else {
        // No rules were saved, as on a stage authored corrupted: the damage ends at 0 and the
        // health floor stays as it is.
        enemyDamage = 0;
    }
    isCorrupted = false;
    if (level) level->ShowCorruptedScreen(false);
    AudioManager2::Instance()->PlaySFX("corrupted");
}
