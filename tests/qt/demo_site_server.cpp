#include "tests/qt/demo_site_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpSocket>
#include <QThread>

namespace lantu::testing {
namespace {

constexpr quint16 kPort = 8765;

QByteArray configFor(const QString& siteDir, const QString& accessLog) {
    return QByteArrayLiteral("server.document-root = \"") + siteDir.toUtf8() +
           QByteArrayLiteral(
               "\"\nserver.modules = ( \"mod_accesslog\" )\naccesslog.filename = \"") +
           accessLog.toUtf8() + QByteArrayLiteral("\"\naccesslog.format = \"%U\"\n") +
           QByteArrayLiteral(
               "\n"
               "server.bind = \"127.0.0.1\"\n"
               "server.port = 8765\n"
               "server.errorlog = \"/dev/null\"\n"
               "index-file.names = ( \"index.html\" )\n"
               "mimetype.assign = ( \".html\" => \"text/html; charset=utf-8\",\n"
               "  \".txt\" => \"text/plain; charset=utf-8\", \".webm\" => \"video/webm\",\n"
               "  \".mp4\" => \"video/mp4\",\n"
               "  \".png\" => \"image/png\", \".gif\" => \"image/gif\",\n"
               "  \".css\" => \"text/css\", \".js\" => \"text/javascript\",\n"
               "  \"\" => \"application/octet-stream\" )\n");
}

bool answers() {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), kPort);
    return socket.waitForConnected(200);
}

}  // namespace

DemoSiteServer::DemoSiteServer(const QString& siteDir) {
    QString config = configDir_.filePath(QStringLiteral("lighttpd.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(configFor(siteDir, configDir_.filePath(QStringLiteral("access.log")))) < 0) {
        return;
    }
    file.close();
    server_.start(QStringLiteral("/usr/sbin/lighttpd"), {"-D", "-f", config});
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && server_.state() != QProcess::NotRunning) {
        if (answers()) {
            running_ = true;
            return;
        }
        QThread::msleep(50);
    }
}

bool DemoSiteServer::wasAsked(const QString& path) const {
    QFile log(configDir_.filePath(QStringLiteral("access.log")));
    return log.open(QIODevice::ReadOnly) && log.readAll().split('\n').contains(path.toUtf8());
}

DemoSiteServer::~DemoSiteServer() {
    server_.terminate();
    server_.waitForFinished(3000);
}

}  // namespace lantu::testing
