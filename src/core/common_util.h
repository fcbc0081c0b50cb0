/*
 * Gathers small helpers that many screens share: tagged log lines, toasts, and opening the legal
 * pages at addresses that the configuration builds. It owns none of its three collaborators, which
 * must outlive it.
 */
#pragma once

#include "core/configuration.h"
#include "core/toast.h"
#include "engine/log.h"
#include "engine/platform/platform.h"

class CommonUtil {
public:
    CommonUtil(const Configuration& configuration, Toast& toast, Platform& platform)
        : configuration_(configuration), toast_(toast), platform_(platform) {}

    /* Static, so code without a CommonUtil can log too. */
    static void CheckLog(const QString& text) { LogDebug("RES_Check " + text); }

    void ShowToast(const QString& message) { toast_.Show(message); }

    void OpenTandC() { platform_.OpenUrl(configuration_.Url(routes::TermsAndCondititon)); }
    void OpenPrivacyPolicy() { platform_.OpenUrl(configuration_.Url(routes::PrivacyAndpolicy)); }

private:
    const Configuration& configuration_;
    Toast& toast_;
    Platform& platform_;
};
