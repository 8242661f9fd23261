/*
 * Moves bytes over a non-blocking descriptor, driven by a read and a write notifier. Output is
 * queued and sent at once as far as the system takes it; the write notifier is on only while some
 * of it waits. An orderly ending goes from finish() through an emptied queue to shut_down() and
 * discard(), while hard errors go straight to close_now(), which releases the descriptor and emits
 * closed().
 */
#include "ClientSocket.h"

#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool would_block(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

} // namespace

ClientSocket::ClientSocket(qintptr descriptor, QObject *parent)
    : QObject(parent), _descriptor(int(descriptor)), _read_notifier(descriptor, QSocketNotifier::Read),
      _write_notifier(descriptor, QSocketNotifier::Write)
{
    ::fcntl(_descriptor, F_SETFL, ::fcntl(_descriptor, F_GETFL) | O_NONBLOCK);
    // Each answer leaves in one write and the client waits for it: no waiting for an ACK first.
    const int on = 1;
    ::setsockopt(_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    _peer = peer_of(descriptor);
    _write_notifier.setEnabled(false);
    // After shut_down() arrivals are only drained: read() would return nothing for them, so
    // readable() is not emitted.
    connect(&_read_notifier, &QSocketNotifier::activated, this, [this] {
        if (_shut)
            discard();
        else
            Q_EMIT readable();
    });
    connect(&_write_notifier, &QSocketNotifier::activated, this, [this] {
        // flush() may close the descriptor, which also sets _unsent to 0, hence the is_open()
        // check before written().
        flush();
        if (_unsent == 0 && is_open())
            Q_EMIT written();
    });
}

QHostAddress ClientSocket::peer_of(qintptr descriptor)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(int(descriptor), reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return {};
    return QHostAddress(reinterpret_cast<const sockaddr *>(&address));
}

ClientSocket::~ClientSocket()
{
    // The notifiers go off before the close, as the system may give the same number to the next
    // connection. closed() is not emitted on this path.
    _read_notifier.setEnabled(false);
    _write_notifier.setEnabled(false);
    if (_descriptor >= 0)
        ::close(_descriptor);
}

QByteArray ClientSocket::read(qsizetype most)
{
    if (_descriptor < 0 || _at_end || _shut)
        return {};
    QByteArray bytes(most, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::recv(_descriptor, bytes.data(), size_t(most), 0);
        if (got > 0) {
            bytes.truncate(got);
            return bytes;
        }
        if (got == 0) {
            _at_end = true;
            // A stream at its end stays readable for the system, so the notifier would fire
            // without pause if left on.
            _read_notifier.setEnabled(false);
            return {};
        }
        if (errno == EINTR)
            continue;
        if (!would_block(errno))
            close_now();
        return {};
    }
}

void ClientSocket::set_reading(bool on)
{
    // Once shut, the notifier belongs to discard(), which needs it to see the client's end before
    // the linger runs out.
    if (_descriptor >= 0 && !_shut)
        _read_notifier.setEnabled(on && !_at_end);
}

void ClientSocket::write(QByteArray bytes)
{
    if (_descriptor < 0 || _finishing || bytes.isEmpty())
        return;
    _unsent += bytes.size();
    _outgoing.push_back(std::move(bytes));
    flush();
}

void ClientSocket::flush()
{
    while (_descriptor >= 0 && !_outgoing.empty()) {
        const QByteArray &first = _outgoing.front();
        // Of a 1000-byte block the system may take 600: _sent_of_first becomes 600 and the next
        // send starts there. MSG_NOSIGNAL makes a vanished client an error here instead of a
        // SIGPIPE that ends the process.
        const ssize_t sent = ::send(_descriptor, first.constData() + _sent_of_first,
                                    size_t(first.size() - _sent_of_first), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            if (would_block(errno))
                _write_notifier.setEnabled(true);
            else
                close_now();
            return;
        }
        _sent_of_first += sent;
        _unsent -= sent;
        if (_sent_of_first == first.size()) {
            _outgoing.pop_front();
            _sent_of_first = 0;
        }
    }
    if (_descriptor < 0)
        return;
    _write_notifier.setEnabled(false);
    if (_finishing && !_shut)
        shut_down();
}

void ClientSocket::finish(int linger_ms)
{
    if (_descriptor < 0 || _finishing)
        return;
    _finishing = true;
    _linger_ms = linger_ms;
    if (_unsent == 0)
        shut_down();
}

void ClientSocket::shut_down()
{
    _shut = true;
    ::shutdown(_descriptor, SHUT_WR);
    if (_at_end) {
        close_now();
        return;
    }
    _read_notifier.setEnabled(true);
    QTimer::singleShot(_linger_ms, this, &ClientSocket::close_now);
    discard();
}

void ClientSocket::discard()
{
    char scratch[16384];
    for (;;) {
        const ssize_t got = ::recv(_descriptor, scratch, sizeof scratch, 0);
        if (got > 0)
            continue;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && would_block(errno))
            return;
        close_now();
        return;
    }
}

void ClientSocket::abort()
{
    close_now();
}

void ClientSocket::close_now()
{
    // Makes repeated calls harmless: a linger timer that fires after the client has ended finds -1
    // and emits nothing.
    if (_descriptor < 0)
        return;
    _read_notifier.setEnabled(false);
    _write_notifier.setEnabled(false);
    ::close(_descriptor);
    _descriptor = -1;
    _outgoing.clear();
    _unsent = 0;
    Q_EMIT closed();
}
