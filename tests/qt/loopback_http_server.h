#pragma once

#include <map>

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace lantu::testing {

// A small HTTP server on 127.0.0.1 for the browsers: fixed answers by path.
class LoopbackHttpServer : public QTcpServer {
public:
    struct Answer {
        QByteArray contentType;
        QByteArray body;
        // Above the body's length: what the head claims.
        qint64 claimedLength = -1;
        // The first piece of the body goes out and the connection then waits,
        // open, for breakOffStalled(): a transfer under way for as long as
        // the test needs it. After that, the piece is all it sends.
        bool stalls = false;
    };

    LoopbackHttpServer();
    void answer(const QByteArray& path, Answer answer) { answers_[path] = std::move(answer); }
    QString url(const QString& path) const;
    // Closes every stalled connection, and each one after it once its first
    // piece is out: a transfer broken off, however often the browser retries.
    void breakOffStalled();

private:
    void serve(QTcpSocket* socket);

    std::map<QByteArray, Answer> answers_;
    QList<QPointer<QTcpSocket>> stalled_;
    bool brokenOff_ = false;
};

}  // namespace lantu::testing
