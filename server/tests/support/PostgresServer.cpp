/*
 * Runs a private PostgreSQL cluster by driving the installed initdb and pg_ctl programs as child
 * processes. start() finds the programs, prepares the folder, creates the cluster and picks a
 * port, then hands over to serve(). serve() works from what start() stored in m_bin, m_data,
 * m_port and m_durable, so restart() needs an earlier start(). The programs go through run(),
 * which leaves the reason for a failure in m_error.
 */
#include "PostgresServer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The newest installed server's programs (Debian keeps them out of PATH).
QString serverBin()
{
    const QDir versions(QStringLiteral("/usr/lib/postgresql"));
    for (const QString &version : versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed)) {
        const QString bin = versions.filePath(version + QStringLiteral("/bin"));
        // A version folder lacking either program is passed over for the next one.
        if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return {};
}

int freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    // Binding to port 0 makes the kernel choose a free port, which getsockname reads back. The
    // socket is then closed so that the server can bind the port itself.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}
} // namespace

PostgresServer::~PostgresServer()
{
    stop();
}

void PostgresServer::stop()
{
    // Immediate mode skips the shutdown checkpoint, so the next start goes through crash recovery.
    // With -w the call waits for the server to be gone before restart() needs its port and files.
    if (m_running)
        run(m_bin + QStringLiteral("/pg_ctl"), {"-D", m_data, "-m", "immediate", "-w", "stop"}, 10000);
    m_running = false;
}

bool PostgresServer::restart()
{
    stop();
    return serve();
}

bool PostgresServer::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    if (::geteuid() == 0) {
        // The "--" ends runuser's own options, so that -D and the like reach the program.
        process.setProgram(QStringLiteral("runuser"));
        process.setArguments(QStringList{"-u", "nobody", "--", program} + arguments);
    } else {
        process.setProgram(program);
        process.setArguments(arguments);
    }
    process.setWorkingDirectory(m_folder.path());
    process.start();
    // A timeout, a crash and a non-zero exit code all count as failure.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error = QFileInfo(program).fileName() + QStringLiteral(" failed: ") + process.errorString() + QLatin1Char('\n')
            + QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return true;
}

bool PostgresServer::start(bool durable)
{
    m_bin = serverBin();
    if (m_bin.isEmpty()) {
        m_error = QStringLiteral("no PostgreSQL server under /usr/lib/postgresql (the postgresql package)");
        return false;
    }
    const QString cluster = m_folder.filePath(QStringLiteral("cluster"));
    m_data = cluster + QStringLiteral("/data");
    if (!m_folder.isValid() || !QDir().mkpath(cluster)) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    if (::geteuid() == 0) {
        const passwd *nobody = ::getpwnam("nobody");
        // QTemporaryDir makes its folder for the owner alone, so nobody needs 0755 to pass through
        // it to the cluster folder it is given.
        const bool handedOver = nobody && ::chmod(m_folder.path().toLocal8Bit().constData(), 0755) == 0
            && ::chown(cluster.toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) == 0;
        if (!handedOver) {
            m_error = QStringLiteral("cannot hand a folder to the user nobody");
            return false;
        }
    }
    if (!run(m_bin + QStringLiteral("/initdb"),
             {"-D", m_data, "-U", "velmora", "--auth=trust", "-E", "UTF8", "--no-sync", "--no-instructions"}, 60000))
        return false;
    m_port = freeLoopbackPort();
    m_durable = durable;
    return serve();
}

bool PostgresServer::serve()
{
    const QString cluster = m_folder.filePath(QStringLiteral("cluster"));
    const QString options = QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 -k %2 -c max_connections=200%3")
                                .arg(m_port)
                                .arg(cluster)
                                .arg(m_durable ? QString() : QStringLiteral(" -c fsync=off"));
    // The 40 seconds exceed pg_ctl's own 30, so a slow start is reported by pg_ctl before run()
    // gives up on it.
    m_running = run(m_bin + QStringLiteral("/pg_ctl"),
                    {"-D", m_data, "-l", cluster + QStringLiteral("/server.log"), "-w", "-t", "30", "-o", options,
                     "start"},
                    40000);
    return m_running;
}

std::string PostgresServer::url() const
{
    return "postgresql://velmora@127.0.0.1:" + std::to_string(m_port) + "/postgres";
}
