/*
 * Keeps currencies, languages and the last known rate between two currencies in SQL tables.
 * Records turn into bound arguments through small helpers that single and batch inserts share, so
 * both write the same columns. Pair rates follow their own path: updatePairRate keeps the newest
 * by date, and getPairRate answers from either direction of a pair.
 */
#include "model/CurrencyStore.h"

#include "model/DatabaseError.h"
#include "model/DateTextMatch.h"
#include "model/PlainNumber.h"
#include "model/SqliteStatement.h"
#include "model/TransactionGuard.h"
#include "model/WindowedList.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace {

Currency currencyRow(const ResultRow &row)
{
    Currency currency;
    currency.loaded = true;
    currency.id = row.integer(QStringLiteral("id"));
    currency.curCode = row.textOrEmpty(QStringLiteral("code"));
    // The display text joins both columns: code EUR and name Euro give "EUR - Euro". currencyArgs
    // binds curName unchanged, so a currency to be stored carries the bare name. The last rate is
    // not filled in here; getLastCurrencyRate reads it.
    currency.curName = currency.curCode + QStringLiteral(" - ") + row.textOrEmpty(QStringLiteral("name"));
    return currency;
}

// OR REPLACE swaps out the whole row that clashes on a unique key, so storing a currency again
// also overwrites its last rate.
const QString INSERT_CURRENCY = QStringLiteral("INSERT OR REPLACE INTO currency (id, code, name, last_excRate) VALUES (?,?,?,?)");
const QString INSERT_LANGUAGE = QStringLiteral("INSERT OR REPLACE INTO language (id, code, name) VALUES (?,?,?)");

QVariantList currencyArgs(const Currency &currency)
{
    return {currency.id, textArg(currency.curCode), textArg(currency.curName), realArg(currency.last_excRate)};
}

QVariantList languageArgs(const Language &language)
{
    return {language.id, textArg(language.code), textArg(language.name)};
}

} // namespace

CurrencyStore::CurrencyStore(const StoreSql &sql)
    : m_sql(sql)
{
}

QList<Currency> CurrencyStore::getCurrencies()
{
    return m_sql.list(QStringLiteral("SELECT * FROM currency ORDER BY code"), {}, currencyRow);
}

QStringList CurrencyStore::getCurrenciesArray()
{
    QStringList texts;
    for (const Currency &currency : getCurrencies())
        texts.append(currency.curName);
    return texts;
}

void CurrencyStore::createCurrency(Currency &currency)
{
    m_sql.exec(INSERT_CURRENCY, currencyArgs(currency));
    currency.loaded = true;
}

void CurrencyStore::createCurrencies(QList<Currency> &currencies)
{
    QList<QVariantList> rows;
    rows.reserve(currencies.size());
    for (const Currency &currency : std::as_const(currencies))
        rows.append(currencyArgs(currency));
    // The records are marked loaded after the whole batch has returned; an exception from it
    // leaves them all unmarked.
    m_sql.execEach(INSERT_CURRENCY, rows);
    for (Currency &currency : currencies)
        currency.loaded = true;
}

void CurrencyStore::updateCurrencyRate(const QString &code, double rate)
{
    // A code without a row updates nothing; no currency is added here.
    m_sql.exec(QStringLiteral("UPDATE currency SET last_excRate = ? WHERE CODE = ?"), {realArg(rate), textArg(code)});
}

// Keeps one row per ordered pair. With the 10th stored, a rate of the 8th is dropped, while one of
// the 10th or later replaces it; a missing date on either side lets the new rate in. Dates compare
// as text, so their form must sort by day.
void CurrencyStore::updatePairRate(const CurrencyPairRate &rate)
{
    // A rate of an earlier day (asked for an older expense) does not replace a newer one.
    m_sql.exec(QStringLiteral("INSERT INTO currency_pair_rate (paidCurrency, homeCurrency, rate, rateDate) VALUES (?,?,?,?) "
                        "ON CONFLICT (paidCurrency, homeCurrency) DO UPDATE SET rate = excluded.rate, rateDate = excluded.rateDate "
                        "WHERE excluded.rateDate IS NULL OR currency_pair_rate.rateDate IS NULL "
                        "OR excluded.rateDate >= currency_pair_rate.rateDate"),
         {textArg(rate.paidCurrency), textArg(rate.homeCurrency), realArg(rate.rate), textArg(rate.rateDate)});
}

std::optional<CurrencyPairRate> CurrencyStore::getPairRate(const QString &paid, const QString &home)
{
    const auto stored = [this](const QString &from, const QString &to) -> std::optional<CurrencyPairRate> {
        SqliteStatement statement(m_sql.db(),
                                  QStringLiteral("SELECT rate, rateDate FROM currency_pair_rate WHERE paidCurrency = ? AND homeCurrency = ?"),
                                  {textArg(from), textArg(to)});
        std::optional<CurrencyPairRate> found;
        // A stored rate of zero or less counts as not found, which also keeps the inversion below
        // from dividing by zero.
        if (statement.next() && statement.real(0) > 0) {
            const ResultRow row(statement);
            found = CurrencyPairRate{true, from, to, statement.real(0), row.text(QStringLiteral("rateDate"))};
        }
        return found;
    };
    // The direct pair wins even where the reverse one has a later date.
    if (std::optional<CurrencyPairRate> direct = stored(paid, home))
        return direct;
    // The reverse pair serves too: a rate of CAD into EUR is the inverse of EUR into CAD.
    std::optional<CurrencyPairRate> reverse = stored(home, paid);
    if (!reverse)
        return std::nullopt;
    // With 0.8 stored for CAD into EUR, asking for EUR into CAD gives 1 / 0.8 = 1.25, dated as the
    // stored rate is.
    return CurrencyPairRate{true, paid, home, 1.0 / reverse->rate, reverse->rateDate};
}

std::optional<QString> CurrencyStore::getLastCurrencyRate(const QString &code)
{
    QSqlQuery query = m_sql.run(QStringLiteral("SELECT last_excRate FROM currency WHERE code = ?"), {textArg(code)});
    // An unknown code and a currency without a rate both give nullopt, so neither reads as a rate
    // of 0.
    if (!query.next() || query.value(0).isNull())
        return std::nullopt;
    const QString rate = plainNumber(query.value(0).toDouble());
    // Ends the read once the value is copied out, so the statement does not stay active on the
    // connection.
    query.finish();
    return rate;
}

void CurrencyStore::createLanguage(Language &language)
{
    m_sql.exec(INSERT_LANGUAGE, languageArgs(language));
    language.loaded = true;
}

void CurrencyStore::createLanguages(QList<Language> &languages)
{
    QList<QVariantList> rows;
    rows.reserve(languages.size());
    for (const Language &language : std::as_const(languages))
        rows.append(languageArgs(language));
    m_sql.execEach(INSERT_LANGUAGE, rows);
    for (Language &language : languages)
        language.loaded = true;
}
