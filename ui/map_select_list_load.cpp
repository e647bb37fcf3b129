/*
 * Fills the stage list in the background: enabling the component starts one task that adds the
 * default cell, then walks the session's songs and clones the template for those that qualify.
 * Progress lives in members, not in the task, so a later task can continue a cut-short one.
 */
#include "ui/map_select_list_load.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common_extensions.h"
#include "foundation/session/image_utils.h"
#include "foundation/session/level_controller.h"
#include "music/song.h"
#include "ui/character_select.h"
#include "ui/character_select_cell.h"

std::string MapSelectListLoad::CellText(const Song& song) { return song.singer + "\n-----------\n" + song.songName; }

void MapSelectListLoad::OnEnable() {
    // A second loop would share nextSong_ with the first, so a running task is left alone.
    if (!done_ && !task_.IsRunning()) task_ = StartTask(LoadList());
}

engine::Task MapSelectListLoad::LoadList() {
    if (!defaultAdded_) {
        Song defaultMap;
        defaultMap.id = kDefaultMapId;
        defaultMap.singer = kDefaultMapSinger;
        AddCell(defaultMap);
        defaultAdded_ = true;
    }
    for (;;) {
        const LevelController* session = LevelController::ins.get();
        if (!session || nextSong_ >= session->listSong.size()) break;
        // The index moves on before the cell is made and before the wait, so a resumed task
        // neither repeats nor skips a song.
        const std::shared_ptr<Song> song = session->listSong[nextSong_++];
        if (song && song->isSelectBackground && song->isIncludeInBuild) AddCell(*song);
        // Rejected songs wait too: 40 songs take 40 steps, however few cells result.
        co_await engine::NextFixedStep();
    }
    done_ = true;
}

void MapSelectListLoad::AddCell(const Song& song) {
    const CharacterSelectCell* original = cellTemplate.get();
    if (!original) return;
    engine::Object* copy = engine::World::Instantiate(original->object());
    copy->SetName("Cell-" + song.id);
    auto* cell = copy->GetComponent<CharacterSelectCell>();
    cell->characterModel = song.id;
    // The chooser's name line reads the stage's song (or "Default Map").
    cell->characterName = song.songName.empty() ? song.singer : song.songName;
    cell->BGSelect = BGSelect;
    if (engine::Object* words = copy->Find(kWordsChild))
        if (auto* text = words->GetComponent<engine::Text>()) text->text = CellText(song);
    if (engine::Image* image = cell->image.get()) {
        cell->sprite = song.opCharacterIcon;
        image->object()->SetActive(song.opCharacterIcon != nullptr);
        if (song.opCharacterIcon) {
            image->SetSprite(song.opCharacterIcon);
            ImageUtils::FitHeightToSprite(image);
        }
    }
    CommonExtensions::SetParentUnitScale(copy, object());
    // By now the cell holds its own song's data, not the template's.
    copy->SetActive(true);
    if (CharacterSelect* chooser = BGSelect.get()) chooser->UpdateStateCell(cell);
}
