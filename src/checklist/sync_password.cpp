/*
 * Keeps sync passwords in the desktop keyring through QtKeychain, one entry per key under one
 * shared service name. Each function starts an asynchronous job and returns at once. read and
 * write report through a callback connected with `context` as receiver, so Qt drops the callback
 * if `context` is destroyed first. forget reports nothing.
 */
#include "checklist/sync_password.h"

#include <QObject>

#include <qt6keychain/keychain.h>

namespace sync_password {

namespace {

// Every entry lives under this one service; the caller's key picks the entry within it.
const QString service = QStringLiteral("Checklist");

} // namespace

void read(const QString &key, QObject *context,
          std::function<void(const std::optional<QString> &)> done)
{
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setKey(key);
    // The lambda holds its own copy of `done`, since the job finishes after this function has
    // returned.
    QObject::connect(job, &QKeychain::Job::finished, context, [done](QKeychain::Job *finished) {
        // Any error, "no keyring" included, reads as no password.
        if (finished->error() == QKeychain::NoError)
            done(static_cast<QKeychain::ReadPasswordJob *>(finished)->textData());
        else
            done(std::nullopt);
    });
    job->start();
}

void write(const QString &key, const QString &password, QObject *context,
           std::function<void(bool)> done)
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setKey(key);
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished, context, [done](QKeychain::Job *finished) {
        // Any error gives false, which the caller takes to mean there is no keyring.
        done(finished->error() == QKeychain::NoError);
    });
    job->start();
}

void forget(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(service);
    job->setKey(key);
    // Nothing waits for the result, so a failed delete leaves the entry in place without a word.
    job->start();
}

} // namespace sync_password
