#pragma once
// The duel's level: two people on one screen, split at world height 0. The
// lower half (Player 1) has the lower line and its notes fall toward it; the
// upper half (Player 2) has the upper line and its notes rise toward it.
// Which chart side goes to which half follows the session's choice
// (`isSelectPlayer1`: Player 1 plays the song's main character). Nothing is
// sung by itself, nobody loses health and the song always runs to its end;
// every hit and wrong tap goes to the match figures of the player of its
// half, which drive the tug-of-war bar and name the winner at the end.
#include <array>
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "modes/two_dravik/two_dravik_match_stats.h"
#include "play/game_controller.h"

class TwoDravikGameResult;
class TwoDravikHealthBar;

class TwoDravikGameController : public GameController {
public:
    // The upper half's spawn row, container (moving up) and exit marker.
    std::array<engine::Handle<engine::Object>, kLanes> defaulBoxPos2;
    engine::Handle<engine::Object> boxsContainer2;
    engine::Handle<engine::Object> bottom2Transform;
    // Over the upper half: its notes show only inside it, the lower half's only outside.
    engine::Handle<engine::Object> spriteMask;
    engine::Handle<TwoDravikGameResult> twoDravikGameResult;
    engine::Handle<TwoDravikHealthBar> twoDravikHealthBar;
    // The players' keys, shown until the countdown ends.
    engine::Handle<engine::Object> keysCard;

    TwoDravikGameController();

    // Built once the chart is known; none before.
    TwoDravikMatchStats* matchStats() const { return matchStats_.get(); }
    // The bar follows the first player's share.
    void UpdateHealthShare();
    // Tagged special notes of the chart are not made in a duel.
    void UpdateEventHandler();
    // A note of that half has passed its line untouched just now.
    bool HasMissedBoxInHalf(bool upper);
    // Builds the figures from the chart's two sides: the first player is the main character's side.
    void SetUpMatch();
    void OnReplayButtonClicked();
    // Both lines' own pictures over the notes: layer 1 at 99, layer 2 at 98.
    void SetUpTapAreaLayers();
    static constexpr int kTapLayer1Order = 99;
    static constexpr int kTapLayer2Order = 98;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool IsOpNoteSameWithPlayer() const override { return true; }

    bool IsBoxPassTouchArea(BoxBase* box) override;
    bool isTriggerExitBottom1(BoxBase* box) override;
    bool isTriggerPerfect(BoxBase* box) override;
    bool IsBoxOverLine(BoxBase* box, float margin) override;
    void HandleMissNote(BoxBase* box) override;
    void HandleEndTouchSuccessNote(BoxBase* box) override;
    void PlayTouchAnim(int lane, bool upper) override;
    void StartLoopTouchAnim(int lane, bool upper) override;
    void StopLoopTouchAnime(int lane, bool upper) override;
    std::vector<BoxBase*> getBoxTouched(engine::Vec2 point, bool holdOnly, bool includeHeld) override;
    bool IsBoxInTouchRange(engine::Vec2 point, BoxBase* box, bool isLongPool, bool includeHeld) override;
    bool IsBoxNearTouchRange(engine::Vec2 point, BoxBase* box, bool isLongPool, bool includeHeld) override;
    void TouchBox(BoxBase* box, int fingerIndex, engine::Vec2 point, engine::Vec2 worldPoint) override;
    void MissPressButton(int lane, bool upper) override;
    void HandleTouchSuccessNote(BoxBase* box) override;
    void ResumeGame() override;

protected:
    engine::Task LoadGame(std::shared_ptr<Song> song) override;
    void LoadLineSettings() override;
    void LoadCustomHealthBar(MapData* map) override;
    void LoadCustomTimeBar() override {}
    void OnStartAnimationsDone() override;
    void OnMusicStarted() override;
    void OnTapAreaLoaded() override { SetUpTapAreaLayers(); }
    void MoveBoxes() override;
    void ScaleLinesToCamera(float oldSize, float newSize) override;
    std::array<engine::Handle<engine::Object>, kLanes>& GetDefaultBoxPos(bool upper) override;
    engine::Object* GetBoxsContainer(bool upper) override;
    engine::Object* GetPerfectArea(bool upper) override;
    void HandleEmptyTap(engine::Vec2 worldPoint, const std::vector<BoxBase*>& touched) override;
    void TruePressButton(bool isOpponent) override;
    void OnBoxTriggerPrefectLine(BoxBase* box) override;
    bool IsPressLine(float) override { return true; }
    void TrackLevelStart() override;
    void TrackLevelComplete() override;
    void TrackLevelFail() override;
    std::shared_ptr<GamePlayRecord> CreatePlayRecord(const std::string& songId, int week, const std::string& weekId,
                                                     int difficulty) override;
    void PushFinishedGameActivity() override;
    void EndAnimationEnd() override;
    void ShowResult() override;
    void ResetBoxes(bool destroy) override;
    engine::Task GoToHomeCor() override;

private:
    // The player of a box's half is credited by its chart side: the main character's is the first.
    bool IsFirstPlayerBox(const BoxBase* box) const;
    // The lane points of the upper player's keys, on the upper line.
    void UpdateUpperKeyPoints();
    void ShowResultOnce();

    std::unique_ptr<TwoDravikMatchStats> matchStats_;
    bool resultShown_ = false;
};
