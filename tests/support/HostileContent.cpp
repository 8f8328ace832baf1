// SPDX-License-Identifier: Apache-2.0

#include "HostileContent.h"

namespace HostileContent {

QStringList texts()
{
    return {
        u"<b>bold</b> <i>&amp;</i> &lt;u&gt;"_qs,
        u"<img src=\"file:///etc/passwd\"><img src='http://tracker.example/x.png'>"_qs,
        u"<a href=\"javascript:alert(1)\">press</a> <style>* { color: red }</style>"_qs,
        u"<!DOCTYPE html><html><body background=\"http://tracker.example/\">body</body></html>"_qs,
        u"# Heading\n![](file:///etc/passwd) [link](http://tracker.example/)"_qs,
        u"\u202Egnp.exe\u202C \u2066left\u2069 \u2067right\u2069 \u200F\u061C"_qs,
        u"a\0b\x01"
        "c\td\re\nf\x1B[31mg\x7Fh\x85i\u2028j\u2029k"_qs,
        QString(3, QChar(0xD800)) + QString(3, QChar(0xDC00)) + QChar(0xFFFC) + QChar(0xFFFE),
        u"a"_qs + QString(2000, QChar(0x0301)),
        QString(500, u'\n'),
        QString(500, QChar(0x200B)),
        u"%1 %n %L1 \\u003cb\\u003e ${HOME} $(id) `id` %s %p"_qs,
        QString(),
    };
}

QStringList dangerousAddresses()
{
    return {
        u"javascript:alert(1)"_qs,
        u"javascript://origin.example/%0Aalert(1)"_qs,
        u"JaVaScRiPt:alert(1)"_qs,
        u"file:///etc/passwd"_qs,
        u"file://origin.example/share"_qs,
        u"FILE:/etc/passwd"_qs,
        u"data:text/html,<script>alert(1)</script>"_qs,
        u"ftp://origin.example/file"_qs,
        u"smb://origin.example/share"_qs,
        u"ssh://origin.example/"_qs,
        u"about:blank"_qs,
        u"vbscript:msgbox(1)"_qs,
        u"intent://origin.example/#Intent;scheme=https;end"_qs,
        u"x-terminal:ls"_qs,
        u"mailto:reader@origin.example"_qs,
        u"qrc:/qt/qml/CorvaniteInformation/icons/app-icon-128.png"_qs,
        u"http:"_qs,
        u"http:///path"_qs,
        u"https:origin.example"_qs,
        u"https://reader@origin.example/"_qs,
        u"https://reader:secret@origin.example/"_qs,
        u"https://origin.example@other.example/"_qs,
        u"https://origin.example/\u202Efdp.exe"_qs,
        u"https://origin.example/\nhttps://other.example/"_qs,
        u" https://origin.example/"_qs,
        u"//origin.example/"_qs,
        u"/etc/passwd"_qs,
        u"-e"_qs,
        QString(),
    };
}

QStringList schemes()
{
    return {u"javascript"_qs, u"file"_qs,   u"data"_qs,   u"ftp"_qs,      u"smb"_qs,
            u"ssh"_qs,        u"about"_qs,  u"qrc"_qs,    u"vbscript"_qs, u"intent"_qs,
            u"x-terminal"_qs, u"mailto"_qs, u"telnet"_qs, QString()};
}

InformationSignal saying(const QString& id, const QString& text)
{
    auto signal = sampleSignal(id);
    signal.title = text;
    signal.source = text;
    signal.summary = text;
    signal.why = text;
    signal.caveat = text;
    signal.digest = text;
    signal.updateSummary = text;
    signal.observedAt = text;
    signal.publishedAt = text;
    signal.relatedSources = {{text, u"https://one.example/"_qs}, {text, text}};
    signal.timeline = {{text, text, text, text}};
    signal.followTarget.label = text;
    signal.followTarget.scope = text;
    return signal;
}

InformationSignal leadingTo(const QString& id, const QString& address, bool blocked)
{
    auto signal = sampleSignal(id);
    signal.originalURL = blocked ? u"https://x.com/"_qs + id : address;
    signal.relatedSources = {{u"Related to "_qs + id, address}};
    signal.followTarget.url = address;
    signal.followTarget.discoveryRef = address;
    return signal;
}

QList<InformationSignal> addressSignals()
{
    QList<InformationSignal> signals;
    for (const auto& address : dangerousAddresses()) {
        const auto id = QString::number(signals.size());
        signals.append(leadingTo(id, address, false));
        signals.append(leadingTo(u"blocked "_qs + id, address, true));
    }
    return signals;
}

InformationSignal endless()
{
    auto signal = sampleSignal(u"endless"_qs);
    const auto addresses = dangerousAddresses();
    for (int i = 0; i < many; ++i) {
        const auto number = QString::number(i);
        signal.timeline.append({number, number, u"Event "_qs + number, number});
        signal.relatedSources.append(
            {i % 2 ? QString() : number, addresses.at(i % addresses.size())});
    }
    return signal;
}

InformationSignal wordy()
{
    auto signal = saying(u"wordy"_qs, QString(100000, u'W'));
    signal.lane = InformationLane::FounderStory;
    return signal;
}

void fill(SampleModel& sample)
{
    sample.signals = {endless()};
    for (const auto& text : texts()) {
        sample.signals.append(saying(u"<b>%1</b>"_qs.arg(sample.signals.size()), text));
    }
    sample.signals += addressSignals();
    // These lead: the rest is not of the last day.
    for (qsizetype i = 0; i < 3; ++i) {
        sample.signals[i].observedAt = sample.packAsOf;
    }
    sample.signals.append(wordy());
    while (sample.signals.size() < 3000) {
        sample.signals.append(sampleSignal(u"s%1"_qs.arg(sample.signals.size())));
    }

    QStringList featured;
    for (int i = 0; i < many; ++i) {
        featured.append(sample.signals.at((i + 1) % sample.signals.size()).id);
    }
    sample.selectionDays = {{u"2026-09-01"_qs, featured, many}, {QString(100000, u'9'), {}, -1}};
    for (const auto& text : texts()) {
        sample.selectionDays.append({u"on "_qs + text, {text, u"wordy"_qs}, 0});
    }
    for (int i = 0; i < many; ++i) {
        sample.selectionDays.append({u"2026-08-%1"_qs.arg(24 + i % 7),
                                     {i % 100 ? u"s100"_qs : u"wordy"_qs, QString::number(i)},
                                     i});
    }
}

} // namespace HostileContent
