#pragma once

#include "model/Records.h"
#include "views/TabView.h"

#include <QList>

class QVBoxLayout;

// The Utilities screen: packing list, links, contacts and the currency converter.
class UtilitiesView : public TabView {
    Q_OBJECT
public:
    explicit UtilitiesView(QWidget *parent = nullptr);

    void loadData() override;

    QList<Currency> ddCurrencies;

private:
    QVBoxLayout *m_layout;
};
