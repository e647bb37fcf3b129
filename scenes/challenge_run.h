#pragma once
// A challenge play started from the command line, followed to its outcome:
// once the goal is passed, failed or broken mid-song, the play record and one
// {"challenge":{"id","goal","result","brokenLive","time","songLength"}} line
// go to stdout and the run ends.
#include <string>

class ChallengeGameController;

namespace challenge_run {

// autoplay: an autoplayer touches every note on time; else nobody touches any.
void Watch(bool autoplay);

// 1 once the run could not bring its level in, else 0.
int ExitCode();

// The outcome line for the level's play: "passed", "broken" or "failed"; empty while it is open.
std::string Result(const ChallengeGameController& level);

}  // namespace challenge_run
