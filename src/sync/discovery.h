#pragma once

#include "sync/dav_client.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

// Finds an account's task lists: the well-known address, the user's principal, its calendar home,
// and there the collections that hold VTODOs.
namespace discovery {

struct TaskList {
    QUrl url;
    QString name;
};

struct Found {
    std::vector<TaskList> lists;
    QUrl home;              // where a new task list goes; empty when none was found
    QString error;          // in plain words; empty on success
    QByteArray certificate; // on a TLS problem, the certificate's SHA-256 to offer trusting
    QUrl moved_to;          // another server the answer pointed to, not followed
};

void find(DavClient &client, const QUrl &server, std::function<void(const Found &)> done);
// Makes a task list for items only under `home`; answers with it or an error.
void create(DavClient &client, const QUrl &home, const QString &name,
            std::function<void(const TaskList &, const QString &error)> done);

} // namespace discovery
