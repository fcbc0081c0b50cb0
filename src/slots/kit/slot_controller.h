#pragma once

#include "slots/kit/slot_controls.h"
#include "slots/kit/slot_player.h"
#include "slots/kit/sound_master.h"
#include "slots/kit/win_controller.h"

namespace Quillon {

struct ReelRow {
    QObject* reel = nullptr;
};
BOOST_DESCRIBE_STRUCT(ReelRow, (), (reel))

// The machine: runs a spin from the press to the end of its win show. It neither checks nor takes a stake.
class SlotController : public Controller {
    Q_OBJECT
    QML_CONTROLLER

public:
    const SlotSettings settings;
    SpinMotion motion = settings.motion;
    Reels slotGroupsBeh;

    ROWS(ReelRow, reels)
    PIECE(Quillon::SlotControls, controls, app, settings)
    PIECE(Quillon::SlotPlayer, slotPlayer, app, settings)
    PIECE(Quillon::WinController, winController, app.clock, settings, slotGroupsBeh)
    PROPERTY(bool, slotsRunned)

public:
    SlotController(Services& services, SlotSettings scene);

    // Does nothing while a spin runs.
    void RunSlots();

Q_SIGNALS:
    void StartSpinEvent();
    void EndSpinEvent();
    void EndWinCalcEvent();

private:
    Routine SpinWhileWanted();
    Routine Spin();
    Routine RotateSlots();
    Routine PayWins();
    Task<int> PayJackPot();
    Routine WaitForPopUps();
    void FinishSpin(bool playsOn);
    void SetInputActivity(bool activity);
    bool PlaysFreeSpin() const { return settings.autoPlayFreeSpins && controls.HasFreeSpin(); }

    SoundMaster sound_{app};
    unsigned spinCount_ = 0;
    RoutineGroup spin_;
};

}  // namespace Quillon
