/*
 * Answers form requests on a loopback port and records each one's fields. A request is answered at
 * once by m_handler or, while m_holding is set, kept with its responder until a release call,
 * which lets a test choose the order of answers. Call start() before url(), which needs the port.
 */
#include "TestFormServer.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QTcpServer>
#include <QTest>

namespace {
QUrlQuery formOf(const QHttpServerRequest &request)
{
    // QUrlQuery leaves "+" as it is, so it becomes a space before parsing; a real plus arrives as
    // %2B and survives. Fields of the address follow those of the body.
    QUrlQuery form(QString::fromUtf8(request.body()).replace(QLatin1Char('+'), QLatin1Char(' ')));
    for (const auto &[name, value] : request.query().queryItems(QUrl::FullyDecoded))
        form.addQueryItem(name, value);
    return form;
}
} // namespace

TestFormServer::TestFormServer(QObject *parent) : QObject(parent)
{
    // Gives m_handler a value before the first request can call it.
    answer(QByteArray());
    m_server.route(QStringLiteral("/<arg>"), [this](const QUrl &, const QHttpServerRequest &request,
                                                   QHttpServerResponder &&responder) {
        const QUrlQuery form = formOf(request);
        m_requests.append(form);
        if (m_holding) {
            // A responder can only be moved; the shared pointer lets Held be copied in the list
            // while the connection stays unanswered.
            m_held.append({form, std::make_shared<QHttpServerResponder>(std::move(responder))});
            return;
        }
        respond(form, responder);
    });
}

TestFormServer::~TestFormServer() = default;

quint16 TestFormServer::start()
{
    // Port 0 lets the system choose a free one.
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
    return m_port;
}

QUrl TestFormServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}

QUrl TestFormServer::refusedUrl(const QString &path)
{
    const QHostAddress unused(QStringLiteral("127.0.0.2"));
    QTcpServer probe;
    probe.listen(unused, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.2:%1%2").arg(port).arg(path));
}

void TestFormServer::answer(const QByteArray &body, int status)
{
    m_handler = [body, status](const QUrlQuery &) { return Answer{body, status}; };
}

void TestFormServer::respond(const QUrlQuery &form, QHttpServerResponder &responder)
{
    const Answer a = m_handler(form);
    const auto status = static_cast<QHttpServerResponder::StatusCode>(a.status);
    const QByteArray type = QByteArrayLiteral("text/plain; charset=utf-8");
    responder.writeStatusLine(status);
    responder.writeHeader(QByteArrayLiteral("Content-Type"), type);
    responder.writeHeader(QByteArrayLiteral("Content-Length"), QByteArray::number(a.body.size()));
    if (!a.rateDate.isEmpty())
        responder.writeHeader(QByteArrayLiteral("X-Rate-Date"), a.rateDate);
    if (!a.rate.isEmpty())
        responder.writeHeader(QByteArrayLiteral("X-Rate"), a.rate);
    responder.writeBody(a.body);
}

void TestFormServer::releaseOne(int index)
{
    if (index < 0 || index >= m_held.size())
        return;
    // Later entries move down: after releasing index 0, the former 1 is 0.
    Held held = m_held.takeAt(index);
    respond(held.form, *held.responder);
}

bool TestFormServer::releaseWhere(const QString &name, const QString &value)
{
    for (int i = 0; i < m_held.size(); ++i) {
        if (m_held.at(i).form.queryItemValue(name) == value) {
            releaseOne(i);
            return true;
        }
    }
    return false;
}

void TestFormServer::releaseAll()
{
    while (!m_held.isEmpty())
        releaseOne(0);
}

bool TestFormServer::waitForRequests(int n, int timeoutMs)
{
    // Waiting runs the event loop, which the server needs to take requests; held ones count too.
    return QTest::qWaitFor([this, n] { return m_requests.size() >= n; }, timeoutMs);
}
