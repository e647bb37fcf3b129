#pragma once
// The content checks, run over the assets in use: every stage and level the
// song catalogue and the events' catalogues name, and every character the
// stages and the week pictures put on screen. Each problem is printed as one
// line on standard output, in the checks' own words; all well, one summary
// line. Gives the exit code: 0 when nothing is missing or broken, else 1.
namespace scenes {

int CheckContent();

}  // namespace scenes
