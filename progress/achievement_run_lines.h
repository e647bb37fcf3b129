#pragma once
// For the game binary: achievements count in every run, and each one
// collected is printed as a line {"achievement":"<id>"} on standard output.
namespace achievement_run_lines {

// Once, after the engine is up. A run that quits in the frame its last play
// ended still counts that play: the hub hands out once more on the way out.
void Install();

}  // namespace achievement_run_lines
