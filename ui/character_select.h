#pragma once
// The chooser of one kind of look: the player's character, the girlfriend,
// the opponent, the stage or the note skin, each with its own key prefix.
// A click on a cell shows a live preview; the buttons take an open choice
// into use, open a locked one for a rewarded ad, or lead to the event that
// awards it. The level reads the choices from the preferences.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/task/task.h"
#include "engine/ui/ui_event.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine
class CharacterSelectCell;
class TabHeader;
class WorldSpritePreview;

class CharacterSelect : public engine::Component {
public:
    static constexpr const char* kUnlockKey = "UnlockCharacter";
    static constexpr const char* kInUseKey = "InUseCharacter";
    static constexpr const char* kNoAdsText = "No ads or internet avaiable now! Please try later!";
    static constexpr float kPreviewBpm = 100;

    std::string selectId;
    std::string templateFolder = "chars";
    bool isResetPosition = true;
    bool isLoadAsync = true;
    float customScale = 1;
    std::vector<std::string> listSpriteDefault;
    engine::Handle<engine::Object> tParentIcon;
    engine::Handle<engine::Object> tCharacterShow;
    engine::Handle<engine::Object> gButtonUse;
    engine::Handle<engine::Object> gButtonUnlockAds;
    engine::Handle<engine::Object> gButtonUnlockCoin;
    engine::Handle<engine::Text> tCoinNumber;
    engine::Handle<engine::Text> tName;
    engine::Handle<engine::Text> tDescription;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<TabHeader> tabCharacter;
    std::vector<engine::Handle<engine::Object>> listDisable;
    engine::Handle<engine::Button> nextButton;
    engine::UiEvent<> onCharacterChange;
    // Shows the preview, which lives in the world, inside tCharacterShow.
    engine::Handle<WorldSpritePreview> previewView;

    void Open();
    void Open(std::function<void()> onNext);
    void Close();
    virtual void Initialize();
    void UpdateState();
    void UpdateStateCell(CharacterSelectCell* cell);
    void Reset();
    void OnCellClick(CharacterSelectCell* cell);
    void OnPreviewUse();
    void OnPreviewUnlockWithAds();
    // Coins buy nothing yet.
    void OnUnlockWithCoin() {}

    CharacterSelectCell* selectedCell() const;
    bool isInitialised() const { return initialised_; }
    // The preview on show (absent while it loads or when it failed).
    engine::Object* preview() const { return previewRoot_.get(); }
    // The stored choice in use; the first cell's id when none was stored.
    std::string InUseId() const;
    std::string UnlockKey(const std::string& id) const { return selectId + kUnlockKey + id; }
    std::string InUseKey() const { return selectId + kInUseKey; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    std::vector<CharacterSelectCell*> Cells() const;

private:
    engine::Task ShowPreview(engine::Handle<CharacterSelectCell> cell);
    void PreparePreview(engine::Object* preview, const CharacterSelectCell& cell);
    void ShowButtons(const CharacterSelectCell& cell, bool withTexts);
    void TakeIntoUse(CharacterSelectCell* cell);
    void DropPreview();
    engine::Task ScrollToStart();

    engine::Handle<CharacterSelectCell> selected_;
    bool initialised_ = false;
    std::function<void()> continuation_;
    engine::TaskHandle previewTask_;
    engine::Handle<engine::Object> previewRoot_;
    bool watchingAd_ = false;
};
