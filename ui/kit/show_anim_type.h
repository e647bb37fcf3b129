#pragma once
// How a panel comes on screen and goes: the pose it hides in, and what its
// show tween brings back to rest.
#include "engine/core/math.h"

enum class ShowAnimType {
    ZOOM_IN = 0,    // hidden large (x maxZoom)
    ZOOM_OUT = 1,   // hidden small (x minZoom)
    SHAKE = 2,      // a shake of its rotation; no hidden pose
    MOVE_FROM_BOTTOM = 3,
    MOVE_FROM_TOP = 4,
    MOVE_FROM_LEFT = 5,
    MOVE_FROM_RIGHT = 6,
    FADE = 7,       // the image's alpha (UI panels only)
};

struct ShowPose {
    // The hidden scale for a rest scale.
    static engine::Vec3 HiddenScale(ShowAnimType type, engine::Vec3 rest, float maxZoom, float minZoom) {
        if (type == ShowAnimType::ZOOM_IN) return rest * maxZoom;
        if (type == ShowAnimType::ZOOM_OUT) return rest * minZoom;
        return rest;
    }
    // The hidden position for a rest position; `up` is +1 where y grows
    // upward (world transforms) and -1 where it grows downward (UI layout).
    static engine::Vec2 HiddenPosition(ShowAnimType type, engine::Vec2 rest, float maxWidth, float maxHeight,
                                       float up) {
        switch (type) {
            case ShowAnimType::MOVE_FROM_BOTTOM: return {rest.x, rest.y - up * maxHeight};
            case ShowAnimType::MOVE_FROM_TOP: return {rest.x, rest.y + up * maxHeight};
            case ShowAnimType::MOVE_FROM_LEFT: return {rest.x - maxWidth, rest.y};
            case ShowAnimType::MOVE_FROM_RIGHT: return {rest.x + maxWidth, rest.y};
            default: return rest;
        }
    }
    static bool Moves(ShowAnimType type) {
        return type == ShowAnimType::MOVE_FROM_BOTTOM || type == ShowAnimType::MOVE_FROM_TOP ||
               type == ShowAnimType::MOVE_FROM_LEFT || type == ShowAnimType::MOVE_FROM_RIGHT;
    }
    static bool Zooms(ShowAnimType type) { return type == ShowAnimType::ZOOM_IN || type == ShowAnimType::ZOOM_OUT; }
};
