// Spawning: chart groups and custom-song onsets become boxes in the lanes.
#include "play/game_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/world.h"
#include "foundation/game_constants.h"
#include "foundation/session/level_controller.h"
#include "music/event_handler.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "music/note_mapping_data.h"
#include "music/song.h"
#include "play/box_base.h"
#include "play/game_controller_detail.h"
#include "ui/kit/setting_controller.h"

using namespace game_controller_detail;

// Turns at most one chart group into boxes per call. ProcessRow maps, filters and trims each row
// and passes the rest to CreateBox, which takes a box from a pool and places it. noteCount carries
// progress between calls, and a group begun below the numNote limit is spawned whole.
void GameController::GenerateNote() {
    MusicController* music = musicController.get();
    if (!music) return;
    // A level that does not say how many notes it has plays all of them.
    const int numNote = music->levelData.numNote;
    if ((numNote > 0 && noteCount >= numNote) || !music->CanGenerateNextNote()) return;
    ChartGroup* group = music->getNextNotes(false, lookAheadTime);
    if (!group) return;
    std::vector<BoxBase*> boxes;
    int k = 0;
    // Each group lines up with its own first box, whichever of its rows that turns out to be.
    spawn_.groupFirstBox.reset();
    for (ChartRow& row : *group) ProcessRow(row, k, boxes);
    if (boxes.size() >= 3) LinkNeighbourBoxes(boxes);
}

void GameController::ProcessRow(ChartRow& row, int& k, std::vector<BoxBase*>& group) {
    MusicController* music = musicController.get();
    MapData* stage = mapData.get();
    const LevelController* session = Session();
    const float length = row.length;
    const float start = row.startTime;
    bool mustHit = row.mustHitSection;
    std::string tag = row.TagText();
    int noteId = row.noteId;
    const float size = std::max(length * boxSpeed, GameConstants::DEFAULT_BOX_SIZE);
    // Comes before the early returns, so a tempo change on a row takes effect even when its note
    // is then left out.
    if (row.bpm >= 1) music->ChangeBPM(row.bpm);

    const NoteMappingData* mapping = stage ? stage->noteMappingData.get() : nullptr;
    if (mapping)
        if (const NoteMappingItem* item = mapping->FindMappingItem(noteId, tag, mustHit)) {
            // Notes removed here, by an event handler or for a negative id return before noteCount
            // is raised, so they use up none of the level's notes, unlike those dropped for
            // spacing further down.
            if (item->mappingNoteType == -1) return;  // the stage leaves this note out
            tag = item->mappingTag;
            if (item->mappingId != NoteMappingData::ID_FOR_ALL_NOTE) noteId = item->mappingId;
            if (item->mappingNoteType == 1) mustHit = false;
            else if (item->mappingNoteType == 2) mustHit = true;
        }
    if (Vorn::EventHandler* events = Vorn::EventHandler::ins.get())
        if (events->HandleEvent(Vorn::NoteEventType::GENERATE_NOTE,
                                Vorn::EventHandler::EventData(noteId, tag, mustHit)))
            return;
    if (noteId < 0) return;
    if (!row.notes.empty()) row.notes.front().startTime = start;

    const bool swapped = session && session->isSwapCharacter;
    // Each swap flips the side once, so two cancel out: mustHit with swapped characters gives an
    // opponent note, and with isDataSwap set as well it is the player's again.
    const bool isPlayer = (mustHit != swapped) != isDataSwap;
    bool shown = true;
    if (isPlayer) {
        spawn_.lastPlayerNoteEnd = start + length;
    } else if (!isTwoDravikMode) {
        // An opponent note too close behind the player's last one is hidden, not dropped: its box
        // is still made, with shown false. In isTwoDravikMode this test is skipped and both sides
        // stay visible.
        shown = start - spawn_.lastPlayerNoteEnd > GameConstants::MIN_TIME_SHOW_OPPONENT_NOTE &&
                SettingController::isDisplayOpNote() &&
                (songID != Song::TutorialId || GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL == 1);
    }
    const bool isLong = size >= DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
    const bool special = !tag.empty() && mapping && mapping->GetNoteTemplate(noteId, tag, isPlayer, isLong);
    const int lane = noteId & 3;
    const auto l = static_cast<size_t>(lane);
    if (isPlayer && !special) {
        // Drops a note that follows too closely or would end before the lane's previous one does.
        // After a note from 10 to 12, one of length 0.5 at 11 goes, since 11 < 12 - 0.5, while
        // 11.6 passes this second test. Notes with a template of their own are exempt.
        if (start - spawn_.laneLastTime[l] <= GameConstants::MIN_TIME_BETWEEN_TWO_NOTES ||
            start < spawn_.laneLastTime[l] + spawn_.laneLastLength[l] - length) {
            ++noteCount;  // dropped, but it counts toward the level's notes
            ++k;
            return;
        }
    }
    if (BoxBase* previous = spawn_.laneLastBox[l].get();
        previous && start < spawn_.laneLastTime[l] + spawn_.laneLastLength[l] && previous->IsLongNote() && isLong) {
        // The earlier long note ends where this one begins; never down to nothing.
        const float cut = (start - previous->noteStartTime) * boxSpeed;
        // At a boxSpeed of 8, a long note from time 10 is cut to 8 units by one starting at 11.
        if (cut > GameConstants::DEFAULT_BOX_SIZE) previous->SetScaleBoxForLongNote(cut);
    }
    BoxBase* box = CreateBox(start, row.num, length, row.speed, size, isPlayer, noteId, k, shown, tag);
    if (box) group.push_back(box);
    ++k;
    if (isTestGroupNote && row.notes.size() == 1) {
        for (int i = 0; i < 2; ++i) {
            if (BoxBase* extra = CreateBox(start, row.num, length, row.speed, size, isPlayer, (noteId + 1 + i) % 4,
                                           k + i, shown, tag))
                group.push_back(extra);
            --noteCount;  // the chord's copies are not chart notes
        }
        k += 2;
    }
    // Only player notes enter the lane history that the spacing test reads. Without a box the
    // handle becomes null, and the trimming step passes over it.
    if (isPlayer) {
        spawn_.laneLastTime[l] = start;
        spawn_.laneLastLength[l] = length;
        spawn_.laneLastBox[l] = box;
    }
}

// Pairs an outer lane with its inner neighbour, 0 with 1 and 3 with 2; lanes 1 and 2 are not
// joined to each other. The link is made from the outer box: for a box in lane 1 or 2 inPair
// accepts no neighbour, so it waits until the loop reaches lane 0 or 3.
void GameController::LinkNeighbourBoxes(const std::vector<BoxBase*>& group) {
    for (BoxBase* box : group) {
        if (!box || box->isOpponent || box->relationshipBox) continue;
        for (BoxBase* other : group) {
            if (!other || other == box) continue;
            const bool neighbour = std::abs(other->lane - box->lane) == 1;
            const bool inPair = (other->lane == 1 && box->lane != 2) || (other->lane == 2 && box->lane != 1);
            if (neighbour && inPair) {
                box->relationshipBox = other;
                other->relationshipBox = box;
                break;
            }
        }
    }
}

void GameController::GenerateCustomSongNote() {
    MusicController* music = musicController.get();
    LevelController* session = Session();
    if (!music || !session || !session->customSongData || !music->CanGenerateNextNote()) return;
    const RhythmData& data = *session->customSongData;
    spawn_.onsets.clear();
    beats.clear();
    // Onsets after the last query up to the look-ahead, so none is made twice.
    for (const auto& o : data.onsets)
        if (o.time > spawn_.onsetQueryTime && o.time <= lookAheadTime) spawn_.onsets.push_back(o);
    for (const auto& b : data.beats)
        if (b.time <= lookAheadTime) beats.push_back(b);
    spawn_.onsetQueryTime = lookAheadTime;
    const int perTurn = GameConstants::CUSTOM_SONG_NOTES_PER_TURN;
    // beats is refilled from the song's start on each call, so its size is a running total. If
    // perTurn were 4, 9 beats would give 2 and parity 0, and 12 would give 3 and parity 1. A
    // setting of zero or less skips the division.
    const int parity = perTurn > 0 ? (static_cast<int>(beats.size()) / perTurn) & 1 : 0;
    int index = 0;
    for (const auto& onset : spawn_.onsets) {
        if (onset.strength < spawn_.minOnsetStrength) spawn_.minOnsetStrength = onset.strength;
        const float candidate = std::max(spawn_.maxOnsetStrength, onset.strength);
        float range = candidate - spawn_.minOnsetStrength;
        // A spread below 4 is not used as a divisor: range becomes 1 and the maximum is set just
        // above the minimum, which also keeps the division below away from zero.
        if (range < 4) {
            range = 1;
            spawn_.maxOnsetStrength = spawn_.minOnsetStrength + 1;
        } else if (onset.strength > spawn_.maxOnsetStrength) {
            spawn_.maxOnsetStrength = onset.strength;
        }
        // With a minimum of 2, a maximum of 10 and a strength of 5, range is 8 and 500 / 8 is cut
        // to 62. That gives noteId 2 at parity 0 and 6 at parity 1, both in lane 2.
        const int laneValue = std::abs(static_cast<int>(onset.strength * 100 / range));
        const bool isPlayer = ((parity ^ (session->isSwapCharacter ? 1 : 0) ^ (isDataSwap ? 1 : 0)) == 0);
        const int noteId = parity == 0 ? laneValue % 4 : laneValue % 8;
        bool shown = true;
        if (isPlayer) {
            spawn_.lastPlayerNoteEnd = onset.time;
        } else if (!isTwoDravikMode) {
            shown = onset.time - spawn_.lastPlayerNoteEnd > GameConstants::MIN_TIME_SHOW_OPPONENT_NOTE &&
                    SettingController::isDisplayOpNote() &&
                    (songID != Song::TutorialId || GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL == 1);
        }
        // Each onset is a group of its own: lined up with an earlier box it would meet the line at that box's time.
        spawn_.groupFirstBox.reset();
        CreateBox(onset.time, 1, onset.length, 0, GameConstants::DEFAULT_BOX_SIZE, isPlayer, noteId, index, shown, "");
        ++index;
    }
}

// The remainder folds larger ids back onto the lanes, so 6 lands in lane 2. A negative id can
// leave a negative remainder in C++, which the clamp turns into lane 0. A missing spawn point
// yields a default position.
std::pair<int, engine::Vec3> GameController::GetLanePosition(int noteId, bool isDownToUp) {
    const int lane = std::clamp(noteId % 4, 0, kLanes - 1);
    auto& row = GetDefaultBoxPos(isDownToUp);
    engine::Object* spawn = row[static_cast<size_t>(lane)].get();
    return {lane, spawn ? spawn->transform().position() : engine::Vec3{}};
}

BoxBase* GameController::CreateBox(float time, int num, float length, float speed, float size, bool isPlayer,
                                   int noteId, int index, bool isShown, const std::string& tag) {
    engine::Object* o = GetBoxObject(num, size, noteId, tag, isPlayer);
    BoxBase* box = o ? o->GetComponent<BoxBase>() : nullptr;
    if (!box) return nullptr;
    const LevelController* session = Session();
    // Settled first, because the container, the spawn row and the sign of the y offset all depend
    // on it.
    box->isNoteDownToUp = isNoteDownToUp ? true : (isTwoDravikMode && session ? session->isSelectPlayer1 != isPlayer : false);
    engine::Object* container = GetBoxsContainer(box->isNoteDownToUp);
    if (container && o->parent() != container) o->SetParent(container, false);

    MapData* stage = mapData.get();
    if (const NoteMappingData* mapping = stage ? stage->noteMappingData.get() : nullptr)
        if (const NoteMappingTemplate* t = mapping->FindNoteTemplate(noteId, tag, isPlayer); t && t->isShortNoteOnly)
            size = 0.5f;

    // Placed from where the container really is, so a speed change on the way never shifts later notes.
    const float ahead = time + LineDelay() - lookAheadTime + (boxSpeed > 0 ? moveAhead_ / boxSpeed : 0.0f);
    const auto [lane, spawn] = GetLanePosition(noteId, box->isNoteDownToUp);
    const engine::Vec3 origin = container ? container->transform().position() : engine::Vec3{};
    // The anchor is the head in both directions (a rising note's body trails below it), so it is
    // the anchor that meets the line on the beat.
    float y = box->isNoteDownToUp ? spawn.y - origin.y - ahead * boxSpeed : spawn.y - origin.y + ahead * boxSpeed;
    float z = spawn.z;
    // noteCount does not include this box yet, so a box made while it is zero keeps the spawn
    // point's depth.
    if (noteCount != 0) z = stage && stage->videoPlayer ? -2.0f : 0.0f;
    if (BoxBase* first = spawn_.groupFirstBox.get()) y = first->transform().localPosition().y;
    (void)index;

    ++noteCount;
    box->initBox(++spawn_.nextBoxId, num, speed, length, {spawn.x - origin.x, y, z}, lane, noteId, !isPlayer, isShown, tag,
                 time, noteId);
    box->setScaleBox(size, num);
    const int numNote = musicController ? musicController->levelData.numNote : 0;
    box->isLastBox = noteCount == numNote;
    if (!spawn_.groupFirstBox) spawn_.groupFirstBox = box;
    // Boxes form a chain in spawning order. The self check keeps a reused box, still remembered as
    // the last one, from being linked to itself.
    if (BoxBase* last = spawn_.lastCreatedBox.get(); last && last != box) {
        box->previousBox = last;
        last->nextBox = box;
    }
    spawn_.lastCreatedBox = box;
    return box;
}

// A box from the pool is preferred, and the template is copied only when Get returns none. A new
// copy is tracked and given its controller and pool through setInfo; a reused one skips that step.
engine::Object* GameController::GetBoxObject(int num, float size, int noteId, const std::string& tag,
                                             bool isPlayer) {
    if (!tag.empty()) return GetSpecialBoxObject(num, size, noteId, tag, isPlayer);
    const bool isLong = size >= DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
    ObjectPool& pool = isLong ? boxSquareLongPool : boxSquarePool;
    if (engine::Object* o = pool.Get()) return o;
    engine::Object* source = (isLong ? boxSquareLongTemplate : boxSquareTemplate).get();
    if (!source) return nullptr;
    engine::Object* copy = engine::World::Instantiate(source, boxsContainer.get(), false);
    copy->SetActive(true);
    pool.Track(copy);
    if (auto* box = copy->GetComponent<BoxBase>()) box->setInfo(this, &pool);
    return copy;
}

engine::Object* GameController::GetSpecialBoxObject(int num, float size, int noteId, const std::string& tag,
                                                    bool isPlayer) {
    const bool isLong = size >= DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
    // Short and long boxes of one tag are kept apart: a tag "fire" uses the keys "fire" and
    // "fire-long".
    ObjectPool& pool = GetSpecialBoxPool(isLong ? tag + "-long" : tag);
    if (engine::Object* o = pool.Get()) return o;
    MapData* stage = mapData.get();
    const NoteMappingData* mapping = stage ? stage->noteMappingData.get() : nullptr;
    engine::Object* source = mapping ? mapping->GetNoteTemplate(noteId, tag, isPlayer, isLong) : nullptr;
    // The empty tag leads to the ordinary pools. With the tag kept, GetBoxObject would call
    // straight back into this method without end.
    if (!source) return GetBoxObject(num, size, noteId, "", isPlayer);
    source = PrepareNoteTemplate(source, isLong);
    engine::Object* copy = engine::World::Instantiate(source, boxsContainer.get(), false);
    copy->SetActive(true);
    pool.Track(copy);
    if (auto* box = copy->GetComponent<BoxBase>()) box->setInfo(this, &pool);
    return copy;
}

ObjectPool& GameController::GetSpecialBoxPool(const std::string& key) { return specialBoxPoolHash[key]; }

// Clears the spawner's memory of a box. A pooled box lives on after use, so a handle left here
// could make a later note trim, line up with or link to a box that already serves another note.
void GameController::ForgetBox(BoxBase* box) {
    for (auto& last : spawn_.laneLastBox)
        if (last.get() == box) last.reset();
    if (spawn_.groupFirstBox.get() == box) spawn_.groupFirstBox.reset();
    if (spawn_.lastCreatedBox.get() == box) spawn_.lastCreatedBox.reset();
}

void GameController::ForEachUsedBox(ObjectPool& pool, const std::function<void(BoxBase*)>& fn) {
    // A copy: what fn does may hand boxes back to the pool.
    const std::vector<engine::Handle<engine::Object>> used = pool.usedObjects();
    for (const auto& h : used)
        if (engine::Object* o = h.get())
            if (o->activeInHierarchy())
                if (BoxBase* box = o->GetComponent<BoxBase>()) fn(box);
}

void GameController::ForEachUsedBox(const std::function<void(BoxBase*, bool)>& fn) {
    ForEachUsedBox(boxSquarePool, [&](BoxBase* b) { fn(b, false); });
    // Short and long special boxes share this map under different keys, so the box itself is
    // asked, whereas each ordinary pool holds one kind.
    for (auto& [key, pool] : specialBoxPoolHash) ForEachUsedBox(pool, [&](BoxBase* b) { fn(b, b->IsLongNote()); });
    ForEachUsedBox(boxSquareLongPool, [&](BoxBase* b) { fn(b, true); });
}
