/*
 * Runs the real server on a background thread for a test and gives it a private folder to work in.
 * A test makes its configuration with defaultConfig, may add the history sample, and then
 * constructs the fixture, which captures the log, binds and waits until the server is running.
 * Requests go over real connections, while log lines arrive from the server's side and are
 * therefore guarded by a mutex. Destruction stops the server and joins its thread before giving up
 * the log.
 */
#include "ServerFixture.h"

#include "Log.h"
#include "RawClient.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <fstream>
#include <sstream>

ServerConfig ServerFixture::defaultConfig(const QTemporaryDir &folder)
{
    ServerConfig config;
    // Port 0 asks the system for a free port, which the fixture reads back after binding.
    config.port = 0;
    // Tests never reach the bank; fetching tests point the addresses at a local server.
    config.fetchRates = false;
    config.ratesDir = QDir(folder.path()).filePath(QStringLiteral("rates")).toStdString();
    config.outboxDir = QDir(folder.path()).filePath(QStringLiteral("outbox")).toStdString();
    // Only the rates folder is created here, and it has to exist before the files are copied.
    QDir().mkpath(QString::fromStdString(config.ratesDir));
    for (const char *name : {RateFiles::ecbFileName, RateFiles::perEuroFileName}) {
        const QString target = QString::fromStdString(config.ratesDir + '/' + name);
        QFile::copy(QStringLiteral(VELMORA_SERVICES_DATA "/") + QLatin1String(name), target);
        // QFile::copy carries the permissions over, so a read-only source would leave a copy that
        // cannot be rewritten.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return config;
}

void ServerFixture::addHistorySample(const ServerConfig &config)
{
    // Needs the rates folder that defaultConfig creates. QFile::copy does not overwrite, so a
    // history file already there stays.
    const QString target = QString::fromStdString(config.ratesDir + '/' + RateFiles::historyFileName);
    QFile::copy(QStringLiteral(VELMORA_SERVICES_TEST_DATA "/eurofxref-hist-90d-2017-03-03.xml"), target);
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

ServerFixture::ServerFixture(ServerConfig config) : m_config(std::move(config))
{
    // Set before the server is constructed, so lines logged during construction and binding are
    // kept too.
    Log::setSink([this](const std::string &line) {
        const std::lock_guard lock(m_logMutex);
        m_log.push_back(line);
    });
    m_server = std::make_unique<ServiceServer>(m_config);
    // On failure the port stays 0 and no thread is started, which is why the destructor checks
    // joinable.
    if (!m_server->bind())
        return;
    m_port = m_server->port();
    m_thread = std::thread([this] { m_server->run(); });
    // stop() is a no-op until the server runs, so wait for that before handing it out.
    for (int i = 0; i < 5000 && !m_server->running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ServerFixture::~ServerFixture()
{
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
    // The sink points into this object, and m_log and its mutex are destroyed before m_server,
    // being declared after it. Without this reset, a line logged during the server's destruction
    // would reach members that are gone.
    Log::setSink({});
}

httplib::Result ServerFixture::post(const std::string &path, const httplib::Params &params,
                                    const httplib::Headers &headers) const
{
    httplib::Client client("127.0.0.1", m_port);
    return client.Post(path.c_str(), headers, params);
}

httplib::Result ServerFixture::get(const std::string &pathAndQuery) const
{
    httplib::Client client("127.0.0.1", m_port);
    return client.Get(pathAndQuery.c_str());
}

std::vector<std::string> ServerFixture::outboxFiles() const
{
    std::vector<std::string> files;
    std::error_code error;
    // With the error argument, a folder that does not exist gives an empty list instead of an
    // exception. The order of the entries is unspecified.
    for (const auto &entry : std::filesystem::directory_iterator(m_config.outboxDir, error))
        files.push_back(entry.path().string());
    return files;
}

std::vector<std::string> ServerFixture::logLines() const
{
    const std::lock_guard lock(m_logMutex);
    // Returns a copy made under the lock, so callers can go through it while the server adds
    // lines.
    return m_log;
}

bool ServerFixture::logged(const std::string &text) const
{
    for (const auto &line : logLines()) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

bool ServerFixture::waitForLog(const std::string &text) const
{
    // Gives up after 2000 tries, about two seconds at least. A matching line from an earlier
    // request satisfies it at once, so the text should be particular to the request awaited.
    for (int i = 0; i < 2000; ++i) {
        if (logged(text))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

std::string rawExchange(int port, const std::string &bytes, bool halfClose)
{
    RawClient client(port);
    client.send(bytes);
    if (halfClose)
        client.finishSending();
    // Returns as soon as one response is complete; after five seconds, whatever part has arrived.
    return client.receiveResponse(std::chrono::seconds(5));
}

std::string fileContent(const std::string &path)
{
    // Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string,
    // not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}
