#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>
#include <deque>

// One accepted TCP connection on its descriptor, without a buffer of its own for what arrives:
// what is not read stays with the system, so that a client is held back by TCP itself when the
// gateway stops reading. Unlike QTcpSocket it keeps writing after the client has finished
// sending (a half-close): a request followed by the end of the client's stream is answered.
class ClientSocket : public QObject {
    Q_OBJECT
public:
    ClientSocket(qintptr descriptor, QObject *parent = nullptr);
    ~ClientSocket() override;
    ClientSocket(const ClientSocket &) = delete;
    ClientSocket &operator=(const ClientSocket &) = delete;

    static QHostAddress peer_of(qintptr descriptor);
    QHostAddress peer() const { return _peer; }
    // Up to `most` bytes the system holds for us; empty when none are there (yet).
    QByteArray read(qsizetype most);
    // Reading on or off: off, nothing more is taken from the system and readable() stays quiet.
    void set_reading(bool on);
    // The client will send nothing more.
    bool at_end() const { return _at_end; }
    bool is_open() const { return _descriptor >= 0; }

    void write(QByteArray bytes);
    // Written here but not yet taken by the system.
    qsizetype bytes_to_write() const { return _unsent; }
    // Once everything is written, ends our side; the descriptor closes when the client ends
    // its own, or after `linger_ms` at the latest. What the client still sends meanwhile is
    // read and thrown away, so that unread bytes do not reset the connection before the client
    // has read our last answer.
    void finish(int linger_ms);
    // Closes at once.
    void abort();

Q_SIGNALS:
    void readable();
    void written();
    void closed(); // once, after the descriptor is closed

private:
    void flush();
    void shut_down();
    void discard();
    void close_now();

    int _descriptor = -1;
    QHostAddress _peer;
    QSocketNotifier _read_notifier;
    QSocketNotifier _write_notifier;
    std::deque<QByteArray> _outgoing;
    qsizetype _sent_of_first = 0;
    qsizetype _unsent = 0;
    bool _at_end = false;
    bool _finishing = false;
    bool _shut = false;
    int _linger_ms = 0;
};
