// SPDX-License-Identifier: Apache-2.0

#include "ProductSite.h"
#include "Subject.h"

#include <QTest>

class ProductSiteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takesASecureOrLoopbackOrigin_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("isTaken");

        const auto row = [](const QString& origin, bool isTaken) {
            QTest::newRow(qPrintable(origin)) << origin << isTaken;
        };
        row(u"https://corvanite.example"_qs, true);
        row(u"https://corvanite.example/"_qs, true);
        row(u"https://corvanite.example:8443/base"_qs, true);
        row(u"http://127.0.0.1:8080"_qs, true);
        row(u"http://127.3.2.1"_qs, true);
        row(u"http://localhost:8080"_qs, true);
        row(u"http://[::1]:8080"_qs, true);
        row(u"http://corvanite.example"_qs, false);
        row(u"http://localhost.corvanite.example"_qs, false);
        row(u"http://evil-localhost"_qs, false);
        row(u"http://evil.localhost"_qs, false);
        row(u"http://128.0.0.1"_qs, false);
        row(u"ftp://corvanite.example"_qs, false);
        row(u"corvanite.example"_qs, false);
        row(u"https:///pack"_qs, false);
        row(u"https:corvanite.example"_qs, false);
        row(u"https://reader@corvanite.example"_qs, false);
        row(u"https://reader:secret@corvanite.example"_qs, false);
        row(u"https://corvanite.example?reader=1"_qs, false);
        row(u"https://corvanite.example#top"_qs, false);
        row(u"https://corvanite example"_qs, false);
        row(QString(), false);
    }

    void takesASecureOrLoopbackOrigin()
    {
        QFETCH(QString, origin);

        QTEST(ProductSite::fromOrigin(origin).has_value(), "isTaken");
    }

    void joinsWithOneSlash_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("joined");

        QTest::newRow("slash in path")
            << u"https://a.example"_qs << u"/about"_qs << u"https://a.example/about"_qs;
        QTest::newRow("slash in base")
            << u"https://a.example/"_qs << u"about"_qs << u"https://a.example/about"_qs;
        QTest::newRow("slash in both")
            << u"https://a.example/"_qs << u"/about"_qs << u"https://a.example/about"_qs;
        QTest::newRow("slash in neither")
            << u"https://a.example"_qs << u"about"_qs << u"https://a.example/about"_qs;
        QTest::newRow("many slashes in base")
            << u"https://a.example//"_qs << u"/about"_qs << u"https://a.example/about"_qs;
        QTest::newRow("base with a path") << u"https://a.example/site/"_qs << u"/feed.xml"_qs
                                          << u"https://a.example/site/feed.xml"_qs;
        QTest::newRow("port") << u"http://127.0.0.1:8080"_qs << u"/method"_qs
                              << u"http://127.0.0.1:8080/method"_qs;
    }

    void joinsWithOneSlash()
    {
        QFETCH(QString, origin);
        QFETCH(QString, path);

        QTEST(ProductSite::fromOrigin(origin).value().url(path).toString(), "joined");
    }

    void namesItsHost_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("host");

        QTest::newRow("plain") << u"https://corvanite.example/base"_qs << u"corvanite.example"_qs;
        QTest::newRow("capitals") << u"https://Corvanite.Example"_qs << u"corvanite.example"_qs;
        QTest::newRow("port") << u"https://corvanite.example:8443"_qs << u"corvanite.example"_qs;
        QTest::newRow("international") << u"https://信息.example"_qs << u"xn--vuq861b.example"_qs;
    }

    void namesItsHost()
    {
        QFETCH(QString, origin);

        QTEST(ProductSite::fromOrigin(origin).value().host(), "host");
    }

    void ownsWhatLiesOnItsHost_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("isOwn");

        const auto row = [](const QString& origin, const QString& address, bool isOwn) {
            QTest::addRow("%s, %s", qUtf8Printable(origin), qUtf8Printable(address))
                << origin << address << isOwn;
        };
        const QString site = u"https://corvanite.example/base"_qs;
        row(site, u"https://corvanite.example/base/pack.json"_qs, true);
        row(site, u"https://corvanite.example/elsewhere"_qs, true);
        row(site, u"https://CORVANITE.example/"_qs, true);
        row(site, u"https://corvanite.example:8443/"_qs, true);
        row(site, u"https://www.corvanite.example/"_qs, true);
        row(u"https://www.corvanite.example"_qs, u"https://corvanite.example/"_qs, true);
        row(u"http://127.0.0.1:8080"_qs, u"http://127.0.0.1:8081/"_qs, true);
        row(u"https://信息.example"_qs, u"https://xn--vuq861b.example/"_qs, true);
        row(site, u"http://corvanite.example/"_qs, false);
        row(site, u"ftp://corvanite.example/"_qs, false);
        row(site, u"https://example/"_qs, false);
        row(site, u"https://a.example/"_qs, false);
        row(site, u"https://cdn.corvanite.example/"_qs, false);
        row(site, u"https://evil-corvanite.example/"_qs, false);
        row(site, u"https://evil-www.corvanite.example/"_qs, false);
        row(site, u"https://corvanite.example.a.example/"_qs, false);
        row(site, u"https://corvanite.example@a.example/"_qs, false);
        row(site, u"https://reader@corvanite.example/"_qs, false);
        row(site, u"https:///pack.json"_qs, false);
        row(site, u"/pack.json"_qs, false);
        row(u"http://127.0.0.1"_qs, u"https://127.0.0.1/"_qs, false);
        row(u"http://127.0.0.1"_qs, u"http://localhost/"_qs, false);
    }

    void ownsWhatLiesOnItsHost()
    {
        QFETCH(QString, origin);
        QFETCH(QString, address);

        QTEST(ProductSite::fromOrigin(origin).value().owns(QUrl(address)), "isOwn");
    }
};

TEST_SUBJECT(ProductSiteTest)
#include "ProductSiteTest.moc"
