#include "sync/dav_client.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslError>

using namespace Qt::StringLiterals;

namespace {

constexpr int most_redirects = 5;
constexpr int transfer_timeout_ms = 30'000;

// RFC 9110 §10.2.3: seconds, or an HTTP date. Without one, a minute. Never less than a few
// seconds, so that "0" does not make a loop of requests, nor more than an hour.
int retry_after(const QByteArray &value)
{
    constexpr int least_s = 5;
    constexpr int most_s = 3600;
    bool seconds = false;
    const int after = value.trimmed().toInt(&seconds);
    if (seconds)
        return std::clamp(after, least_s, most_s);
    const QDateTime at =
        QDateTime::fromString(QString::fromLatin1(value.trimmed()), Qt::RFC2822Date);
    if (!at.isValid())
        return 60;
    return int(std::clamp<qint64>(QDateTime::currentDateTimeUtc().secsTo(at), least_s, most_s));
}

int default_port(const QUrl &url)
{
    return url.scheme() == "https"_L1 ? 443 : 80;
}

QByteArray xml_escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

QString plain_words(QNetworkReply::NetworkError error, const QString &qt_text)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QCoreApplication::translate("DavClient", "The server refused the connection.");
    case QNetworkReply::HostNotFoundError:
        return QCoreApplication::translate("DavClient", "No server of that name was found.");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QCoreApplication::translate("DavClient", "The server did not answer in time.");
    case QNetworkReply::RemoteHostClosedError:
        return QCoreApplication::translate("DavClient", "The server closed the connection.");
    case QNetworkReply::SslHandshakeFailedError:
        return QCoreApplication::translate("DavClient",
                                           "The secure connection to the server failed.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QCoreApplication::translate("DavClient", "The network is not available.");
    default:
        return qt_text;
    }
}

// A request that is not sent.
DavClient::Reply refusal(const QUrl &url, bool redirected, const QString &why)
{
    DavClient::Reply reply;
    reply.url = url;
    reply.redirected = redirected;
    reply.error = why;
    return reply;
}

} // namespace

DavClient::DavClient(QObject *parent)
    : QObject(parent)
    , network(new QNetworkAccessManager(this))
{
    network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

DavClient::Pin DavClient::Pin::read(const QByteArray &kept)
{
    const qsizetype at = kept.indexOf('@');
    if (at < 0)
        return {kept, {}};
    return {kept.left(at), QString::fromUtf8(kept.mid(at + 1))};
}

QByteArray DavClient::Pin::kept() const
{
    return sha256.isEmpty() || host.isEmpty() ? sha256 : sha256 + '@' + host.toUtf8();
}

void DavClient::set_login(const QUrl &to, const QString &user, const QString &password)
{
    origin = to;
    authorization = user.isEmpty() && password.isEmpty()
                        ? QByteArray()
                        : "Basic " + (user + u':' + password).toUtf8().toBase64();
}

bool DavClient::same_origin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(default_port(a)) == b.port(default_port(b));
}

bool DavClient::is_loopback(const QUrl &url)
{
    const QString host = url.host();
    return host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0 ||
           QHostAddress(host).isLoopback();
}

void DavClient::cancel_all()
{
    ++generation;
    const auto replies = findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly);
    for (QNetworkReply *reply : replies)
        reply->abort();
}

void DavClient::send(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                     const Headers &headers, Done done)
{
    if (!trusted.sha256.isEmpty() && trusted.host.isEmpty())
        trusted.host = url.host();
    send_to(verb, url, body, headers, std::move(done), most_redirects, false);
}

void DavClient::send_to(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                        const Headers &headers, Done done, int redirects_left, bool redirected)
{
    const bool plain = url.scheme() == "http"_L1;
    if (url.scheme() != "https"_L1 && !plain) {
        done(refusal(url, redirected,
                     QCoreApplication::translate("DavClient",
                                                 "Only http and https addresses can be used.")));
        return;
    }
    if (plain && !plain_allowed && !is_loopback(url)) {
        done(refusal(url, redirected,
                     QCoreApplication::translate("DavClient",
                                                 "The address starts with http://, so the password "
                                                 "would travel unprotected.")));
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(transfer_timeout_ms);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Accept-Encoding", "identity");
    request.setRawHeader("User-Agent", "Checklist/" CHECKLIST_VERSION);
    const bool foreign = !same_origin(url, origin);
    if (!authorization.isEmpty() && !foreign)
        request.setRawHeader("Authorization", authorization);
    if (!body.isEmpty() && !verb.startsWith("PUT"))
        request.setRawHeader("Content-Type", "application/xml; charset=utf-8");
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);

    QNetworkReply *reply = network->sendCustomRequest(request, verb, body);
    reply->setParent(this);
    auto failure = std::make_shared<QString>();
    auto certificate = std::make_shared<QByteArray>();
    // The answer stays in the reply's buffer until it is complete; copying it out piece by piece
    // held the event loop for tens of milliseconds on a long one.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, failure](qint64 received) {
        if (received > largest_answer) {
            *failure =
                QCoreApplication::translate("DavClient", "The server's answer was too large.");
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::sslErrors, reply,
            [this, reply, certificate, host = url.host()](const QList<QSslError> &errors) {
                // The server's own certificate: the first error may be about one of its issuers.
                QSslCertificate peer = reply->sslConfiguration().peerCertificate();
                if (peer.isNull() && !errors.isEmpty())
                    peer = errors[0].certificate();
                *certificate = peer.digest(QCryptographicHash::Sha256).toHex();
                if (!trusted.sha256.isEmpty() && *certificate == trusted.sha256 &&
                    host == trusted.host)
                    reply->ignoreSslErrors(errors);
            });
    const quint64 sent_in = generation;
    connect(reply, &QNetworkReply::finished, this, [=, this, done = std::move(done)] {
        // Gone once nothing reads it any more; with the client, if that comes first.
        const std::shared_ptr<QIODevice> held(reply, [reply = QPointer(reply)](QIODevice *) {
            if (reply)
                reply->deleteLater();
        });
        if (sent_in != generation)
            return;
        Reply answer;
        answer.url = url;
        answer.redirected = redirected;
        answer.foreign = foreign;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (failure->isEmpty() && reply->isOpen()) {
            if (verb == "PROPFIND" || verb == "REPORT")
                answer.multistatus = held;
            else
                answer.body = reply->readAll();
        }
        answer.etag = reply->rawHeader("ETag");
        if (answer.status == 429 || answer.status == 503)
            answer.retry_after_s = retry_after(reply->rawHeader("Retry-After"));
        if (!failure->isEmpty()) {
            answer.status = 0;
            answer.error = *failure;
            answer.too_large = true;
        } else if (answer.status == 0) {
            answer.error = plain_words(reply->error(), reply->errorString());
            if (!certificate->isEmpty()) {
                answer.certificate = *certificate;
                answer.error = QCoreApplication::translate(
                    "DavClient", "The server's certificate could not be verified.");
            }
        }
        const bool redirect = answer.status == 301 || answer.status == 302 ||
                              answer.status == 303 || answer.status == 307 || answer.status == 308;
        if (redirect && redirects_left > 0) {
            const QUrl target = url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
            if (target.isValid() && same_origin(target, url)) {
                send_to(verb, target, body, headers, done, redirects_left - 1, true);
                return;
            }
            if (target.isValid())
                answer.moved_to = target;
        }
        done(answer);
    });
}

void DavClient::propfind(const QUrl &url, int depth, const QByteArray &props, Done done)
{
    const QByteArray body = R"(<?xml version="1.0" encoding="utf-8"?>)"
                            R"(<d:propfind xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">)"
                            "<d:prop>" +
                            props + "</d:prop></d:propfind>";
    send("PROPFIND", url, body, {{"Depth", QByteArray::number(depth)}}, std::move(done));
}

void DavClient::report(const QUrl &url, int depth, const QByteArray &body, Done done)
{
    send("REPORT", url, body, {{"Depth", QByteArray::number(depth)}}, std::move(done));
}

void DavClient::get(const QUrl &url, Done done)
{
    send("GET", url, {}, {}, std::move(done));
}

// If-Match compares strongly (RFC 9110): a weak ETag never matches as it is. Servers that weaken
// their ETags (compressing proxies, some caches) match the tag itself.
QByteArray DavClient::if_match(const QByteArray &etag)
{
    return etag.startsWith("W/") ? etag.mid(2) : etag;
}

void DavClient::put(const QUrl &url, const QByteArray &ics, const QByteArray &etag, Done done)
{
    Headers headers{{"Content-Type", "text/calendar; charset=utf-8"}};
    if (etag.isEmpty())
        headers.emplace_back("If-None-Match", "*");
    else
        headers.emplace_back("If-Match", if_match(etag));
    send("PUT", url, ics, headers, std::move(done));
}

void DavClient::remove(const QUrl &url, const QByteArray &etag, Done done)
{
    send("DELETE", url, {}, {{"If-Match", if_match(etag)}}, std::move(done));
}

void DavClient::make_task_list(const QUrl &url, const QString &name, Done done)
{
    const QByteArray body =
        R"(<?xml version="1.0" encoding="utf-8"?>)"
        R"(<c:mkcalendar xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:set><d:prop>)"
        "<d:displayname>" +
        xml_escaped(name) +
        "</d:displayname><c:supported-calendar-component-set><c:comp name=\"VTODO\"/>"
        "</c:supported-calendar-component-set></d:prop></d:set></c:mkcalendar>";
    send("MKCALENDAR", url, body, {}, std::move(done));
}
