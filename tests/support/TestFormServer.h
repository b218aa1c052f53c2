#pragma once

#include <QHttpServer>
#include <QHttpServerResponder>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QUrlQuery>
#include <functional>
#include <memory>

// A real HTTP server on 127.0.0.1 for tests that need a web service to misbehave on
// cue: answer with a given text and status, hold answers until released, or record the
// form parameters it was sent. (The real services are tested against their own server.)
class TestFormServer : public QObject {
    Q_OBJECT
public:
    struct Answer {
        QByteArray body;
        int status = 200;
        // Sent as the X-Rate-Date header when not empty, as the conversion service does.
        QByteArray rateDate;
        // Sent as the X-Rate header (the full-precision rate used) when not empty.
        QByteArray rate;
    };
    using Handler = std::function<Answer(const QUrlQuery &form)>;

    explicit TestFormServer(QObject *parent = nullptr);
    ~TestFormServer() override;

    // Starts listening on a free loopback port; every path is served by the handler.
    quint16 start();
    quint16 port() const { return m_port; }
    QUrl url(const QString &path = QStringLiteral("/")) const;
    // An address where nothing listens. It lies on 127.0.0.2, where no test server binds,
    // so a test program running beside this one cannot pick up the port meanwhile.
    static QUrl refusedUrl(const QString &path = QStringLiteral("/"));

    void answer(const QByteArray &body, int status = 200);
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // While holding, requests wait unanswered until releaseOne()/releaseAll().
    void setHolding(bool holding) { m_holding = holding; }
    int heldCount() const { return int(m_held.size()); }
    void releaseOne(int index = 0);
    // Releases the first held request whose form has `value` for `name`; false when none.
    bool releaseWhere(const QString &name, const QString &value);
    void releaseAll();

    QList<QUrlQuery> requests() const { return m_requests; }
    int requestCount() const { return int(m_requests.size()); }
    // Waits (running the event loop) until at least n requests have arrived.
    bool waitForRequests(int n, int timeoutMs = 5000);

private:
    struct Held {
        QUrlQuery form;
        std::shared_ptr<QHttpServerResponder> responder;
    };
    void respond(const QUrlQuery &form, QHttpServerResponder &responder);

    QHttpServer m_server;
    quint16 m_port = 0;
    Handler m_handler;
    bool m_holding = false;
    QList<Held> m_held;
    QList<QUrlQuery> m_requests;
};
