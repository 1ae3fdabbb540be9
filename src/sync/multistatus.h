#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Reads a WebDAV multistatus answer (PROPFIND, sync-collection, calendar-multiget). The server is
// untrusted: the body is capped before it gets here, elements are matched by namespace and name,
// never by prefix, and anything unexpected is skipped.
namespace multistatus {

struct Response {
    QString href;
    // The response's own status where it has one (404: removed, 507: answer cut short); otherwise
    // the status of the propstat the properties came from, or 0.
    int status = 0;
    QByteArray etag;
    QByteArray calendar_data;
    QString display_name;
    bool collection = false;
    bool calendar = false;
    // The collection's supported component set names VTODO, or it names none at all.
    bool holds_todos = false;
    bool names_components = false;
    QString principal;     // current-user-principal
    QString calendar_home; // calendar-home-set
    QByteArray sync_token; // a collection's own sync-token property
};

struct Answer {
    bool ok = false; // well-formed and a multistatus
    std::vector<Response> responses;
    QByteArray sync_token; // the multistatus's sync-token (sync-collection)
};

Answer read(const QByteArray &xml);

} // namespace multistatus
