#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

// The sync password in the desktop's keyring (Secret Service or KWallet), never in a file. With
// no keyring, reading answers nothing and writing fails; the window then asks once a run.
namespace sync_password {

void read(const QString &key, QObject *context,
          std::function<void(const std::optional<QString> &)> done);
void write(const QString &key, const QString &password, QObject *context,
           std::function<void(bool stored)> done);
void forget(const QString &key);

} // namespace sync_password
