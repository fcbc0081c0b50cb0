#pragma once

#include <initializer_list>

#include "core/common_util.h"

struct Check {
    bool fails;
    const char* toast = nullptr;  // None: it fails silently.
};

// The checks of a form or a tap, in order. The first that fails is the only one to speak.
inline bool Pass(CommonUtil& common, std::initializer_list<Check> checks) {
    for (const Check& check : checks) {
        if (!check.fails) continue;
        if (check.toast) common.ShowToast(check.toast);
        return false;
    }
    return true;
}
