#include "TestEnvironment.h"

#include "platform/SaveDialog.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The real save dialog opens in Documents, then where the traveller last saved, never in the
// program's working folder.
class tst_SaveDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensInDocumentsThenInTheLastFolder();
    void aFolderSinceRemovedFallsBackToDocuments();

private:
    // Opens the real dialog, notes the folder it shows and answers with answer (empty: cancel).
    QString save(const QString &answer);

    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_oldHome;
    QString m_shownFolder;
};

void tst_SaveDialog::init()
{
    TestEnvironment::freshDatabase();
    m_oldHome = qgetenv("HOME");
    // A home without a Documents folder, as on a fresh account.
    m_home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", QFile::encodeName(m_home->path()));
    m_shownFolder.clear();
}

void tst_SaveDialog::cleanup()
{
    qputenv("HOME", m_oldHome);
}

QString tst_SaveDialog::save(const QString &answer)
{
    QTimer::singleShot(0, this, [this, answer] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        m_shownFolder = dialog->directory().absolutePath();
        if (answer.isEmpty())
            return dialog->reject();
        dialog->selectFile(answer);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    return Platform::chooseSaveFile(nullptr, QStringLiteral("Save as"), QStringLiteral("Paris.csv"),
                                    QStringLiteral("CSV files"), {QStringLiteral("*.csv")});
}

void tst_SaveDialog::opensInDocumentsThenInTheLastFolder()
{
    QVERIFY(save(QString()).isEmpty());
    const QString documents = QDir(m_home->path()).filePath(QStringLiteral("Documents"));
    QCOMPARE(m_shownFolder, documents);
    // A cancelled dialog changes nothing.
    QVERIFY(save(QString()).isEmpty());
    QCOMPARE(m_shownFolder, documents);

    QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("trips/2026")));
    const QString chosen = QDir(m_home->path()).filePath(QStringLiteral("trips/2026/paris.csv"));
    QCOMPARE(save(chosen), chosen);
    QVERIFY(save(QString()).isEmpty());
    QCOMPARE(m_shownFolder, QFileInfo(chosen).absolutePath());
    // Kept in the settings, for the next start.
    QCOMPARE(Settings::lastSaveFolder(), QFileInfo(chosen).absolutePath());
}

void tst_SaveDialog::aFolderSinceRemovedFallsBackToDocuments()
{
    QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("usb")));
    const QString chosen = QDir(m_home->path()).filePath(QStringLiteral("usb/paris.csv"));
    QCOMPARE(save(chosen), chosen);
    QVERIFY(QDir(m_home->path()).rmdir(QStringLiteral("usb")));
    QVERIFY(save(QString()).isEmpty());
    QCOMPARE(m_shownFolder, QDir(m_home->path()).filePath(QStringLiteral("Documents")));
}

VELMORA_TEST_MAIN(tst_SaveDialog)
#include "tst_SaveDialog.moc"
