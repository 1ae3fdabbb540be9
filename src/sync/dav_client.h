#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

// HTTP for CalDAV, asynchronous: every request answers through a callback on the event loop.
// Redirects are followed by hand (Qt turns a redirected PROPFIND into a GET), answers are read
// uncompressed (compressed ones change the ETags), capped in size, and a TLS problem fails the
// request unless the user trusted that very certificate.
class DavClient : public QObject {
public:
    // An answer larger than this is cut off and the request fails.
    static constexpr qint64 largest_answer = qint64(64) << 20;

    struct Reply {
        int status = 0; // 0: no HTTP answer
        QByteArray body;
        // PROPFIND and REPORT answers are left where they arrived, to be read a piece at a time:
        // copied out whole, a long one held the event loop and doubled the memory it took.
        std::shared_ptr<QIODevice> multistatus;
        QByteArray etag;
        QUrl url; // where the answer came from, after redirects
        bool redirected = false;
        // A redirect to another scheme, host or port, not followed: the password goes only
        // where the user sent it.
        QUrl moved_to;
        int retry_after_s = -1; // 429 or 503: how long the server asks to be left alone
        QString error;          // why there was no usable answer, in plain words
        QByteArray certificate; // SHA-256 of the server's certificate, hex, on a TLS problem
        bool too_large = false; // cut off at `largest_answer`
        bool foreign = false;   // sent outside the login's origin, so without the password

        bool ok() const { return status >= 200 && status < 300; }
    };
    using Done = std::function<void(const Reply &)>;
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    explicit DavClient(QObject *parent = nullptr);

    // The password goes only to `origin`'s scheme, host and port: an address a server names
    // elsewhere is asked without it.
    void set_login(const QUrl &origin, const QString &user, const QString &password);
    static bool same_origin(const QUrl &a, const QUrl &b);
    // A certificate (SHA-256 of the server's own, hex) that the user chose to trust despite its
    // TLS problems, and the host they accepted it for: the same certificate elsewhere is not
    // trusted. A link keeps it as "SHA-256@host"; one kept without a host, as older links are,
    // holds for the host the client is first sent to.
    struct Pin {
        QByteArray sha256;
        QString host;

        static Pin read(const QByteArray &kept);
        QByteArray kept() const;
    };
    // A pin as a link keeps it; empty trusts none.
    void set_trusted_certificate(const QByteArray &pin) { trusted = Pin::read(pin); }
    // Plain http to anything but this machine sends the password readable on the way.
    void set_plain_http_allowed(bool allowed) { plain_allowed = allowed; }
    static bool is_loopback(const QUrl &url);

    void send(const QByteArray &verb, const QUrl &url, const QByteArray &body,
              const Headers &headers, Done done);

    // Depth 0 or 1; `props` are the elements inside DAV:prop.
    void propfind(const QUrl &url, int depth, const QByteArray &props, Done done);
    void report(const QUrl &url, int depth, const QByteArray &body, Done done);
    void get(const QUrl &url, Done done);
    // An empty `etag` creates: the request fails if something is already there.
    void put(const QUrl &url, const QByteArray &ics, const QByteArray &etag, Done done);
    void remove(const QUrl &url, const QByteArray &etag, Done done);
    void make_task_list(const QUrl &url, const QString &name, Done done);

    // Requests under way are dropped without answer.
    void cancel_all();

private:
    static QByteArray if_match(const QByteArray &etag);
    void send_to(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                 const Headers &headers, Done done, int redirects_left, bool redirected);

    QNetworkAccessManager *network;
    QByteArray authorization;
    QUrl origin;
    Pin trusted;
    bool plain_allowed = false;
    quint64 generation = 0;
};
