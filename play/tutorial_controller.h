#pragma once
// The first story song's teacher: it stops the song at each note until the
// player acts. Stand-in: the level adds it where the tutorial belongs; the
// lessons come with the tutorial.
#include "engine/core/component.h"

class TutorialController : public engine::Component {};
