/*
 * Orders events by a pair, milliseconds first and counter second, and packs the pair into one
 * 64-bit number for text. next and merged set the counter to 0 when the wall clock is ahead, and
 * otherwise step past the highest value known through after.
 */
#include "sync/Hlc.h"

#include <algorithm>

namespace {
constexpr int COUNTER_BITS = 16;
constexpr int COUNTER_MAX = (1 << COUNTER_BITS) - 1;

Hlc after(qint64 millis, const Hlc &at)
{
    // Past the counter's room the value moves on a millisecond rather than wrap.
    return at.counter() >= COUNTER_MAX ? Hlc(millis + 1, 0) : Hlc(millis, at.counter() + 1);
}
} // namespace

Hlc Hlc::next(const Hlc &last, qint64 nowMillis)
{
    if (nowMillis > last.millis())
        return Hlc(nowMillis, 0);
    return after(last.millis(), last);
}

Hlc Hlc::merged(const Hlc &last, const Hlc &remote, qint64 nowMillis)
{
    const qint64 top = std::max({last.millis(), remote.millis(), nowMillis});
    if (top == nowMillis && top > last.millis() && top > remote.millis())
        return Hlc(top, 0);
    // Equal milliseconds are decided by the counter: last (1000, 3) and remote (1000, 7) at clock
    // 900 give (1000, 8).
    const Hlc &higher = std::max(last, remote);
    if (top == higher.millis())
        return after(top, higher);
    return Hlc(top, 0);
}

QString Hlc::text() const
{
    // The counter fills the low 16 bits: (1, 2) becomes 0000000000010002.
    const quint64 packed = (quint64(m_millis) << COUNTER_BITS) | quint64(m_counter);
    return QStringLiteral("%1").arg(packed, 16, 16, QLatin1Char('0'));
}

Hlc Hlc::fromText(const QString &text)
{
    bool ok = false;
    const quint64 packed = text.size() == 16 ? text.toULongLong(&ok, 16) : 0;
    if (!ok)
        return Hlc();
    return Hlc(qint64(packed >> COUNTER_BITS), int(packed & COUNTER_MAX));
}
