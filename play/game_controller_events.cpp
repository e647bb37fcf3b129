// Chart events and the camera: ChartEventActions and CameraFocus do the work.
#include "play/game_controller.h"

#include "music/character.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "play/camera_focus.h"
#include "play/chart_event_actions.h"
#include "play/health_bar.h"

// Passes chart events, camera moves and stage requests on to the objects that carry them out. The
// focus and zoom calls build a short-lived CameraFocus around this level, so state that must
// outlast a call, such as the focus lock, is kept on the level. A missing music controller, health
// bar or screen effect turns its request into null or into nothing.
BeatTickEvent* GameController::GetBeatEvent() {
    MusicController* music = musicController.get();
    return music ? &music->onBPMTick : nullptr;
}

void GameController::HandleEvent(const Vorn::NoteEventItem& item) { ChartEventActions(*this).Perform(item); }

void GameController::FocusCharacter(Character* character) { CameraFocus(*this).FocusCharacter(character); }

void GameController::LockFocusCharacter() {
    // The flag goes up first, so the focus call without a character already runs under the lock.
    isFocusLocked = true;
    FocusCharacter(nullptr);
}

void GameController::UnlockFocusCharacter() { isFocusLocked = false; }

void GameController::FocusObject(engine::Object* target) { CameraFocus(*this).FocusObject(target); }

void GameController::UpdateCameraFocusObject() { CameraFocus(*this).UpdateFocusObject(); }

void GameController::SetCameraZoom(float zoom, float duration) { CameraFocus(*this).SetCameraZoom(zoom, duration); }

void GameController::SetMapZoom(float zoom, float duration) { CameraFocus(*this).SetMapZoom(zoom, duration); }

// FirstZoom receives the level as an argument; a task tied to a temporary CameraFocus would
// outlive that object.
engine::Task GameController::PlayFirstZoom() { return CameraFocus::FirstZoom(this); }

// ---- What the stage and the music ask of the level ----

MusicController* GameController::StageMusic() const { return musicController.get(); }

MapData* GameController::StageMap() const { return mapData.get(); }

void GameController::RefreshHealthBar() {
    if (HealthBar* bar = healthBar.get()) bar->UpdateBar();
}

void GameController::ShowHealthBarCorrupted() {
    if (HealthBar* bar = healthBar.get()) bar->ChangeStatusCorrupted();
}

void GameController::ShowCorruptedScreen(bool shown) {
    if (engine::Object* effect = corruptedScreenEffect.get()) effect->SetActive(shown);
}
