#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTest>
#include <memory>

#include <network/networkservice.h>

#include "cloudserver.h"
#include "journey.h"

// A project of a cloud model written through the menu: the cloud's address among the
// settings' hidden rows, the cloud login, the gateway login and the upload to the tests' cloud.
class JourneyCloud : public QObject {
    Q_OBJECT

private:
    CloudServer cloud;
    std::unique_ptr<Journey> user;

private slots:
    void initTestCase()
    {
        QVERIFY2(cloud.start(), qPrintable(cloud.errorString()));
        QVERIFY(cloud.set({{"gateways", QJsonArray{QJsonObject{{"name", "Halle 3"}, {"serial", "KQ-1001"}, {"type", "kq207m"}}}}}));
        user = std::make_unique<Journey>();
        QVERIFY(user->start());
        // The machine trusts the cloud's certificate, as it trusts the real cloud's.
        network::NetworkService::m_instance->addCaCertificates(cloud.certificateAuthority());
    }
    void cleanupTestCase() { user.reset(); }

    // 13. The project reaches the gateway the cloud account has: the cloud receives the same
    // file as the one saved.
    void aCloudModelIsWrittenThroughTheCloud()
    {
        QVERIFY(user->menu(QStringLiteral("&App-Einstellungen...")));
        QVERIFY(user->waitForDialog());
        QVERIFY(user->pressRepeatedly(QStringLiteral("Sprache"), 5));
        QVERIFY(user->type(QStringLiteral("cloudAddressField"), cloud.address()));
        QVERIFY(user->click(QStringLiteral("okSettingsButton")));
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogCount() == 0; }));

        QVERIFY(user->createProject(QStringLiteral("TARVINO hebdo"), 2, QStringLiteral("Tarvino Rix3 Weekly 2 Cloud"),
                                    QStringLiteral("Wolke")));
        QVERIFY(user->drawInGrid(QStringLiteral("Ein"), 0, 7 * 60, 4, 7 * 60));
        const QString saved = QDir::home().filePath(QStringLiteral("Wolke.ot2"));
        QVERIFY(user->saveInto(saved));

        QVERIFY(user->menu(QStringLiteral("Programm TARVINO rix2/rix3")));
        QVERIFY(user->waitForPopup(QStringLiteral("cloudLoginPopup")));
        QVERIFY(!user->shows(QStringLiteral("transferMediumPopup")));
        QVERIFY(user->type(QStringLiteral("cloudUserField"), QStringLiteral("anna@example.com")));
        QVERIFY(user->type(QStringLiteral("cloudPasswordField"), QStringLiteral("Geheim-42!")));
        QVERIFY(user->click(QStringLiteral("cloudLoginButton")));
        QVERIFY(user->waitForPopup(QStringLiteral("gatewayLoginPopup"), 20000));
        QCOMPARE(user->text(QStringLiteral("gatewayLoginText")), QStringLiteral("Anmelden am Gerät KQ-1001"));
        QVERIFY(user->type(QStringLiteral("gatewayUserField"), QStringLiteral("admin")));
        QVERIFY(user->type(QStringLiteral("gatewayPasswordField"), QStringLiteral("gw-pass")));
        QVERIFY(user->click(QStringLiteral("gatewayLoginButton")));
        QVERIFY(ViewHarness::waitFor([this] {
            return user->text(QStringLiteral("gatewayLoginMessage")) == QStringLiteral("Die Schaltzeiten wurden korrekt im Gerät gespeichert.");
        }, 20000));
        QVERIFY(user->click(QStringLiteral("okButton")));
        QVERIFY(user->popupsClosed());

        const QJsonArray uploads = cloud.state().value(QLatin1String("uploads")).toArray();
        QCOMPARE(uploads.size(), 1);
        const QJsonObject upload = uploads.first().toObject();
        QCOMPARE(upload.value(QLatin1String("serial")).toString(), QStringLiteral("KQ-1001"));
        QCOMPARE(upload.value(QLatin1String("fileName")).toString(), QStringLiteral("Wolke.ot2"));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(upload.value(QLatin1String("content")).toString(), QString::fromUtf8(file.readAll()));
        QVERIFY(ViewHarness::waitFor([this] { return cloud.state().value(QLatin1String("logouts")).toInt() == 1; }));
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    JourneyCloud test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journey_cloud.moc"
