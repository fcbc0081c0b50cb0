#pragma once

#include "engine/platform/platform.h"
#include "engine/stage.h"

// Keeps the screen awake for as long as the app runs, and changes scene where no loading popup is wanted.
class LoaderUtil {
public:
    LoaderUtil(Platform& platform, Stage& stage) : platform_(platform), stage_(stage) {
        platform_.KeepAwake(true);
    }
    LoaderUtil(const LoaderUtil&) = delete;
    LoaderUtil& operator=(const LoaderUtil&) = delete;
    ~LoaderUtil() { platform_.KeepAwake(false); }

    void LoadScene(const QString& name) { stage_.LoadScene(name); }

private:
    Platform& platform_;
    Stage& stage_;
};
