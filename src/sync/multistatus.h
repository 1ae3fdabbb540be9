#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QIODevice;
class QXmlStreamReader;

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

// Reads a whole answer at once; an answer that is not a well-formed multistatus reads as nothing.
Answer read(const QByteArray &xml);
Answer read(std::shared_ptr<QIODevice> device);

// Reads an answer one response at a time, so that a long one can be taken in slices. Responses
// come as they are read; only once `next` gives nothing does `ok` say whether the whole answer was
// well-formed, and what was read before counts for nothing if it was not.
class Reader {
public:
    // Reads straight from the device, a few kilobytes at a time: a long answer is never copied
    // whole. No device reads as an answer that is not well-formed.
    explicit Reader(std::shared_ptr<QIODevice> device);
    ~Reader();

    std::optional<Response> next();
    bool ok() const;
    const QByteArray &sync_token() const { return token; }

private:
    std::shared_ptr<QIODevice> device;
    std::unique_ptr<QXmlStreamReader> xml;
    bool root = false;
    bool done = false;
    QByteArray token;
};

} // namespace multistatus
