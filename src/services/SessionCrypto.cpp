/*
 * Seals bytes into one blob laid out as magic, salt, nonce, ciphertext and tag, and opens such a
 * blob again. Both directions get their key from SessionKeys and share one cipher pass, which
 * differs only in its direction and in how it handles the tag. Sealing is given its salt, while
 * opening reads it from the blob and reports it back on success. Failure is an empty array from
 * sealing and nullopt from opening.
 */
#include "services/SessionCrypto.h"

#include "services/SessionKeys.h"

#include <QCryptographicHash>
#include <QSysInfo>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

constexpr char MAGIC[] = "ZTS1";
constexpr int MAGIC_LEN = 4;
constexpr int SALT_LEN = SessionKeys::SALT_LEN;
constexpr int NONCE_LEN = 12;
constexpr int TAG_LEN = 16;
// 4 + 16 + 12 = 32 bytes; with the 16-byte tag the shortest blob that can open is 48 bytes, which
// holds an empty plaintext.
constexpr int HEADER_LEN = MAGIC_LEN + SALT_LEN + NONCE_LEN;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

unsigned char *bytes(QByteArray &array)
{
    return reinterpret_cast<unsigned char *>(array.data());
}

const unsigned char *bytes(const QByteArray &array)
{
    return reinterpret_cast<const unsigned char *>(array.constData());
}

// One pass of AES-256-GCM, either way: the header is authenticated but not encrypted. Sealing fills
// the tag; opening checks it and gives nothing when it does not match.
std::optional<QByteArray> run_gcm(bool seal, const QByteArray &key, const QByteArray &nonce,
                                  const QByteArray &header, const QByteArray &input, QByteArray &tag)
{
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray output(input.size(), Qt::Uninitialized);
    int len = 0;
    int tail = 0;
    const int direction = seal ? 1 : 0;
    // The order matters: the cipher is chosen first, then the nonce length, and only then do key
    // and nonce go in. The update without an output buffer feeds the header as authenticated-only
    // data and has to come before the input.
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, direction) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NONCE_LEN, nullptr) != 1 ||
        EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce), direction) != 1 ||
        EVP_CipherUpdate(ctx.get(), nullptr, &len, bytes(header), int(header.size())) != 1 ||
        EVP_CipherUpdate(ctx.get(), bytes(output), &len, bytes(input), int(input.size())) != 1)
        return std::nullopt;
    // The expected tag must be in place before the final call, which does the comparison. Until
    // that succeeds the output holds unverified bytes, so it is not returned earlier.
    if (!seal && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TAG_LEN, bytes(tag)) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), bytes(output) + len, &tail) != 1)
        return std::nullopt;
    // The tag exists only once the final call has finished the encryption.
    if (seal && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TAG_LEN, bytes(tag)) != 1)
        return std::nullopt;
    output.truncate(len + tail);
    return output;
}

} // namespace

QByteArray SessionCrypto::seal(const QByteArray &plain, const QString &passphrase)
{
    const auto sealing = SessionKeys::for_sealing(passphrase);
    QByteArray nonce(NONCE_LEN, Qt::Uninitialized);
    if (!sealing || RAND_bytes(bytes(nonce), NONCE_LEN) != 1)
        return {};
    const QByteArray header = QByteArray(MAGIC, MAGIC_LEN) + sealing->salt + nonce;
    QByteArray tag(TAG_LEN, Qt::Uninitialized);
    const auto cipher = run_gcm(true, sealing->key, nonce, header, plain, tag);
    return cipher ? header + *cipher + tag : QByteArray();
}

std::optional<QByteArray> SessionCrypto::open(const QByteArray &sealed, const QString &passphrase)
{
    // The length check also keeps the slices below from overlapping or getting a negative length.
    if (sealed.size() < HEADER_LEN + TAG_LEN || !sealed.startsWith(QByteArray(MAGIC, MAGIC_LEN)))
        return std::nullopt;
    const QByteArray header = sealed.left(HEADER_LEN);
    const QByteArray salt = sealed.mid(MAGIC_LEN, SALT_LEN);
    const QByteArray nonce = sealed.mid(MAGIC_LEN + SALT_LEN, NONCE_LEN);
    const QByteArray cipher = sealed.mid(HEADER_LEN, sealed.size() - HEADER_LEN - TAG_LEN);
    QByteArray tag = sealed.right(TAG_LEN);
    const auto key = SessionKeys::for_opening(passphrase, salt);
    if (!key)
        return std::nullopt;
    auto plain = run_gcm(false, *key, nonce, header, cipher, tag);
    // Only a matching tag shows that salt and passphrase belong together, so a damaged file cannot
    // change the salt used for sealing.
    if (plain)
        SessionKeys::opened(passphrase, salt);
    return plain;
}

QString SessionCrypto::device_passphrase(const QString &prefix, const QString &device_id)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((prefix + device_id).toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString SessionCrypto::this_device_id()
{
    return QString::fromUtf8(QSysInfo::machineUniqueId());
}
