/*
 * Serves fixed answers by path on a loopback port. Each accepted socket collects its request over
 * several readyRead signals until the blank line that ends the head. It then gets its stored
 * answer, or a 404, and is closed. A stalling answer instead leaves its socket open in stalled_
 * until breakOffStalled() closes it, along with every stalled socket after it.
 */
#include "tests/qt/loopback_http_server.h"

#include <QTcpSocket>
#include <utility>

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
    // Bytes seen so far are kept on the socket itself, so a head split across reads is joined
    // before it is parsed.
    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n")) {
        return;
    }
    // The second space-separated token of the request line is the key, e.g. "GET /a HTTP/1.1"
    // gives "/a"; a query string is part of it.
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
    if (it != answers_.end() && it->second.stalls) {
        constexpr qsizetype kFirstPiece = 4096;
        socket->write(head + "Connection: close\r\n\r\n" + body.left(kFirstPiece));
        if (brokenOff_) {
            socket->disconnectFromHost();
        } else {
            stalled_.append(socket);
        }
        return;
    }
    socket->write(head + "Connection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

void LoopbackHttpServer::breakOffStalled() {
    brokenOff_ = true;
    // The list is taken out and left empty before any socket is closed.
    for (const QPointer<QTcpSocket>& socket : std::exchange(stalled_, {})) {
        if (socket) {
            socket->disconnectFromHost();
        }
    }
}

}  // namespace lantu::testing
