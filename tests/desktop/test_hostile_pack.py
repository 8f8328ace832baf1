#!/usr/bin/python3
# SPDX-License-Identifier: Apache-2.0
"""A stored pack that means no good is drawn like any other: no file and no connection more."""

import json
import re
import unittest
from pathlib import Path

from desktop_test import PROGRAM, SEED, DesktopTest
from program import Program
from tracing import can_trace, normalised, traced, whole
from world import World

SURFACES = ["已收下", "周报", "往期", "信源", "今天"]

MANY = 10000
MAXIMUM_PACK_BYTES = 1500000

ODD = "\u202egnp.exe\u202c \u2066left\u2069 \u200f\u061c \u0001\u001b[31m\u007f\u0085\ufffc"
"""In both packs: characters that need fonts of their own."""

MARKUP = (
    '<b>bold</b> <img src="file:///etc/passwd"><img src="http://tracker.example/x.png"> '
    '<a href="javascript:alert(1)">&amp;</a> <style>@import url(file:///etc/hosts)</style> '
    "![](file:///etc/passwd) $(touch /tmp/touched) `id`"
)
ADDRESSES = [
    "file:///etc/passwd",
    "javascript:alert(1)",
    "data:text/html,<script>alert(1)</script>",
    "smb://tracker.example/share",
    "http://reader:secret@tracker.example/",
    "qrc:/qt/qml/",
    "/etc/passwd",
]

OPENED = re.compile(r'\b(?:open|openat|creat|execve)\((?:[^"<]*(?:<([^>]*)>)?, )?"((?:[^"\\]|\\.)*)"')
CONNECTED = re.compile(r"\b(?:connect|sendto|bind)\(\d+<([A-Z]+|socket)[^>]*>.*?(\{sa_family=[^}]*\})")

# Asked for by the C library whenever it sees fit.
PROCESSORS = "/sys/devices/system/cpu/online"


def ordinary_pack() -> dict:
    pack = json.loads(SEED.read_bytes())
    pack["asOf"] = "2026-09-01T04:00:00.000Z"
    pack["signals"][0]["title"] = {"zh": ODD}
    return pack


def hostile_pack() -> dict:
    pack = ordinary_pack()
    for number, signal in enumerate(pack["signals"]):
        for key in ("title", "source", "summary", "why", "caveat", "digest", "updateSummary"):
            signal[key] = {"zh": f"{ODD}{MARKUP}"}
        address = ADDRESSES[number % len(ADDRESSES)]
        signal["originalUrl"] = address
        signal["followTarget"]["url"] = address
        signal["relatedSources"] = [{"label": {"zh": MARKUP}, "url": url} for url in ADDRESSES]
        for event in signal["timeline"]:
            event["date"] = event["summary"] = event["source"] = {"zh": MARKUP}
    wordy, eventful, linked = pack["signals"][:3]
    for key in ("title", "why", "summary"):
        wordy[key] = {"zh": "W" * 50000}
    eventful["title"] = {"zh": "eventful"}
    eventful["timeline"] = [{"datetime": str(number)} for number in range(MANY)]
    linked["title"] = {"zh": "linked"}
    linked["relatedSources"] = [
        {"label": {"zh": str(number)}, "url": ADDRESSES[number % len(ADDRESSES)]}
        for number in range(MANY)
    ]
    pack["selectionHistory"] = [
        {"date": "2026-08-30", "focusSignalIds": [linked["id"]] * 5000, "totalShown": MANY},
        {"date": MARKUP, "focusSignalIds": [MARKUP], "totalShown": -1},
    ]
    return pack


def opened(trace: str, world: World) -> set[str]:
    """The files that were asked for, those that were not there included."""
    paths = {normalised(str(Path(*match)), world) for match in OPENED.findall(trace)}
    return paths - {PROCESSORS}


def connected(trace: str, world: World) -> set[str]:
    return {normalised(" ".join(match), world) for match in CONNECTED.findall(trace)}


class HostilePackTest(DesktopTest):
    def test_is_drawn_with_the_files_and_connections_of_any_other(self):
        ordinary = self.traces_of(ordinary_pack(), ["打开脉络：", "打开脉络："])
        hostile = self.traces_of(hostile_pack(), ["打开脉络：eventful", "打开脉络：linked"])
        if not ordinary:
            print("skipped, as no process can be traced here: files opened, connections")
            return
        for what, of_ordinary, of_hostile in zip(("files", "connections"), ordinary, hostile):
            print(f"{what}: {len(of_ordinary)} with an ordinary pack")
            self.assertNotEqual(set(), of_ordinary)
            self.assertEqual(set(), of_hostile - of_ordinary, what)

    def traces_of(self, pack: dict, threads: list[str]) -> tuple[set[str], set[str]] | None:
        """The files opened and the connections made while the pack is drawn."""
        document = json.dumps(pack, ensure_ascii=False).encode()
        self.assertLessEqual(len(document), MAXIMUM_PACK_BYTES)
        with self.world() as world:
            stored = world.data_home / "Corvanite/Information/information-pack.json"
            stored.parent.mkdir(parents=True)
            stored.write_bytes(document)
            start, trace = traced(PROGRAM, world, "network,open,openat,creat,execve")
            traceable = can_trace(world)
            program = world.start(start if traceable else PROGRAM)
            self.go_through(program, threads)
            self.assertEqual(0, program.close())
            self.assertEqual([], world.opened_addresses())
            self.assertEqual(document, stored.read_bytes())
            if not traceable:
                return None
            text = whole(trace, program)
            return opened(text, world), connected(text, world)

    def go_through(self, program: Program, threads: list[str]) -> None:
        for surface in SURFACES:
            program.wait_for(surface, "page tab").press()
            program.wait_until_still()
        for thread in threads:
            program.wait_for_beginning(thread).press()
            program.wait_for("信息脉络")
            program.wait_until_still()
            program.press_keys("Escape")
            program.wait_until_gone("信息脉络")


if __name__ == "__main__":
    unittest.main()
