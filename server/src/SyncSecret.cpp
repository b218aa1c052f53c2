/*
 * Draws tokens, log ids and invite codes from OpenSSL's random generator, and hashes and compares
 * secrets. The random values all come through randomBytes, which throws SyncStoreError when the
 * generator fails. inviteCode adds a dash that normalizedCode strips, so the two forms of one code
 * hash differently.
 */
#include "SyncSecret.h"

#include "SyncStore.h"

#include <QByteArray>

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace {
const std::string kCodeLetters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr std::size_t kCodeLength = 10;

std::string randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(bytes.data()), int(count)) != 1)
        throw SyncStoreError{"no random bytes available"};
    return bytes;
}
} // namespace

namespace SyncSecret {
std::string token()
{
    return QByteArray::fromStdString(randomBytes(32))
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

// Lower-case hex, as the routes' log pattern requires.
std::string logId()
{
    return QByteArray::fromStdString(randomBytes(16)).toHex().toStdString();
}

std::string inviteCode()
{
    std::string code;
    // Bytes at or above a multiple of the alphabet's size are skipped, so every letter is as likely.
    const unsigned bound = 256 - 256 % kCodeLetters.size();
    while (code.size() < kCodeLength + 1) {
        for (const char c : randomBytes(16)) {
            const auto byte = static_cast<unsigned char>(c);
            // With 31 letters the bound is 256 - 8 = 248: byte 247 gives index 30, while 248 to
            // 255 are skipped. The size test drops the bytes left over once all 11 characters are
            // there.
            if (byte >= bound || code.size() == kCodeLength + 1)
                continue;
            if (code.size() == kCodeLength / 2)
                code += '-';
            code += kCodeLetters[byte % kCodeLetters.size()];
        }
    }
    return code;
}

std::optional<std::string> normalizedCode(const std::string &typed)
{
    std::string code;
    for (const char c : typed) {
        if (c == ' ' || c == '-')
            continue;
        const char upper = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
        // An eleventh letter is refused here, a short code after the loop; "abcde fghjk" becomes
        // ABCDEFGHJK.
        if (kCodeLetters.find(upper) == std::string::npos || code.size() == kCodeLength)
            return std::nullopt;
        code += upper;
    }
    if (code.size() != kCodeLength)
        return std::nullopt;
    return code;
}

std::string hash(const std::string &secret)
{
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char *>(secret.data()), secret.size(),
           reinterpret_cast<unsigned char *>(digest.data()));
    return digest;
}

std::string hexHash(const std::string &bytes)
{
    return QByteArray::fromStdString(hash(bytes)).toHex().toStdString();
}

// The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both.
bool sameHash(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}
} // namespace SyncSecret
