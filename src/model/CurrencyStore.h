#pragma once

#include "model/Records.h"
#include "model/StoreSql.h"
#include "model/TripBudget.h"
#include "model/WindowKey.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The currencies with their last rates, the remembered rate of each currency pair, and the languages. Its SQL and its one row mapping; VelmoraDAO is its face.
class CurrencyStore {
public:
    explicit CurrencyStore(const StoreSql &sql);

    QList<Currency> getCurrencies();
    QStringList getCurrenciesArray();
    void createCurrency(Currency &currency);
    // Many at once, through one prepared statement (the seed list).
    void createCurrencies(QList<Currency> &currencies);
    void updateCurrencyRate(const QString &code, double rate);
    void updatePairRate(const CurrencyPairRate &rate);
    std::optional<CurrencyPairRate> getPairRate(const QString &paid, const QString &home);
    std::optional<QString> getLastCurrencyRate(const QString &code);
    void createLanguage(Language &language);
    void createLanguages(QList<Language> &languages);

private:

    StoreSql m_sql;
};
