#include "TestEnvironment.h"

#include "views/common/SelectorButton.h"

#include <QApplication>
#include <QImage>
#include <QTest>

// A button captioned with a stored value: shown as typed, never widening its screen.
class tst_SelectorButton : public QObject {
    Q_OBJECT
private slots:
    void storedAmpersandShowsLiterally();
    void longCaptionNeverWidensTheScreen();

private:
    static QImage shown(QPushButton &button);
};

QImage tst_SelectorButton::shown(QPushButton &button)
{
    button.setFixedSize(320, 44);
    return button.grab().toImage();
}

void tst_SelectorButton::storedAmpersandShowsLiterally()
{
    SelectorButton stored(QStringLiteral("Summer in Lisbon & London"));
    // A plain button shows a literal "&" only when it is doubled; unescaped it would
    // underline the next letter instead.
    QPushButton literal(QStringLiteral("Summer in Lisbon && London"));
    QPushButton mnemonic(QStringLiteral("Summer in Lisbon & London"));
    QCOMPARE(stored.text(), QStringLiteral("Summer in Lisbon & London"));
    QCOMPARE(shown(stored), shown(literal));
    QVERIFY(shown(stored) != shown(mnemonic));
}

void tst_SelectorButton::longCaptionNeverWidensTheScreen()
{
    SelectorButton button(QString(200, QLatin1Char('W')));
    QVERIFY(button.minimumSizeHint().width() <= 120);
    QCOMPARE(button.text().size(), 200);
}

VELMORA_TEST_MAIN(tst_SelectorButton)
#include "tst_SelectorButton.moc"
