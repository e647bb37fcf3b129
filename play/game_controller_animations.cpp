// The opening and closing animation sequences, their skip and their hold.
#include "play/game_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/services/video_clip_player.h"
#include "engine/time/time.h"
#include "music/audio/audio_manager2.h"
#include "music/in_game_animation_control.h"
#include "music/map_data.h"
#include "music/story_triggers.h"
#include "music/video_site_video_player.h"
#include "play/animation_tool.h"
#include "play/game_ui.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/dialog.h"

namespace {

// Logged by RunAnimation in two cases: a null object, and an object that carries none of the five
// components it knows how to play.
constexpr const char* kBadAnimation = "Co animation null hoac khong hop le";

// Seconds an opening video may take to get ready before it is skipped.
constexpr float kVideoReadySeconds = 10;

}  // namespace

// Plays one object to its end and then hides it. The components are tried in a fixed order and the
// first one found decides how long to wait, so an object with both an Animator and a Dialog runs
// as an Animator. After a wait the object is reached through a handle again, because it may have
// been destroyed meanwhile.
engine::Task GameController::RunAnimation(engine::Object* animation) {
    if (!animation) {
        engine::Log::Error(kBadAnimation);
        co_return;
    }
    engine::Handle<engine::Object> target(animation);
    auto* marker = animation->GetComponent<InGameAnimationControl>();
    if (!marker) marker = animation->AddComponent<InGameAnimationControl>();
    if (marker->isPlayed) co_return;
    // Set before the first wait, not at the end: a skip in mid-animation then finds the running
    // object already marked, and PlayRemainingAnimations hides it instead of starting it again.
    marker->isPlayed = true;

    if (auto* animator = animation->GetComponent<engine::Animator>()) {
        animation->SetActive(true);
        // A stopped state would wait for ever: it plays at speed 1.
        const float speed = animator->speed() > 0 ? animator->speed() : 1.0f;
        // Clip length is divided by speed: a 3 second clip at speed 2 is waited on for 1.5
        // seconds.
        co_await engine::WaitSeconds(animator->clipLength() / speed);
        if (engine::Object* o = target.get()) o->SetActive(false);
        co_return;
    }
    if (auto* script = animation->GetComponent<AnimationScript>()) {
        animation->SetActive(true);
        // Copied into the coroutine, since the script may be destroyed during a wait while the
        // loop is still walking the list.
        const std::vector<AnimationCall> calls = script->calls;
        const float length = script->Length();
        float elapsed = 0;
        for (const AnimationCall& call : calls) {
            // Call times count from the sequence's start, so the wait is for the difference. Calls
            // at 1, 2.5 and 2.5 with a length of 4 wait 1, 1.5 and 0 seconds, then 1.5 more after
            // the loop. A call listed later but timed earlier runs at once.
            if (call.at > elapsed) co_await engine::WaitSeconds(call.at - elapsed);
            elapsed = std::max(elapsed, call.at);
            if (!target) co_return;
            CallAnimationTool(call.op, call.arg);
        }
        if (length > elapsed) co_await engine::WaitSeconds(length - elapsed);
        if (engine::Object* o = target.get()) o->SetActive(false);
        co_return;
    }
    if (auto* dialog = animation->GetComponent<Dialog>()) {
        ShowSingersIn(*dialog);
        dialog->Load("maps/" + DialogueKey() + "Dialogue", nullptr);
        // Closed by its last line, a skip or a missing text alike.
        co_await engine::WaitUntil([target] {
            const engine::Object* o = target.get();
            return !o || !o->activeInHierarchy();
        });
        co_return;
    }
    if (auto* video = animation->GetComponent<VideoSiteVideoPlayer>()) {
        // Registered before loading starts, so that StopAnimationTask can pause and hide the
        // player even while it is still getting ready.
        activeVideoPlayer = video;
        animation->SetActive(true);
        video->Preload();
        engine::Handle<VideoSiteVideoPlayer> v(video);
        // Measured on the real-time clock, not the game clock that HoldAnimations stops.
        const double giveUp = engine::Time::realtimeSinceStartup() + kVideoReadySeconds;
        co_await engine::WaitUntil([v, giveUp] {
            return !v || v->isVideoSiteLoadError || (v->isVideoSiteReadyToStart && v->isVideoPlayerSeekComplete) ||
                   engine::Time::realtimeSinceStartup() > giveUp;
        });
        if (VideoSiteVideoPlayer* p = v.get()) {
            // Being ready is enough to play: if time runs out with the video ready but its seek
            // unfinished, it still starts. An error, or a video not yet ready, is hidden without
            // playing.
            if (p->isVideoSiteLoadError || !p->isVideoSiteReadyToStart) {
                p->Pause();
                p->object()->SetActive(false);
            } else {
                p->Play();
                co_await engine::WaitSeconds(p->GetLength());
                if (VideoSiteVideoPlayer* q = v.get()) {
                    q->Pause();
                    q->object()->SetActive(false);
                }
            }
        }
        activeVideoPlayer.reset();
        co_return;
    }
    if (auto* clip = animation->GetComponent<engine::VideoClipPlayer>()) {
        animation->SetActive(true);
        clip->targetCamera = mainCamera ? mainCamera.get() : engine::Camera::main();
        clip->Prepare();
        engine::Handle<engine::VideoClipPlayer> c(clip);
        const double giveUp = engine::Time::realtimeSinceStartup() + kVideoReadySeconds;
        co_await engine::WaitUntil([c, giveUp] {
            return !c || c->isPrepared() || c->hasLoadError() || engine::Time::realtimeSinceStartup() > giveUp;
        });
        engine::VideoClipPlayer* ready = c.get();
        // A clip that cannot be opened is passed over.
        if (ready && ready->isPrepared()) {
            ready->Play();
            co_await engine::WaitSeconds(static_cast<float>(ready->length()));
        }
        // Reached by a clip that played and by one that failed or timed out, so both are hidden.
        if (engine::VideoClipPlayer* done = c.get()) {
            done->Stop();
            done->object()->SetActive(false);
        }
        co_return;
    }
    engine::Log::Error(kBadAnimation);
}

// The list is taken by value and lives in the coroutine, so a later change to currentAnimations
// does not disturb the loop. Objects already destroyed are passed over.
engine::Task GameController::PlayAnimationList(std::vector<engine::Handle<engine::Object>> list, bool waitFirst,
                                               std::function<void()> done) {
    // Kept in the controller rather than in this coroutine: a skip stops the coroutine, and
    // PlayRemainingAnimations must still be able to run the same end action through
    // FinishAnimations.
    onAnimationsDone = std::move(done);
    if (waitFirst) co_await engine::WaitSeconds(1);
    for (auto& h : list)
        if (engine::Object* o = h.get()) co_await RunAnimation(o);
    FinishAnimations();
}

void GameController::FinishAnimations() {
    // Cleared first: a skip pressed after the end must not run the end action again.
    std::function<void()> done = std::move(onAnimationsDone);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    onAnimationsDone = nullptr;
    animationTask = {};
    if (GameUI* ui = gameUI.get())
        if (engine::Object* skip = ui->gButtonSkip.get()) skip->SetActive(false);
    if (done) done();
}

// Marks skippable animations as played up to the first unplayed one that may not be ignored, then
// restarts the sequence. With A running, B skippable, C not and D skippable, A is passed over, B
// is marked and the loop stops at C; the new task hides A and B, then plays C and D.
void GameController::SkipAnimation() {
    if (!animationTask.IsRunning()) return;
    for (auto& h : currentAnimations) {
        engine::Object* o = h.get();
        if (!o) continue;
        auto* marker = o->GetComponent<InGameAnimationControl>();
        if (!marker) marker = o->AddComponent<InGameAnimationControl>();
        if (marker->isPlayed) continue;
        if (!marker->canIgnore) break;
        marker->isPlayed = true;
    }
    // The old task must stop before the new one takes its place, or two sequences would run over
    // the same objects.
    StopAnimationTask();
    animationTask = StartTask(PlayRemainingAnimations());
}

void GameController::StopAnimationTask() {
    animationTask.Stop();
    // A video cut short stops here; a later app resume must not start it again.
    if (VideoSiteVideoPlayer* video = activeVideoPlayer.get()) {
        video->Pause();
        video->object()->SetActive(false);
    }
    activeVideoPlayer.reset();
}

// Ends the whole sequence at once, without asking canIgnore. It hides whatever is active in all
// three of the stage's lists, so it need not know which one was running.
void GameController::SkipAnimationOld() {
    StopAnimationTask();
    if (MapData* stage = mapData.get())
        for (const auto* list : {&stage->listStartAnimation, &stage->listEndAnimation, &stage->listLoseAnimation})
            for (const auto& h : *list)
                if (engine::Object* o = h.get(); o && o->activeSelf()) o->SetActive(false);
    // The screen set back before the sequence's end action, which may bring up the result or the
    // game-over screen and its banner.
    if (GameUI* ui = gameUI.get()) ui->EndAnimation();
    FinishAnimations();
}

engine::Task GameController::PlayRemainingAnimations() {
    const std::vector<engine::Handle<engine::Object>> list = currentAnimations;
    for (auto& h : list) {
        engine::Object* o = h.get();
        if (!o) continue;
        // No marker means RunAnimation never reached the object, so it counts as unplayed.
        const auto* marker = o->GetComponent<InGameAnimationControl>();
        if (!marker || !marker->isPlayed) co_await RunAnimation(o);
        else o->SetActive(false);
    }
    if (GameUI* ui = gameUI.get()) ui->EndAnimation();
    FinishAnimations();
}

// Plays whatever currentAnimations holds, so the list must be filled before this task starts.
engine::Task GameController::PlayStartAnimations() {
    if (GameUI* ui = gameUI.get()) ui->StartAnimation();
    if (MapData* stage = mapData.get(); stage && stage->backgroundMusicStart)
        AudioManager2::Instance()->PlayBGMusic(stage->backgroundMusicStart, true);
    co_await PlayAnimationList(currentAnimations, false, [this] { OnStartAnimationsDone(); });
}

engine::Task GameController::PlayEndAnimations() { co_await PlayClosingAnimations([this] { EndAnimationEnd(); }); }

engine::Task GameController::PlayLoseAnimations() { co_await PlayClosingAnimations([this] { LoseAnimationEnd(); }); }

// The end and the lose animations alike: the banner up, the view centred, the stage's closing music, then done.
engine::Task GameController::PlayClosingAnimations(std::function<void()> done) {
    AdsManager::Instance()->showBannerView(false);
    if (GameUI* ui = gameUI.get()) ui->StartAnimation();
    FocusCharacter(nullptr);
    if (MapData* stage = mapData.get(); stage && stage->backgroundMusicEnd)
        AudioManager2::Instance()->PlayBGMusic(stage->backgroundMusicEnd, true);
    co_await PlayAnimationList(currentAnimations, true, std::move(done));
}

void GameController::HoldAnimations(bool hold) {
    // A repeated call must not get through: a second hold would save the stopped scale of 0 over
    // the real one, and the release would then restore 0.
    if (hold == animationsHeld_) return;
    animationsHeld_ = hold;
    // The game clock stands still, and with it the sequence's waits and animators, as the
    // music does while the app is away; real-time screens are not touched.
    if (hold) {
        heldTimeScale_ = engine::Time::timeScale();
        engine::Time::SetTimeScale(0);
        if (VideoSiteVideoPlayer* video = activeVideoPlayer.get()) video->Pause();
    } else {
        engine::Time::SetTimeScale(heldTimeScale_);
    }
}

void GameController::CallAnimationTool(const std::string& op, const std::string& arg) {
    // Outside story play the script's calls do nothing, though RunAnimation still waits out their
    // times.
    if (PlaysStory()) AnimationTool(this).Call(op, arg);
}
