/*
 * Parses a WebDAV multistatus body with QXmlStreamReader, handing out one DAV:response at a time.
 * The Reader constructor checks that the root element is DAV:multistatus. Each call to next walks
 * the root's children: it returns every DAV:response as parsed by read_response and records a
 * top-level sync-token. read_response gathers href, status and propstat; read_propstat merges
 * properties only from a 2xx propstat. read drains a Reader and keeps the responses only if ok
 * holds at the end.
 */
#include "sync/multistatus.h"

#include <QBuffer>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace multistatus {

namespace {

constexpr auto dav = "DAV:"_L1;
constexpr auto caldav = "urn:ietf:params:xml:ns:caldav"_L1;

bool is(const QXmlStreamReader &xml, QLatin1StringView ns, QLatin1StringView name)
{
    // Namespace URI and local name are compared, so any prefix the server picks matches.
    return xml.namespaceUri() == ns && xml.name() == name;
}

int status_code(const QString &line)
{
    // "HTTP/1.1 404 Not Found"
    const QStringList parts = line.simplified().split(u' ');
    // For example, "HTTP/1.1  404 Not Found" simplifies to three words and gives 404. A line of
    // one word, or a second word that is not a number, gives 0, which read_propstat treats as not
    // 2xx.
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

// The text of the first DAV:href inside the current element, which it reads to its end.
QString inner_href(QXmlStreamReader &xml)
{
    QString href;
    // Reads every child so the reader ends at the enclosing element's end. Only the first href is
    // kept; the rest are skipped.
    while (xml.readNextStartElement()) {
        if (href.isEmpty() && is(xml, dav, "href"_L1))
            href = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else
            xml.skipCurrentElement();
    }
    return href;
}

void read_resourcetype(QXmlStreamReader &xml, Response &response)
{
    while (xml.readNextStartElement()) {
        if (is(xml, dav, "collection"_L1))
            response.collection = true;
        else if (is(xml, caldav, "calendar"_L1))
            response.calendar = true;
        // Matched children are skipped too, since only their start tag matters. This leaves the
        // reader at each child's end.
        xml.skipCurrentElement();
    }
}

void read_components(QXmlStreamReader &xml, Response &response)
{
    while (xml.readNextStartElement()) {
        if (is(xml, caldav, "comp"_L1)) {
            response.names_components = true;
            // Any comp sets names_components, so read_response can tell an empty set from one
            // without VTODO.
            if (xml.attributes().value("name"_L1).compare("VTODO"_L1, Qt::CaseInsensitive) == 0)
                response.holds_todos = true;
        }
        xml.skipCurrentElement();
    }
}

void read_prop(QXmlStreamReader &xml, Response &props)
{
    while (xml.readNextStartElement()) {
        if (is(xml, dav, "getetag"_L1))
            props.etag =
                xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toUtf8();
        else if (is(xml, caldav, "calendar-data"_L1))
            props.calendar_data = xml.readElementText(QXmlStreamReader::SkipChildElements).toUtf8();
        else if (is(xml, dav, "displayname"_L1))
            props.display_name = xml.readElementText(QXmlStreamReader::SkipChildElements);
        else if (is(xml, dav, "resourcetype"_L1))
            read_resourcetype(xml, props);
        else if (is(xml, caldav, "supported-calendar-component-set"_L1))
            read_components(xml, props);
        else if (is(xml, dav, "current-user-principal"_L1))
            props.principal = inner_href(xml);
        else if (is(xml, caldav, "calendar-home-set"_L1))
            props.calendar_home = inner_href(xml);
        else if (is(xml, dav, "sync-token"_L1))
            props.sync_token =
                xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toUtf8();
        else
            xml.skipCurrentElement();
    }
}

// Takes the properties of a propstat only where it says they were found.
void read_propstat(QXmlStreamReader &xml, Response &response)
{
    // A scratch Response, because the status may come after the prop: a 404 propstat for missing
    // properties must add nothing.
    Response props;
    int status = 0;
    while (xml.readNextStartElement()) {
        if (is(xml, dav, "prop"_L1))
            read_prop(xml, props);
        else if (is(xml, dav, "status"_L1))
            status = status_code(xml.readElementText(QXmlStreamReader::SkipChildElements));
        else
            xml.skipCurrentElement();
    }
    if (status < 200 || status > 299)
        return;
    // The first 2xx propstat's status is kept; later ones don't replace it.
    if (response.status == 0)
        response.status = status;
    if (!props.etag.isEmpty())
        response.etag = props.etag;
    if (!props.calendar_data.isEmpty())
        response.calendar_data = props.calendar_data;
    if (!props.display_name.isEmpty())
        response.display_name = props.display_name;
    // Flags are OR'd across propstats, while each text field takes the last non-empty value.
    response.collection |= props.collection;
    response.calendar |= props.calendar;
    response.holds_todos |= props.holds_todos;
    response.names_components |= props.names_components;
    if (!props.principal.isEmpty())
        response.principal = props.principal;
    if (!props.calendar_home.isEmpty())
        response.calendar_home = props.calendar_home;
    if (!props.sync_token.isEmpty())
        response.sync_token = props.sync_token;
}

// Through a device, so that the text is decoded as it is read rather than all at once.
std::shared_ptr<QIODevice> device_of(const QByteArray &body)
{
    // Shared ownership lets Reader keep the buffer alive while its QXmlStreamReader reads from it.
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(body);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

Response read_response(QXmlStreamReader &xml)
{
    Response response;
    int own_status = 0;
    while (xml.readNextStartElement()) {
        if (is(xml, dav, "href"_L1) && response.href.isEmpty())
            response.href = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else if (is(xml, dav, "status"_L1))
            own_status = status_code(xml.readElementText(QXmlStreamReader::SkipChildElements));
        else if (is(xml, dav, "propstat"_L1))
            read_propstat(xml, response);
        else
            xml.skipCurrentElement();
    }
    // A response-level status, such as 404 for a removed member, overrides the propstat's.
    if (own_status != 0)
        response.status = own_status;
    if (!response.names_components)
        response.holds_todos = true;
    return response;
}

} // namespace

// Members start in declaration order: device, then xml on it, then root from the first start
// element. A null device becomes an empty buffer, so root is false.
Reader::Reader(std::shared_ptr<QIODevice> from)
    : device(from ? std::move(from) : device_of({}))
    , xml(std::make_unique<QXmlStreamReader>(device.get()))
    , root(xml->readNextStartElement() && is(*xml, dav, "multistatus"_L1))
{
}

Reader::~Reader() = default;

std::optional<Response> Reader::next()
{
    // With no multistatus root this returns nothing at once, but still sets done.
    while (root && xml->readNextStartElement()) {
        if (is(*xml, dav, "response"_L1))
            return read_response(*xml);
        // Only a sync-token that is a direct child of multistatus is recorded here.
        if (is(*xml, dav, "sync-token"_L1))
            token = xml->readElementText(QXmlStreamReader::SkipChildElements).trimmed().toUtf8();
        else
            xml->skipCurrentElement();
    }
    // done marks that the whole root was walked, which ok requires.
    done = true;
    return std::nullopt;
}

bool Reader::ok() const
{
    // A body that stops midway leaves the reader in error, so ok is false.
    return root && done && !xml->hasError();
}

Answer read(const QByteArray &body)
{
    return read(device_of(body));
}

Answer read(std::shared_ptr<QIODevice> device)
{
    Answer answer;
    Reader reader(std::move(device));
    while (std::optional<Response> response = reader.next())
        answer.responses.push_back(std::move(*response));
    answer.ok = reader.ok();
    answer.sync_token = reader.sync_token();
    // Responses read before an error are dropped, so a broken answer reads as empty.
    if (!answer.ok)
        answer.responses.clear();
    return answer;
}

} // namespace multistatus
