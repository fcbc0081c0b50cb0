/*
 * Checks the coroutines of Actor on a Clock that is advanced by hand. Performer's routines leave
 * marks as they get past their waits, so the order of the marks shows the order of resumption.
 * Clock::Idle then tells whether a wait was left behind.
 */
#include "engine/actor.h"
#include "support/world.h"

namespace {

using testing::ElementsAre;

struct Performer : Actor {
    using Actor::Actor;
    using Actor::Tween;

    Routine Note(int mark, Seconds delay) {
        co_await Wait(delay);
        marks.push_back(mark);
    }
    Routine Fail() {
        // Holds busy true until the routine ends, also when it ends by the exception below.
        const auto guard = Raise(busy);
        co_await Wait(1s);
        throw Failure("on purpose");
    }
    Routine Sequence() {
        // Mark 1 and the failure fall at 1 s and mark 2 at 2 s. All then ends despite the failure,
        // and mark 3 follows at 3 s.
        co_await All(Note(2, 2s), Fail(), Note(1, 1s));
        co_await Note(3, 1s);
    }
    Routine StopItself() {
        co_await Wait(1s);
        StopAllRoutines();
        marks.push_back(1);
        co_await Note(2, 1s);
    }
    Routine Await(Future<int> future) { marks.push_back(co_await future); }

    std::vector<int> marks;
    Property<bool> busy{[] {}};
    Property<double> position{[] {}};
};

TEST(Routines, KeepTheirOrderWithinOneLongStepAndOutliveAFailedSibling) {
    Clock clock;
    Performer performer(clock);
    performer.Start(performer.Sequence());
    EXPECT_TRUE(performer.busy());
    // A single step covers several waits, which have to resume in the order they are due, not the
    // order they were started in.
    clock.Advance(2.999s);
    EXPECT_THAT(performer.marks, ElementsAre(1, 2));
    EXPECT_FALSE(performer.busy());
    clock.Advance(1ms);
    EXPECT_THAT(performer.marks, ElementsAre(1, 2, 3));
    EXPECT_TRUE(clock.Idle());
}

TEST(Routines, DieWithTheirOwner) {
    Clock clock;
    auto performer = std::make_unique<Performer>(clock);
    const Future<int> reply;
    performer->Start(performer->Sequence());
    performer->Start(performer->Await(reply));
    performer.reset();

    EXPECT_TRUE(clock.Idle());
    // The future outlives the routine that awaited it, so resolving it must not resume a destroyed
    // coroutine.
    reply.Resolver()(1);
    clock.Advance(5s);
}

TEST(Routines, OneThatStopsItselfEndsAtItsNextWait) {
    Clock clock;
    Performer performer(clock);
    performer.Start(performer.StopItself());
    // Stopping does not cut off the code that is running: mark 1 is still made, and mark 2 is not.
    clock.Advance(5s);
    EXPECT_THAT(performer.marks, ElementsAre(1));
    EXPECT_TRUE(clock.Idle());
}

TEST(Tweens, FollowTheirEaseAndLandExactly) {
    Clock clock;
    Performer performer(clock);
    performer.position = 0.1;
    performer.Start(performer.Tween(performer.position, 8.1, 1s, Ease::InQuad));
    clock.Advance(0.5s);
    // Half the time gives a quarter of the way with InQuad: 0.1 + 0.25 * 8 = 2.1.
    EXPECT_NEAR(performer.position(), 2.1, 1e-9);
    clock.Advance(0.7s);
    // The step overshoots the end by 0.2 s, yet the value has to equal the target exactly, with no
    // rounding left over.
    EXPECT_EQ(performer.position(), 8.1);
    EXPECT_TRUE(clock.Idle());
}

}  // namespace
