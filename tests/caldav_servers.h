/*
 * Starts a CalDAV server process (Radicale, Xandikos or sabre/dav under PHP) and a Python fault
 * proxy that forwards from its own port to the server's, both on free local ports, and waits until
 * both accept connections. The program under test is given url(), which goes through the proxy
 * unless TLS is on; the other-device helpers instead run a Python script straight against the
 * server port and parse what it prints as JSON. set_faults and requests reach the proxy's control
 * paths through url(). Callers should check started() first, since the constructor never fails
 * outright.
 */
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

// A real CalDAV server on 127.0.0.1 with a fault-injecting proxy in front of it, in a temporary
// folder, for as long as the object lives. The program talks through the proxy; the "other
// device" talks to the server itself.
class TestServer {
public:
    // sabre/dav: no sync-collection, mounted under /dav.php/ with /.well-known/caldav sending
    // clients there.
    enum class Kind { radicale, xandikos, sabre };

    // `tls`: Radicale answers https with a self-signed certificate, and no proxy stands between.
    explicit TestServer(Kind kind = Kind::radicale, bool tls = false)
        : kind(kind)
        , tls(tls)
    {
        // The system picks an unused port for a probe that closes on return, leaving the port open
        // for the process started below.
        server_port = free_port();
        proxy_port = free_port();
        const QString python = QStringLiteral("/usr/bin/python3");
        if (kind == Kind::radicale) {
            // The user's home collection in Radicale's storage folder, which home_path gives as
            // /test/.
            QDir(folder.path()).mkpath(QStringLiteral("collections/collection-root/test"));
            // A plain-text htpasswd line, matching the plain encryption option passed to Radicale
            // below.
            QFile users(folder.filePath(QStringLiteral("users")));
            if (users.open(QIODevice::WriteOnly))
                users.write("test:secret\n");
            QStringList tls_options;
            if (tls) {
                QProcess::execute(
                    QStringLiteral("openssl"),
                    {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                     QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                     QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                     QStringLiteral("-keyout"), folder.filePath(QStringLiteral("key.pem")),
                     QStringLiteral("-out"), folder.filePath(QStringLiteral("cert.pem"))});
                tls_options = {QStringLiteral("--server-ssl"),
                               QStringLiteral("True"),
                               QStringLiteral("--server-certificate"),
                               folder.filePath(QStringLiteral("cert.pem")),
                               QStringLiteral("--server-key"),
                               folder.filePath(QStringLiteral("key.pem"))};
            }
            // The empty --config value keeps Radicale from reading config files, so only these
            // options apply; an auth delay of 0 keeps failed logins from slowing the tests.
            server.start(
                python,
                QStringList{QStringLiteral("-m"), QStringLiteral("radicale"),
                            QStringLiteral("--config"), QString(), QStringLiteral("--server-hosts"),
                            QStringLiteral("127.0.0.1:%1").arg(server_port),
                            QStringLiteral("--auth-type"), QStringLiteral("htpasswd"),
                            QStringLiteral("--auth-htpasswd-filename"),
                            folder.filePath(QStringLiteral("users")),
                            QStringLiteral("--auth-htpasswd-encryption"), QStringLiteral("plain"),
                            QStringLiteral("--auth-delay"), QStringLiteral("0"),
                            QStringLiteral("--storage-filesystem-folder"),
                            folder.filePath(QStringLiteral("collections")),
                            QStringLiteral("--logging-level"), QStringLiteral("warning")} +
                    tls_options);
        } else if (kind == Kind::sabre) {
            // Runs to completion with the folder and the login before the server starts; the
            // server then finds its data through SABRE_DATA and its working folder.
            QProcess::execute(QStringLiteral("php"),
                              {QStringLiteral(CALDAV_TOOLS "/sabre/setup.php"), folder.path(),
                               QStringLiteral("test"), QStringLiteral("secret")});
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("SABRE_DATA"), folder.path());
            server.setProcessEnvironment(environment);
            server.setWorkingDirectory(folder.path());
            server.start(QStringLiteral("php"),
                         {QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(server_port),
                          QStringLiteral(CALDAV_TOOLS "/sabre/server.php")});
        } else {
            // Xandikos runs without a login, which is why has_login is false for it.
            server.start(QStringLiteral("/usr/bin/xandikos"),
                         {QStringLiteral("--defaults"), QStringLiteral("-d"),
                          folder.filePath(QStringLiteral("x")), QStringLiteral("-l"),
                          QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                          QString::number(server_port)});
        }
        // Started even under TLS, though url() then skips it.
        proxy.start(python, {QStringLiteral(CALDAV_TOOLS "/fault_proxy.py"),
                             QString::number(proxy_port), QString::number(server_port)});
        // Each port may take up to 20 seconds, so a dead start costs up to 40 seconds before
        // started() reports false.
        ready = wait_for(server_port) && wait_for(proxy_port);
    }

    ~TestServer()
    {
        // The proxy goes first, then the server; each gets 3 seconds to stop before it is killed,
        // and the last wait makes sure the process has ended before its QProcess is destroyed.
        for (QProcess *process : {&proxy, &server}) {
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished();
        }
    }

    bool started() const { return ready; }
    bool has_login() const { return kind != Kind::xandikos; }
    QString user() const { return has_login() ? QStringLiteral("test") : QString(); }
    QString password() const { return has_login() ? QStringLiteral("secret") : QString(); }
    // The password changes on the server, as when the user changes it elsewhere.
    void set_password(const QString &password) const
    {
        // For sabre/dav, setup.php is run again with the extra "only" argument; every other kind
        // gets its users file rewritten.
        if (kind == Kind::sabre) {
            QProcess::execute(QStringLiteral("php"),
                              {QStringLiteral(CALDAV_TOOLS "/sabre/setup.php"), folder.path(),
                               QStringLiteral("test"), password, QStringLiteral("only")});
            return;
        }
        // For Xandikos this writes a file that nothing started here reads.
        QFile users(folder.filePath(QStringLiteral("users")));
        if (users.open(QIODevice::WriteOnly))
            users.write("test:" + password.toUtf8() + '\n');
    }

    // Sabre breaks out of the switch so that every path returns.
    QString home_path() const
    {
        switch (kind) {
        case Kind::radicale:
            return QStringLiteral("/test/");
        case Kind::xandikos:
            return QStringLiteral("/user/calendars/");
        case Kind::sabre:
            break;
        }
        return QStringLiteral("/dav.php/calendars/test/");
    }
    // The address the program uses, through the proxy.
    QString url(const QString &path = QString()) const
    {
        // Under TLS this is the server's own port, so set_faults and requests then go to Radicale
        // rather than the proxy.
        if (tls)
            return QStringLiteral("https://127.0.0.1:%1%2").arg(server_port).arg(path);
        return QStringLiteral("http://127.0.0.1:%1%2").arg(proxy_port).arg(path);
    }

    // SHA-256 of the server's certificate, as hex.
    QByteArray certificate() const
    {
        // Empty when cert.pem is missing, as when TLS is off.
        const QList<QSslCertificate> found =
            QSslCertificate::fromPath(folder.filePath(QStringLiteral("cert.pem")));
        return found.isEmpty() ? QByteArray()
                               : found.first().digest(QCryptographicHash::Sha256).toHex();
    }

    // A new, empty task list; returns its path.
    QString make_list(const QString &name)
    {
        // Always ends in a slash; the list is made through the other device, not the proxy.
        const QString path = home_path() + name + QLatin1Char('/');
        other(path, {QStringLiteral("make"), name});
        return path;
    }

    // What the other device prints for a command on the task list at `path`.
    QString other(const QString &path, const QStringList &arguments) const
    {
        // trimmed drops whitespace around the output, such as a closing newline.
        return QString::fromUtf8(output_of(path, arguments)).trimmed();
    }

    // Each item's text on the server by UID, byte for byte.
    QHash<QString, QByteArray> texts_by_uid(const QString &path) const
    {
        QHash<QString, QByteArray> texts;
        // The script prints an object mapping each UID to its text in base64, so line endings and
        // bytes come back unchanged; output that is not an object gives an empty hash.
        const QJsonObject found =
            QJsonDocument::fromJson(output_of(path, {QStringLiteral("texts")})).object();
        for (auto it = found.begin(); it != found.end(); ++it)
            texts.insert(it.key(), QByteArray::fromBase64(it.value().toString().toLatin1()));
        return texts;
    }

    QJsonArray items(const QString &path) const
    {
        return QJsonDocument::fromJson(other(path, {QStringLiteral("list")}).toUtf8()).array();
    }

    QStringList texts(const QString &path) const
    {
        QStringList texts;
        // A done item "Milk" comes out as "Milk ✓".
        for (const QJsonValue &item : items(path))
            texts.append(
                item[QStringLiteral("text")].toString() +
                (item[QStringLiteral("done")].toBool() ? QStringLiteral(" ✓") : QString()));
        return texts;
    }

    QString uid_of(const QString &path, const QString &text) const
    {
        // The first item whose text matches wins; an empty string means none matched.
        for (const QJsonValue &item : items(path))
            if (item[QStringLiteral("text")].toString() == text)
                return item[QStringLiteral("uid")].toString();
        return {};
    }

    void set_faults(const QJsonObject &faults) const
    {
        // The faults object is posted as JSON to the proxy's control path.
        control("POST", QStringLiteral("/__faults__"), QJsonDocument(faults).toJson());
    }

    // The requests the program made since the last call.
    QStringList requests() const
    {
        QStringList seen;
        for (const QJsonValue &line :
             QJsonDocument::fromJson(control("GET", QStringLiteral("/__log__"), {})).array())
            seen.append(line.toString());
        return seen;
    }

private:
    QByteArray output_of(const QString &path, const QStringList &arguments) const
    {
        // Credentials go in the URL, and the URL names the server port, so the proxy's faults
        // never touch the other device.
        const QString credentials =
            has_login() ? QStringLiteral("test:secret@127.0.0.1") : QStringLiteral("127.0.0.1");
        QProcess device;
        device.start(QStringLiteral("/usr/bin/python3"),
                     QStringList{QStringLiteral(CALDAV_TOOLS "/other_device.py"),
                                 QStringLiteral("%1://%2:%3%4")
                                     .arg(tls ? QStringLiteral("https") : QStringLiteral("http"),
                                          credentials)
                                     .arg(server_port)
                                     .arg(path)} +
                         arguments);
        // Waits at most 30 seconds; a nonzero exit only logs the script's error output, and
        // whatever it printed is still returned.
        device.waitForFinished(30000);
        if (device.exitCode() != 0)
            qWarning("other device failed: %s", device.readAllStandardError().constData());
        return device.readAllStandardOutput();
    }

    static quint16 free_port()
    {
        QTcpServer probe;
        // Port 0 asks the system for any free port.
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    static bool wait_for(quint16 port)
    {
        QElapsedTimer waited;
        waited.start();
        // Tries a 200 ms connect, then waits 100 ms while still handling events, until 20 seconds
        // have passed.
        while (waited.elapsed() < 20000) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(200))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    QByteArray control(const QByteArray &verb, const QString &path, const QByteArray &body) const
    {
        QNetworkAccessManager network;
        // Goes through url(), so under TLS it reaches the server instead of the proxy.
        QNetworkReply *reply =
            network.sendCustomRequest(QNetworkRequest(QUrl(url(path))), verb, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Blocks here, running events, until the reply finishes.
        loop.exec();
        // deleteLater only acts once an event loop runs again, so the reply can still be read on
        // the next line.
        reply->deleteLater();
        return reply->readAll();
    }

    Kind kind;
    bool tls = false;
    // Declared before both processes, so it is removed only after they are destroyed.
    QTemporaryDir folder;
    QProcess server;
    QProcess proxy;
    quint16 server_port = 0;
    quint16 proxy_port = 0;
    bool ready = false;
};
