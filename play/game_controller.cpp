#include "play/game_controller.h"

#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "foundation/level_controller.h"
#include "music/audio_manager2.h"
#include "music/character.h"
#include "music/health_bar.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "play/text_score_bonus_effect.h"

BeatTickEvent* GameController::GetBeatEvent() {
    MusicController* music = musicController.get();
    return music ? &music->onBPMTick : nullptr;
}

void GameController::ReloadScene() {
    AudioManager2::Instance()->StopBGM();
    engine::SceneManager::LoadScene(LevelController::GetSceneGameName());
}

void GameController::LoadCustomCharacterHealthBar(Character* player, Character* opponent) {
    HealthBar* bar = healthBar.get();
    if (!bar) return;
    if (player && player->isCustomHealthBarColor)
        if (engine::Image* half = bar->myHealthImage.get()) half->color = player->healthBarColor;
    if (opponent && opponent->isCustomHealthBarColor)
        if (engine::Image* half = bar->opHealthImage.get()) half->color = opponent->healthBarColor;
}

TextScoreBonusEffect* GameController::GetTextScoreBonusEffect() {
    const engine::Object* templ = nullptr;
    if (MapData* stage = mapData.get()) templ = stage->textScoreBonusEffect.get();
    if (!templ) {
        if (!defaultTextEffect_) defaultTextEffect_ = TextScoreBonusEffect::CreateTemplate(object());
        templ = defaultTextEffect_.get();
    }
    return TextScoreBonusEffect::Take(textTouchEffPool, templ, object());
}
