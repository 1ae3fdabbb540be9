#pragma once

#include "sync/vtodo.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// What this machine knows of a list's task list: the link, and per item what both sides held at
// the last sync. Kept under the user's data folder beside the list's other memories, never in the
// list file, and written whole or not at all. No password: that is the keyring's.
struct SyncState {
    struct Link {
        QString collection; // the task list's URL
        QString user;
        QString name;            // the task list's display name
        QByteArray certificate;  // SHA-256 of a certificate the user trusts despite its problems
        bool plain_http = false; // the user accepted http:// to another machine
        bool operator==(const Link &) const = default;
    };
    struct Entry {
        QString uid;
        QString href;
        QByteArray etag;
        QByteArray ics; // the server's text as last synced
        vtodo::Fields fields;
    };

    Link link;
    QByteArray sync_token;
    // The server has no sync-collection: it is listed by PROPFIND without asking again.
    bool lists_by_propfind = false;
    // In the list's order at the last sync. Shared until changed, so that the threads that merge
    // and save take it without copying ten thousand entries on the event loop.
    QList<Entry> entries;
    // UIDs handed to new items before their upload, by text, so that an upload whose answer was
    // lost is not made twice.
    QHash<QString, QString> reserved; // UID -> text
    // The last text known of a reserved item the server deleted: it goes back whole, under its
    // UID where the server takes it.
    QList<Entry> last_known;

    bool linked() const { return !link.collection.isEmpty(); }

    static QString path_for(const QString &list_file);
    // An unreadable or foreign file reads as no link.
    static SyncState load(const QString &path, const QString &list_file);
    // The link and the sync token alone, read without the items that follow them in the file.
    static SyncState load_head(const QString &path, const QString &list_file);
    QString save(const QString &path, const QString &list_file) const;
};
