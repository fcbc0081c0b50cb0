#include "live/card/andar_bahar_plus/cards_animate.h"

#include <cmath>

namespace {

constexpr int kCards = 3;
constexpr int kLoopCount = 10;
constexpr double kEdge = 170;

}  // namespace

// One card at a time rises to the upper edge and comes back in at the lower. The moves are cut out of one
// tween, because each lasts only a few frames and their rounding would add up.
Routine CardsAnimate::Spin(QString main_card) {
    co_await Tween(kAnimationDuration, Ease::Linear, [this](double progress) {
        const double moves = progress * kLoopCount * kCards;
        const int done = static_cast<int>(moves);
        QList<double> now = StopPositions();
        std::fill_n(now.begin(), std::min(done, kCards), -kEdge);
        double& moving = now[done % kCards];
        moving = std::lerp(moving, kEdge, moves - done);
        heights = now;
    });
    heights = StopPositions();
    SetMiddleSprite(main_card);
}
