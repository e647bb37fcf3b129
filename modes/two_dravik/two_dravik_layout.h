#pragma once
// The duel's own parts of the level screen, at 540 x 960: the tug-of-war
// bar across the middle with each side's share beside it, the players' key
// card, and the result screen.
namespace engine {
class Object;
}
class GameController;
class HealthBar;
class TwoDravikGameResult;
class TwoDravikHealthBar;

namespace two_dravik_layout {

// The level's bar becomes the duel's: the same pictures, moved to the middle, with the two shares.
TwoDravikHealthBar* TakeOverHealthBar(HealthBar* plain);
// Each player's keys in their own half; hidden once the music plays.
engine::Object* BuildKeysCard(engine::Object* canvas);
// Hidden until the match ends.
TwoDravikGameResult* BuildResult(engine::Object* canvas, GameController* level);

}  // namespace two_dravik_layout
