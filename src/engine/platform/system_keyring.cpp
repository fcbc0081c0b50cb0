/*
 * Stores one secret under `entry_` in the system's keychain through QtKeychain jobs. Reading holds
 * its caller in a nested event loop until the job ends or the time is up. Writing and erasing only
 * start a job and return: a write reports its result later through `done`, an erase reports
 * nothing.
 */
#include "engine/platform/system_keyring.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {

using namespace std::chrono_literals;

// Long enough for the player to unlock the keyring.
constexpr auto kReadTimeout = 60s;

// A job deletes itself when it has finished.
template <class Job>
Job* NewJob(const QString& entry) {
    auto* job = new Job(QCoreApplication::applicationName());
    job->setKey(entry);
    return job;
}

}  // namespace

std::optional<QString> SystemKeyring::Read() {
    std::optional<QString> secret;
    QEventLoop loop;
    auto* job = NewJob<QKeychain::ReadPasswordJob>(entry_);
    // The loop is the context object, so a job that finishes after the timeout finds no connection
    // left and cannot touch the locals captured by reference.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        if (job->error() == QKeychain::NoError) secret = job->textData();
        loop.quit();
    });
    QTimer::singleShot(kReadTimeout, &loop, &QEventLoop::quit);
    job->start();
    loop.exec();
    return secret;
}

void SystemKeyring::Write(const QString& secret, std::function<void(bool)> done) {
    auto* job = NewJob<QKeychain::WritePasswordJob>(entry_);
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [job, done = std::move(done)] { done(job->error() == QKeychain::NoError); });
    job->start();
}

void SystemKeyring::Erase() {
    NewJob<QKeychain::DeletePasswordJob>(entry_)->start();
}
