/*
 * Runs a ball-hop session: it pairs the track's platforms with pooled scene objects, resets a run,
 * starts the ball by the song clock and scores landings. SetUp builds the generator and hooks its
 * callbacks to Laid and Retired, so it comes before InitGame, which clears the music data, then
 * the track, then the ball. The generator decides which platforms exist and which are shown, while
 * views_ maps a platform's serial to its objects. FixedUpdate gives the generator the ball's
 * depth, and LateUpdate carries the resulting flags over to the objects.
 */
#include "modes/lumbo/lumbo_game_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "foundation/game_theme.h"
#include "foundation/pool.h"
#include "modes/lumbo/lumbo_game_controller.h"
#include "modes/lumbo/lumbo_music_controller.h"
#include "modes/lumbo/lumbo_platform.h"
#include "ui/kit/settings_model.h"

namespace Lumbo {

// The limits are tested from tightest to widest and include their end, so a distance equal to
// PERFECT_DISTANCE is still perfect. Anything past COOL_DISTANCE is BAD, and points is written on
// that path too.
TouchedState LumboGameManager::Judge(float distance, int& points) {
    if (distance <= LumboConstants::PERFECT_DISTANCE) {
        points = LumboConstants::SCORE_PERFECT;
        return TouchedState::PERFECT;
    }
    if (distance <= LumboConstants::GOOD_DISTANCE) {
        points = LumboConstants::SCORE_GOOD;
        return TouchedState::GOOD;
    }
    if (distance <= LumboConstants::COOL_DISTANCE) {
        points = LumboConstants::SCORE_COOL;
        return TouchedState::COOL;
    }
    points = LumboConstants::SCORE_BAD;
    return TouchedState::BAD;
}

void LumboGameManager::Awake() { ins = this; }

void LumboGameManager::OnDestroy() {
    // Another manager may have taken the slot in its own Awake, and its handle must survive this
    // one's end.
    if (ins.get() == this) ins = nullptr;
}

void LumboGameManager::SetUp(LumboGameController& controller) {
    gameController = &controller;
    // The generator and its callbacks are made once; a repeated call only wires the ball again.
    // The callbacks may capture this because the manager owns the generator.
    if (!levelGenerator) {
        levelGenerator = std::make_unique<LevelGenerator>(controller);
        levelGenerator->isMustHit = controller.isMustHit;
        levelGenerator->onLaid = [this](const LumboPlatform& p) { Laid(p); };
        levelGenerator->onRetired = [this](const LumboPlatform& p) { Retired(p); };
    }
    if (Player* ball = player.get()) {
        ball->host = &controller;
        ball->generator = levelGenerator.get();
    }
}

void LumboGameManager::InitGame() {
    score = 0;
    star = 0;
    round = 1;
    LumboGameController* level = gameController.get();
    // The records' taken marks are cleared before the generator's Init below, so the new track
    // starts from unclaimed notes.
    if (LumboMusicController* music = level ? level->lumboMusic() : nullptr) music->resetData();
    perfectCount = 0;
    isRevival = false;
    revivalTime = 0;
    if (levelGenerator) levelGenerator->Init();
    if (Player* ball = player.get()) {
        ball->Reset();
        // The first platforms lie PLATFORM_LEAD_TIME of travel beyond their notes, as every later one
        // does, only if the ball starts that far behind the first: it then lands on each the same
        // time after its note (the time a revival goes back to).
        engine::Vec3 p = ball->transform().localPosition();
        // With a lead of 0.5 s and a speed of 10, for instance, the ball would move back 5 units.
        p.z -= LumboConstants::PLATFORM_LEAD_TIME * ball->SpeedMoving;
        ball->transform().SetLocalPosition(p);
        // Read after the shift, so the stored position already includes it.
        if (ball->jumpingPart) ball->lastPosition = ball->jumpingPart->transform().position();
    }
    if (GameTheme* theme = gameTheme.get()) theme->RandomTheme();
}

void LumboGameManager::StartGame() {
    // A start still waiting on the clock is stopped first, or two tasks could each set the ball
    // moving.
    startTask_.Stop();
    startTask_ = StartTask(RunStart());
}

engine::Task LumboGameManager::RunStart() {
    LumboGameController* level = gameController.get();
    LumboMusicController* music = level ? level->lumboMusic() : nullptr;
    if (!music) co_return;
    music->PlayMusic();
    const float start = music->lumboData.startTime;
    // The wait spans frames in which the music controller may be destroyed. The handle then turns
    // empty and ends the wait, where a raw pointer would dangle. The comparison is strict, so a
    // clock standing exactly at the start time keeps waiting.
    engine::Handle<LumboMusicController> clock(music);
    co_await engine::WaitUntil([clock, start] { return !clock || clock->GetCurrentTimePlay() > start; });
    if (Player* ball = player.get()) {
        ball->sensitivity = SettingsModel::PlayerSensitivity();
        ball->StartMoving();
    }
}

// The ring plays for every landing, whatever its judgement. The total is kept here, and the
// controller gets only this landing's points and state.
void LumboGameManager::AddScore(float distance) {
    if (playRing) {
        const Player* ball = player.get();
        const engine::Object* part = ball ? ball->jumpingPart : nullptr;
        const GameColor c = gameTheme ? gameTheme->currentGameColor : GameColor{};
        playRing(part ? part->transform().position() : engine::Vec3{}, engine::Color(c.r, c.g, c.b, c.a));
    }
    int points = 0;
    const TouchedState state = Judge(distance, points);
    score += points;
    if (state == TouchedState::PERFECT) ++perfectCount;
    if (LumboGameController* level = gameController.get()) level->ScoreLanding(points, state);
}

// Null when the platform is not laid, when its object is gone or when the object has no Platform
// component.
Platform* LumboGameManager::ViewOf(const LumboPlatform& platform) const {
    auto it = views_.find(platform.serial);
    engine::Object* top = it == views_.end() ? nullptr : it->second.top.get();
    return top ? top->GetComponent<Platform>() : nullptr;
}

Platform* LumboGameManager::BackOf(const LumboPlatform& platform) const {
    auto it = views_.find(platform.serial);
    engine::Object* back = it == views_.end() ? nullptr : it->second.back.get();
    return back ? back->GetComponent<Platform>() : nullptr;
}

void LumboGameManager::Laid(const LumboPlatform& platform) {
    Views v;
    v.moving = platform.moving;
    // Without a moving pool, moving platforms come from the still one. Retired repeats this choice
    // from the stored moving flag, so the object returns to the pool it came from; both places
    // must change together.
    Pool* pool = platform.moving && movingPlatformPool ? movingPlatformPool.get() : platformPool.get();
    if (engine::Object* top = pool ? pool->GetItem() : nullptr) {
        top->transform().SetPosition({platform.position.x, 0, platform.position.z});
        if (Platform* view = top->GetComponent<Platform>()) {
            view->noteData = platform.noteData;
            view->timePlay = platform.timePlay;
            view->currentLane = platform.currentLane;
            // A negative picture means none. Other numbers wrap round the list: picture 6 of 4
            // gives entry 2. An empty list or a null entry leaves the view with the number alone.
            if (platform.picture < 0) view->HideSprite();
            else if (!notePictures.empty() && notePictures[static_cast<size_t>(platform.picture) % notePictures.size()])
                view->SetSprite(platform.picture, notePictures[static_cast<size_t>(platform.picture) % notePictures.size()]);
            else view->SetSprite(platform.picture);
            view->swinging = platform.moving;
            // Pooled objects are reused, so the swing's centre and phase are set afresh for each
            // platform.
            view->swingCentre = platform.position.x;
            view->swingPhase = 0;
            if (platform.spawned)
                if (engine::Animator* a = view->anim.get()) a->SetTrigger("Spawn");
        }
        top->SetActive(platform.shown);
        v.top = top;
    }
    if (engine::Object* back = platformBackPool ? platformBackPool->GetItem() : nullptr) {
        back->transform().SetPosition(platform.BackPosition());
        back->transform().SetLocalScale(LumboPlatform::kBackScale);
        back->SetActive(platform.shown);
        v.back = back;
    }
    // Stored even if a pool gave nothing; the empty handles are then skipped wherever they are
    // read.
    views_[platform.serial] = v;
}

void LumboGameManager::Retired(const LumboPlatform& platform) {
    auto it = views_.find(platform.serial);
    if (it == views_.end()) return;
    // Copied out because erasing invalidates the iterator. With the entry gone, ViewOf and BackOf
    // no longer find objects that are on their way back to the pool.
    Views v = it->second;
    views_.erase(it);
    if (engine::Object* top = v.top.get()) {
        if (Platform* view = top->GetComponent<Platform>()) view->Reset();
        Pool* pool = v.moving && movingPlatformPool ? movingPlatformPool.get() : platformPool.get();
        if (pool) pool->ReturnItem(top, false);
    }
    if (engine::Object* back = v.back.get()) {
        if (Platform* view = back->GetComponent<Platform>()) view->Reset();
        if (Pool* pool = platformBackPool.get()) pool->ReturnItem(back, false);
    }
}

void LumboGameManager::FixedUpdate() {
    const Player* ball = player.get();
    if (levelGenerator && ball) levelGenerator->UpdateShown(ball->transform().localPosition().z);
}

void LumboGameManager::LateUpdate() {
    if (levelGenerator)
        for (const LumboPlatform& p : levelGenerator->ActivePlatforms()) {
            auto it = views_.find(p.serial);
            if (it == views_.end()) continue;
            // SetActive is called only on a change, so platforms whose state holds cost one
            // comparison a frame.
            for (engine::Object* o : {it->second.top.get(), it->second.back.get()})
                if (o && o->activeSelf() != p.shown) o->SetActive(p.shown);
        }
    const Player* ball = player.get();
    if (!ball) return;
    const float z = ball->transform().localPosition().z;
    // Only depth follows the ball; sideways and upward the camera keeps its offset. With the
    // default offset, a ball at z 30 puts the camera at (0, 7, 16).
    if (engine::Object* cam = trackCamera.get()) cam->transform().SetPosition({cameraOffset.x, cameraOffset.y, z + cameraOffset.z});
    if (engine::Object* g = ground.get()) g->transform().SetPosition({0, 0, z});
}

}  // namespace Lumbo
