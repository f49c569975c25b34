#include "tests/qt/loopback_http_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace lantu::testing {

LoopbackHttpServer::LoopbackHttpServer() {
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LoopbackHttpServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void LoopbackHttpServer::serve(QTcpSocket* socket) {
    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n")) {
        return;
    }
    const QByteArray path = request.split(' ').value(1);
    const auto it = answers_.find(path);
    QByteArray head;
    QByteArray body;
    if (it == answers_.end()) {
        head = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n";
    } else {
        const Answer& a = it->second;
        body = a.body;
        const qint64 length = a.claimedLength >= 0 ? a.claimedLength : body.size();
        head = "HTTP/1.1 200 OK\r\nContent-Type: " + a.contentType +
               "\r\nContent-Length: " + QByteArray::number(length) + "\r\n";
    }
    const int pace = it == answers_.end() ? 0 : it->second.pace;
    if (pace > 0) {
        socket->write(head + "Connection: close\r\n\r\n");
        sendSlowly(socket, body, pace);
        return;
    }
    socket->write(head + "Connection: close\r\n\r\n" + body);
    // A broken transfer breaks off once the browser has taken it for a download.
    const bool broken = it != answers_.end() && it->second.claimedLength >= 0;
    QTimer::singleShot(broken ? 500 : 0, socket, [socket] { socket->disconnectFromHost(); });
}

void LoopbackHttpServer::sendSlowly(QTcpSocket* socket, QByteArray body, int pace) {
    constexpr qsizetype kPiece = 4096;
    auto* timer = new QTimer(socket);  // ends with the connection
    QObject::connect(timer, &QTimer::timeout, socket,
                     [socket, timer, body, sent = qsizetype{0}]() mutable {
                         socket->write(body.mid(sent, kPiece));
                         sent += kPiece;
                         if (sent >= body.size()) {
                             timer->stop();
                             socket->disconnectFromHost();
                         }
                     });
    timer->start(pace);
}

}  // namespace lantu::testing
