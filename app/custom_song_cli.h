#pragma once
// --custom-song FILE: the free-play screen analyses FILE as if it had been
// dropped on the window, its character select is passed on, and the level
// plays the file. A file that cannot be read or holds no beats ends the run
// with its message and exit code 1.
#include <string>

namespace custom_song_cli {

// Opens the free-play screen and starts the analysis; false with the reason when it cannot.
// autoplay: every player note touched on time, and the character select's continue pressed.
bool Start(const std::string& file, bool autoplay, std::string& error);

// 1 once the analysis has failed, else 0.
int ExitCode();

}  // namespace custom_song_cli
