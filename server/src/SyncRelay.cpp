/*
 * Judges sync requests and answers them as Reply objects, JSON in most cases. Creating a log and
 * joining one need no log token and hand one out; the other operations first find the calling
 * member through memberOf(). Database work goes through withStore(), which opens the store on
 * first use and turns its errors into a 503. Tokens and invitation codes leave in clear only in
 * the answer that creates them, while the store receives their hashes. The opened store is the
 * state requests share.
 */
#include "SyncRelay.h"

#include "Log.h"
#include "ServiceClock.h"
#include "SyncLimits.h"
#include "SyncSecret.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cmath>

namespace {
const char *const kJson = "application/json";
// One text for an unknown log and for a wrong token, so the answer does not tell whether a log
// exists.
const char *const kRefused = "Token missing or not valid for this log";
constexpr double kLargestSeq = 9007199254740991.0; // 2^53 - 1: exact in every JSON reader

// Joining times and invitation expiries both come from this clock, in milliseconds, so they can be
// compared.
std::int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(ServiceClock::now().time_since_epoch()).count();
}

Reply json(int status, const QJsonObject &object)
{
    Reply reply{status, QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString(), {}, {}};
    reply.contentType = kJson;
    return reply;
}

// On failure the refusal is filled in and nothing is returned; the other readers below follow the
// same pattern, and callers return the refusal as it is.
std::optional<QJsonObject> objectOf(const std::string &body, Reply &refusal)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(body), &error);
    // Valid JSON that is a list or is empty of an object is refused as well.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        refusal = Reply::error(400, "The body is not a JSON object");
        return std::nullopt;
    }
    return document.object();
}

bool isHlc(const QString &text)
{
    if (text.isEmpty() || text.size() > 64)
        return false;
    for (const QChar c : text) {
        // Allows codes 0x21 to 0x7e, which leaves out the space, control characters and DEL. The
        // value is not interpreted beyond that.
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
    }
    return true;
}

std::optional<std::int64_t> wholeNumber(const std::string &text, std::int64_t lowest, std::int64_t highest)
{
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars() takes no leading space or plus sign and reports empty or overflowing text as an
    // error. Comparing end refuses trailing characters: "12x" stops after 12 and is rejected.
    if (ec != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// One changeset of a push, or the refusal that names what is wrong with it.
std::optional<SyncStore::Incoming> incomingOf(const QJsonValue &value, std::size_t index, Reply &refusal)
{
    const std::string which = "Changeset " + std::to_string(index + 1) + ": ";
    const QJsonObject object = value.toObject();
    const QJsonValue seq = object.value(QStringLiteral("seq"));
    // A missing or non-numeric seq, and an entry that is not an object, end up as -1 and fail the
    // test below.
    const double n = seq.toDouble(-1);
    // JSON numbers arrive as doubles, so the upper bound comes before the cast to an integer:
    // beyond it two different numbers could become the same seq. 1.5 fails the floor test.
    if (!value.isObject() || !seq.isDouble() || n < 1 || n > kLargestSeq || std::floor(n) != n) {
        refusal = Reply::error(400, which + "seq must be a whole number from 1 to 2^53-1");
        return std::nullopt;
    }
    const QString hlc = object.value(QStringLiteral("hlc")).toString();
    if (!isHlc(hlc)) {
        refusal = Reply::error(400, which + "hlc must be 1 to 64 printable ASCII characters without spaces");
        return std::nullopt;
    }
    const QJsonValue data = object.value(QStringLiteral("data"));
    // Strict decoding: a stray character refuses the changeset rather than being skipped. A value
    // that is not a string would decode as empty, hence the isString() test; an empty string
    // itself is accepted as empty data.
    const auto decoded = QByteArray::fromBase64Encoding(data.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!data.isString() || !decoded) {
        refusal = Reply::error(400, which + "data must be base64");
        return std::nullopt;
    }
    // Measured after decoding; 4 MiB of data is about 5.3 MiB of base64 text.
    if (std::size_t(decoded.decoded.size()) > SyncLimits::kChangesetBytes) {
        refusal = Reply::error(413, which + "larger than 4 MiB");
        return std::nullopt;
    }
    return SyncStore::Incoming{std::int64_t(n), hlc.toStdString(), decoded.decoded.toStdString()};
}

std::optional<std::vector<SyncStore::Incoming>> pushOf(const std::string &body, Reply &refusal)
{
    const auto object = objectOf(body, refusal);
    if (!object)
        return std::nullopt;
    const QJsonValue list = object->value(QStringLiteral("changesets"));
    if (!list.isArray() || list.toArray().isEmpty()) {
        refusal = Reply::error(400, "changesets must be a list of one or more changesets");
        return std::nullopt;
    }
    const QJsonArray array = list.toArray();
    // Counted before anything is decoded.
    if (std::size_t(array.size()) > SyncLimits::kChangesetsPerPush) {
        refusal = Reply::error(413, "At most 500 changesets in one push");
        return std::nullopt;
    }
    std::vector<SyncStore::Incoming> changesets;
    for (qsizetype i = 0; i < array.size(); ++i) {
        // The first bad changeset refuses the whole push, so the store sees complete pushes only.
        auto incoming = incomingOf(array.at(i), std::size_t(i), refusal);
        if (!incoming)
            return std::nullopt;
        changesets.push_back(std::move(*incoming));
    }
    return changesets;
}

std::optional<std::string> deviceOf(const QJsonObject &object, Reply &refusal)
{
    // A missing device, or one that is not a string, becomes an empty text, which isDeviceId()
    // refuses.
    const std::string device = object.value(QStringLiteral("device")).toString().toStdString();
    if (!SyncRelay::isDeviceId(device)) {
        refusal = Reply::error(400, "device must be 1 to 64 letters, digits, '.', '_' or '-'");
        return std::nullopt;
    }
    return device;
}

// The answer to creating and to joining a log. The token appears here in clear and cannot be asked
// for again, since the store has only its hash.
QJsonObject membership(const std::string &log, const std::string &device, const std::string &token)
{
    return {{"log", QString::fromStdString(log)}, {"device", QString::fromStdString(device)},
            {"token", QString::fromStdString(token)}};
}
} // namespace

// The opener is only kept here, so constructing the relay does not need a reachable database.
SyncRelay::SyncRelay(StoreOpener opener) : m_opener(std::move(opener)) {}

bool SyncRelay::isDeviceId(const std::string &text)
{
    if (text.empty() || text.size() > 64)
        return false;
    for (const char c : text) {
        // Spelled out as ASCII ranges, so the result does not depend on the locale.
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
            || c == '_' || c == '-';
        if (!allowed)
            return false;
    }
    return true;
}

SyncStore *SyncRelay::store()
{
    // Held while opening, so requests arriving together open one store and the later ones wait for
    // it. It is released before the store is used: operations run side by side.
    const std::lock_guard lock(m_mutex);
    // A failed opening leaves m_store empty, so the next request tries again. Once set it is not
    // replaced here, which keeps the returned pointer valid.
    if (!m_store) {
        try {
            m_store = m_opener();
        } catch (const SyncStoreError &error) {
            Log::warning("sync: " + error.message);
        }
    }
    return m_store.get();
}

// Runs work on the opened store. The cause of a failure goes to the log, and the client gets only
// a general 503.
template <typename Work>
Reply SyncRelay::withStore(Work work)
{
    SyncStore *opened = store();
    if (!opened)
        return Reply::error(503, "The sync store is unavailable: please try again later");
    try {
        return work(*opened);
    } catch (const SyncStoreError &error) {
        Log::warning("sync: " + error.message);
        return Reply::error(503, "The sync store is unavailable: please try again later");
    }
}

std::optional<SyncStore::Member> SyncRelay::memberOf(SyncStore &store, const std::string &log,
                                                     const std::string &authorization)
{
    // The scheme must be spelled exactly so, with one space; its 7 characters are cut off below.
    if (!authorization.starts_with("Bearer "))
        return std::nullopt;
    const std::string given = SyncSecret::hash(authorization.substr(7));
    std::optional<SyncStore::Member> found;
    // Every member is compared, so the time taken says nothing about which one matched.
    for (SyncStore::Member &member : store.members(log)) {
        // A removed device is not in members(), so its token matches nothing.
        if (SyncSecret::sameHash(given, member.tokenHash))
            found = std::move(member);
    }
    return found;
}

Reply SyncRelay::createLog(const std::string &body)
{
    Reply refusal;
    const auto object = objectOf(body, refusal);
    // Whichever of the two steps fails has filled in the refusal, so one test covers both.
    const auto device = object ? deviceOf(*object, refusal) : std::nullopt;
    if (!device)
        return refusal;
    return withStore([&](SyncStore &store) {
        const std::string log = SyncSecret::logId();
        const std::string token = SyncSecret::token();
        // Stored before it is answered: if this throws, the client gets a 503 and no token that
        // would not work.
        store.createLog(log, *device, SyncSecret::hash(token), nowMs());
        Log::info("sync: log " + log + " created");
        return json(201, membership(log, *device, token));
    });
}

Reply SyncRelay::invite(const std::string &log, const std::string &authorization)
{
    return withStore([&](SyncStore &store) {
        const auto member = memberOf(store, log, authorization);
        if (!member)
            return Reply::error(403, kRefused);
        // Ownership is given in createLog() alone; devices that join are stored without it.
        if (!member->owner)
            return Reply::error(403, "Only the device that created this log can invite");
        const std::string code = SyncSecret::inviteCode();
        // 24 hours, that is 86,400,000 ms, from now.
        const std::int64_t expires = nowMs() + SyncLimits::kInviteLifetimeMs;
        // The normalized form is hashed because join() normalizes what the user enters before
        // hashing; the raw code could give another hash. Dereferencing relies on inviteCode()
        // producing codes that normalizedCode() accepts.
        store.addInvite(log, SyncSecret::hash(*SyncSecret::normalizedCode(code)), expires);
        return json(201, {{"code", QString::fromStdString(code)}, {"expires", double(expires)}});
    });
}

Reply SyncRelay::join(const std::string &body)
{
    Reply refusal;
    const auto object = objectOf(body, refusal);
    const auto device = object ? deviceOf(*object, refusal) : std::nullopt;
    if (!device)
        return refusal;
    const auto code = SyncSecret::normalizedCode(object->value(QStringLiteral("code")).toString().toStdString());
    // A code of the wrong form gets the same words as an unknown one, without asking the store.
    if (!code)
        return Reply::error(403, "Invitation code unknown, used or expired");
    return withStore([&](SyncStore &store) {
        const std::string token = SyncSecret::token();
        // The token is made beforehand, since its hash must be stored in the transaction that
        // spends the code. When the join fails it is simply dropped.
        const auto joined = store.join(SyncSecret::hash(*code), *device, SyncSecret::hash(token), nowMs());
        if (joined.outcome == SyncStore::JoinOutcome::BadCode)
            return Reply::error(403, "Invitation code unknown, used or expired");
        // The code is not spent in this case and can be used again with another device id.
        if (joined.outcome == SyncStore::JoinOutcome::DeviceActive)
            return Reply::error(409, "A device with this id is already a member of that log");
        Log::info("sync: a device joined log " + joined.log);
        return json(200, membership(joined.log, *device, token));
    });
}

Reply SyncRelay::devices(const std::string &log, const std::string &authorization)
{
    return withStore([&](SyncStore &store) {
        if (!memberOf(store, log, authorization))
            return Reply::error(403, kRefused);
        QJsonArray list;
        // Open to every member, not just the owner. The token hashes that members() also returns
        // are left out of the answer.
        for (const SyncStore::Member &member : store.members(log)) {
            list.append(QJsonObject{{"device", QString::fromStdString(member.device)},
                                    {"owner", member.owner},
                                    {"joined", double(member.joinedMs)}});
        }
        return json(200, {{"devices", list}});
    });
}

Reply SyncRelay::removeDevice(const std::string &log, const std::string &device, const std::string &authorization)
{
    return withStore([&](SyncStore &store) {
        const auto member = memberOf(store, log, authorization);
        if (!member)
            return Reply::error(403, kRefused);
        if (!member->owner)
            return Reply::error(403, "Only the device that created this log can remove devices");
        // Nothing here passes ownership on, so without its owner a log could no longer invite or
        // remove devices.
        if (member->device == device)
            return Reply::error(400, "The device that created this log cannot remove itself");
        // False for a device that was never in the log and for one already removed, so repeating a
        // removal gives 404.
        if (!store.removeDevice(log, device))
            return Reply::error(404, "No such device in this log");
        Log::info("sync: a device was removed from log " + log);
        return Reply{204, {}, {}, {}};
    });
}

Reply SyncRelay::push(const std::string &log, const std::string &authorization, const std::string &body)
{
    return withStore([&](SyncStore &store) {
        // The token first, so a stranger learns nothing from how the body is judged.
        const auto member = memberOf(store, log, authorization);
        if (!member)
            return Reply::error(403, kRefused);
        Reply refusal;
        // The refusal names the first thing wrong with the body; nothing has been written yet.
        const auto changesets = pushOf(body, refusal);
        if (!changesets)
            return refusal;
        // The device comes from the token, not from the body, so a member can push only under its
        // own id.
        const auto outcome = store.push(log, member->device, *changesets);
        if (outcome.conflictingSeq)
            return Reply::error(409, "seq " + std::to_string(*outcome.conflictingSeq)
                                         + " was already pushed with other content; nothing was stored");
        QJsonArray results;
        // One result per changeset, in the order pushed. stored is false for a repeat, whose
        // number is the one it got the first time.
        for (const SyncStore::Stored &stored : outcome.results) {
            results.append(QJsonObject{{"seq", double(stored.seq)}, {"number", double(stored.number)},
                                       {"stored", stored.stored}});
        }
        return json(200, {{"results", results}, {"last", double(outcome.last)}});
    });
}

Reply SyncRelay::pull(const std::string &log, const std::string &authorization, const std::string *after,
                      const std::string *limit)
{
    return withStore([&](SyncStore &store) {
        if (!memberOf(store, log, authorization))
            return Reply::error(403, kRefused);
        // A null pointer means the parameter was not given, and 0 starts at the first changeset.
        // The value is exclusive: after 7 begins with number 8.
        const auto from = after ? wholeNumber(*after, 0, std::numeric_limits<std::int64_t>::max()) : 0;
        if (!from)
            return Reply::error(400, "after must be a whole number, 0 or more");
        // A limit of 0 or above 1000 is refused rather than adjusted; without one it is 500.
        const auto most = limit ? wholeNumber(*limit, 1, SyncLimits::kPullMost) : SyncLimits::kPullDefault;
        if (!most)
            return Reply::error(400, "limit must be a whole number from 1 to 1000");
        // The byte limit counts the stored data, so the base64 in the answer is about a third
        // larger.
        const auto outcome = store.pull(log, *from, int(*most), SyncLimits::kPullBytes);
        QJsonArray list;
        for (const SyncStore::Changeset &changeset : outcome.changesets) {
            list.append(QJsonObject{
                {"number", double(changeset.number)},
                {"device", QString::fromStdString(changeset.device)},
                {"seq", double(changeset.seq)},
                {"hlc", QString::fromStdString(changeset.hlc)},
                {"data", QString::fromLatin1(QByteArray::fromStdString(changeset.data).toBase64())}});
        }
        // While more is true, the client asks again with the last number it received as after.
        return json(200, {{"changesets", list}, {"last", double(outcome.last)}, {"more", outcome.more}});
    });
}

Reply SyncRelay::putBlob(const std::string &log, const std::string &name, const std::string &authorization,
                         const std::string &bytes)
{
    return withStore([&](SyncStore &store) {
        if (!memberOf(store, log, authorization))
            return Reply::error(403, kRefused);
        // The name must be the hash of the bytes, written just as hexHash() writes it. That is why
        // the store may ignore a second upload under the same name: the bytes are the same.
        if (SyncSecret::hexHash(bytes) != name)
            return Reply::error(400, "The bytes do not have the SHA-256 the address names");
        const bool created = store.putBlob(log, name, bytes);
        // Repeating an upload succeeds too; only the status and text tell the two cases apart.
        return Reply{created ? 201 : 200, created ? "Stored" : "Already stored", {}, {}};
    });
}

Reply SyncRelay::blob(const std::string &log, const std::string &name, const std::string &authorization)
{
    return withStore([&](SyncStore &store) {
        if (!memberOf(store, log, authorization))
            return Reply::error(403, kRefused);
        auto bytes = store.blob(log, name);
        if (!bytes)
            return Reply::error(404, "No such blob in this log");
        // The bytes go out as stored, moved rather than copied because a blob can be large.
        Reply reply{200, std::move(*bytes), {}, {}};
        reply.contentType = "application/octet-stream";
        return reply;
    });
}
