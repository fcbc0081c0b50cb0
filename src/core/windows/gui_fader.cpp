/*
 * Works out how a window's panel looks at each moment of its way in or out. FadeIn and FadeOut run
 * a tween and turn its time into a presence, which Apply translates into opacity, offset or
 * stretch, depending on the motion's type. Just the properties of that type are written; the
 * others keep their values.
 */
#include "core/windows/gui_fader.h"

namespace {

constexpr QSizeF kStage{1280, 720};

}  // namespace

Routine GuiFader_v2::FadeIn() {
    // The tween itself is linear and the curve is applied here, so that FadeOut can run its own
    // curve backwards from 1. A curve that overshoots takes presence beyond 0 to 1 for a while.
    return Tween(inAnim.time, Ease::Linear,
                 [this](double t) { Apply(inAnim, inAnim.ease.valueForProgress(t)); });
}

Routine GuiFader_v2::FadeOut() {
    return Tween(outAnim.time, Ease::Linear,
                 [this](double t) { Apply(outAnim, 1 - outAnim.ease.valueForProgress(t)); });
}

void GuiFader_v2::Apply(const WindowMotion& motion, double presence) {
    using enum WindowMotion::ScaleType;
    switch (motion.type) {
        case WindowMotion::WinAnimType::AlphaFade:
            alpha = presence;
            break;
        case WindowMotion::WinAnimType::Move:
            // With a place 880 to the left, a presence of 0.25 puts the panel at -660, and 1 puts
            // it in the middle.
            offset = PlaceOf(motion) * (1 - presence);
            break;
        case WindowMotion::WinAnimType::Scale:
            const auto kind = motion.scaleType;
            // CenterX, Top and Bottom hold the width and change the height; CenterY, Left and
            // Right do the reverse. CenterXY changes both.
            const bool keepsWidth = kind == CenterX || kind == Top || kind == Bottom;
            const bool keepsHeight = kind == CenterY || kind == Left || kind == Right;
            // A fraction of the panel's size: Top gives (0.5, 0), the middle of the upper edge,
            // and the centred kinds give (0.5, 0.5).
            pivot = QPointF(kind == Left    ? 0
                            : kind == Right ? 1
                                            : 0.5,
                            kind == Top      ? 0
                            : kind == Bottom ? 1
                                             : 0.5);
            stretch = QPointF(keepsWidth ? 1 : presence, keepsHeight ? 1 : presence);
    }
}

QPointF GuiFader_v2::PlaceOf(const WindowMotion& motion) const {
    using enum WindowMotion::Position;
    // Distances of the panel's middle from the stage's. A panel of 480 by 240 is just out of sight
    // at 880 or 480, and just touches the edge from within at 400 or 240. Downwards is positive.
    const QSizeF outside = (kStage + panelSize()) / 2;
    const QSizeF inside = (kStage - panelSize()) / 2;
    switch (motion.toPosition) {
        case LeftMiddleOut:
            return {-outside.width(), 0};
        case RightMiddleOut:
            return {outside.width(), 0};
        case MiddleBottomOut:
            return {0, outside.height()};
        case MiddleTopOut:
            return {0, -outside.height()};
        case LeftMiddleIn:
            return {-inside.width(), 0};
        case RightMiddleIn:
            return {inside.width(), 0};
        case MiddleBottomIn:
            return {0, inside.height()};
        case MiddleTopIn:
            return {0, -inside.height()};
        case CustomPosition:
            return motion.customPosition;
        case AsIs:
        case Center:
            // No offset at all, so a Move with either of these leaves the panel in the middle
            // throughout.
            return {};
    }
    // Each Position returns above; a new one needs its own case, since reaching this line is
    // undefined behaviour.
    Q_UNREACHABLE();
}
