/*
 * Turns calls on the relay's log into HTTP requests and its answers into plain structures. The
 * requests all pass through send(), which adds the token and reuses one connection. createLog()
 * and join() store the log id and token that logPath() and send() use afterwards, so one of them
 * must succeed, or both values be given at construction, before the calls on a log make sense.
 */
#include "SyncRelayClient.h"

#include <QJsonArray>
#include <QJsonDocument>

SyncRelayClient::SyncRelayClient(int port, std::string token, std::string log)
    : m_port(port), m_token(std::move(token)), m_log(std::move(log))
{
}

SyncRelayClient &SyncRelayClient::operator=(const SyncRelayClient &other)
{
    m_port = other.m_port;
    m_token = other.m_token;
    m_log = other.m_log;
    // The connection is not shared or copied: the next send() opens a new one, to the port just
    // taken over.
    m_client.reset();
    return *this;
}

void SyncRelayClient::setPort(int port)
{
    // An open client is bound to the old port, so it is dropped. The same port keeps the live
    // connection.
    if (port != m_port)
        m_client.reset();
    m_port = port;
}

SyncRelayClient::Answer SyncRelayClient::send(const std::string &method, const std::string &path,
                                              const std::string &body, const std::string &contentType)
{
    // Created on first use, so that a copy or a port change costs nothing until something is sent.
    if (!m_client) {
        m_client = std::make_unique<httplib::Client>("127.0.0.1", m_port);
        m_client->set_read_timeout(10, 0);
        m_client->set_keep_alive(true);
    }
    httplib::Client &client = *m_client;
    httplib::Request request;
    request.method = method;
    request.path = path;
    if (!m_token.empty())
        request.set_header("Authorization", "Bearer " + m_token);
    // GET and DELETE go out without a body or content type, whatever the caller passed.
    if (method == "POST" || method == "PUT") {
        request.body = body;
        request.set_header("Content-Type", contentType);
    }
    const auto result = client.send(request);
    Answer answer;
    // Without a response the answer keeps status 0, which tells a lost connection from a refusal
    // by the relay.
    if (!result)
        return answer;
    answer.status = result->status;
    answer.body = result->body;
    answer.relayTime = result->get_header_value("X-Relay-Time");
    // The type must match exactly. For other types, or a body that does not parse to an object,
    // json stays empty and body still holds the text.
    if (result->get_header_value("Content-Type") == "application/json")
        answer.json = QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
    return answer;
}

void SyncRelayClient::takeMembership(const Answer &answer)
{
    // A refused request leaves the present log and token in place, so the client can go on as the
    // device it was.
    if (answer.status != 200 && answer.status != 201)
        return;
    m_log = answer.json.value(QStringLiteral("log")).toString().toStdString();
    m_token = answer.json.value(QStringLiteral("token")).toString().toStdString();
}

SyncRelayClient::Answer SyncRelayClient::createLog(const std::string &device)
{
    const QJsonObject body{{"device", QString::fromStdString(device)}};
    Answer answer = send("POST", "/sync/logs", QJsonDocument(body).toJson().toStdString());
    takeMembership(answer);
    return answer;
}

SyncRelayClient::Answer SyncRelayClient::invite()
{
    return send("POST", logPath("/invites"), "{}");
}

SyncRelayClient::Answer SyncRelayClient::join(const std::string &code, const std::string &device)
{
    const QJsonObject body{{"code", QString::fromStdString(code)}, {"device", QString::fromStdString(device)}};
    Answer answer = send("POST", "/sync/join", QJsonDocument(body).toJson().toStdString());
    takeMembership(answer);
    return answer;
}

SyncRelayClient::Answer SyncRelayClient::devices()
{
    return send("GET", logPath("/devices"));
}

SyncRelayClient::Answer SyncRelayClient::removeDevice(const std::string &device)
{
    return send("DELETE", logPath("/devices/" + device));
}

std::string SyncRelayClient::pushBodyOf(const std::vector<Changeset> &changesets)
{
    QJsonArray list;
    for (const Changeset &changeset : changesets) {
        // The data is arbitrary bytes, which JSON text cannot carry, hence base64. The sequence
        // number travels as a double, exact up to 2 to the power of 53.
        list.append(QJsonObject{{"seq", double(changeset.seq)},
                                {"hlc", QString::fromStdString(changeset.hlc)},
                                {"data", QString::fromLatin1(QByteArray::fromStdString(changeset.data).toBase64())}});
    }
    return QJsonDocument(QJsonObject{{"changesets", list}}).toJson(QJsonDocument::Compact).toStdString();
}

SyncRelayClient::Answer SyncRelayClient::push(const std::vector<Changeset> &changesets)
{
    return pushBody(pushBodyOf(changesets));
}

SyncRelayClient::Answer SyncRelayClient::pushBody(const std::string &body, const std::string &contentType)
{
    return send("POST", logPath("/push"), body, contentType);
}

SyncRelayClient::Answer SyncRelayClient::pull(std::int64_t after, int limit)
{
    return send("GET", logPath("/pull?after=" + std::to_string(after) + "&limit=" + std::to_string(limit)));
}

std::vector<SyncRelayClient::Pulled> SyncRelayClient::changesetsOf(const QJsonObject &pullAnswer)
{
    std::vector<Pulled> pulled;
    for (const QJsonValue &value : pullAnswer.value(QStringLiteral("changesets")).toArray()) {
        // A field that is absent or of another type comes out as 0 or an empty string, not as an
        // error.
        const QJsonObject o = value.toObject();
        pulled.push_back({std::int64_t(o.value(QStringLiteral("number")).toDouble()),
                          o.value(QStringLiteral("device")).toString().toStdString(),
                          std::int64_t(o.value(QStringLiteral("seq")).toDouble()),
                          o.value(QStringLiteral("hlc")).toString().toStdString(),
                          QByteArray::fromBase64(o.value(QStringLiteral("data")).toString().toLatin1()).toStdString()});
    }
    return pulled;
}

std::optional<std::vector<SyncRelayClient::Pulled>> SyncRelayClient::pullAll()
{
    std::vector<Pulled> all;
    for (;;) {
        // The number of the last changeset received is the cursor. If a page ends at number 1000
        // and more is true, the next request asks for after=1000. One failed page discards those
        // already gathered, so a caller never takes part of a log for the whole.
        const Answer answer = pull(all.empty() ? 0 : all.back().number, 1000);
        if (answer.status != 200)
            return std::nullopt;
        const auto page = changesetsOf(answer.json);
        all.insert(all.end(), page.begin(), page.end());
        if (!answer.json.value(QStringLiteral("more")).toBool())
            return all;
    }
}

SyncRelayClient::Answer SyncRelayClient::putBlob(const std::string &name, const std::string &bytes)
{
    // Blobs travel as raw bytes, unlike the base64 data of a changeset.
    return send("PUT", logPath("/blobs/" + name), bytes, "application/octet-stream");
}

SyncRelayClient::Answer SyncRelayClient::blob(const std::string &name)
{
    return send("GET", logPath("/blobs/" + name));
}
