// SPDX-License-Identifier: Apache-2.0

#include "InformationSignal.h"

#include "InformationSourceEntry.h"
#include "SampleSignal.h"
#include "Subject.h"

#include <QTest>

namespace {

constexpr auto Open = OriginalReachability::Open;
constexpr auto Spotty = OriginalReachability::Spotty;
constexpr auto Blocked = OriginalReachability::Blocked;

constexpr double firstObserved = 1'788'307'200; // 2026-09-02T00:00:00Z
constexpr double anHour = 3600;

InformationSignal at(const QString& originalURL)
{
    InformationSignal signal = sampleSignal(u"s"_qs);
    signal.originalURL = originalURL;
    return signal;
}

/// A blocked signal with related sources at these addresses, labelled by their place.
InformationSignal blockedWith(const QStringList& addresses)
{
    InformationSignal signal = at(u"https://x.com/post"_qs);
    for (const QString& address : addresses) {
        signal.relatedSources.append({QString::number(signal.relatedSources.size()), address});
    }
    return signal;
}

InformationSignal fullSignal()
{
    InformationSignal signal = sampleSignal(u"s"_qs);
    signal.publishedAt = u"2026-08-22T13:16:05.000Z"_qs;
    signal.relatedSources = {{u"官网"_qs, u"https://related.example/"_qs}};
    signal.updateSummary = u"变化"_qs;
    signal.digest = u"要点"_qs;
    signal.timeline = {{u"8 月 25 日"_qs, u"2026-08-25T00:00:00Z"_qs, u"出现"_qs, u"榜单"_qs}};
    signal.followTarget.discoveryRef = u"discovery#1"_qs;
    signal.ingestion.observationRef = u"observation#1"_qs;
    signal.ingestion.changeRef = u"change#1"_qs;
    signal.ingestion.supportingEvidence = {
        {InformationSupportingEvidenceRole::BusinessFact, u"o#2"_qs, u"c#2"_qs}};
    return signal;
}

} // namespace

class InformationSignalTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hostDecidesReachabilityAndAlternate_data()
    {
        QTest::addColumn<OriginalReachability>("reachability");
        QTest::addColumn<bool>("isAlternate");

        const auto row = [](const char* host, OriginalReachability reachability, bool isAlternate) {
            QTest::newRow(host) << reachability << isAlternate;
        };
        row("news.ycombinator.com", Blocked, false);
        row("x.com", Blocked, false);
        row("twitter.com", Blocked, false);
        row("www.twitter.com", Blocked, true);
        row("youtube.com", Blocked, false);
        row("www.youtube.com", Blocked, false);
        row("youtu.be", Blocked, false);
        row("reddit.com", Blocked, false);
        row("www.reddit.com", Blocked, true);
        row("t.me", Blocked, false);
        row("openai.com", Blocked, false);
        row("chatgpt.com", Blocked, true);
        row("platform.openai.com", Blocked, true);
        row("google.com", Blocked, false);
        row("www.google.com", Blocked, false);
        row("blog.google", Blocked, true);
        row("github.com", Spotty, true);
        row("gist.github.com", Spotty, true);
        row("raw.githubusercontent.com", Spotty, true);
        row("github.io", Spotty, true);

        row("www.x.com", Open, true);
        row("mobile.twitter.com", Open, true);
        row("chat.openai.com", Open, true);
        row("someone.github.io", Open, true);
        row("www.github.com", Open, true);
        row("x.com.example.org", Open, true);
        row("notx.com", Open, true);
        row("www.producthunt.com", Open, true);
    }

    void hostDecidesReachabilityAndAlternate()
    {
        QFETCH(bool, isAlternate);
        const QString address =
            u"https://"_qs + QLatin1String(QTest::currentDataTag()) + u"/a?b#c"_qs;

        QTEST(at(address).originalReachability(), "reachability");
        QCOMPARE(blockedWith({address}).reachableAlternate().has_value(), isAlternate);
    }

    void reachabilityLooksAtTheHostOnly_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<OriginalReachability>("reachability");

        QTest::newRow("upper case") << u"HTTPS://NEWS.YCombinator.COM/item?id=1"_qs << Blocked;
        QTest::newRow("port") << u"https://x.com:8443/"_qs << Blocked;
        QTest::newRow("user") << u"https://user:secret@github.com/"_qs << Spotty;
        QTest::newRow("other scheme") << u"ftp://youtu.be/"_qs << Blocked;
        QTest::newRow("no path") << u"https://t.me?x"_qs << Blocked;
        QTest::newRow("characters beyond ASCII in the path")
            << u"https://x.com/搜索 结果"_qs << Blocked;
        QTest::newRow("trailing dot") << u"https://x.com./"_qs << Open;
        QTest::newRow("in the path") << u"https://evil.example/x.com"_qs << Open;
        QTest::newRow("in the user") << u"https://x.com@evil.example/"_qs << Open;
        QTest::newRow("empty") << u""_qs << Open;
        QTest::newRow("no scheme") << u"x.com/a"_qs << Open;
        QTest::newRow("no host") << u"https:///x.com"_qs << Open;
        QTest::newRow("no address") << u"not an address"_qs << Open;
        QTest::newRow("bad host") << u"https://x com/"_qs << Open;
    }

    void reachabilityLooksAtTheHostOnly()
    {
        QFETCH(QString, address);
        QTEST(at(address).originalReachability(), "reachability");
    }

    void alternateIsTheFirstThatQualifies_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<std::optional<int>>("place");

        const std::optional<int> none;
        QTest::newRow("none given") << QStringList() << none;
        QTest::newRow("twitter's www host before an unlisted site")
            << QStringList{u"https://www.twitter.com/a"_qs, u"https://ok.example/"_qs}
            << std::optional(0);
        QTest::newRow("excluded hosts only")
            << QStringList{u"https://twitter.com/a"_qs, u"https://www.youtube.com/b"_qs,
                           u"https://T.ME/c"_qs}
            << none;
        QTest::newRow("excluded, then unlisted")
            << QStringList{u"https://google.com/a"_qs, u"https://ok.example/"_qs}
            << std::optional(1);
        QTest::newRow("excluded, then spotty")
            << QStringList{u"https://openai.com/a"_qs, u"https://github.com/a"_qs}
            << std::optional(1);
        QTest::newRow("without a host, then unlisted")
            << QStringList{u""_qs, u"relative/path"_qs, u"mailto:a@b.example"_qs, u"no address"_qs,
                           u"https://ok.example/"_qs}
            << std::optional(4);
    }

    void alternateIsTheFirstThatQualifies()
    {
        QFETCH(QStringList, addresses);
        QFETCH(std::optional<int>, place);
        const auto signal = blockedWith(addresses);

        QCOMPARE(signal.reachableAlternate(),
                 place ? std::optional(signal.relatedSources.at(*place)) : std::nullopt);
    }

    void onlyABlockedOriginalHasAnAlternate()
    {
        InformationSignal signal = blockedWith({u"https://ok.example/"_qs});
        QVERIFY(signal.reachableAlternate());
        signal.originalURL = u"https://github.com/a"_qs;
        QVERIFY(!signal.reachableAlternate());
        signal.originalURL = u"https://open.example/"_qs;
        QVERIFY(!signal.reachableAlternate());
    }

    void tellsHowLongAgoItWasVerified_data()
    {
        QTest::addColumn<double>("age");
        QTest::addColumn<std::optional<QString>>("label");

        const auto none = std::optional<QString>();
        const auto some = [](const QString& text) { return std::optional(text); };
        QTest::newRow("in the future") << -0.001 << none;
        QTest::newRow("this moment") << 0.0 << some(u"刚刚核验"_qs);
        QTest::newRow("just under an hour") << anHour - 0.001 << some(u"刚刚核验"_qs);
        QTest::newRow("one hour") << anHour << some(u"1 小时前核验"_qs);
        QTest::newRow("just under two hours") << 2 * anHour - 0.001 << some(u"1 小时前核验"_qs);
        QTest::newRow("five hours") << 5 * anHour << some(u"5 小时前核验"_qs);
        QTest::newRow("23.9 hours") << 23.9 * anHour << some(u"23 小时前核验"_qs);
        QTest::newRow("24 hours") << 24 * anHour << some(u"昨天核验"_qs);
        QTest::newRow("just under 48 hours") << 48 * anHour - 0.001 << some(u"昨天核验"_qs);
        QTest::newRow("48 hours") << 48 * anHour << none;
        QTest::newRow("years") << 1e9 << none;
    }

    void tellsHowLongAgoItWasVerified()
    {
        QFETCH(double, age);
        InformationSignal signal = sampleSignal(u"s"_qs);
        signal.observedAt = u"2026-09-02T00:00:00Z"_qs;

        QTEST(signal.relativeObservedLabel(firstObserved + age), "label");
    }

    void readsTheTimeOfVerificationInEveryForm()
    {
        InformationSignal signal = sampleSignal(u"s"_qs);
        signal.observedAt = u"2026-09-02T00:00:00.500Z"_qs;
        QCOMPARE(signal.relativeObservedLabel(firstObserved + anHour), u"刚刚核验"_qs);
        signal.observedAt = u"2026-09-02T08:00:00+08:00"_qs;
        QCOMPARE(signal.relativeObservedLabel(firstObserved + anHour), u"1 小时前核验"_qs);
        signal.observedAt = u"yesterday"_qs;
        QCOMPARE(signal.relativeObservedLabel(firstObserved), std::nullopt);
    }

    void everyFieldCounts_data()
    {
        QTest::addColumn<InformationSignal>("other");

        const auto row = [](const char* field, auto change) {
            InformationSignal signal = fullSignal();
            change(signal);
            QTest::newRow(field) << signal;
        };
        const auto text = u"other"_qs;
        row("id", [&](auto& s) { s.id = text; });
        row("kind", [](auto& s) { s.kind = InformationSignalKind::Update; });
        row("lane", [](auto& s) { s.lane = InformationLane::Workflow; });
        row("publishedAt", [&](auto& s) { s.publishedAt = text; });
        row("observedAt", [&](auto& s) { s.observedAt = text; });
        row("originalURL", [&](auto& s) { s.originalURL = text; });
        row("source", [&](auto& s) { s.source = text; });
        row("title", [&](auto& s) { s.title = text; });
        row("summary", [&](auto& s) { s.summary = text; });
        row("updateSummary absent", [](auto& s) { s.updateSummary.reset(); });
        row("updateSummary empty", [](auto& s) { s.updateSummary = QString(); });
        row("digest", [&](auto& s) { s.digest = text; });
        row("why", [&](auto& s) { s.why = text; });
        row("caveat", [&](auto& s) { s.caveat = text; });

        row("relatedSources", [](auto& s) { s.relatedSources.clear(); });
        row("related label", [&](auto& s) { s.relatedSources[0].label = text; });
        row("related url", [&](auto& s) { s.relatedSources[0].url = text; });

        row("timeline", [](auto& s) { s.timeline.append(s.timeline); });
        row("event dateLabel", [&](auto& s) { s.timeline[0].dateLabel = text; });
        row("event date", [&](auto& s) { s.timeline[0].date = text; });
        row("event summary", [&](auto& s) { s.timeline[0].summary = text; });
        row("event source", [&](auto& s) { s.timeline[0].source = text; });

        row("target id", [&](auto& s) { s.followTarget.id = text; });
        row("target label", [&](auto& s) { s.followTarget.label = text; });
        row("target scope", [&](auto& s) { s.followTarget.scope = text; });
        row("target url", [&](auto& s) { s.followTarget.url = text; });
        row("target updateMode", [](auto& s) {
            s.followTarget.updateMode = InformationFollowUpdateMode::EditorialWatch;
        });
        row("target discoveryRef", [](auto& s) { s.followTarget.discoveryRef.reset(); });

        row("adapter", [&](auto& s) { s.ingestion.adapter = text; });
        row("evidenceClass",
            [](auto& s) { s.ingestion.evidenceClass = InformationEvidenceClass::TeamReport; });
        row("observationRef", [&](auto& s) { s.ingestion.observationRef = text; });
        row("changeRef", [](auto& s) { s.ingestion.changeRef.reset(); });
        row("evidence role", [](auto& s) {
            s.ingestion.supportingEvidence[0].role = InformationSupportingEvidenceRole::ProductFact;
        });
        row("evidence observationRef",
            [&](auto& s) { s.ingestion.supportingEvidence[0].observationRef = text; });
        row("evidence changeRef",
            [&](auto& s) { s.ingestion.supportingEvidence[0].changeRef = text; });
    }

    void everyFieldCounts()
    {
        QFETCH(InformationSignal, other);
        const InformationSignal signal = fullSignal();

        QVERIFY(other != signal);
        QVERIFY(qHash(other) != qHash(signal));
    }

    void equalSignalsHashEqually()
    {
        QCOMPARE(fullSignal(), fullSignal());
        QCOMPARE(qHash(fullSignal()), qHash(fullSignal()));
        QVERIFY(qHash(fullSignal(), 1) != qHash(fullSignal(), 2));
    }

    void everyFieldOfASourceEntryCounts()
    {
        const InformationSourceEntry entry{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs};
        for (const auto field : {&InformationSourceEntry::id, &InformationSourceEntry::name,
                                 &InformationSourceEntry::kind, &InformationSourceEntry::take,
                                 &InformationSourceEntry::url}) {
            InformationSourceEntry other = entry;
            other.*field = u"other"_qs;
            QVERIFY(other != entry);
            QVERIFY(qHash(other) != qHash(entry));
        }
    }
};

TEST_SUBJECT(InformationSignalTest)
#include "InformationSignalTest.moc"
